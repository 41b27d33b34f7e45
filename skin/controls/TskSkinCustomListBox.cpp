/*
 * Puts an inner list window inside a skinned frame and decides when that list needs scroll bars.
 * Skin values are copied into fields, from which the row height and the rectangles of list and
 * bars are worked out. UpdateScrollBars compares the list's items with its size and creates or
 * deletes bars, and each such change runs UpdateLayout, which resizes the list. That resize can
 * enter UpdateScrollBars again, so a bar pointer must be tested again after the bar is made. A
 * bar's OnChange in turn scrolls the list.
 */
#include "TskSkinCustomListBox.h"

#include "DefaultLookFont.h"
#include "TskSkinScrollBar.h"

#include "skin/draw/SkinText.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <utility>

using namespace platform::ui;
using platform::controls::ScrollBarKind;
using platform::gfx::Point;
using platform::gfx::Rect;

namespace skin {

TskSkinCustomListBox::TskSkinCustomListBox(Component* owner)
    : TskSkinCustomControl(owner), DefaultCaptionFont(DefaultLookFont(platform::gfx::clWindowText)) {
    SetSkinDataName("listbox");
    setFont(DefaultLookFont(platform::gfx::clWindowText));
    // The list does not exist yet, so a size message from this call ends at the null tests in
    // UpdateLayout and UpdateScrollBars.
    setBounds(left(), top(), 120, 120);
    listBox_ = new TskListBox(*this);
    listBox_->setParent(this);
    listBox_->onScrollStateChange = [this](platform::controls::ScrollingControl&, ScrollBarKind) {
        UpdateScrollBars();
    };
    applyItemHeight();
    UpdateLayout();
}

TskSkinCustomListBox::~TskSkinCustomListBox() {
    // The window goes while this class's overrides and members still exist; once the base
    // destructor runs, virtual calls no longer reach them.
    destroyWindow();
}

void TskSkinCustomListBox::notification(Component* component, Operation operation) {
    TskSkinCustomControl::notification(component, operation);
    if (operation != Operation::Remove) return;
    if (component == images_) images_ = nullptr;
    if (component == vScrollBar_) vScrollBar_ = nullptr;
    if (component == hScrollBar_) hScrollBar_ = nullptr;
    if (component == listBox_) listBox_ = nullptr;
}

void TskSkinCustomListBox::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    const auto* d = Description<TskDataSkinListBox>();
    if (!d) return;
    SkinFontName = d->fontname;
    SkinFontStyle = d->fontstyle;
    SkinFontHeight = d->fontheight;
    SkinItemRect = d->itemrect;
    SkinActiveItemRect = d->activeitemrect.isEmpty() ? d->itemrect : d->activeitemrect;
    SkinFocusItemRect = d->focusitemrect.isEmpty() ? d->itemrect : d->focusitemrect;
    ItemLeftOffset = d->itemleftoffset;
    ItemRightOffset = d->itemrightoffset;
    SkinItemTextRect = d->itemtextrect;
    SkinFontColor = d->fontcolor;
    SkinActiveFontColor = d->activefontcolor;
    SkinFocusFontColor = d->focusfontcolor;
    VScrollBarName = d->vscrollbarname;
    HScrollBarName = d->hscrollbarname;
    BothHScrollBarName = d->bothhscrollbarname;
    ShowFocus = d->showfocus;
    SkinCaptionRect = d->captionrect;
    CaptionFontName = d->captionfontname;
    CaptionFontStyle = d->captionfontstyle;
    CaptionFontHeight = d->captionfontheight;
    CaptionFontColor = d->captionfontcolor;
    // An empty down piece takes the active one.
    const Rect pieces[3][3] = {{d->upbuttonrect, d->activeupbuttonrect, d->downupbuttonrect},
                               {d->downbuttonrect, d->activedownbuttonrect, d->downdownbuttonrect},
                               {d->checkbuttonrect, d->activecheckbuttonrect, d->downcheckbuttonrect}};
    for (int i = 0; i < 3; ++i) {
        SkinCaptionButtons[i][0] = pieces[i][0];
        SkinCaptionButtons[i][1] = pieces[i][1];
        SkinCaptionButtons[i][2] = pieces[i][2].isEmpty() ? pieces[i][1] : pieces[i][2];
    }
}

