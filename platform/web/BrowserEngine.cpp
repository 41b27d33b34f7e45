#include "BrowserEngine.h"

#include <QCoreApplication>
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
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace platform::web
