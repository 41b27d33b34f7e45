/*
 * Represents one row of a menu window: its height, highlight state and painting. Select and
 * Deselect change the state and call Changed, which either redraws at once or asks the window to
 * run effects. EffectStep then moves MorphFactor or FrameIndex by one step and redraws, until it
 * returns false. Draw paints through drawLook, which chooses between the default look, a divider,
 * an animation frame, a plain skinned look and a blend of two looks. The menu item behind the row
 * can be freed at any time, so the code reaches it through SourceItem and checks for null.
 */
#include "TskSkinMenuItem.h"

#include "MenuGlyphs.h"
#include "MenuText.h"
#include "TskSkinMenu.h"
#include "TskSkinPopupWindow.h"

#include "platform/controls/ImageList.h"
#include "platform/gfx/TextRender.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Canvas.h"
#include "skin/data/TskSkinData.h"
#include "skin/draw/EffectBmp.h"
#include "skin/draw/EffectMaps.h"
#include "skin/draw/Glyphs.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/Pen.h"
#include "skin/draw/SkinText.h"

namespace skin {

using platform::menus::MenuItem;
using platform::ui::Rect;
using namespace platform::gfx;

namespace {

constexpr Color kHighlightFrame = rgb(0, 0, 128);
constexpr Color kHighlightFill = 13811126;

// Where the texts and glyphs of an item go: the box, the glyph column and
// the room kept at the right for the sub-menu arrow.
struct ItemBox {
    Rect box;
    int glyphColumn;
    int arrowRoom;
    int markX; // the left of the check mark and the radio dot
};

// Sets drawn to tell whether the name was one of those known here; the caller then leaves out the
// check mark.
void drawNameGlyph(Bitmap& canvas, const std::string& name, int x, int y, Color color, bool& drawn) {
    drawn = true;
    if (name == "SKF_CLOSE" || name == "TRAY_SKF_CLOSE")
        DrawCloseGlyph(canvas, x, y, color);
    else if (name == "SKF_MINITEM")
        DrawMinimizeGlyph(canvas, x, y, color);
    else if (name == "SKF_MAXITEM")
        DrawMaximizeGlyph(canvas, x, y, color);
    else if (name == "SKF_RESTORE" || name == "TRAY_SKF_RESTORE")
        DrawRestoreGlyph(canvas, x, y, color);
    else if (name == "SKF_ROLLUP")
        DrawTriangleUpGlyph(canvas, x, y, color);
    else if (name == "SKF_MINTOTRAY")
        DrawTrayGlyph(canvas, x, y, color);
    else
        drawn = false;
}

// Caption, short cut, sub-menu arrow and glyph of a non-divider item.
void drawContent(Bitmap& canvas, const MenuItem& item, const ItemBox& at, Font font, Color color,
                 platform::controls::ImageList* images) {
    font.color = color;
    const Rect& r = at.box;
    int middle = r.top + r.height() / 2;
    std::u16string caption = gbkToWide(item.caption());
    // The first call only measures, since the rectangle has no height yet. The caption is then
    // centred on the middle line: with middle 10 and text height 13 it runs from 4 to 17.
    Rect text{r.left + at.glyphColumn, 0, r.right - at.arrowRoom, 0};
    DrawSkinText(canvas, font, caption, text, DT_CALCRECT);
    int textHeight = text.height();
    text.top = middle - textHeight / 2;
    text.bottom = text.top + textHeight;
    text.right += 2;
    DrawSkinText(canvas, font, caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (item.shortCut() != 0) {
        std::u16string keys = gbkToWide(platform::menus::shortCutToText(item.shortCut()));
        int keysWidth = MeasureWideTextWidth(font, keys);
        // Right-aligned against the arrow room: a box ending at 198 with 19 for the arrow and keys
        // 40 wide gives 139 to 179.
        Rect keysRect{r.right - at.arrowRoom - keysWidth, text.top, r.right - at.arrowRoom, text.bottom};
        DrawSkinText(canvas, font, keys, keysRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (item.count() > 0) DrawMenuSubArrow(canvas, r.right - 7, middle - 4, color);
    int x = r.left + 2;
    // The item's own bitmap wins over the image list. An index outside the list counts as no
    // image, and the glyphs further down are tried instead.
    bool ownGlyph = !item.bitmap().isEmpty();
    if (ownGlyph || (images && item.imageIndex() >= 0 && item.imageIndex() < images->count())) {
        int w = ownGlyph ? item.bitmap().width() : images->width();
        int h = ownGlyph ? item.bitmap().height() : images->height();
        int y = middle - h / 2;
        platform::ui::Canvas onto(canvas);
        if (ownGlyph)
            onto.draw(x, y, item.bitmap());
        else
            images->draw(onto, x, y, item.imageIndex(), item.enabled());
        // The image takes the place of the check mark, so a checked item gets a frame one pixel
        // outside its image.
        if (item.checked()) DrawRectangle(canvas, {x - 1, y - 1, x + w + 1, y + h + 1}, color);
        return;
    }
    bool named = false;
    drawNameGlyph(canvas, item.name(), x, middle - 4, color, named);
    // A glyph chosen by name also replaces the check mark or radio dot.
    if (named || !item.checked()) return;
    if (item.radioItem())
        DrawMenuRadioDot(canvas, at.markX, middle - 3, color);
    else
        DrawMenuCheckMark(canvas, at.markX, middle - 4, color);
}

} // namespace

// The description and the picture are held as plain pointers, so both must outlast the item. The
// token of the source item lets SourceItem notice when it was freed.
TskSkinMenuItem::TskSkinMenuItem(TskSkinPopupWindow& ownerWindow, const TskDataSkinMenuItem* description,
                                 MenuItem& sourceItem)
    : ownerWindow_(ownerWindow), description_(description), sourceItem_(&sourceItem),
      sourceLife_(sourceItem.lifeToken()) {
    if (!description) return;
    TskSkinData* skinData = ownerWindow.WindowSkinData();
    // An index of -1 means that the skin names no picture for the item.
    if (description->activepictureindex != -1 && skinData)
        itemPicture_ = skinData->ActivePicture(description->activepictureindex);
    // Without a picture the item has empty pieces and takes no height.
    if (itemPicture_) {
        skinRect_ = description->skinrect;
        activeSkinRect_ = description->activeskinrect;
    }
}

MenuItem* TskSkinMenuItem::SourceItem() const {
    return sourceLife_.expired() ? nullptr : sourceItem_;
}

// False for a freed source item, as are Enabled and HasSubItems; such a row then counts as a
// disabled plain item.
bool TskSkinMenuItem::IsDivider() const {
    MenuItem* source = SourceItem();
    return source && source->isSeparator();
}

bool TskSkinMenuItem::Enabled() const {
    MenuItem* source = SourceItem();
    return source && source->enabled();
}

bool TskSkinMenuItem::HasSubItems() const {
    MenuItem* source = SourceItem();
    return source && source->count() > 0;
}

// Without a description a divider is 4 high and other items take the menu's default height. With
// one, the height comes from the skin piece and is 0 if the picture is lacking.
int TskSkinMenuItem::Height() const {
    if (!description_) return IsDivider() ? 4 : ownerWindow_.OwnerMenu().DefMenuItemHeight;
    if (!itemPicture_) return 0;
    return IsDivider() ? description_->dividerrect.height() : skinRect_.height();
}

void TskSkinMenuItem::Select(bool immediate) {
    Hot = true;
    // Starts the animation from its beginning; EffectStep counts up from here.
    if (CanAnimate()) FrameIndex = 0;
    // Clears the open mark of the other items, so that only this one stays highlighted in the
    // window.
    for (const auto& other : ownerWindow_.MenuItems())
        if (other.get() != this && other->SubmenuOpen) {
            other->SubmenuOpen = false;
            other->Changed();
        }
    TskSkinMenu& menu = ownerWindow_.OwnerMenu();
    // An item already selected by key is only redrawn when a non-immediate selection reaches it;
    // the menu is not told, so no wait starts and no level closes.
    if (KeySelected && !immediate) {
        Changed();
    } else if (SubmenuOpen) {
        // Keeps this window and the sub-menu already open from it, and closes what lies deeper: at
        // level 0 the windows 0 and 1 stay.
        menu.CloseLevels(menu.LevelOf(ownerWindow_) + 2);
    } else {
        Changed();
        menu.ItemClick(ownerWindow_, *this, false, immediate);
    }
    if (MenuItem* source = SourceItem()) ownerWindow_.setHint(source->hint());
}

void TskSkinMenuItem::Deselect() {
    Hot = false;
    // One past the last frame, so that EffectStep plays the frames backwards: with 4 frames it
    // goes from 5 through 4, 3, 2 and 1 to 0, the normal look.
    if (CanAnimate()) FrameIndex = description_->framecount + 1;
    KeySelected = false;
    // With its sub-menu open the item is still drawn highlighted, so there is nothing to repaint.
    if (!SubmenuOpen) Changed();
    ownerWindow_.OwnerMenu().ItemDeselected(*this);
}

// Does nothing when the sub-menu is already open or the item is disabled or freed; otherwise the
// menu treats it as a click.
void TskSkinMenuItem::Execute() {
    KeySelected = false;
    if (!SubmenuOpen && Enabled()) ownerWindow_.OwnerMenu().ItemClick(ownerWindow_, *this, true, false);
}

bool TskSkinMenuItem::CanMorph() const {
    return description_ && description_->morphing && SkinEffectsOn(ownerWindow_.WindowSkinData());
}

// Requiring at least one frame also keeps animationFrame from dividing by zero.
bool TskSkinMenuItem::CanAnimate() const {
    return description_ && !description_->animateskinrect.isEmpty() && description_->framecount > 0 &&
           SkinEffectsOn(ownerWindow_.WindowSkinData());
}

// More than a query: an item that is no longer shown loses its highlight and its fade here at
// once. Otherwise the fade is running until the factor reaches 1 when highlighted or 0 when not.
bool TskSkinMenuItem::MorphInProgress() {
    if (!Shown && MorphFactor != 0) {
        Hot = SubmenuOpen = false;
        MorphFactor = 0;
        return false;
    }
    return Highlighted() ? MorphFactor < 1 : MorphFactor > 0;
}

// Animation takes precedence over fading when deciding how to start the effects. With neither, the
// item is redrawn directly.
void TskSkinMenuItem::Changed() {
    if (CanAnimate()) {
        if (Hot || description_->inactiveanimation) {
            ownerWindow_.StartEffects(description_->animateinterval);
            return;
        }
        // The skin wants no animation on the way back, so the frames set up by Deselect are
        // dropped and the normal look is drawn at once.
        FrameIndex = 0;
    } else if (CanMorph()) {
        ownerWindow_.StartEffects(20);
        return;
    }
    ownerWindow_.DrawItem(*this);
}

// A running fade goes first, so an item with both effects moves its frames only once the fade has
// ended. Going up, FrameIndex stops at framecount + 1, where drawLook leaves the frames and paints
// the plain highlighted look.
bool TskSkinMenuItem::EffectStep() {
    if (CanMorph() && MorphInProgress()) {
        MorphFactor = StepMorphFactor(MorphFactor, Highlighted());
    } else if (CanAnimate() && Hot && FrameIndex <= description_->framecount) {
        ++FrameIndex;
    } else if (CanAnimate() && !Hot && FrameIndex > 0) {
        --FrameIndex;
    } else {
        return false;
    }
    ownerWindow_.DrawItem(*this);
    return true;
}

void TskSkinMenuItem::Draw(Bitmap& windowImage) {
    if (!Shown || ItemRect.isEmpty()) return;
    // Painting into a bitmap of the item's own size lets the drawing code count from 0 and keeps
    // it from spilling over neighbouring items.
    Bitmap look(ItemRect.width(), ItemRect.height());
    drawLook(look);
    platform::ui::Canvas(windowImage).draw(ItemRect.left, ItemRect.top, look);
}

void TskSkinMenuItem::drawLook(Bitmap& canvas) {
    if (!description_) {
        drawDefault(canvas);
        return;
    }
    if (!itemPicture_) return;
    if (IsDivider()) {
        BuildHorzSkinStrip(description_->dividerleftoffset, description_->dividerrightoffset, canvas,
                           *itemPicture_, description_->dividerrect, canvas.width(),
                           description_->dividerstretcheffect);
        return;
    }
    bool highlighted = Highlighted();
    // Frames are numbered from 1; 0 and framecount + 1 are the resting positions before and after
    // them.
    if (CanAnimate() && FrameIndex >= 1 && FrameIndex <= description_->framecount) {
        Rect frame = animationFrame();
        drawSkinned(canvas, highlighted, &frame);
        return;
    }
    // At the end of a fade, or without one, a single look is enough and the two extra bitmaps are
    // not needed.
    if (!CanMorph() || (highlighted && MorphFactor >= 1) || (!highlighted && MorphFactor <= 0)) {
        drawSkinned(canvas, highlighted, nullptr);
        return;
    }
    // The blend runs from normal at factor 0 to active at 1 whichever way the highlight changes,
    // so losing the highlight plays the same pictures backwards.
    Bitmap normal(canvas.width(), canvas.height()), active(canvas.width(), canvas.height());
    drawSkinned(normal, false, nullptr);
    drawSkinned(active, true, nullptr);
    TskEffectBmp from(normal), to(active);
    switch (description_->morphkind) {
    case mkGradient:
        from.MorphGrad(to, MorphFactor);
        break;
    case mkLeftGradient:
        from.MorphLeftGrad(to, MorphFactor);
        break;
    case mkRightGradient:
        from.MorphRightGrad(to, MorphFactor);
        break;
    case mkLeftSlide:
        from.MorphLeftSlide(to, MorphFactor);
        break;
    case mkRightSlide:
        from.MorphRightSlide(to, MorphFactor);
        break;
    case mkPush:
        from.MorphPush(to, MorphFactor);
        break;
    // Kinds without a case of their own use the plain blend.
    default:
        from.Morph(to, MorphFactor);
        break;
    }
    from.Draw(canvas, 0, 0);
}

// Expects FrameIndex from 1 to framecount. A strip taller than the item is cut from top to bottom,
// any other from left to right. With 4 frames in a strip 100 high and an item 25 high, index 3
// gives the rows from 50 to 75 below the strip's top.
Rect TskSkinMenuItem::animationFrame() const {
    const Rect& a = description_->animateskinrect;
    int n = description_->framecount;
    int i = FrameIndex - 1;
    if (a.height() > skinRect_.height()) {
        int h = a.height() / n;
        return {a.left, a.top + i * h, a.right, a.top + (i + 1) * h};
    }
    int w = a.width() / n;
    return {a.left + i * w, a.top, a.left + (i + 1) * w, a.bottom};
}

void TskSkinMenuItem::drawDefault(Bitmap& canvas) {
    MenuItem* source = SourceItem();
    if (!source) return;
    const TskSkinPopupWindow& window = ownerWindow_;
    int w = canvas.width(), h = canvas.height();
    // Without an image list the glyph column has a fixed width.
    int glyphColumn = window.MenuImages() ? window.GlyphColumn() : 19;
    Color text = clWindowText;
    // The highlight covers the whole row, glyph column included. A disabled item is greyed only
    // while not highlighted.
    if (Highlighted() && !IsDivider()) {
        DrawRectangle(canvas, {0, 0, w, h}, kHighlightFrame);
        FillRect(canvas, {1, 1, w - 1, h - 1}, kHighlightFill);
    } else {
        FillRect(canvas, {0, 0, glyphColumn, h}, clBtnFace);
        FillRect(canvas, {glyphColumn, 0, w, h}, clWindow);
        if (!source->enabled()) text = clBtnShadow;
    }
    if (IsDivider()) {
        DrawLine(canvas, {glyphColumn, h / 2}, {w, h / 2}, clBtnShadow);
        return;
    }
    // Works on a copy, so the charset set below does not reach the menu's shared default font.
    Font font = ownerWindow_.OwnerMenu().DefMenuItemFont;
    font.charset = MenuCharset(window.WindowSkinData(), window.OwnerMenu());
    drawContent(canvas, *source, {{2, 2, w - 2, h - 2}, glyphColumn, 19, 5}, font, text, window.MenuImages());
}

void TskSkinMenuItem::drawSkinned(Bitmap& canvas, bool highlighted, const Rect* frame) {
    MenuItem* source = SourceItem();
    if (!source) return;
    const auto& d = *description_;
    Rect piece = highlighted ? activeSkinRect_ : skinRect_;
    bool stretch = highlighted ? d.stretcheffect : d.inactivestretcheffect;
    if (frame) {
        piece = *frame;
        // Frames stretch whenever the active look does, even on the way back to normal, when the
        // inactive flag alone would leave them tiled.
        if (d.stretcheffect && !d.inactivestretcheffect) stretch = true;
    }
    BuildHorzSkinStrip(d.itemleftoffset, d.itemrightoffset, canvas, *itemPicture_, piece, canvas.width(),
                       stretch);
    const TskSkinPopupWindow& window = ownerWindow_;
    int glyphColumn = window.MenuImages() ? window.GlyphColumn() : 16;
    Rect t = d.textrect;
    // Keeps the text's distance from the right edge as the row widens: a right of 90 in a piece
    // 100 wide becomes 150 on a canvas of 160.
    t.right = canvas.width() + d.textrect.right - skinRect_.width();
    // The item's own handler replaces caption, short cut and glyphs, but draws over the background
    // already painted.
    if (source->onDrawItem) {
        platform::ui::Canvas itemCanvas(canvas);
        source->onDrawItem(*this, itemCanvas, t, highlighted);
        return;
    }
    // Highlighting is tested first, so a highlighted disabled item takes the active colour.
    Color color = highlighted ? d.activefontcolor : source->enabled() ? d.fontcolor : d.unenabledfontcolor;
    drawContent(canvas, *source, {t, glyphColumn, 16, t.left + 2}, window.ItemFont(), color,
                window.MenuImages());
}

} // namespace skin