void TskSkinCustomListBox::applyItemHeight() {
    if (!listBox_) return;
    // SkinIndex and SkinItemRect are refreshed first because the height is chosen from them: a 24
    // pixel itemrect gives 24, while no skin or a switched-off option gives defaultItemHeight_.
    LoadSkinParams();
    // An empty "itemrect" still leaves rows of one pixel.
    const int height =
        SkinIndex != -1 && useSkinItemHeight_ ? std::max(1, SkinItemRect.height()) : defaultItemHeight_;
    listBox_->setItemHeight(height);
}

void TskSkinCustomListBox::SetDefaultItemHeight(int height) {
    defaultItemHeight_ = height;
    applyItemHeight();
}

void TskSkinCustomListBox::SetUseSkinItemHeight(bool use) {
    useSkinItemHeight_ = use;
    applyItemHeight();
}

void TskSkinCustomListBox::SetImages(platform::controls::ImageList* images) {
    // The old list's notice is given up before the new one is asked for; this order also keeps the
    // notice when the same list is set again.
    if (images_) images_->removeFreeNotification(this);
    images_ = images;
    if (images) images->freeNotification(this);
    listBox_->invalidate();
}

void TskSkinCustomListBox::SetImageIndex(int index) {
    imageIndex_ = index;
    listBox_->invalidate();
}

void TskSkinCustomListBox::SetHorizontalExtent(bool extent) {
    horizontalExtent_ = extent;
    UpdateScrollBars();
}

void TskSkinCustomListBox::SetRowCount(int rows) {
    rowCount_ = rows;
    if (rows != 0) setHeight(RowsHeight(rows));
    UpdateScrollBars();
}

void TskSkinCustomListBox::SetColumns(int columns) {
    listBox_->setColumns(columns);
    // The bars change their kind and direction with the columns.
    if (vScrollBar_) removeVScrollBar();
    if (hScrollBar_) removeHScrollBar();
    UpdateScrollBars();
}

void TskSkinCustomListBox::SetSorted(bool sorted) {
    if (vScrollBar_) removeVScrollBar();
    listBox_->setSorted(sorted);
}

void TskSkinCustomListBox::Clear() {
    listBox_->clear();
    UpdateScrollBars();
}

void TskSkinCustomListBox::SetTopIndex(int index) {
    listBox_->setTopIndex(index);
}

std::vector<std::string> TskSkinCustomListBox::Items() const {
    std::vector<std::string> items;
    for (int i = 0, n = listBox_->count(); i < n; ++i)
        items.push_back(listBox_->itemText(i));
    return items;
}

void TskSkinCustomListBox::SetItems(const std::vector<std::string>& items) {
    listBox_->clear();
    for (const std::string& item : items)
        listBox_->addItem(item);
    UpdateScrollBars();
}

// The argument is evaluated before the call, so in AddItem the item is already in the list when
// the bars are worked out.
int TskSkinCustomListBox::updatedAfter(int result) {
    UpdateScrollBars();
    return result;
}

int TskSkinCustomListBox::RowsHeight(int rows) {
    LoadSkinParams();
    const int itemHeight = listBox_->itemHeight();
    // Frame plus rows. With no skin, 5 rows of 20 under a 20 pixel caption give 100 + 4 + 20 =
    // 124; with a picture 100 high and a client area 80 high they give 100 + 100 - 80 = 120.
    int height = SkinIndex == -1 ? rows * itemHeight + 4 + (captionMode_ ? defaultCaptionHeight_ : 0)
                                 : SkinPictureRect.height() + rows * itemHeight - SkinClientRect.height();
    if (hScrollBar_) height += hScrollBar_->height();
    return height;
}

