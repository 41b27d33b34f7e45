#pragma once

// The run-time objects of a skinned frame: caption buttons, the caption,
// animations and places the application paints. Each has a place in window
// coordinates, its looks cut from the skin's pictures, a morph between its
// normal and hot look, and its own mouse behaviour.
//
// Looks are checked once, when the object is made: a look of a picture the
// skin lacks counts as empty, and a look reaching outside its picture is cut
// to the picture.

#include "FormTypes.h"

#include "skin/data/ObjectDescriptions.h"
#include "skin/data/TskSkinData.h"

#include "platform/gfx/Bitmap.h"

#include <string>

namespace platform::menus {
class MenuItem;
}

namespace skin {

using platform::gfx::Bitmap;
class TskSkinForm;

// Where an object draws: a bitmap holding the window area that starts at `origin`.
struct FrameSurface {
    Bitmap& bitmap;
    Point origin;
    Rect toSurface(const Rect& window) const { return window.translated(-origin.x, -origin.y); }
};

class TskActiveSkinObject {
public:
    // Without a description: a default caption button.
    TskActiveSkinObject(TskSkinForm& parent, const TskDataSkinObject* description);
    virtual ~TskActiveSkinObject() = default;

    TskSkinForm& Parent;
    double MorphFactor = 0;
    bool MouseOver = false;
    const Bitmap* Picture = nullptr;
    const Bitmap* ActivePicture = nullptr;
    TskSkinData* SkinData = nullptr;
    std::string IDName;
    std::string Hint;
    Rect SkinRect, ActiveSkinRect, InActiveSkinRect;
    Rect ObjectRect;
    bool Active = false;
    bool Morphing = false;
    TskMorphKind MorphKind = mkDefault;
    bool Enabled = true, Visible = true;
    bool SkinRectInAPicture = false;

    bool CanMorph() const;
    void Changed();
    virtual bool MorphInProgress() const;
    void StepMorph();
    virtual void Draw(FrameSurface& surface, bool alone);
    virtual void DblClick() {}
    virtual void MouseDown(int x, int y, MouseButton button);
    virtual void MouseUp(int x, int y, MouseButton button);
    virtual void MouseMove(int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    // Activation and size or move loops start from a plain look.
    virtual void ResetState();

    // The normal look's picture and rectangle (empty when the picture is missing).
    const Bitmap* NormalPicture() const { return SkinRectInAPicture ? ActivePicture : Picture; }
    const Rect& NormalLook() const { return normalLook_; }
    // Whether the normal look is part of the frame picture, drawn with the frame.
    bool DrawnWithFrame() const { return !SkinRectInAPicture; }

protected:
    // Copies a look (stretched) to ObjectRect.
    void DrawLook(FrameSurface& surface, const Bitmap* picture, const Rect& look) const;
    // The normal look morphed towards `hot` by MorphFactor, drawn at ObjectRect.
    void DrawMorph(FrameSurface& surface, const Bitmap* normalPicture, const Rect& normal,
                   const Rect& hot) const;
    bool MorphUnderWay() const { return (Active && MorphFactor != 1) || (!Active && MorphFactor != 0); }
    void DrawObject();

private:
    Rect normalLook_;
};

// "userobject": painted by the application through OnPaintEvent.
class TskUserObject : public TskActiveSkinObject {
public:
    using TskActiveSkinObject::TskActiveSkinObject;
    void Draw(FrameSurface& surface, bool alone) override;
};

// "button": pressed and disabled looks, a pressed state and an optional menu.
class TskSkinButtonObject : public TskActiveSkinObject {
public:
    TskSkinButtonObject(TskSkinForm& parent, const TskDataSkinButton* description);

    bool Down = false;
    bool OpenUpwards = false;
    Rect DisabledRect, DownRect;
    platform::menus::MenuItem* MenuItem = nullptr;

    bool MorphInProgress() const override;
    void Draw(FrameSurface& surface, bool alone) override;
    void SetDown(bool value);
    void MouseDown(int x, int y, MouseButton button) override;
    void MouseUp(int x, int y, MouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void PopupMenuItem();
};

// "stdbutton", or a default caption button: a standard command.
class TskSkinStdButtonObject : public TskSkinButtonObject {
public:
    TskSkinStdButtonObject(TskSkinForm& parent, const TskDataSkinStdButton* description);
    // A default caption button without a description.
    TskSkinStdButtonObject(TskSkinForm& parent, std::string name, TskStdCommand command);

    bool HasDescription = false;
    TskStdCommand Command = cmDefault;
    Rect RestoreRect, RestoreActiveRect, RestoreInActiveRect, RestoreDownRect;

    // The form is in the state this button undoes.
    bool InRestoreState() const;
    // A system-menu button showing the form's icon.
    bool ShowsFormIcon() const;
    bool MorphInProgress() const override;
    void Draw(FrameSurface& surface, bool alone) override;
    void DrawDefault(FrameSurface& surface) const;
    void DoCommand();
    void DblClick() override;
    void MouseDown(int x, int y, MouseButton button) override;
    void MouseUp(int x, int y, MouseButton button) override;
};

// "animate": frames played forward while hot and back after.
class TskSkinAnimateObject : public TskActiveSkinObject {
public:
    TskSkinAnimateObject(TskSkinForm& parent, const TskDataSkinAnimate* description);

    int FrameIndex = 1;
    int FrameTime = 25;
    int FrameInterval = 25;
    platform::menus::MenuItem* MenuItem = nullptr;
    bool OpenUpwards = false;
    bool Down = false;
    bool MenuOpen = false;
    int CountFrames = 1;
    bool Cycle = false, ButtonStyle = false;
    bool Forward = true;
    TskStdCommand Command = cmDefault;
    Rect DownSkinRect;

    void Draw(FrameSurface& surface, bool alone) override;
    void SetFrame(int n);
    // One tick of the animation timer; whether the object stepped.
    bool StepFrame();
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(int x, int y, MouseButton button) override;
    void MouseUp(int x, int y, MouseButton button) override;
    void DblClick() override;
    void DoCommand();
    void PopupMenu();
    // The menu it opened closed: the frames play back.
    void MenuClosed();
    void ResetState() override;

private:
    void StartOrRedraw();
};

// "caption": the form's caption text with its light, shadow, frame and animation.
class TskSkinCaptionObject : public TskActiveSkinObject {
public:
    TskSkinCaptionObject(TskSkinForm& parent, const TskDataSkinCaption* description);

    const TskDataSkinCaption Description;
    Rect TextRect, FrameRect, ActiveFrameRect, AnimateSkinRect;
    int FrameIndex = 0;
    int FrameTime = 0;

    bool CanAnimate() const;
    // One tick of the animation timer; whether the object stepped.
    bool StepAnimation();
    void Draw(FrameSurface& surface, bool alone) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void ResetState() override {}

    // The text to show: the form's caption, with a maximized MDI child's.
    std::string CaptionText() const;

private:
    Bitmap CaptionImage(const Rect& rect, const Bitmap* picture) const;
    void DrawText(Bitmap& target, int ox, int oy, bool activeColours, platform::gfx::Color color) const;
    platform::gfx::Font CaptionFont(platform::gfx::Color color) const;
    Rect TextArea() const;
    void ApplyInactiveEffect(Bitmap& image) const;
};

} // namespace skin
