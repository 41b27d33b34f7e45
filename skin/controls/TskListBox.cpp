/*
 * Paints the items and background of a skinned list box's inner list and routes its input. An item
 * is composed in a bitmap, in the default or the skin look according to the outer control's
 * SkinIndex, and then copied to the canvas. In wndProc the outer control can end a message, then
 * keyHook can swallow or replace a key, and what remains goes on to the list's own handling.
 * Scroll bars are refreshed after the platform's list has changed its items, and HorizontalOffset
 * shifts images and text but not the item backgrounds.
 */
#include "TskListBox.h"

#include "TskSkinCustomListBox.h"
#include "TskSkinScrollBar.h"

#include "skin/draw/ImageBuilders.h"
#include "skin/draw/SkinText.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Application.h"

#include <algorithm>

using namespace platform::ui;
using platform::controls::odFocused;
using platform::controls::odSelected;
using platform::gfx::Bitmap;
using platform::gfx::Rect;

namespace skin {

namespace {

// Asks an empty list to paint its background into the canvas in WParam.
constexpr unsigned SKIN_MSG_PAINTBACKGROUND = 0xBC4A;
// Expected in LParam and given back as the result, so the sender can tell that the message was
// taken.
constexpr LPARAM kPaintBackgroundKey = 0x41A2;

} // namespace

TskListBox::TskListBox(TskSkinCustomListBox& outer) : ListBox(&outer), SkinListBox(outer) {
    setControlStyle(csCaptureMouse | csOpaque | csDoubleClicks);
    // The items and the background under them are ours.
    setTransparent(true);
    setNativeBarsVisible(false);
    onDrawItem = [this](ListBox&, Canvas& canvas, int index, const Rect& rect, unsigned state) {
        DrawItem(canvas, index, rect, state);
    };
}

void TskListBox::setBounds(int left, int top, int w, int h) {
    const int oldWidth = width();
    ListBox::setBounds(left, top, w, h);
    // A scrolled list keeps the same content at its right edge: with offset 50, widening from 100
    // to 130 gives 50 + 100 - 130 = 20. Widening by more than the offset stops at 0, and narrowing
    // raises the offset.
    if (width() != oldWidth && HorizontalOffset >= 1) {
        HorizontalOffset = std::max(0, HorizontalOffset + oldWidth - width());
        invalidate();
    }
}

void TskListBox::PaintBackground(Canvas& canvas, const Rect& area) {
    TskSkinCustomListBox& outer = SkinListBox;
    outer.LoadSkinParams();
    Bitmap fill(area.width(), area.height());
    fill.fill(platform::gfx::clWindow);
    if (outer.SkinIndex != -1) {
        if (!outer.SkinPicture) return;
        // SkinClientRect is relative to the skin rectangle, so it is moved to the picture's own
        // coordinates before tiling.
        const Rect piece =
            outer.SkinClientRect.translated(outer.SkinPictureRect.left, outer.SkinPictureRect.top);
        // An empty client piece tiles nothing.
        if (piece.isEmpty()) return;
        TileBoth(*outer.SkinPicture, piece, fill, fill.rect());
    }
    canvas.draw(area.left, area.top, fill);
}

int TskListBox::imageIndent() const {
    const auto* images = SkinListBox.Images();
    // The 2 is the gap after the image: images 16 wide indent the text by 18.
    return images ? images->width() + 2 : 0;
}

void TskListBox::drawImageAndText(Bitmap& item, int index, Rect text, const platform::gfx::Font& font) {
    if (SkinListBox.ItemIndent) text.left += SkinListBox.ItemIndent(index);
    if (const auto* images = SkinListBox.Images()) {
        // An ImageIndex of 0 or more gives one image to the whole list; a negative one gives item
        // n image n. An item whose number is past the image list gets no image, but its text keeps
        // the indent and stays aligned with the others.
        const int image = SkinListBox.ImageIndex() >= 0 ? SkinListBox.ImageIndex() : index;
        if (image < images->count()) {
            Canvas canvas(item);
            images->draw(canvas, text.left - HorizontalOffset,
                         text.top + text.height() / 2 - images->height() / 2, image);
        }
    }
    DrawTextLeftVCenterIndent(item, font, itemText(index), text, imageIndent() - HorizontalOffset);
}

void TskListBox::drawDefaultItem(Bitmap& item, int index, unsigned state) {
    TskSkinCustomListBox& outer = SkinListBox;
    platform::gfx::Font f = outer.font();
    f.charset = outer.SkinData() && outer.SkinData()->ResourceStrData()
                    ? outer.SkinData()->ResourceStrData()->CharSet
                    : outer.DefaultFont().charset;
    const bool selected = state & odSelected;
    item.fill(selected ? platform::gfx::clHighlight : platform::gfx::clWindow);
    if (selected) f.color = platform::gfx::clHighlightText;
    const Rect text = item.rect().inflated(-2, 0);
    Canvas canvas(item);
    // A handler replaces the image, the text and the focus frame; the background is already filled
    // when it runs.
    if (outer.OnDrawItem) {
        outer.OnDrawItem(canvas, index, item.width(), item.height(), text, state);
        return;
    }
    drawImageAndText(item, index, text, f);
    if (state & odFocused) canvas.drawFocusRect(item.rect());
}

void TskListBox::drawSkinItem(Bitmap& item, int index, unsigned state) {
    TskSkinCustomListBox& outer = SkinListBox;
    if (!outer.SkinPicture) {
        Canvas canvas(item);
        PaintBackground(canvas, item.rect());
        return;
    }
    const bool focused = state & odFocused, selected = state & odSelected;
    const bool skinHeight = outer.UseSkinItemHeight();
    Rect look = outer.SkinItemRect;
    platform::gfx::Color color = outer.SkinFontColor;
    bool stretch = outer.StretchParts;
    bool focusFrame = false;
    // With the skin's item height, a focused but unselected item keeps the normal look and gets a
    // focus frame even when ShowFocus is off. Without that height, focus alone is enough for the
    // focus look. A selected item without focus takes the active look, and the plain look is built
    // with stretch off, whatever StretchParts says.
    if (focused && (selected || !skinHeight)) {
        look = outer.SkinFocusItemRect;
        color = outer.SkinFocusFontColor;
    } else if (focused) {
        focusFrame = true;
    } else if (selected) {
        look = outer.SkinActiveItemRect;
        color = outer.SkinActiveFontColor;
    } else {
        stretch = false;
    }
    Bitmap strip;
    BuildHorzSkinStrip(outer.ItemLeftOffset, outer.ItemRightOffset, strip, *outer.SkinPicture, look,
                       item.width(), stretch);
    Rect text = outer.SkinItemTextRect;
    // The text rectangle is given for the skin item's width, so its right edge moves with the
    // difference: an item 150 wide over a skin item of 100 adds 50.
    text.right += item.width() - outer.SkinItemRect.width();
    // At the skin's item height the strip is copied unscaled. Otherwise it is stretched to the
    // item's height, and the text rectangle grows by the same difference so that the text stays
    // centred.
    if (skinHeight) {
        StretchCopy(strip, strip.rect(), item, strip.rect());
    } else {
        StretchCopy(strip, strip.rect(), item, item.rect());
        text.bottom += item.height() - outer.SkinItemRect.height();
    }
    platform::gfx::Font f = outer.DefaultFont();
    if (outer.UseSkinFont) {
        f.name = outer.SkinFontName;
        f.style = outer.SkinFontStyle;
        f.height = outer.SkinFontHeight;
    }
    if (outer.SkinData()->ResourceStrData()) f.charset = outer.SkinData()->ResourceStrData()->CharSet;
    f.color = color;
    Canvas canvas(item);
    if (outer.OnDrawItem) {
        outer.OnDrawItem(canvas, index, item.width(), item.height(), text, state);
        return;
    }
    if (focusFrame || (focused && outer.ShowFocus)) canvas.drawFocusRect(item.rect());
    drawImageAndText(item, index, text, f);
}

void TskListBox::DrawItem(Canvas& canvas, int index, const Rect& rect, unsigned state) {
    if (index < 0 || index >= count() || rect.isEmpty()) return;
    SkinListBox.LoadSkinParams();
    Bitmap item(rect.width(), rect.height());
    if (SkinListBox.SkinIndex == -1)
        drawDefaultItem(item, index, state);
    else
        drawSkinItem(item, index, state);
    canvas.draw(rect.left, rect.top, item);
}

void TskListBox::click() {
    SkinListBox.ListBoxClick();
    ListBox::click();
}

void TskListBox::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    SkinListBox.ListBoxMouseDown(button, shift, x, y);
    ListBox::mouseDown(button, shift, x, y);
}

