/*
 * Gives a button a drop-down menu, opened by the whole button or, in track mode, by its arrow part
 * alone. MenuPress decides by TrackHit, puts the button down and calls ShowMenu; MenuClosed lets
 * it up again. A skinned menu stays open after ShowMenu returns and reports its end by
 * SKIN_MSG_MENUCLOSED, while the platform's menu has closed by the time its popup call returns.
 * MenuOpen is shared by the message handling and the drawing, which shows the arrow part down and
 * the rest active while a track menu is open.
 */
#include "TskMenuButtonCore.h"

#include "skin/draw/FrameImages.h"
#include "skin/draw/Glyphs.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"
#include "skin/popups/PopupMessages.h"
#include "skin/popups/SkinMenuHost.h"
#include "skin/popups/TskSkinMenu.h"
#include "skin/popups/TskSkinPopupMenu.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace skin {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

namespace {

// Whether a skinned form's menu chain shows a menu opened by the control.
bool menuOpenFor(const ui::Control& opener) {
    for (ui::Form* form : ui::Application::instance().forms()) {
        SkinMenuHost* host = FindSkinForm(form);
        if (host && host->SkinMenu().IsOpen() && host->SkinMenu().Opener() == &opener) return true;
    }
    return false;
}

} // namespace

TskMenuButtonCore::TskMenuButtonCore(TskButtonCore& button) : button_(button) {}

TskMenuButtonCore::~TskMenuButtonCore() {
    // The menu holds a notification entry for the control, so button_ and its control must still
    // be alive when this destructor runs.
    if (menu_) menu_->removeFreeNotification(&button_.self_);
}

void TskMenuButtonCore::SetTrackButtonMode(bool on) {
    trackButtonMode_ = on;
    if (!button_.Skinned()) button_.self_.invalidate();
}

void TskMenuButtonCore::SetSkinPopupMenu(platform::menus::PopupMenu* menu) {
    // The old menu is released before the new one is registered, so passing null detaches, and
    // passing the same menu again leaves it registered.
    if (menu_) menu_->removeFreeNotification(&button_.self_);
    menu_ = menu;
    if (menu_) menu_->freeNotification(&button_.self_);
}

void TskMenuButtonCore::MenuComponentRemoved(ui::Component* component) {
    if (component && component == menu_) menu_ = nullptr;
}

void TskMenuButtonCore::LoadMenuParams() {
    // Without a description the rectangle is empty, which makes DrawTrackOpenLook decline.
    const auto* d = button_.user_.Description<TskDataSkinMenuButtonControl>();
    TrackButtonRect = d ? d->trackbuttonrect : Rect{};
}

Rect TskMenuButtonCore::TrackArea() const {
    const ui::Control& self = button_.self_;
    const TskCustomSkinLook& look = button_.look_;
    if (!button_.Skinned() || IsResizeButton())
        return {self.width() - kArrowColumn, 0, self.width(), self.height()};
    // Where the width is free the track part follows the right edge: a skin 80 wide on a control
    // 120 wide moves it by 40. Where the height is free it follows the bottom edge in the same
    // way.
    if (look.SkinResizeMode == 2)
        return TrackButtonRect.translated(self.width() - look.SkinPictureRect.width(), 0);
    if (look.SkinResizeMode == 3)
        return TrackButtonRect.translated(0, self.height() - look.SkinPictureRect.height());
    return TrackButtonRect;
}

bool TskMenuButtonCore::TrackHit(ui::Point point) const {
    if (!menu_) return false;
    if (!trackButtonMode_) return true;
    return PointInsideRect(TrackArea(), point);
}

void TskMenuButtonCore::ShowMenu() {
    ui::Control& self = button_.self_;
    const ui::Point origin = self.clientToScreen({0, 0});
    const Rect screen = Rect::fromSize(origin.x, origin.y, self.width(), self.height());
    // The menu calls and the event handlers can free the control, so the token is tested before
    // the control is used again.
    auto life = self.lifeToken();
    if (auto* skinned = dynamic_cast<TskSkinPopupMenu*>(menu_)) {
        skinned->PopupFromControl(self, screen, false);
        if (life.expired()) return;
        // No skinned form to show it, or nothing in it: the button goes up again.
        if (!menuOpenFor(self)) {
            MenuClosed();
            return;
        }
        if (OnShowTrackMenu) OnShowTrackMenu(self);
        return;
    }
    if (menu_) {
        // Raised before popup, because that call comes back only when the menu is gone; for a
        // skinned menu the event follows the opening.
        if (OnShowTrackMenu) OnShowTrackMenu(self);
        if (life.expired()) return;
        menu_->setPopupComponent(&self);
        // The platform's menu returns when it closed.
        menu_->popup(screen.left, screen.bottom);
    }
    if (!life.expired()) MenuClosed();
}

bool TskMenuButtonCore::MenuMessage(platform::ui::Message& m) {
    switch (m.msg) {
    case SKIN_MSG_MENUCLOSED:
        MenuClosed();
        return true;
    case platform::ui::CM_MOUSEENTER:
    case platform::ui::CM_MOUSELEAVE:
        // While the menu is open, entering and leaving only set ActiveLook, and the message counts
        // as handled.
        if (!MenuOpen) return false;
        button_.ActiveLook = m.msg == platform::ui::CM_MOUSEENTER;
        return true;
    default:
        return false;
    }
}

void TskMenuButtonCore::MenuClosed() {
    // Cleared before SetDown and the event, so that both already find the menu closed.
    MenuOpen = false;
    button_.SetDown(false);
    if (OnHideTrackMenu) OnHideTrackMenu(button_.self_);
}

