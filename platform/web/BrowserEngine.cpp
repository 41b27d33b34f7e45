#include "BrowserEngine.h"

#include "platform/ui/WindowPlatform.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWebEngineUrlScheme>

#include <stdexcept>

namespace platform::web {

void prepareBrowserEngine() {
    if (QCoreApplication::instance())
        throw std::logic_error("prepareBrowserEngine must run before the application object exists");
    // Path syntax keeps command links exactly as written ("2&" is no host name).
    QWebEngineUrlScheme scheme(kCommandScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    // Pages are drawn in software. The engine otherwise makes an OpenGL
    // context to share as the application starts, which loads the GL driver
    // and takes a tenth of a second or more before the first window shows;
    // chat views and service pages need no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ui::setForWindowSystemStart("QT_XCB_GL_INTEGRATION", "none");
}

} // namespace platform::web