void TskListBox::mouseMove(ShiftState shift, int x, int y) {
    SkinListBox.ListBoxMouseMove(shift, x, y);
    ListBox::mouseMove(shift, x, y);
}

void TskListBox::mouseUp(MouseButton button, ShiftState shift, int x, int y) {
    SkinListBox.ListBoxMouseUp(button, shift, x, y);
    ListBox::mouseUp(button, shift, x, y);
}

bool TskListBox::keyHook(Message& m) {
    const ShiftState shift = Application::instance().keyboardState();
    if (m.msg == WM_CHAR) {
        char key = static_cast<char>(m.wParam);
        SkinListBox.ListBoxKeyPress(key);
        // The cast through unsigned char prevents sign extension: where char is signed, 0xE9 would
        // otherwise go back as a huge value.
        m.wParam = static_cast<unsigned char>(key);
        return key != 0;
    }
    unsigned key = static_cast<unsigned>(m.wParam);
    if (m.msg == WM_KEYDOWN)
        SkinListBox.ListBoxKeyDown(key, shift);
    else
        SkinListBox.ListBoxKeyUp(key, shift);
    m.wParam = key;
    return key != 0;
}

void TskListBox::itemsInserted(int first, int count) {
    SkinListBox.itemWidths_.inserted(first, count);
}

