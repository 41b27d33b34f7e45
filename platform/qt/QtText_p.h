#pragma once

// Where GBK text meets Qt: shared by the Qt-backed folders of the platform.

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

QString toQString(std::string_view gbk);
std::string fromQString(const QString& text);

} // namespace platform::qt
