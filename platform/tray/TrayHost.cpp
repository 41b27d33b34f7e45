#include "TrayHost.h"

#include "platform/gfx/QtBitmap_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

using namespace platform::ui;

namespace platform::tray {

void TrayHost::reportTrayCreated() {
    ui::Application::instance().trayCreated();
}

void TrayHost::trayPresence(bool present) {
    const bool cameBack = present && !trayPresent_;
    trayPresent_ = present;
    if (cameBack) reportTrayCreated();
}

std::vector<unsigned> trayMouseMessages(int activationReason) {
    switch (activationReason) {
    case QSystemTrayIcon::Trigger:
        return {WM_LBUTTONDOWN, WM_LBUTTONUP};
    case QSystemTrayIcon::DoubleClick:
        // Qt reports the first press of a double click as a Trigger before this.
        return {WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    case QSystemTrayIcon::Context:
        return {WM_RBUTTONDOWN, WM_RBUTTONUP};
    case QSystemTrayIcon::MiddleClick:
        return {WM_MBUTTONDOWN, WM_MBUTTONUP};
    default:
        return {};
    }
}

namespace {

// The icon window, or null. Every object of the program passes here, also
// those of libraries we do not build whose type the vptr check cannot read
// (it stops the program on them): they are asked only what any object answers.
__attribute__((no_sanitize("vptr"))) QWidget* iconWindowOf(QObject* object) {
    if (!object->isWidgetType() || object->objectName() != QLatin1String(kIconWindowName)) return nullptr;
    return static_cast<QWidget*>(object);
}

// The pointer moving over the icon. Qt tells nothing of it, but the icon
// window of an XEmbed tray is a widget of the program, named so by Qt, whose
// moves can be watched; a StatusNotifier tray shows the program no moves.
class PointerMoves : public QObject {
public:
    explicit PointerMoves(std::function<void()> moved) : moved_(std::move(moved)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWidget* widget = iconWindowOf(watched);
        if (!widget) return false;
        // Moves without a button held come only with tracking.
        if (!widget->hasMouseTracking()) widget->setMouseTracking(true);
        if (event->type() == QEvent::MouseMove) moved_();
        return false;
    }

private:
    std::function<void()> moved_;
};

} // namespace

struct QtTrayHost::Icon {
    QSystemTrayIcon tray;
    std::unique_ptr<PointerMoves> moves;
    // Qt docks its icon again when a tray comes back but tells nobody.
    QTimer presence;
};

QtTrayHost::QtTrayHost() : icon_(std::make_unique<Icon>()) {
    QObject::connect(&icon_->presence, &QTimer::timeout, &icon_->tray, [this] { trayPresence(available()); });
    icon_->presence.start(kTrayPollMs);
    icon_->moves = std::make_unique<PointerMoves>([this] { report(WM_MOUSEMOVE); });
    QObject::connect(&icon_->tray, &QSystemTrayIcon::activated, &icon_->tray,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         for (unsigned message : trayMouseMessages(reason))
                             report(message);
                     });
}

QtTrayHost::~QtTrayHost() = default;

bool QtTrayHost::available() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtTrayHost::add(const gfx::Bitmap& icon, gfx::Color transparent, const std::string& tip) {
    modify(icon, transparent, tip);
    // Qt keeps the icon and docks it should a tray appear later.
    icon_->tray.show();
    return available() && icon_->tray.isVisible();
}

bool QtTrayHost::modify(const gfx::Bitmap& icon, gfx::Color transparent, const std::string& tip) {
    icon_->tray.setIcon(QIcon(QPixmap::fromImage(gfx::maskedImage(icon, transparent))));
    icon_->tray.setToolTip(qt::toQString(tip));
    return available() && icon_->tray.isVisible();
}

void QtTrayHost::remove() {
    icon_->tray.hide();
}

} // namespace platform::tray
