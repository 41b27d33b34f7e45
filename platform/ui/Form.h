#pragma once

// A form: a top-level window with a border style and icons, shown normally
// or modally, closed with a close action, and freed later on request so the
// handler that closes it can still return through it.

#include "Clock.h"
#include "WinControl.h"

namespace platform::ui {

enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum BorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using BorderIcons = unsigned;
enum class WindowState { Normal, Minimized, Maximized };
enum class CloseAction { None, Hide, Free, Minimize };
// An MDI form (the application's main form) holds MDI children in its client
// window; a stay-on-top form stays above the other windows of the desktop.
enum class FormStyle { Normal, MDIForm, MDIChild, StayOnTop };
// Where a form goes when first shown: where its bounds say, the centre of its
// monitor, or the centre of the application's main form.
enum class FormPosition { Default, ScreenCenter, MainFormCenter };

// The WM_SYSCOMMAND command that asks for a window state.
constexpr unsigned systemCommandOf(WindowState state) {
    return state == WindowState::Minimized   ? SC_MINIMIZE
           : state == WindowState::Maximized ? SC_MAXIMIZE
                                             : SC_RESTORE;
}

using CloseQueryEvent = std::function<void(Form& sender, bool& canClose)>;
using CloseEvent = std::function<void(Form& sender, CloseAction& action)>;
using ShortCutEvent = std::function<void(Message& message, bool& handled)>;

class MdiClient;

class Form : public WinControl {
public:
    explicit Form(Component* owner);
    ~Form() override;

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    BorderIcons borderIcons() const { return borderIcons_; }
    void setBorderIcons(BorderIcons icons);
    bool isSizeable() const {
        return borderStyle_ == BorderStyle::Sizeable || borderStyle_ == BorderStyle::SizeToolWin;
    }
    // A frame drawn by the form's own code: the window gets no frame of the
    // window system, and WM_NCCALCSIZE decides the non-client area.
    bool ownerDrawnFrame() const { return ownerDrawnFrame_; }
    void setOwnerDrawnFrame(bool ownerDrawn);

    // Shows the form and brings it to the front.
    void show();
    // Shows the form modally and returns its modal result once set.
    int showModal();
    bool isModal() const { return modal_; }
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }
    // Asks the close-query handler, then acts on the close action.
    void close();
    bool closeQuery();
    // Frees the form once the messages being handled now are done.
    void release();

    bool active() const { return active_; }
    WinControl* activeControl() const { return activeControl_; }
    void setActiveControl(WinControl* control);
    // Moves the focus to the next (or previous) control that takes it.
    void selectNext(WinControl* from, bool forward);

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool v) { keyPreview_ = v; }
    // Key messages are offered here before the control sees them.
    virtual bool isShortCut(Message& message);

    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);

    // An MDI style is set once: an MDI form gets its client window, an MDI
    // child goes into the application's main form, which must be an MDI form.
    FormStyle formStyle() const { return formStyle_; }
    void setFormStyle(FormStyle style);
    // The window's icon; an empty bitmap leaves the application's.
    const gfx::Bitmap& icon() const { return icon_; }
    void setIcon(const gfx::Bitmap& icon);
    // The form's main menu component; cleared when that component goes.
    Component* menu() const { return menu_; }
    void setMenu(Component* menu);
    FormPosition position() const { return position_; }
    void setPosition(FormPosition position) { position_ = position; }

    // The client window of an MDI form, else null.
    MdiClient* mdiClient() const { return mdiClient_; }
    Form* activeMDIChild() const;

    ShortCutEvent onShortCut;
    CloseQueryEvent onCloseQuery;
    CloseEvent onClose;
    NotifyEvent onShow, onHide, onActivate, onDeactivate, onPaint;

    // Called by the layer.
    void activeStateChanged(bool active, unsigned how);
    void focusedControlChanged(WinControl* control);
    void activate(unsigned how);
    // The window system minimized, maximized or restored the window.
    void systemWindowStateChanged(WindowState state);

protected:
    void wndProc(Message& message) override;
    void paint(Canvas& canvas) override;
    bool isTopLevelWindow() const override { return true; }
    void parentChanged() override;
    void notification(Component* component, Operation operation) override;

private:
    void applyWindowFlags();
    void applyWindowState();
    void placeAtFirstShow();
    void collectFocusable(WinControl* from, std::vector<WinControl*>& list);
    // The window system may refuse an activation asked for (another program
    // keeps the focus). Once it has shown the window without activating it,
    // the form it reports active is the active one.
    void awaitActivation();
    void confirmActivation();

    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    BorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    WindowState windowState_ = WindowState::Normal;
    WindowState systemState_ = WindowState::Normal;
    WinControl* activeControl_ = nullptr;
    bool ownerDrawnFrame_ = false;
    bool active_ = false;
    bool modal_ = false;
    bool keyPreview_ = false;
    bool releasing_ = false;
    int modalResult_ = mrNone;
    Clock::TimerId activationCheck_ = 0;
    FormStyle formStyle_ = FormStyle::Normal;
    MdiClient* mdiClient_ = nullptr;
    gfx::Bitmap icon_;
    Component* menu_ = nullptr;
    FormPosition position_ = FormPosition::Default;
    bool placed_ = false;
};

} // namespace platform::ui
