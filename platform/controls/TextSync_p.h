#pragma once

// Keeps a control's caption and a Qt text widget in step.

#include <QString>

#include <functional>
#include <string>

namespace platform::controls {

// The text with CR LF line breaks, as the controls hand it out.
std::string toWindowsText(const QString& text);
// CR LF and lone CR become the widget's line feeds.
QString fromWindowsText(const std::string& gbk);

} // namespace platform::controls