void TskSkinCustomListBox::UpdateLayout() {
    if (!listBox_) return;
    LoadSkinParams();
    const int W = width(), H = height();
    const bool skinned = SkinIndex != -1;
    const int top = captionMode_ && !skinned ? defaultCaptionHeight_ : 1;
    if (skinned) {
        ListRect = SkinClientRect;
        // The margins to the right and bottom edges stay fixed: a picture 100 wide with a client
        // right edge of 90, in a control 150 wide, gives 90 + 50 = 140.
        ListRect.right += W - SkinPictureRect.width();
        ListRect.bottom += H - SkinPictureRect.height();
    }
    const bool columns = Columns() > 0;
    int hb = 0;
    if (!columns && hScrollBar_ && hScrollBar_->visible()) {
        if (skinned) {
            hb = hScrollBar_->height();
            hScrollBar_->setBounds(ListRect.left, ListRect.bottom - hb, ListRect.width(), hb);
        } else {
            hScrollBar_->setBounds(1, H - 20, W - 2, 19);
            // One less than the bar, so that the list ends where the bar starts: a 19 pixel bar
            // gives 18, and the list's bottom H - 2 - 18 is the bar's top H - 20.
            hb = hScrollBar_->height() - 1;
        }
    }
    // In a list with columns vScrollBar_ is the bar that lies along the bottom, so it takes height
    // here and not width.
    if (columns && vScrollBar_ && vScrollBar_->visible()) {
        if (skinned) {
            const int bh = vScrollBar_->height();
            vScrollBar_->setBounds(ListRect.left, ListRect.bottom - bh, ListRect.width(), bh);
            InnerListRect = {ListRect.left, ListRect.top, ListRect.right, ListRect.bottom - bh};
        } else {
            vScrollBar_->setBounds(1, H - 20, W - 2, 19);
            InnerListRect = {2, top + 1, W - 2, vScrollBar_->top()};
        }
    } else if (vScrollBar_ && vScrollBar_->visible()) {
        if (skinned) {
            const int bw = vScrollBar_->width();
            vScrollBar_->setBounds(ListRect.right - bw, ListRect.top, bw, ListRect.height() - hb);
            InnerListRect = {ListRect.left, ListRect.top, ListRect.right - bw, ListRect.bottom - hb};
        } else {
            vScrollBar_->setBounds(W - 20, top, 19, H - top - hb - 1);
            InnerListRect = {2, top + 1, vScrollBar_->left(), H - hb - 2};
        }
    } else {
        InnerListRect = skinned ? Rect{ListRect.left, ListRect.top, ListRect.right, ListRect.bottom - hb}
                                : Rect{2, top + 1, W - 2, H - 2 - hb};
    }
    // Negative sizes from a control smaller than its frame become 0. The call can change the
    // list's scroll state and so lead back into UpdateScrollBars before it returns.
    listBox_->setBounds(InnerListRect.left, InnerListRect.top, std::max(InnerListRect.width(), 0),
                        std::max(InnerListRect.height(), 0));
}

int TskSkinCustomListBox::GetItemTextWidth(int index, const platform::gfx::Font& font) {
    return TextWidth(font, listBox_->itemText(index));
}

TskSkinScrollBar* TskSkinCustomListBox::newBar(bool vertical) {
    auto* bar = new TskSkinScrollBar(this);
    bar->SetKind(vertical ? sbVertical : sbHorizontal);
    bar->setBounds(0, 0, 20, 100);
    bar->SetRange(0, 0, 0, 0);
    bar->SetSkinDataName("");
    return bar;
}

void TskSkinCustomListBox::makeVScrollBar() {
    // Columns scroll sideways.
    const bool columns = Columns() > 0;
    vScrollBar_ = newBar(!columns);
    // The captured columns value stays fixed for this bar's life, which is why a change of columns
    // needs a new bar. The position reaches the list as a scroll message.
    vScrollBar_->OnChange = [this, columns](Component&) {
        listBox_->perform(columns ? WM_HSCROLL : WM_VSCROLL,
                          scrollWParam(SB_THUMBPOSITION, vScrollBar_->Position()));
    };
    const bool skinned = SkinIndex != -1;
    if (skinned) vScrollBar_->SetSkinDataName(columns ? HScrollBarName : VScrollBarName);
    vScrollBar_->SetSkinData(SkinData());
    if (hScrollBar_) skinHScrollBar();
    vScrollBar_->setParent(this);
    // This can delete the new bar through the list's scroll notice, so nothing after it uses
    // vScrollBar_.
    UpdateLayout();
    invalidate();
}

void TskSkinCustomListBox::makeHScrollBar() {
    hScrollBar_ = newBar(false);
    hScrollBar_->OnChange = [this](Component&) {
        listBox_->HorizontalOffset = hScrollBar_->Position();
        listBox_->invalidate();
    };
    skinHScrollBar();
    hScrollBar_->setParent(this);
    UpdateLayout();
    invalidate();
}

// The horizontal bar's look by the skin and by whether the vertical bar
// takes the corner beside it.
void TskSkinCustomListBox::skinHScrollBar() {
    const bool both = vScrollBar_ != nullptr;
    if (SkinIndex != -1) {
        hScrollBar_->BothSkinDataName = BothHScrollBarName;
        hScrollBar_->SetSkinDataName(both ? BothHScrollBarName : HScrollBarName);
    } else {
        hScrollBar_->SetSkinDataName("");
        if (both) hScrollBar_->SetBothMarkerWidth(19);
    }
    hScrollBar_->SetBoth(both);
    hScrollBar_->SetSkinData(SkinData());
}

