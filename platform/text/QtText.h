#pragma once

// Where GBK text meets Qt.

#include <QString>
#include <string>
#include <string_view>

namespace platform::text {

QString toQString(std::string_view gbk);
std::string fromQString(const QString& text);

} // namespace platform::text