bool TskMenuButtonCore::MenuPress(ui::Point point) {
    // Set before SetDown and ShowMenu, so that drawing they cause already shows the open look. A
    // miss returns false and leaves the press to the caller.
    MenuOpen = TrackHit(point);
    button_.ActiveLook = true;
    if (button_.Animates()) button_.StopAnimation();
    if (!MenuOpen) return false;
    if (!button_.Down()) button_.SetDown(true);
    // The menu takes the mouse from here.
    button_.self_.setMouseCapture(false);
    ShowMenu();
    return true;
}

bool TskMenuButtonCore::DrawTrackOpenLook(gfx::Bitmap& image, const Rect&) {
    if (!MenuOpen || !trackButtonMode_ || TrackButtonRect.isEmpty() || button_.DownSkinRect.isEmpty() ||
        !button_.look_.SkinPicture)
        return false;
    button_.TskButtonCore::DrawLook(image, button_.ActiveSkinRect, true, false);
    // TrackButtonRect is relative to the skin rectangle, so it is moved into the down picture:
    // left 60 with a down picture at 200 reads from 260. TrackArea gives the matching place on the
    // control.
    const Rect source = TrackButtonRect.translated(button_.DownSkinRect.left, button_.DownSkinRect.top);
    StretchCopy(*button_.look_.SkinPicture, source, image, TrackArea());
    return true;
}

// Builds a frame of the given width at the control's full height, with the corners fitted to that
// size. Without a picture the target is sized but not painted.
void TskMenuButtonCore::BuildPart(gfx::Bitmap& target, const Rect& source, int width) const {
    const TskCustomSkinLook& look = button_.look_;
    const int height = button_.self_.height();
    target.setSize(width, height);
    if (!look.SkinPicture) return;
    const TskFrameLook frame{look.CornerLeftTop, look.CornerRightTop, look.CornerLeftBottom,
                             look.CornerRightBottom, look.SkinClientRect};
    BuildControlFrameImage(frame, source, *look.SkinPicture, target,
                           FitFrameLook(frame, source.width(), source.height(), width, height), true);
}

void TskMenuButtonCore::DrawArrow(gfx::Bitmap& image, int left, gfx::Color color, bool moved) const {
    Rect column{left, 0, image.width(), image.height()};
    if (moved) column = column.translated(2, 2);
    DrawSmallDownArrow(image, column, color);
}

void TskMenuButtonCore::DrawResizableLook(gfx::Bitmap& image, bool flat) {
    TskButtonCore& b = button_;
    const Rect normal = b.look_.SkinPictureRect, active = b.ActiveSkinRect, down = b.DownSkinRect;
    const bool pressed = b.Down() && b.ActiveLook;
    const int w = image.width();
    const bool rest = !MenuOpen && !pressed && !b.ActiveLook;
    // A flat button at rest gets no frame: only the glyph, caption, arrow and any focus mark are
    // drawn over what the image holds.
    if (!(flat && rest)) {
        if (!trackButtonMode_) {
            BuildPart(image, pressed ? down : b.ActiveLook ? active : normal, w);
        } else {
            // An open menu shows the left part active and the arrow part down; otherwise both take
            // the same look. Each part is built as a frame of its own, so both have complete
            // borders.
            const Rect left = MenuOpen ? active : pressed ? down : b.ActiveLook ? active : normal;
            const Rect right = MenuOpen ? down : left;
            gfx::Bitmap leftPart, rightPart;
            BuildPart(leftPart, left, w - kArrowColumn);
            BuildPart(rightPart, right, kArrowColumn);
            StretchCopy(leftPart, leftPart.rect(), image,
                        Rect::fromSize(0, 0, leftPart.width(), leftPart.height()));
            StretchCopy(rightPart, rightPart.rect(), image,
                        Rect::fromSize(w - kArrowColumn, 0, rightPart.width(), rightPart.height()));
        }
    }
    Rect text = b.look_.CurClientRect;
    text.right -= kArrowColumn;
    const gfx::Font font = b.LookFont(b.ActiveLook, pressed);
    if (b.ShowFocus) b.DrawFocus(image, b.look_.CurClientRect);
    b.DrawGlyphAndCaption(image, text, font, pressed, b.GlyphIndex(b.Down(), b.ActiveLook));
    DrawArrow(image, w - kArrowColumn, MenuOpen ? b.SkinDownFontColor : font.color, pressed || MenuOpen);
}

void TskMenuButtonCore::PaintMenuDefault(gfx::Bitmap& image, TskDefaultBox restBox) {
    TskButtonCore& b = button_;
    const int w = image.width(), h = image.height();
    const Rect left{0, 0, w - kArrowColumn, h}, right{w - kArrowColumn, 0, w, h};
    // In track mode the button looks pressed only while it is both down and active; otherwise the
    // button's own condition decides.
    const bool pressed = trackButtonMode_ ? b.Down() && b.ActiveLook : b.DownLookCondition();
    const bool active = b.ActiveLook || b.FocusedLook();
    const TskDefaultBox state = pressed ? TskDefaultBox::Down : active ? TskDefaultBox::Active : restBox;
    if (!trackButtonMode_) {
        PaintDefaultBox(image, image.rect(), state);
    } else if (MenuOpen) {
        PaintDefaultBox(image, left, TskDefaultBox::Active);
        PaintDefaultBox(image, right, TskDefaultBox::Down);
    } else {
        PaintDefaultBox(image, left, state);
        PaintDefaultBox(image, right, state);
    }
    b.DrawGlyphAndCaption(image, left, b.DefaultLookFont(), pressed, b.GlyphIndex(b.Down(), b.ActiveLook));
    DrawArrow(image, w - kArrowColumn, gfx::clBtnText, pressed || MenuOpen);
}

} // namespace skin
