/*
 * Plays a horizontal strip of equal frames as a frame object that, with ButtonStyle set, runs
 * forward when the mouse enters and back when it leaves. The mouse handlers set Active and Forward
 * and start the parent's animation timer; StepFrame then moves FrameIndex, which counts from 1,
 * and redraws through SetFrame. A press or an open menu shows the pressed picture instead of the
 * strip if there is one, and MenuClosed sends the strip back to its first frame.
 */
#include "FrameObjects.h"

#include "TskSkinForm.h"

#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"

#include <algorithm>

namespace skin {

TskSkinAnimateObject::TskSkinAnimateObject(TskSkinForm& parent, const TskDataSkinAnimate* d)
    : TskActiveSkinObject(parent, d) {
    FrameInterval = std::max(25, d->timerinterval);
    CountFrames = d->countframes;
    Cycle = d->cycle;
    ButtonStyle = d->buttonstyle;
    Command = d->command;
    DownSkinRect = LookInPicture(ActivePicture, d->downskinrect);
    Morphing = false;
}

void TskSkinAnimateObject::Draw(FrameSurface& surface, bool) {
    if (MenuOpen) {
        if (!IsEmptyRect(DownSkinRect)) {
            DrawLook(surface, ActivePicture, DownSkinRect);
            return;
        }
        // Without a pressed picture an open menu shows the last frame, and drawing goes on to the
        // strip below.
        FrameIndex = CountFrames;
    } else if (!Parent.IsFormActive() && !IsEmptyRect(InActiveSkinRect)) {
        DrawLook(surface, ActivePicture, InActiveSkinRect);
        return;
    } else if (Down && MouseOver && !IsEmptyRect(DownSkinRect)) {
        DrawLook(surface, ActivePicture, DownSkinRect);
        return;
    }
    if (IsEmptyRect(ActiveSkinRect)) return;
    // The frame size is taken from SkinRect, not from the strip: with w = 20, frame 3 spans 40 to
    // 60 from the strip's left edge.
    const int w = SkinRect.width(), h = SkinRect.height(), k = FrameIndex;
    const Rect frame{ActiveSkinRect.left + w * (k - 1), ActiveSkinRect.top, ActiveSkinRect.left + w * k,
                     ActiveSkinRect.top + h};
    DrawLook(surface, ActivePicture, LookInPicture(ActivePicture, frame));
}

void TskSkinAnimateObject::SetFrame(int n) {
    if (Forward)
        FrameIndex = n > CountFrames ? 1 : n;
    else
        FrameIndex = n <= 0 ? CountFrames : n;
    DrawObject();
}

bool TskSkinAnimateObject::StepFrame() {
    // Each call counts 25, so with an interval of 100 the time goes 25, 50, 75, 100 and the fourth
    // call changes the frame. The reset to 25 at the end counts that call already.
    if (FrameTime < FrameInterval) {
        FrameTime += 25;
        return true;
    }
    if (Forward) {
        SetFrame(FrameIndex + 1);
        if (!Cycle && FrameIndex == CountFrames) Active = false;
    } else {
        SetFrame(FrameIndex - 1);
        // A run back ends at frame 1 even when Cycle is set; only forward runs wrap round.
        if (FrameIndex == 1) Active = false;
    }
    FrameTime = 25;
    return true;
}

void TskSkinAnimateObject::StartOrRedraw() {
    // A button held down shows its pressed picture, which has no frames to step, so one redraw is
    // enough.
    if (!Down || IsEmptyRect(DownSkinRect))
        Parent.StartAnimationTimer();
    else
        DrawObject();
}

void TskSkinAnimateObject::MouseEnter() {
    MouseOver = true;
    if (MenuOpen) return;
    if (ButtonStyle) {
        Active = true;
        Forward = true;
        StartOrRedraw();
    }
    Parent.DoMouseEnter(IDName);
}

void TskSkinAnimateObject::MouseLeave() {
    if (!MouseOver) return;
    MouseOver = false;
    if (MenuOpen) return;
    if (ButtonStyle) {
        Active = true;
        Forward = false;
        StartOrRedraw();
    }
    Parent.DoMouseLeave(IDName);
}

void TskSkinAnimateObject::MouseDown(int x, int y, MouseButton button) {
    TskActiveSkinObject::MouseDown(x, y, button);
    const bool left = button == MouseButton::Left;
    if (!IsEmptyRect(DownSkinRect) && left) {
        // Puts the strip at its end, so that a later run back starts from the last frame.
        FrameIndex = CountFrames;
        Down = true;
        DrawObject();
    }
    // The system menu opens on the press; other commands wait for the release in MouseUp.
    if (Command == cmSysMenu && ButtonStyle && MouseOver && left) DoCommand();
}

void TskSkinAnimateObject::MouseUp(int x, int y, MouseButton button) {
    TskActiveSkinObject::MouseUp(x, y, button);
    // Down stays set while the menu is open; MenuClosed clears it.
    if (MenuOpen) return;
    const bool left = button == MouseButton::Left;
    if (!IsEmptyRect(DownSkinRect) && left) {
        Down = false;
        DrawObject();
        Parent.StartAnimationTimer();
    }
    if (Command != cmSysMenu && ButtonStyle && MouseOver && left) DoCommand();
}

void TskSkinAnimateObject::DblClick() {
    if (Command == cmSysMenu) Parent.form().close();
}

void TskSkinAnimateObject::DoCommand() {
    if (Command == cmSysMenu) {
        MenuItem = Parent.SystemMenuItems();
        PopupMenu();
    } else if (Command == cmDefault) {
        if (MenuItem) PopupMenu();
    } else {
        Parent.RunCommand(Command);
    }
}

void TskSkinAnimateObject::PopupMenu() {
    if (!MenuItem) return;
    // Set before the call, so that a redraw made during it already shows the open look, and taken
    // back when no menu opens.
    MenuOpen = true;
    if (!Parent.PopupObjectMenu(*MenuItem, ObjectRect, OpenUpwards)) MenuOpen = false;
}

void TskSkinAnimateObject::MenuClosed() {
    Active = true;
    FrameIndex = CountFrames;
    Down = false;
    MenuOpen = false;
    Forward = false;
    Parent.StartAnimationTimer();
}

void TskSkinAnimateObject::ResetState() {
    MouseOver = false;
    Active = false;
    FrameIndex = 1;
}

} // namespace skin
