#pragma once

// A control: a component with a place on its parent, a window procedure and
// the common properties and events. Plain controls are windowless: the
// parent window paints them in z-order and routes the mouse to them.

#include "Component.h"
#include "Geometry.h"
#include "Messages.h"
#include "WindowProcChain.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"

#include <functional>
#include <string>

namespace platform::ui {

class Canvas;
class Control;
class Form;
class WinControl;

enum class Align { None, Top, Bottom, Left, Right, Client };
enum Anchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using Anchors = unsigned;

enum class MouseButton { Left, Right, Middle };
enum ShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
using ShiftState = unsigned;

enum class Cursor {
    Default,
    Arrow,
    IBeam,
    Wait,
    Cross,
    SizeWE,
    SizeNS,
    SizeNWSE,
    SizeNESW,
    SizeAll,
    HandPoint,
    No
};

enum ControlStyleFlag : unsigned { csCaptureMouse = 1, csClickEvents = 2, csOpaque = 4, csDoubleClicks = 8 };
using ControlStyle = unsigned;

// Passing states of a control. csPaintCopy: the control is painting a copy of
// itself for another control (the background under a transparent child).
enum ControlStateFlag : unsigned { csPaintCopy = 1 };
using ControlState = unsigned;

using NotifyEvent = std::function<void(Component& sender)>;
// Size limits of a control; 0 is no limit.
struct SizeConstraints {
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    bool operator==(const SizeConstraints&) const = default;
};
using ConstrainedResizeEvent = std::function<void(Control& sender, SizeConstraints& limits)>;
using MouseEvent = std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Control& sender, ShiftState shift, int x, int y)>;

class Control : public Component {
public:
    explicit Control(Component* owner);
    ~Control() override;

    // The window procedure: the hooks, then the control's own handling.
    LRESULT perform(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);
    void windowProc(Message& message);
    WindowProcChain::HookId hookWindowProc(WindowHook hook) { return hooks_.install(std::move(hook)); }
    void unhookWindowProc(WindowProcChain::HookId id) { hooks_.remove(id); }

    virtual bool isWindowed() const { return false; }
    WinControl* parent() const { return parent_; }
    void setParent(WinControl* parent);
    // The form the control sits on (the topmost one, or the MDI child it is on), or null.
    Form* parentForm() const;

    // Bounds relative to the parent's client area (the screen for a top-level window).
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    Rect boundsRect() const { return bounds_; }
    virtual void setBounds(int left, int top, int width, int height);
    void setLeft(int v) { setBounds(v, top(), width(), height()); }
    void setTop(int v) { setBounds(left(), v, width(), height()); }
    void setWidth(int v) { setBounds(left(), top(), v, height()); }
    void setHeight(int v) { setBounds(left(), top(), width(), v); }

    // Every new size is kept within the constraints, as the resize event
    // may adjust them for that one change; setting them applies them at once.
    const SizeConstraints& constraints() const { return constraints_; }
    void setConstraints(const SizeConstraints& constraints);
    ConstrainedResizeEvent onConstrainedResize;

    virtual Rect clientRect() const { return {0, 0, width(), height()}; }
    int clientWidth() const { return clientRect().width(); }
    int clientHeight() const { return clientRect().height(); }
    void setClientSize(int width, int height);
    // Screen position of the client area's top-left corner.
    virtual Point clientOrigin() const;
    Point clientToScreen(Point p) const { return p + clientOrigin(); }
    Point screenToClient(Point p) const { return p - clientOrigin(); }

    Align align() const { return align_; }
    void setAlign(Align align);
    Anchors anchors() const { return anchors_; }
    void setAnchors(Anchors anchors);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible along with every parent.
    bool isShowing() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Caption or text (GBK), hint and font.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }
    bool showHint() const { return showHint_; }
    void setShowHint(bool v) { showHint_ = v; }
    // Show the hint as the parent does, unless the control says otherwise.
    bool parentShowHint() const { return parentShowHint_; }
    void setParentShowHint(bool v) { parentShowHint_ = v; }
    bool effectiveShowHint() const;
    const gfx::Font& font() const { return font_; }
    void setFont(const gfx::Font& font);
    gfx::Color color() const { return color_; }
    void setColor(gfx::Color color);
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor);
    ControlStyle controlStyle() const { return style_; }
    void setControlStyle(ControlStyle style) { style_ = style; }
    ControlState controlState() const { return state_; }
    void setControlState(ControlState state) { state_ = state; }

    // Puts the control in front of its siblings.
    void bringToFront();

    // Repaint requests; windowless controls ask their parent.
    virtual void invalidate();
    virtual void repaint();

    bool mouseCapture() const;
    void setMouseCapture(bool capture);

    NotifyEvent onClick, onDblClick, onResize;
    MouseEvent onMouseDown, onMouseUp;
    MouseMoveEvent onMouseMove;
    NotifyEvent onMouseEnter, onMouseLeave;

protected:
    // The control's own handling; overrides handle what they need and pass
    // the rest on to the base class.
    virtual void wndProc(Message& message);
    // What is left when no class handled a message.
    virtual void defaultHandler(Message& message);
    virtual void paint(Canvas&) {}
    virtual void click();
    virtual void dblClick();
    virtual void resized();
    virtual void mouseDown(MouseButton button, ShiftState shift, int x, int y);
    virtual void mouseUp(MouseButton button, ShiftState shift, int x, int y);
    virtual void mouseMove(ShiftState shift, int x, int y);
    // Applies new bounds; windowed controls also move their window.
    virtual void applyBounds(const Rect& bounds);
    // After the parent changed (to none, too).
    virtual void parentChanged() {}
    void storeCaption(const char* text);
    // Asks the parent to lay out its aligned and anchored children again.
    void requestAlign();
    void rememberAnchorDistances();

private:
    Size constrainedSize(int width, int height);

    friend class WinControl;
    void mouseButtonMessage(Message& message);

    WindowProcChain hooks_;
    WinControl* parent_ = nullptr;
    Rect bounds_;
    SizeConstraints constraints_;
    Align align_ = Align::None;
    Anchors anchors_ = akLeft | akTop;
    // Distances to the parent's right and bottom client edges when the
    // bounds were last set, and the parent's client size then.
    Size anchorParentSize_;
    Rect anchorBounds_;
    bool visible_ = true;
    bool enabled_ = true;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    std::string caption_;
    std::string hint_;
    gfx::Font font_;
    gfx::Color color_ = gfx::clBtnFace;
    Cursor cursor_ = Cursor::Default;
    ControlStyle style_ = csCaptureMouse | csClickEvents | csDoubleClicks;
    ControlState state_ = 0;
    bool clicked_ = false;
};

// The mouse-message button state in WParam as a shift state.
ShiftState keysToShiftState(WPARAM keys);

} // namespace platform::ui
