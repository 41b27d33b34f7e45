#pragma once

// The client window of an MDI form: it takes the room the form's aligned
// controls leave and holds the MDI children, forms with frames of their own
// that live inside it. It keeps them in z-order, the front one active, and
// arranges them: maximized to its client area, minimized along its bottom,
// cascaded, tiled. Its window procedure is hooked like any other.

#include "Form.h"

#include <map>
#include <vector>

namespace platform::ui {

// Sent to the MDI form after a child was shown, hidden, freed, activated or
// renamed, so that lists of the children (a window menu) follow.
enum : unsigned { CM_MDICHILDRENCHANGED = CM_BASE + 0x0100 };

class MdiClient : public WinControl {
public:
    explicit MdiClient(Form& mdiForm);

    Form& mdiForm() const { return form_; }
    // The visible children, the front one first.
    std::vector<Form*> children() const;
    // The front visible child, or null.
    Form* activeChild() const;

    // Brings the child to the front and makes it the active one.
    void activateChild(Form& child, unsigned how);
    // The next child (the front one goes to the back) or the previous one (the back one comes to the front).
    void next();
    void previous();
    // Each normal child 24 pixels right and down from the one behind it, all of one size.
    void cascade();
    // The normal children side by side in a grid filling the client area.
    void tile();

    // Called by the layer.
    void childStateChanged(Form& child, WindowState from);
    void childVisibilityChanged(Form& child);
    void childRenamed();
    void childLeaving(Form& child);

protected:
    void wndProc(Message& message) override;

private:
    // The child forms in z-order, the back one first, hidden ones too.
    std::vector<Form*> childForms() const;
    void activateFront(unsigned how);
    void placeMinimized();
    void childrenChanged();

    Form& form_;
    // Where each child was before it left the normal state.
    std::map<const Form*, Rect> normalBounds_;
};

// The MDI child the control is on (the control itself when it is one), or null.
Form* mdiChildOf(const Control& control);
bool isMdiChild(const Control& control);

} // namespace platform::ui
