#include "BrowserEngine.h"

#include "platform/ui/WindowPlatform.h"

#include <QCoreApplication>

#include <stdexcept>

namespace platform::web {

void prepareBrowserEngine() {
    if (QCoreApplication::instance())
        throw std::logic_error("prepareBrowserEngine must run before the application object exists");
    // The engine is loaded after the application object exists and asks
    // for this attribute from before it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Pages are drawn in software: no OpenGL driver is loaded for them.
    ui::setForWindowSystemStart("QT_XCB_GL_INTEGRATION", "none");
}

} // namespace platform::web
