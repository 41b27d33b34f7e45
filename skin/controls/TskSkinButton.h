#pragma once

// The skinned push button of the dialogs: five looks, fades, frame
// animations, repeat mode, groups, the default and cancel roles for Enter
// and Esc, and a glyph strip beside its caption.

#include "TskButtonCore.h"
#include "TskSkinCustomControl.h"

#include "platform/ui/Action.h"

namespace platform::controls {
class ImageList;
}

namespace skin {

class TskSkinButton : public TskSkinCustomControl, public TskButtonCore {
public:
    explicit TskSkinButton(platform::ui::Component* owner);
    ~TskSkinButton() override;

    // Enter clicks the default button, Esc the cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel = false;
    // Given to the parent form when clicked.
    int ModalResult = platform::ui::mrNone;
    // The button takes the focus (and a place in the tab order).
    bool CanFocused() const { return canFocused_; }
    void SetCanFocused(bool canFocused);
    // A grouped button never takes the focus.
    void SetGroupIndex(int index) override;
    // Enter clicks this button now: it has the focus, or it is the default
    // button while no other button has it.
    bool ActsAsDefault = false;
    // True while a click gives the button the focus.
    bool FocusingByClick = false;

    // The action runs at a click and gives caption and enabled state; an
    // empty glyph takes the action's picture from `images`.
    platform::ui::Action* Action() const { return action_; }
    void SetAction(platform::ui::Action* action, const platform::controls::ImageList* images = nullptr);

    void ButtonClick() override;
    void LoadSkinParams() override;
    void ApplySkinData() override;
    void CalcSize(int& width, int& height) override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

    bool FocusedLook() const override { return canFocused_ && focused(); }
    void RaiseGroup() override;
    void DrawFocus(platform::gfx::Bitmap& image, const Rect& textRect) override;

    // Handles the keys and focus messages of the key table; true when the
    // message was handled or dropped.
    bool KeyboardMessage(platform::ui::Message& message);

private:
    void focusChanged(platform::ui::Control* focused);
    // Toward the focused look, or away from it.
    void focusLookChanged(bool gained);

    bool default_ = false;
    bool canFocused_ = true;
    platform::ui::Action* action_ = nullptr;
};

} // namespace skin
