#pragma once

// The Qt side of a windowed control: the host widget (the whole window, which
// shows the non-client image) with the client widget inside it, and the
// translation of their Qt events into input for the window procedure.

#include "Control.h"
#include "Form.h"
#include "Geometry.h"
#include "Input_p.h"
#include "platform/gfx/Region.h"

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace platform::ui {

class WinControl;
class WindowBridge;

// The host (the whole window, showing the non-client image) and the client
// widget inside it; both hand their events to the bridge.
class BridgedWidget : public QWidget {
public:
    enum class Role { Host, Client };
    BridgedWidget(WindowBridge& bridge, Role role, QWidget* parent);
    WindowBridge& bridge() const { return bridge_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    WindowBridge& bridge_;
    Role role_;
};

class WindowBridge : public QObject {
public:
    explicit WindowBridge(WinControl& control);
    WinControl& control() const { return control_; }
    ~WindowBridge() override;

    QWidget* host() const { return host_; }
    QWidget* client() const { return client_; }

    void setParentWidget(QWidget* parent);
    void setGeometry(const Rect& bounds, Point clientOffset, Size clientSize);
    void setVisible(bool visible);
    void setPopup(bool popup);
    // The user cannot resize the window; the program still can.
    void setFixedSize(bool fixed);
    void setEnabled(bool enabled);
    // A top-level window's frame: none, or the window manager's for the
    // border style with the border icons it allows; kept above other windows
    // when on top.
    void setFrame(BorderStyle style, BorderIcons icons, bool frameless, bool onTop);
    // Blocks input to the other windows while shown.
    void setModal(bool modal);
    // The program's own state changes; a change the window system makes on
    // its own (task bar, window-manager keys) is asked of the form instead.
    void showState(WindowState state);
    bool isMinimized() const;
    void raiseAndActivate();
    // What the window system has granted: the window shown, and active.
    bool isExposed() const;
    bool isActiveWindow() const;
    void grabInput(bool grab);
    void setCursor(Cursor cursor);
    void setRegion(const gfx::Region& region);
    void setIcon(const gfx::Bitmap& icon);
    void setInner(QWidget* inner);
    void translate(QWidget* widget);
    // Keeps a part of the control until the window is gone.
    void keep(std::shared_ptr<void> part) { parts_.push_back(std::move(part)); }
    void setFocus();
    bool hasFocus() const;

    // Events of the host, the client widget and translated widgets; true
    // when the event was consumed by the window procedure.
    bool handle(QWidget* receiver, QEvent* event);
    void paintNonClient(QWidget* host);
    void paintClient(QWidget* client, const QRect& area);
    // Whether a rectangle of the canvas's surface meets the part still to be
    // painted: a caret's blink repaints its few pixels, not every label.
    static bool meetsClip(const Canvas& canvas, const Rect& r);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mouseEvent(QWidget* receiver, QEvent* event);
    bool wheelEvent(QWidget* receiver, QEvent* event);
    bool keyEvent(QEvent* event);
    void topLevelGeometryChanged();
    void windowStateChanged(Form& form);
    void belongToModalWindow();
    void resumeFocus();

    // The window that gets the keys and presses meant for this one.
    WinControl& inputTarget() const;
    // A press outside the pop-up that holds the grab cancels the grab; true
    // when the press is used up by that.
    bool pressCancelsGrab(Point windowPoint);
    // Text input: true when the event is used up.
    bool inputMethodEvent(QEvent* event);
    bool editingKey(QKeyEvent* event, const KeyInput& input);
    bool refusesDrop(QWidget* receiver, QEvent* event);

    WinControl& control_;
    BridgedWidget* host_;
    BridgedWidget* client_;
    QPointer<QWidget> inner_;
    std::vector<QPointer<QWidget>> translated_;
    std::vector<std::shared_ptr<void>> parts_;
    bool settingGeometry_ = false;
    bool fixedSize_ = false;
    WindowState askedState_ = WindowState::Normal;
    WindowState shownState_ = WindowState::Normal;
};

} // namespace platform::ui
