// A top-level item of the menu bar: its default and skinned looks, the
// hot item following the pointer or the keys, and the pull-down of its
// sub-items, which moves along with the pressed item.

#include "DefaultFace.h"
#include "MainMenuBarObjects.h"
#include "TskSkinForm.h"
#include "TskSkinMainMenuBar.h"

#include "skin/draw/ImageBuilders.h"
#include "skin/draw/SkinRects.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Canvas.h"

namespace skin {

namespace gfx = platform::gfx;

TskSkinMainMenuBarItem::TskSkinMainMenuBarItem(TskSkinMainMenuBar& parent,
                                               const TskDataSkinMainMenuBarItem* d,
                                               platform::menus::MenuItem& item)
    : TskMenuBarObject(parent, d), MenuItem(&item), menuItemLife_(item.lifeToken()) {
    IDName = item.name();
    Enabled = item.enabled();
    SavedEnabled = Enabled;
    if (!d) return;
    HasDescription = true;
    FontName = d->fontname;
    FontHeight = d->fontheight;
    FontStyle = d->fontstyle;
    FontColor = static_cast<gfx::Color>(d->fontcolor);
    ActiveFontColor = static_cast<gfx::Color>(d->activefontcolor);
    DownFontColor = static_cast<gfx::Color>(d->downfontcolor);
    UnEnabledFontColor = static_cast<gfx::Color>(d->unenabledfontcolor);
    TextRect = d->textrect;
    ItemLeftOffset = d->itemleftoffset;
    ItemRightOffset = d->itemrightoffset;
    StretchEffect = d->stretcheffect;
    AnimateSkinRect = LookIn(d->animateskinrect);
    FrameCount = d->framecount;
    AnimateInterval = d->animateinterval;
    InActiveAnimation = d->inactiveanimation;
    // The pressed look: "downrect", else the hot look, else the normal one.
    DownRect = LookIn(d->downrect);
    if (IsEmptyRect(DownRect)) DownRect = ActiveSkinRect;
    if (IsEmptyRect(DownRect)) DownRect = LookIn(SkinRect);
}

bool TskSkinMainMenuBarItem::CanAnimate() const {
    const TskSkinData* skin = Parent.SkinData();
    return HasDescription && skin && !skin->Empty && skin->EnableSkinEffects &&
           !IsEmptyRect(AnimateSkinRect) && FrameCount > 0;
}

bool TskSkinMainMenuBarItem::HasSubItems() const {
    return MenuItem->count() > 0;
}

bool TskSkinMainMenuBarItem::HasVisibleSubItems() const {
    for (int i = 0; i < MenuItem->count(); ++i)
        if (MenuItem->item(i)->visible()) return true;
    return false;
}

gfx::Font TskSkinMainMenuBarItem::ItemFont(gfx::Color color) const {
    gfx::Font font = Parent.DefItemFont();
    if (HasDescription && Parent.UseSkinFont) {
        font.name = FontName;
        font.height = FontHeight;
        font.style = FontStyle;
    }
    font.charset = Parent.TextCharset(Parent.DefItemFont());
    font.color = color;
    return font;
}

platform::ui::Size TskSkinMainMenuBarItem::MeasureSize(int itemsAreaHeight) const {
    const int textWidth = MeasureWideTextWidth(ItemFont(0), gfx::gbkToWide(MenuItem->caption()));
    if (HasDescription) return {SkinRect.width() - TextRect.width() + textWidth + 2, SkinRect.height()};
    return {textWidth + 12, itemsAreaHeight};
}

// The enabled state is saved on hiding only: hiding an item that is hidden
// already must not save its "disabled".
void TskSkinMainMenuBarItem::HideForRoom() {
    if (!ItemVisible) return;
    ItemVisible = false;
    SavedEnabled = Enabled;
    Enabled = false;
}

void TskSkinMainMenuBarItem::ShowAgain() {
    if (ItemVisible) return;
    ItemVisible = true;
    Enabled = SavedEnabled;
}

// ---- Drawing

void TskSkinMainMenuBarItem::Draw(Bitmap& bar) {
    if (HasDescription)
        DrawSkinned(bar);
    else
        DrawDefault(bar);
}

void TskSkinMainMenuBarItem::DrawDefault(Bitmap& bar) const {
    const int w = ObjectRect.width(), h = ObjectRect.height();
    if (w <= 0 || h <= 0) return;
    Bitmap image(w, h);
    FillDefaultFace(image, Down     ? TskDefaultFace::Pressed
                           : Active ? TskDefaultFace::Hot
                                    : TskDefaultFace::Plain);
    gfx::Font font = Parent.DefItemFont();
    font.charset = Parent.TextCharset(font);
    if (!MenuItem->enabled()) font.color = gfx::clBtnShadow;
    Rect r = Down ? image.rect().translated(1, 1) : image.rect();
    DrawSkinText(image, font, gfx::gbkToWide(MenuItem->caption()), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    platform::ui::Canvas(bar).draw(ObjectRect.left, ObjectRect.top, image);
}

Bitmap TskSkinMainMenuBarItem::Strip(const Rect& look, bool stretch) const {
    Bitmap strip;
    BuildHorzSkinStrip(ItemLeftOffset, ItemRightOffset, strip, *Picture, look, ObjectRect.width(), stretch);
    return strip;
}

void TskSkinMainMenuBarItem::DrawSkinned(Bitmap& bar) {
    const Rect normal = LookIn(SkinRect);
    if (!Picture || IsEmptyRect(normal) || IsEmptyRect(TextRect)) return;
    const Rect hot = IsEmptyRect(ActiveSkinRect) ? normal : ActiveSkinRect;
    const gfx::Color restColor = MenuItem->enabled() ? FontColor : UnEnabledFontColor;
    Bitmap image;
    gfx::Color color = ActiveFontColor;
    if (Down) {
        image = Strip(DownRect, false);
        color = DownFontColor;
    } else if (CanAnimate() && FrameIndex >= 1 && FrameIndex <= FrameCount) {
        const Rect& a = AnimateSkinRect;
        Rect frame;
        if (a.height() > SkinRect.height()) {
            const int h = a.height() / FrameCount;
            frame = Rect::fromSize(a.left, a.top + (FrameIndex - 1) * h, a.width(), h);
        } else {
            const int w = a.width() / FrameCount;
            frame = Rect::fromSize(a.left + (FrameIndex - 1) * w, a.top, w, a.height());
        }
        image = Strip(frame, StretchEffect);
    } else if (CanMorph() && MorphUnderWay()) {
        image = Morphed(Strip(normal, false), Strip(ActiveSkinRect, StretchEffect));
        color = Active ? ActiveFontColor : restColor;
    } else if (Active) {
        image = Strip(hot, StretchEffect);
    } else {
        image = Strip(normal, false);
        color = restColor;
    }
    DrawCaption(image, color);
    platform::ui::Canvas(bar).draw(ObjectRect.left, ObjectRect.top, image);
}

void TskSkinMainMenuBarItem::DrawCaption(Bitmap& image, gfx::Color color) const {
    const gfx::Font font = ItemFont(color);
    const std::u16string text = gfx::gbkToWide(MenuItem->caption());
    // Measured from the top-left of the text rectangle, widened by 2.
    Rect r{TextRect.left, TextRect.top, TextRect.left + MeasureWideTextWidth(font, text) + 2,
           TextRect.bottom};
    DrawSkinText(image, font, text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// ---- Behaviour

void TskSkinMainMenuBarItem::Changed() {
    if (CanAnimate())
        Parent.StartAnimationTimer(AnimateInterval);
    else
        TskMenuBarObject::Changed();
}

bool TskSkinMainMenuBarItem::StepAnimation() {
    if (!CanAnimate()) return false;
    if (Active && FrameIndex <= FrameCount)
        ++FrameIndex;
    else if (!Active && FrameIndex > 0)
        --FrameIndex;
    else
        return false;
    Redraw();
    return true;
}

void TskSkinMainMenuBarItem::MouseEnter() {
    for (TskSkinMainMenuBarItem* other : Parent.Items()) {
        if (other == this || !other->Down) continue;
        // A pull-down is open: it moves to this item.
        other->SetDown(false);
        Active = MouseOver = true;
        if (CanMorph()) MorphFactor = 1;
        SetDown(true);
        return;
    }
    for (TskSkinMainMenuBarItem* other : Parent.Items())
        if (other != this && other->Active) {
            other->MouseLeave();
            break;
        }
    MouseOver = Active = true;
    Changed();
    Parent.setHint(MenuItem->hint());
    if (Parent.OnItemMouseEnter) Parent.OnItemMouseEnter(*MenuItem);
}

void TskSkinMainMenuBarItem::MouseLeave() {
    Active = MouseOver = false;
    if (CanAnimate() && !InActiveAnimation) {
        FrameIndex = 0;
        Redraw();
    }
    if (CanMorph() && Down) MorphFactor = 0;
    Changed();
    if (Parent.OnItemMouseLeave) Parent.OnItemMouseLeave(*MenuItem);
}

void TskSkinMainMenuBarItem::MouseDown(int, int, MouseButton button) {
    TskSkinForm* skinner = Parent.SkinForm();
    if (!Enabled || !skinner || button != MouseButton::Left) return;
    if (HasSubItems()) {
        Parent.SetMenuMode(true);
        SetDown(true);
        return;
    }
    auto life = Parent.lifeToken();
    if (skinner->MenuBarMode()) skinner->MainMenuExit();
    if (life.expired()) return;
    skinner->SetSkinMenuOpen(false);
    if (CanMorph())
        Changed();
    else
        Redraw();
    // The command may rebuild the bar or free it with its form: nothing of
    // the bar is touched after it.
    platform::menus::MenuItem* item = MenuItem;
    item->click();
}

void TskSkinMainMenuBarItem::SetDown(bool value) {
    Down = value;
    if (value) {
        MorphFactor = 1;
        Redraw();
        TskSkinForm* skinner = Parent.SkinForm();
        if (!skinner) return;
        auto life = Parent.lifeToken();
        if (!skinner->MenuBarMode() && skinner->OnMainMenuEnter) skinner->OnMainMenuEnter(Parent);
        if (!life.expired()) OpenItemMenu();
        return;
    }
    Active = false;
    if (CanAnimate()) {
        if (InActiveAnimation) {
            FrameIndex = FrameCount + 1;
            Changed();
        } else {
            FrameIndex = 0;
            Redraw();
        }
    } else if (CanMorph()) {
        MorphFactor = 1;
        Changed();
    } else {
        Redraw();
    }
}

void TskSkinMainMenuBarItem::OpenItemMenu() {
    TskSkinForm* skinner = Parent.SkinForm();
    const bool wasMenuBarMode = skinner->MenuBarMode();
    if (!HasVisibleSubItems()) {
        MenuNotOpened(wasMenuBarMode);
        return;
    }
    const platform::ui::Point topLeft = Parent.clientToScreen({ObjectRect.left, ObjectRect.top});
    const Rect anchor = Rect::fromSize(topLeft.x, topLeft.y, ObjectRect.width(), ObjectRect.height());
    skinner->SkinMenuOpened();
    skinner->SetMenuBarMode(true);
    skinner->SkinMenu().Popup(nullptr, Parent.SkinData(), 0, anchor, *MenuItem, Parent.PopupToUp);
    if (!skinner->SkinMenu().IsOpen()) MenuNotOpened(wasMenuBarMode);
}

// In the keyboard's menu mode the item stays hot; else the menu mode ends.
void TskSkinMainMenuBarItem::MenuNotOpened(bool wasMenuBarMode) {
    TskSkinForm* skinner = Parent.SkinForm();
    Down = false;
    // The pull-down of the item pressed before may still be open.
    if (skinner->SkinMenu().IsOpen()) skinner->SkinMenu().CloseLevels(0);
    if (wasMenuBarMode) {
        Active = true;
        Redraw();
        skinner->MenuModeClosed();
        return;
    }
    Redraw();
    auto life = Parent.lifeToken();
    skinner->SkinMenuClosed();
    if (!life.expired() && Parent.MenuMode()) Parent.LeaveMenuMode();
}

} // namespace skin
