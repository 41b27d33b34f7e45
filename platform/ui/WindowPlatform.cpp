#include "WindowPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform::ui {

void useX11UnlessChosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
}

} // namespace platform::ui
