/*
 * Places variables in the process environment for the window system to read as it starts, and
 * records the names it added through setForWindowSystemStart so that only those are unset later.
 */
#include "WindowPlatform.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace platform::ui {

namespace {

std::vector<std::string>& setForStart() {
    static std::vector<std::string> names;
    return names;
}

} // namespace

void useX11UnlessChosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
}

void setForWindowSystemStart(const std::string& name, const std::string& value) {
    // A variable set to an empty value counts as chosen here, unlike in useX11UnlessChosen.
    if (qEnvironmentVariableIsSet(name.c_str())) return;
    qputenv(name.c_str(), QByteArray::fromStdString(value));
    setForStart().push_back(name);
}

void endWindowSystemStart() {
    for (const std::string& name : setForStart())
        qunsetenv(name.c_str());
    setForStart().clear();
}

} // namespace platform::ui
