#pragma once

// The "description|masks|..." filter of the file dialogs in Qt's form.

#include <QStringList>

#include <string_view>

namespace platform::dialogs {

// "BMP Image File (*.bmp)|*.bmp|All|*.h;*.cpp" gives
// {"BMP Image File (*.bmp) (*.bmp)", "All (*.h *.cpp)"}; a trailing
// description without masks is dropped.
QStringList qtNameFilters(std::string_view gbkFilter);

} // namespace platform::dialogs