void TskSkinCustomListBox::removeVScrollBar() {
    // The pointer is cleared before the bar is destroyed, so anything that runs meanwhile, and the
    // layout after it, sees no bar.
    delete std::exchange(vScrollBar_, nullptr);
    UpdateLayout();
}

void TskSkinCustomListBox::removeHScrollBar() {
    // Without the reset the items would stay shifted with no bar left to bring them back.
    listBox_->HorizontalOffset = 0;
    delete std::exchange(hScrollBar_, nullptr);
    UpdateLayout();
    listBox_->invalidate();
}

void TskSkinCustomListBox::updateHorizontalBar() {
    // During ApplySkinData the sizes and names are half changed, so the bar is dropped; the update
    // at its end makes it again if needed.
    if (!horizontalExtent_ || updating_) {
        if (hScrollBar_) removeHScrollBar();
        return;
    }
    platform::gfx::Font f = listBox_->font();
    if (SkinIndex != -1 && UseSkinFont) {
        f.name = SkinFontName;
        f.style = SkinFontStyle;
        f.height = SkinFontHeight;
    }
    const int widest =
        itemWidths_.widest(listBox_->count(), f, [&](int i) { return GetItemTextWidth(i, f); });
    // The room for text. In a 200 pixel list, an item piece 100 wide with a text part of 90 leaves
    // 190, and images 16 wide take 20 of that, leaving 170: a widest text of 170 fits, 171 needs
    // the bar.
    int available = SkinIndex == -1 ? listBox_->width() - 4
                                    : listBox_->width() + SkinItemTextRect.width() - SkinItemRect.width();
    if (images_) available -= images_->width() + 4;
    if (widest <= available) {
        if (hScrollBar_) removeHScrollBar();
        return;
    }
    if (!hScrollBar_) makeHScrollBar();
    // Making the bar narrows the list, whose own update may find the bar
    // needless and take it away again before this one goes on.
    if (!hScrollBar_) return;
    hScrollBar_->SetRange(0, widest, hScrollBar_->Position(), available);
    const int zero = TextWidth(f, "0");
    hScrollBar_->SetSmallChange(zero);
    hScrollBar_->SetLargeChange(zero);
}

bool TskSkinCustomListBox::updateVerticalBar() {
    const int count = listBox_->count();
    // A height set for exactly this many rows shows them all, so no bar is wanted; false makes the
    // caller remove one.
    if (rowCount_ >= 1 && rowCount_ == count) return false;
    const platform::controls::ScrollInfo info = listBox_->scrollInfo(ScrollBarKind::Vertical);
    // Whole rows that fit, with no division by a zero item height. A list 110 high with rows of 20
    // gives 5, so 6 items can bring the bar.
    const int rows = listBox_->height() / std::max(listBox_->itemHeight(), 1);
    if (!(info.min < info.max && info.max >= info.position && rows < count)) return false;
    if (!vScrollBar_) makeVScrollBar();
    if (!vScrollBar_) return true; // taken away by the list's own update, as above
    vScrollBar_->SetRange(info.min, info.max, info.position, rows);
    vScrollBar_->SetLargeChange(rows);
    return true;
}

bool TskSkinCustomListBox::updateColumnsBar() {
    const int columns = Columns();
    const platform::controls::ScrollInfo info = listBox_->scrollInfo(ScrollBarKind::Horizontal);
    const int rows = listBox_->height() / std::max(listBox_->itemHeight(), 1);
    if (!(info.min < info.max && info.max >= info.position && info.max >= columns &&
          rows * columns < listBox_->count()))
        return false;
    if (!vScrollBar_) makeVScrollBar();
    if (!vScrollBar_) return true; // taken away by the list's own update, as above
    vScrollBar_->SetRange(info.min, info.max, info.position, columns);
    return true;
}

void TskSkinCustomListBox::UpdateScrollBars() {
    if (!listBox_) return;
    if (Columns() == 0) {
        // The horizontal bar comes first because it takes height from the list: 100 pixels with
        // rows of 20 show 5 rows, but only 4 above a 20 pixel bar, and 5 items then need the
        // vertical bar too.
        updateHorizontalBar();
        if (updateVerticalBar()) return;
    } else if (updateColumnsBar()) {
        return;
    }
    if (vScrollBar_) removeVScrollBar();
}