void TskListBox::itemsRemoved(int first, int count) {
    SkinListBox.itemWidths_.removed(first, count);
}

void TskListBox::wndProc(Message& m) {
    if (!SkinListBox.ListBoxWndProc(m)) return;
    if ((m.msg == WM_KEYDOWN || m.msg == WM_KEYUP || m.msg == WM_CHAR) && !keyHook(m)) return;
    switch (m.msg) {
    case WM_ERASEBKGND:
        if (auto* canvas = fromParam<Canvas>(m.wParam)) PaintBackground(*canvas, clientRect());
        m.result = 1;
        // Bars are made, moved and freed only outside a paint.
        Application::instance().post([token = SkinListBox.lifeToken(), outer = &SkinListBox] {
            if (!token.expired()) outer->UpdateScrollBars();
        });
        return;
    case SKIN_MSG_PAINTBACKGROUND:
        if (m.lParam == kPaintBackgroundKey && count() == 0) {
            if (auto* canvas = fromParam<Canvas>(m.wParam)) PaintBackground(*canvas, clientRect());
            m.result = kPaintBackgroundKey;
            return;
        }
        break;
    case CM_ENTER:
        SkinListBox.ListBoxEnter();
        break;
    case CM_EXIT:
        SkinListBox.ListBoxExit();
        break;
    case WM_KEYDOWN:
        // With a horizontal bar, left and right scroll by its SmallChange and never reach the
        // platform's list; without one they keep their usual meaning there.
        if (auto* bar = SkinListBox.HScrollBar(); bar && (m.wParam == VK_LEFT || m.wParam == VK_RIGHT)) {
            bar->SetPosition(bar->Position() +
                             (m.wParam == VK_LEFT ? -bar->SmallChange() : bar->SmallChange()));
            return;
        }
        break;
    default:
        break;
    }
    // Handlers run by the platform's list may destroy this object, so after the call no member is
    // touched until the token has been tested.
    auto token = lifeToken();
    ListBox::wndProc(m);
    if (token.expired()) return;
    switch (m.msg) {
    case platform::controls::LB_ADDSTRING:
    case platform::controls::LB_INSERTSTRING:
    case platform::controls::LB_DELETESTRING:
        SkinListBox.UpdateScrollBars();
        break;
    case WM_LBUTTONDBLCLK:
        SkinListBox.ListBoxDblClick();
        break;
    case WM_MOUSEWHEEL:
        if (SkinListBox.VScrollBar()) {
            // The wheel delta is the signed high word: 0xFF88 is -120, a turn towards the user,
            // which scrolls one line down.
            const bool towardsUser = static_cast<std::int16_t>(hiWord(m.wParam)) <= 0;
            perform(WM_VSCROLL, towardsUser ? SB_LINEDOWN : SB_LINEUP);
            SkinListBox.UpdateScrollBars();
        }
        break;
    default:
        break;
    }
}

} // namespace skin
