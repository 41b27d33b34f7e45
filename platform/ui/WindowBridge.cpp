#include "WindowBridge_p.h"

#include "Application.h"
#include "Canvas_p.h"
#include "Form.h"
#include "Input_p.h"
#include "Keyboard.h"
#include "QtConvert_p.h"
#include "QtKeys_p.h"
#include "WinControl.h"
#include "platform/gfx/QtBitmap_p.h"
#include "platform/gfx/QtRegion_p.h"
#include "platform/qt/QtText_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWheelEvent>
#include <QWindow>

namespace platform::ui {

BridgedWidget::BridgedWidget(WindowBridge& bridge, Role role, QWidget* parent)
    : QWidget(parent), bridge_(bridge), role_(role) {
    setMouseTracking(true);
    if (role == Role::Host) {
        setAttribute(Qt::WA_NoSystemBackground);
    } else {
        setFocusPolicy(Qt::ClickFocus);
        // The mouse was routed once; the parent window must not route it again.
        setAttribute(Qt::WA_NoMousePropagation);
    }
}

bool BridgedWidget::event(QEvent* event) {
    // A handler may free the control, and this widget with it.
    QPointer<BridgedWidget> alive(this);
    bool consumed = true;
    Application::instance().guarded([&] { consumed = bridge_.handle(this, event); });
    return consumed || !alive || QWidget::event(event);
}

void BridgedWidget::paintEvent(QPaintEvent* event) {
    Application::instance().guarded([&] {
        if (role_ == Role::Host)
            bridge_.paintNonClient(this);
        else
            bridge_.paintClient(this, event->rect());
    });
}

WindowBridge::WindowBridge(WinControl& control)
    : control_(control), host_(new BridgedWidget(*this, BridgedWidget::Role::Host, nullptr)),
      client_(new BridgedWidget(*this, BridgedWidget::Role::Client, host_)) {
    host_->hide();
}

WindowBridge::~WindowBridge() {
    for (auto& w : translated_)
        if (w) w->removeEventFilter(this);
    delete host_; // the client widget and the inner widget with it
}

void WindowBridge::setParentWidget(QWidget* parent) {
    host_->setParent(parent);
}

void WindowBridge::setFixedSize(bool fixed) {
    fixedSize_ = fixed;
    if (fixed)
        host_->setFixedSize(host_->size());
    else
        host_->setMinimumSize(0, 0), host_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void WindowBridge::setGeometry(const Rect& bounds, Point clientOffset, Size clientSize) {
    settingGeometry_ = true;
    if (fixedSize_) host_->setFixedSize(bounds.width(), bounds.height());
    host_->setGeometry(toQRect(bounds));
    client_->setGeometry(clientOffset.x, clientOffset.y, clientSize.width, clientSize.height);
    if (inner_) inner_->setGeometry(0, 0, clientSize.width, clientSize.height);
    settingGeometry_ = false;
}

void WindowBridge::setVisible(bool visible) {
    if (visible && !host_->isVisible() && control_.isPopup() && !control_.parent()) belongToModalWindow();
    // A child of a hidden window is not visible, yet it must be hidden all
    // the same, or it shows with its parent.
    if (visible ? !host_->isVisible() : !host_->isHidden()) host_->setVisible(visible);
    if (visible && host_->isWindow()) resumeFocus();
}

// Qt's widgets forget their active window when it hides, while Qt's window
// system side keeps it as the focus window until the window system tells the
// focus gone. Shown again before that (back from the tray at once), the
// window gets the focus with no change to report, and the widgets would never
// hear of it: they are told here.
void WindowBridge::resumeFocus() {
    QWindow* window = host_->windowHandle();
    if (window && QGuiApplication::focusWindow() == window && QApplication::activeWindow() != host_)
        QApplication::setActiveWindow(host_);
}

// A pop-up opened while a modal window runs (a drop-down list or a menu of a
// dialog) belongs to that window: outside it, Qt would keep the pointer from
// it as from every other window the modal one blocks.
void WindowBridge::belongToModalWindow() {
    if (!host_->windowHandle()) host_->winId();
    host_->windowHandle()->setTransientParent(QGuiApplication::modalWindow());
}

void WindowBridge::setPopup(bool popup) {
    // A tool tip window: on top, outside the window manager's activation.
    Qt::WindowFlags popupFlags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    host_->setWindowFlags(popup ? popupFlags : Qt::Widget);
    host_->setAttribute(Qt::WA_ShowWithoutActivating, popup);
}

void WindowBridge::setEnabled(bool enabled) {
    host_->setEnabled(enabled);
}

void WindowBridge::setFrame(BorderStyle style, BorderIcons icons, bool frameless, bool onTop) {
    Qt::WindowFlags flags = Qt::Window;
    if (frameless) {
        flags |= Qt::FramelessWindowHint;
    } else {
        bool tool = style == BorderStyle::ToolWindow || style == BorderStyle::SizeToolWin;
        bool dialog = style == BorderStyle::Dialog;
        flags = (tool     ? Qt::Tool
                 : dialog ? Qt::Dialog
                          : Qt::Window) |
                Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (icons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (!tool && !dialog && (icons & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
        if (!tool && !dialog && (icons & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (onTop) flags |= Qt::WindowStaysOnTopHint;
    bool shown = host_->isVisible();
    host_->setWindowFlags(flags);
    if (shown) host_->show();
}

void WindowBridge::setModal(bool modal) {
    host_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}

void WindowBridge::showState(WindowState state) {
    askedState_ = state;
    switch (state) {
    case WindowState::Normal:
        host_->showNormal();
        break;
    case WindowState::Minimized:
        host_->showMinimized();
        break;
    case WindowState::Maximized:
        host_->showMaximized();
        break;
    }
}

bool WindowBridge::isMinimized() const {
    return host_->isMinimized();
}

void WindowBridge::raiseAndActivate() {
    host_->raise();
    host_->activateWindow();
}

bool WindowBridge::isExposed() const {
    return host_->windowHandle() && host_->windowHandle()->isExposed();
}

bool WindowBridge::isActiveWindow() const {
    return host_->isActiveWindow();
}

void WindowBridge::setCursor(Cursor cursor) {
    host_->setCursor(cursorShapeOf(cursor));
}

void WindowBridge::setRegion(const gfx::Region& region) {
    if (region.isEmpty())
        host_->clearMask();
    else
        host_->setMask(gfx::qtRegionOf(region));
}

void WindowBridge::setIcon(const gfx::Bitmap& icon) {
    host_->setWindowIcon(icon.isEmpty() ? QIcon() : QIcon(QPixmap::fromImage(gfx::qtImageView(icon).copy())));
}

void WindowBridge::setInner(QWidget* inner) {
    if (inner_) inner_->removeEventFilter(this);
    inner_ = inner;
    if (!inner) {
        client_->setFocusProxy(nullptr);
        return;
    }
    inner->setParent(client_);
    inner->setGeometry(0, 0, client_->width(), client_->height());
    inner->show();
    client_->setFocusProxy(inner);
    translate(inner);
}

void WindowBridge::translate(QWidget* widget) {
    widget->installEventFilter(this);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->setMouseTracking(true);
    translated_.emplace_back(widget);
}

void WindowBridge::setFocus() {
    (inner_ ? inner_.data() : client_)->setFocus(Qt::OtherFocusReason);
}

bool WindowBridge::hasFocus() const {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == client_ || focus == host_ ||
                     (inner_ && (focus == inner_ || inner_->isAncestorOf(focus))));
}

bool WindowBridge::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    bool consumed = false;
    if (widget) Application::instance().guarded([&] { consumed = handle(widget, event); });
    return consumed;
}

bool WindowBridge::handle(QWidget* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return mouseEvent(receiver, event);
    case QEvent::Wheel:
        event->accept();
        return wheelEvent(receiver, event);
    case QEvent::Leave:
        routeMouseLeave(control_);
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Keys go to the focus; a key a child widget left unused comes back
        // here by propagation and has been routed already.
        if (receiver == QApplication::focusWidget() || (!QApplication::focusWidget() && receiver == host_) ||
            (receiver == host_ && control_.hasInputGrab()))
            return keyEvent(event) || receiver == host_ || receiver == client_;
        return receiver == host_ || receiver == client_;
    case QEvent::InputMethod:
        return receiver == QApplication::focusWidget() && inputMethodEvent(event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return refusesDrop(receiver, event);
    case QEvent::ShortcutOverride:
        // Keys go through the window procedure, never to Qt short cuts first.
        event->accept();
        return true;
    case QEvent::FocusIn:
        if (receiver != host_) control_.perform(WM_SETFOCUS);
        return false;
    case QEvent::FocusOut:
        if (receiver != host_) control_.perform(WM_KILLFOCUS);
        return false;
    case QEvent::Show:
        // A frame drawn by a WM_NCPAINT handler is there from the first showing
        // on; the window system's own showings come with WM_SYNCPAINT.
        if (receiver == host_ && !event->spontaneous()) control_.sendNonClientPaint();
        return false;
    case QEvent::Move:
    case QEvent::Resize:
        if (receiver == host_ && host_->isWindow() && !settingGeometry_) topLevelGeometryChanged();
        return false;
    case QEvent::WindowStateChange:
        if (receiver == host_ && host_->isWindow())
            if (auto* form = dynamic_cast<Form*>(&control_)) windowStateChanged(*form);
        return false;
    case QEvent::WindowActivate:
        // Qt tells every widget of the window; a form on a control (an MDI
        // child) is active with its window, not in place of it.
        if (receiver == host_ && host_->isWindow())
            if (auto* form = dynamic_cast<Form*>(&control_))
                Application::instance().setActiveForm(form, WA_ACTIVE);
        return false;
    case QEvent::WindowDeactivate:
        if (receiver == host_ && host_->isWindow() && Application::instance().activeForm() == &control_)
            Application::instance().setActiveForm(nullptr, WA_INACTIVE);
        return false;
    case QEvent::Close:
        if (receiver != host_) return false;
        // The window system's close button: the form decides through its messages.
        event->ignore();
        control_.perform(WM_SYSCOMMAND, SC_CLOSE);
        return true;
    default:
        return false;
    }
}

void WindowBridge::topLevelGeometryChanged() {
    Rect now = toRect(host_->geometry());
    if (now != control_.boundsRect()) control_.setBounds(now.left, now.top, now.width(), now.height());
}

void WindowBridge::windowStateChanged(Form& form) {
    const WindowState now = host_->isMinimized()   ? WindowState::Minimized
                            : host_->isMaximized() ? WindowState::Maximized
                                                   : WindowState::Normal;
    if (now != askedState_) {
        // Asked by the window system, not by the program: the form may keep
        // a state of its own, so it hears the request as a command.
        if (host_->isVisible()) {
            auto token = form.lifeToken();
            form.perform(WM_SYSCOMMAND, systemCommandOf(now));
            if (token.expired()) return;
        }
        // A window hidden before or by the command (into the tray) keeps the
        // window system's state: asked back, it would be mapped again.
        if (!host_->isVisible()) {
            askedState_ = now;
        } else if (now != askedState_) {
            // Refused: the window goes back to what the program asked.
            showState(askedState_);
            return;
        }
    }
    // Known here rather than from the event: a state the window system set
    // on its own comes with the new state as the old one.
    const bool restored = shownState_ == WindowState::Minimized && now != WindowState::Minimized;
    shownState_ = now;
    auto token = form.lifeToken();
    form.systemWindowStateChanged(now);
    // A window back from the task bar is shown again: its frames are repainted.
    if (restored && !token.expired()) form.perform(WM_SYNCPAINT);
}

bool WindowBridge::mouseEvent(QWidget* receiver, QEvent* event) {
    auto* e = static_cast<QMouseEvent*>(event);
    event->accept();
    setKeyboardState(shiftStateOf(e->modifiers()));
    MouseInput input;
    switch (event->type()) {
    case QEvent::MouseMove:
        input.kind = MouseInput::Kind::Move;
        break;
    case QEvent::MouseButtonRelease:
        input.kind = MouseInput::Kind::Release;
        break;
    default:
        input.kind = MouseInput::Kind::Press;
        break; // double clicks are told apart by the layer
    }
    if (input.kind != MouseInput::Kind::Move) {
        switch (e->button()) {
        case Qt::LeftButton:
            input.button = MouseButton::Left;
            break;
        case Qt::RightButton:
            input.button = MouseButton::Right;
            break;
        case Qt::MiddleButton:
            input.button = MouseButton::Middle;
            break;
        default:
            return false;
        }
    }
    input.keys = mouseKeysOf(e->buttons(), e->modifiers());
    input.windowPoint = receiver == host_ ? toPoint(e->position().toPoint())
                                          : toPoint(receiver->mapTo(host_, e->position().toPoint()));
    if (input.kind == MouseInput::Kind::Press && pressCancelsGrab(input.windowPoint)) return true;
    bool reached = routeMouse(control_, input);
    // Our own widgets have nothing more to do with it.
    return !reached || receiver == host_ || receiver == client_;
}

bool WindowBridge::wheelEvent(QWidget* receiver, QEvent* event) {
    auto* e = static_cast<QWheelEvent*>(event);
    setKeyboardState(shiftStateOf(e->modifiers()));
    WheelInput input;
    input.delta = e->angleDelta().y();
    input.keys = mouseKeysOf(e->buttons(), e->modifiers());
    input.windowPoint = receiver == host_ ? toPoint(e->position().toPoint())
                                          : toPoint(receiver->mapTo(host_, e->position().toPoint()));
    bool reached = routeWheel(control_, input);
    return !reached || receiver == host_ || receiver == client_;
}

bool WindowBridge::keyEvent(QEvent* event) {
    auto* e = static_cast<QKeyEvent*>(event);
    setKeyboardState(shiftStateOf(e->modifiers()));
    KeyInput input;
    input.press = event->type() == QEvent::KeyPress;
    input.vk = virtualKeyOf(e->key());
    input.alt = e->modifiers() & Qt::AltModifier;
    input.autoRepeat = e->isAutoRepeat();
    if (input.press && !e->text().isEmpty()) input.chars = qt::fromQString(e->text());
    // Ctrl+Enter types a line feed on the platform the program was made for, not a return.
    if (input.press && input.vk == VK_RETURN && (e->modifiers() & Qt::ControlModifier)) input.chars = "\n";
    if (input.vk == 0 && input.chars.empty()) return false;
    if (editingKey(e, input)) return true;
    return !routeKey(inputTarget(), input);
}

void WindowBridge::paintNonClient(QWidget* host) {
    if (control_.clientOffset() == Point{} && sizeOf(control_.clientRect()) == sizeOf(control_.boundsRect()))
        return;
    QPainter painter(host);
    painter.drawImage(0, 0, gfx::qtImageView(control_.nonClientImage()));
}

bool WindowBridge::meetsClip(const Canvas& canvas, const Rect& r) {
    const QPainter& painter = *canvas.d_->painter;
    return !painter.hasClipping() || painter.clipBoundingRect().intersects(QRectF(toQRect(r)));
}

void WindowBridge::paintClient(QWidget* client, const QRect& area) {
    QPainter painter(client);
    painter.setClipRect(area);
    Canvas canvas(std::make_unique<CanvasPrivate>(painter));
    auto token = control_.lifeToken();
    control_.perform(WM_ERASEBKGND, toLParam(&canvas));
    if (token.expired()) return;
    control_.perform(WM_PAINT, toLParam(&canvas));
}

} // namespace platform::ui