void TskSkinCustomListBox::ApplySkinData() {
    updating_ = true;
    TskSkinCustomControl::ApplySkinData();
    applyItemHeight();
    if (SkinIndex == -1) setFont(DefaultFont());
    // The update below makes the vertical bar afresh, since makeVScrollBar picks its description
    // name by the skin; the horizontal bar can be dressed again in place.
    if (vScrollBar_) removeVScrollBar();
    if (hScrollBar_) skinHScrollBar();
    UpdateLayout();
    updating_ = false;
    // Has to follow the reset of updating_, or it would take the horizontal bar away.
    UpdateScrollBars();
    listBox_->invalidate();
}

void TskSkinCustomListBox::setBounds(int left, int top, int width, int height) {
    TskSkinCustomControl::setBounds(left, top, width, height);
    if (SkinIndex == -1) invalidate();
}

void TskSkinCustomListBox::FontChanged() {
    if (SkinIndex == -1) setFont(DefaultFont());
}

bool TskSkinCustomListBox::ListBoxWndProc(Message&) {
    return true;
}

void TskSkinCustomListBox::ListBoxEnter() {}

void TskSkinCustomListBox::ListBoxExit() {}

// This and the hooks below only forward to the event, so an override that skips the inherited call
// also silences the event.
void TskSkinCustomListBox::ListBoxMouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (OnListBoxMouseDown) OnListBoxMouseDown(*this, button, shift, x, y);
}

void TskSkinCustomListBox::ListBoxMouseMove(ShiftState shift, int x, int y) {
    if (OnListBoxMouseMove) OnListBoxMouseMove(*this, shift, x, y);
}

void TskSkinCustomListBox::ListBoxMouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (OnListBoxMouseUp) OnListBoxMouseUp(*this, button, shift, x, y);
}

void TskSkinCustomListBox::ListBoxClick() {
    if (OnListBoxClick) OnListBoxClick(*this);
}

void TskSkinCustomListBox::ListBoxDblClick() {
    if (OnListBoxDblClick) OnListBoxDblClick(*this);
}

void TskSkinCustomListBox::ListBoxKeyDown(unsigned& key, ShiftState shift) {
    if (OnListBoxKeyDown) OnListBoxKeyDown(*this, key, shift);
}

void TskSkinCustomListBox::ListBoxKeyUp(unsigned& key, ShiftState shift) {
    if (OnListBoxKeyUp) OnListBoxKeyUp(*this, key, shift);
}

void TskSkinCustomListBox::ListBoxKeyPress(char& key) {
    if (OnListBoxKeyPress) OnListBoxKeyPress(*this, key);
}

void TskSkinCustomListBox::wndProc(Message& m) {
    // A handler run by the inherited call may destroy this control, so the token is tested before
    // any member is touched.
    auto token = lifeToken();
    TskSkinCustomControl::wndProc(m);
    if (token.expired()) return;
    if (m.msg == WM_SIZE) {
        UpdateLayout();
        UpdateScrollBars();
    }
    if (!captionMode_) return;
    // Holds a position for the mouse messages alone; other cases must not use it, as their lParam
    // means something else.
    const Point p{xOfLParam(m.lParam), yOfLParam(m.lParam)};
    switch (m.msg) {
    case WM_MOUSEMOVE:
        trackCaptionButtons(p);
        break;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click and not as a button down, so both
    // count as presses.
    case WM_LBUTTONDBLCLK:
        captionButtonDown(p);
        break;
    case WM_LBUTTONUP:
        captionButtonUp(p);
        break;
    case WM_TIMER:
        if (m.wParam == kCaptionRepeatTimer) captionRepeatTick();
        break;
    case WM_CAPTURECHANGED:
    case CM_CANCELMODE:
        // The release will not come: the repeat ends here.
        stopCaptionRepeat();
        break;
    case CM_MOUSEENTER:
        trackCaptionButtons({-1, -1});
        break;
    case CM_MOUSELEAVE:
        // Hover flags are cleared here because no move need follow the leave; Down and
        // PressedButton are not touched, so a held press survives it.
        for (CaptionButton& b : CaptionButtons)
            b.MouseIn = false;
        ActiveButton = -1;
        invalidate();
        break;
    case CM_TEXTCHANGED:
        invalidate();
        break;
    default:
        break;
    }
}

} // namespace skin
