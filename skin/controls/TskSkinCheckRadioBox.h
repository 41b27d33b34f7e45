#pragma once

// One class for the skinned check box and radio box: a check image and a
// caption, optionally an image-list picture between them. Flat (the
// default): the parent's background under a check image and the text.
// Framed: the whole control in the skin picture, morphing between its
// normal and hot look. Boxes of one parent with the same non-zero
// GroupIndex exclude each other, radio or not.

#include "TskSkinCustomControl.h"

#include "platform/controls/ImageList.h"

#include <string>

namespace skin {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TskSkinCheckRadioBox : public TskSkinCustomControl {
public:
    explicit TskSkinCheckRadioBox(platform::ui::Component* owner);

    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool value);
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState value);
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    bool Radio() const { return radio_; }
    void SetRadio(bool value);
    int GroupIndex = 0;
    // The control's click event, under both its names: fired by every check
    // from code or the user (a radio box only when it is now checked), and
    // never by a bare mouse click.
    platform::ui::NotifyEvent& OnClick = onClick;

    platform::controls::ImageList* Images() const { return images_; }
    void SetImages(platform::controls::ImageList* value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    // The control can take the focus; also its tab stop.
    bool CanFocused() const { return canFocused_; }
    void SetCanFocused(bool value);

    // The click action: a check box turns over, a radio box checks itself.
    virtual void Toggle();

    // The pointer is over the control (or a button went down on it).
    bool MouseIn = false;
    // Set while a click moves the focus here.
    bool ClicksDisabled = false;
    // 0 the normal look, 1 the hot look; moves in fifths.
    double MorphFactor() const { return morphFifths_ / 5.0; }
    bool Morphing() const { return morphRunning_; }

    // Where the check image and the text go at the current size (framed, skinned).
    Rect CurCheckImageRect, CurTextArea;

    // Copies of the description's keys.
    std::string SkinFontName;
    TskFontStyles SkinFontStyle = 0;
    int SkinFontHeight = 0;
    platform::gfx::Color SkinFontColor = 0, SkinActiveFontColor = 0, SkinFrameFontColor = 0,
                         SkinUnenabledFontColor = 0;
    Rect SkinActiveSkinRect, SkinCheckImageArea, SkinTextArea;
    Rect SkinCheckImageRect, SkinUncheckImageRect, SkinActiveCheckImageRect, SkinActiveUncheckImageRect,
        SkinUnenabledCheckImageRect, SkinUnenabledUncheckImageRect;
    bool SkinMorphing = false;
    TskMorphKind SkinMorphKind = mkDefault;

    void LoadSkinParams() override;
    void ApplySkinData() override;
    void CalcSize(int& width, int& height) override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void paint(platform::ui::Canvas& canvas) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void click() override {}

private:
    bool hot() const { return MouseIn || (focused() && canFocused_); }
    bool morphActive() const;
    void startMorph();
    void morphTick();
    void stopMorph();
    void enterMouse();
    void fireClick(bool isCheck);
    // A left click on the control while it has no focus takes the focus
    // first; answers false when the click is to be dropped.
    bool focusForClick();
    void takeAction(platform::ui::Message& message);
    bool dialogChar(platform::ui::Message& message);

    // Painting.
    platform::gfx::Font textFont() const;
    void paintFlat(platform::ui::Canvas& canvas);
    void paintDefaultMark(platform::gfx::Bitmap& image, bool frameHot);
    void paintSkinMark(platform::gfx::Bitmap& image, int x, int centreY);
    void paintStateImage(platform::gfx::Bitmap& image, const Rect& source, bool hotLook);

    bool allowGrayed_ = false;
    TCheckBoxState state_ = cbUnchecked;
    bool checked_ = false;
    bool radio_ = false;
    platform::controls::ImageList* images_ = nullptr;
    int imageIndex_ = 0;
    bool flat_ = true;
    bool canFocused_ = true;
    bool pressDropped_ = false;
    // Set while the box takes over a linked action's checked state: that
    // check fires no click, which would run the action once more.
    bool followingAction_ = false;
    int morphFifths_ = 0;
    bool morphRunning_ = false;
};

} // namespace skin
