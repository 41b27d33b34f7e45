#pragma once

// Where GBK text meets Qt: shared by the Qt-backed folders of the platform.

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

QString toQString(std::string_view gbk);
std::string fromQString(const QString& text);

// For Qt places that guess whether a text is markup and take no format
// (tool tips): rich text that shows the text literally, markup and all.
QString toLiteralRichText(std::string_view gbk);
// For window titles, where Qt takes "[*]" for its modified mark: the text
// as it stands.
QString toWindowTitle(std::string_view gbk);

} // namespace platform::qt
