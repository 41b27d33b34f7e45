/*
 * Runs the combo box's layout, selection, keyboard and mouse around a pop-up list that it owns.
 * wndProc handles some messages before the inherited procedure and others after it. A press opens
 * the list through DropDown, captured moves go to TrackList, and the release ends in CloseUp,
 * which takes the list's selection or puts back OldItemIndex. Event handlers may destroy the combo
 * box, so the code takes a life token before calling out and stops once it has expired.
 */
#include "TskSkinCustomComboBox.h"

#include "DefaultLookFont.h"
#include "TskCustomEdit.h"
#include "TskSkinScrollBar.h"

#include "platform/controls/ListBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"

#include <algorithm>
#include <utility>

using namespace platform::ui;
using platform::gfx::Point;

namespace skin {

namespace {

// Time between two steps of one item while the pointer is held above or below the list, so at most
// 40 items a second.
constexpr int kAutoScrollMs = 25;
// Typed keys further apart than this start a new search.
constexpr std::int64_t kSearchResetMs = 499;

} // namespace

TskSkinCustomComboBox::TskSkinCustomComboBox(Component* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("combobox");
    setTabStop(true);
    setControlStyle(controlStyle() | csCaptureMouse | csOpaque | csDoubleClicks);
    setFont(DefaultLookFont(platform::gfx::clWindowText));
    setBounds(left(), top(), 120, 20);
    listBox_ = new TskPopupListBox(this);
    TskListBox& inner = listBox_->ListBox();
    inner.hookWindowProc([this](Message& m, const WindowProc& next) {
        if (listMouseFilter(m)) next(m);
    });
    CalcRects();
}

TskSkinCustomComboBox::~TskSkinCustomComboBox() {
    // The hook on the form captures this object, so it comes off before anything is torn down.
    stopWatchingForm();
    // The edit's and the list's procedures run through this combo box, so
    // they go while it is whole: the edit first and out of their reach, the
    // list after the window, whose last messages may look at it.
    delete std::exchange(edit_, nullptr);
    destroyWindow();
    delete std::exchange(listBox_, nullptr);
}

void TskSkinCustomComboBox::notification(Component* component, Operation operation) {
    TskSkinCustomControl::notification(component, operation);
    // The combo box owns both parts, but they can also be removed from elsewhere; a cleared
    // pointer keeps the destructor from deleting them twice.
    if (operation == Operation::Remove && component == listBox_) listBox_ = nullptr;
    if (operation == Operation::Remove && component == static_cast<Component*>(edit_)) edit_ = nullptr;
}

void TskSkinCustomComboBox::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    const auto* d = Description<TskDataSkinComboBox>();
    // Without a description of this type the values copied earlier stay as they are.
    if (!d) return;
    ActiveSkinRect = d->activeskinrect;
    SkinItemRect = d->itemrect;
    // A skin without a separate focus picture draws the focused item with the normal one.
    SkinFocusItemRect = d->focusitemrect.isEmpty() ? d->itemrect : d->focusitemrect;
    SkinActiveItemRect = d->activeitemrect;
    ItemLeftOffset = d->itemleftoffset;
    ItemRightOffset = d->itemrightoffset;
    SkinItemTextRect = d->itemtextrect;
    SkinFontName = d->fontname;
    SkinFontStyle = d->fontstyle;
    SkinFontHeight = d->fontheight;
    SkinFontColor = d->fontcolor;
    SkinFocusFontColor = d->focusfontcolor;
    SkinActiveFontColor = d->activefontcolor;
    ListBoxName = d->listboxname;
    SkinButtonRect = d->buttonrect;
    SkinActiveButtonRect = d->activebuttonrect;
    SkinDownButtonRect = d->downbuttonrect;
    SkinUnEnabledButtonRect = d->unenabledbuttonrect;
    ItemStretch = d->itemstretcheffect;
    FocusItemStretch = d->focusitemstretcheffect;
    ShowFocus = d->showfocus;
}

// Works out the button and text rectangles for the current size and moves the inner edit along
// with them. Without a skin the button takes a strip at the right: at 120 by 20 it spans x 101 to
// 118 and the text area x 2 to 100, both from y 2 to 18.
void TskSkinCustomComboBox::CalcRects() {
    const int W = width(), H = height();
    if (SkinIndex == -1) {
        ButtonRect = {W - 19, 2, W - 2, H - 2};
        TextRect = {2, 2, ButtonRect.left - 1, H - 2};
        if (edit_) placeEditor();
        return;
    }
    const int dW = W - SkinPictureRect.width();
    ButtonRect = SkinButtonRect;
    // A button at or beyond this limit keeps its distance to the right edge; one further left
    // stays where the skin has it. With a picture 100 wide, CornerRightTop.x of 80 and a control
    // 150 wide, the limit is 20, so a button at 82 moves by 50 to 132.
    if (ButtonRect.left >= SkinPictureRect.width() - CornerRightTop.x)
        ButtonRect = ButtonRect.translated(dW, 0);
    TextRect = SkinClientRect;
    TextRect.right += dW;
    // With a free height both rectangles keep their top and grow at the bottom: a skin 20 high in
    // a control 26 high adds 6.
    if (!UseSkinSize) {
        const int dH = H - SkinPictureRect.height();
        ButtonRect.bottom += dH;
        TextRect.bottom += dH;
    }
    if (edit_) placeEditor();
}

void TskSkinCustomComboBox::CalcSize(int& width, int& height) {
    if (UseSkinSize) {
        TskSkinCustomControl::CalcSize(width, height);
        return;
    }
    if (SkinIndex == -1) return;
    // Only the horizontal geometry follows the width; the size stays as asked.
    const int dW = width - SkinPictureRect.width();
    CurCornerLeftTop = CornerLeftTop;
    CurCornerRightTop = CornerRightTop + Point{dW, 0};
    CurClientRect = SkinClientRect;
    CurClientRect.right += dW;
}

void TskSkinCustomComboBox::UpdateRegion() {
    if (UseSkinSize) TskSkinCustomControl::UpdateRegion();
}

void TskSkinCustomComboBox::ApplySkinData() {
    TskSkinCustomControl::ApplySkinData();
    CalcRects();
    invalidate();
    applyEditFont();
    listBox_->SetSkinDataName(SkinIndex != -1 ? ListBoxName : "");
    listBox_->SetSkinData(SkinData());
    listBox_->UpdateScrollBars();
    // applyEditFont can change the height of the edit's text, and placeEditor centres the edit by
    // that height, so the layout is done again.
    CalcRects();
}

void TskSkinCustomComboBox::FontChanged() {
    setFont(DefaultFont());
}

void TskSkinCustomComboBox::SetDropDownCount(int count) {
    if (count > 0) dropDownCount_ = count;
}

void TskSkinCustomComboBox::SetListBoxUseSkinFont(bool use) {
    listBox_->UseSkinFont = use;
    listBox_->ListBox().invalidate();
}

void TskSkinCustomComboBox::SetListBoxDefaultCaptionFont(const platform::gfx::Font& font) {
    listBox_->DefaultCaptionFont = font;
    listBox_->invalidate();
}

void TskSkinCustomComboBox::SetListBoxCaptionAlignment(platform::controls::TextAlign alignment) {
    listBox_->Alignment = alignment;
    listBox_->invalidate();
}

void TskSkinCustomComboBox::SetImages(platform::controls::ImageList* images) {
    listBox_->SetImages(images);
    invalidate();
}

void TskSkinCustomComboBox::SetImageIndex(int index) {
    listBox_->SetImageIndex(index);
    invalidate();
}

void TskSkinCustomComboBox::SetItemIndex(int index) {
    listBox_->SetItemIndex(index);
    // The index is read back from the list, so the caption and OldItemIndex follow what the list
    // really selected. With -1 the caption stays as it was.
    const int now = listBox_->ItemIndex();
    auto token = lifeToken();
    if (ItemCount() > 0 && now != -1) setCaption(listBox_->ListBox().itemText(now));
    if (token.expired()) return;
    // From here on a cancelled drop-down comes back to this item.
    OldItemIndex = now;
    invalidate();
    if (onClick) onClick(*this);
    if (!token.expired()) Change();
}

void TskSkinCustomComboBox::DropDown() {
    if (ItemCount() == 0) return;
    MouseTracking = false;
    killTimer(kScrollTimer);
    RepeatMode = 0;
    // The handler may still change the items or ListBoxWidth, because both are read after it. With
    // an empty list it isn't called at all.
    if (OnDropDown) OnDropDown(*this);
    listBox_->setWidth(ListBoxWidth > 0 ? ListBoxWidth : width());
    listBox_->SetRowCount(std::min(dropDownCount_, ItemCount()));
    Point at = clientToScreen({0, height()});
    const Rect work = Application::instance().desktop().monitorFromRect(windowRect()).workArea;
    // Opens upwards when the list would pass the bottom of the work area. For a box at y 700, 20
    // high, with a list of 100 and a work area ending at 800, 720 + 100 is too far, so the list
    // starts at 600 and ends at the box's top.
    if (at.y + listBox_->height() > work.bottom) at.y -= height() + listBox_->height();
    if (edit_) edit_->setFocus();
    // Remembered for CloseUp, which selects it again when the list closes without a choice.
    OldItemIndex = listBox_->ItemIndex();
    listBox_->SetTopIndex(std::max(OldItemIndex, 0));
    listBox_->SetSkinData(SkinData());
    listBox_->ShowAt(at, {AlphaBlend, AlphaBlendAnimation, AlphaBlendValue});
    watchFormActivation();
}

void TskSkinCustomComboBox::watchFormActivation() {
    Form* form = parentForm();
    // One hook per form is enough. It stays on after the list closes, when CloseUp finds the list
    // hidden and returns early.
    if (!form || form == watchedForm_) return;
    stopWatchingForm();
    watchedForm_ = form;
    // The form may be destroyed before the combo box; the token tells stopWatchingForm not to
    // touch it then.
    watchedFormLife_ = form->lifeToken();
    formHook_ = form->hookWindowProc([this](Message& m, const WindowProc& next) {
        next(m);
        if (m.msg == WM_ACTIVATE && loWord(m.wParam) == WA_INACTIVE) closeFromOutside();
    });
}

void TskSkinCustomComboBox::closeFromOutside() {
    if (mouseCapture()) setMouseCapture(false);
    CaptureTracking = false;
    CloseUp(false);
}

void TskSkinCustomComboBox::stopWatchingForm() {
    if (watchedForm_ && !watchedFormLife_.expired()) watchedForm_->unhookWindowProc(formHook_);
    watchedForm_ = nullptr;
}

// Closes the list, and either takes its selection as the new value or goes back to the one held
// before. The caption is set before onClick, Change and OnCloseUp run, so handlers see the new
// text.
void TskSkinCustomComboBox::CloseUp(bool accept) {
    killTimer(kScrollTimer);
    RepeatMode = 0;
    // Calls with no open list end here, so callers needn't check first and no event fires twice.
    if (!listBox_->visible()) return;
    // Hidden before any event, so DroppedDown is already false in the handlers.
    listBox_->Hide();
    const int index = listBox_->ItemIndex();
    auto token = lifeToken();
    // Only an item that exists is taken.
    if (accept && index >= 0 && index < ItemCount()) {
        setCaption(listBox_->ListBox().itemText(index));
        if (token.expired()) return;
        if (edit_) edit_->selectAll();
        OldItemIndex = index;
        if (onClick) onClick(*this);
        if (token.expired()) return;
        Change();
    } else {
        // Hot tracking and scrolling have moved the list's selection, so it is put back. If the
        // old item no longer exists, nothing is selected.
        listBox_->SetItemIndex(OldItemIndex >= 0 && OldItemIndex < ItemCount() ? OldItemIndex : -1);
        // OnCloseUp reports only a real choice, so an accept without a valid item counts as a
        // cancel.
        accept = false;
    }
    if (token.expired()) return;
    invalidate();
    if (accept && OnCloseUp) OnCloseUp(*this);
}

bool TskSkinCustomComboBox::isOwnPart(const Control* sender) {
    if (!sender) return false;
    return sender == this || sender == listBox_ || sender == &listBox_->ListBox() ||
           sender == listBox_->VScrollBar() || sender == listBox_->HScrollBar();
}

bool TskSkinCustomComboBox::overInnerList(Point screen) {
    TskListBox& inner = listBox_->ListBox();
    return listBox_->visible() && inner.windowRect().contains(screen);
}

// Sees the inner list's messages first: true lets a message go on to the list's own procedure,
// false ends it here. Button messages stop here, so the combo box alone decides what a press or
// release means.
bool TskSkinCustomComboBox::listMouseFilter(Message& m) {
    switch (m.msg) {
    case WM_MOUSEACTIVATE:
        m.result = MA_NOACTIVATE;
        return true;
    case WM_LBUTTONDOWN:
        CaptureTracking = MouseTracking = true;
        // With the capture here, the following moves and the release arrive in this control's
        // mouseMove and mouseUp, even when the pointer leaves the list.
        setMouseCapture(true);
        return false;
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return false;
    case WM_MOUSEMOVE: {
        // Hot tracking: the item under the pointer becomes the list's selection.
        const int item = listBox_->ListBox().itemAtPos(xOfLParam(m.lParam), yOfLParam(m.lParam), true);
        if (item >= 0 && item < ItemCount()) listBox_->SetItemIndex(item);
        return true;
    }
    default:
        return true;
    }
}

// Follows the captured pointer: inside the list it selects the row, above it scrolls up (mode 1),
// below it scrolls down (mode 2). Beside the list the current mode stays.
void TskSkinCustomComboBox::TrackList(Point screen) {
    TskListBox& inner = listBox_->ListBox();
    const Point p = inner.screenToClient(screen);
    const int oldMode = RepeatMode;
    // MouseTracking turns true once the pointer has been inside the list. Without it, a press on
    // the button, which lies above a list opened downwards, would start scrolling up at once.
    const bool canScroll = listBox_->VScrollBar() && MouseTracking;
    if (p.y < 0 && canScroll) {
        RepeatMode = 1;
    } else if (p.y > inner.height() && canScroll) {
        RepeatMode = 2;
    } else if (inner.clientRect().contains(p)) {
        killTimer(kScrollTimer);
        RepeatMode = 0;
        // Goes through listMouseFilter, which selects the item. The fixed x of 1 makes the row
        // alone decide.
        inner.perform(WM_MOUSEMOVE, 0, makeLParam(1, p.y));
        MouseTracking = true;
    }
    // Started only when the mode changes, because setting the timer again on every move would keep
    // putting off its next tick.
    if (RepeatMode != oldMode && RepeatMode != 0) setTimer(kScrollTimer, kAutoScrollMs);
}

// Moves the list's selection by one item and stops at either end. No events fire, since the choice
// is made only in CloseUp.
void TskSkinCustomComboBox::scrollTick() {
    const int index = listBox_->ItemIndex();
    if (RepeatMode == 1 && index >= 1) listBox_->SetItemIndex(index - 1);
    if (RepeatMode == 2 && index < ItemCount() - 1) listBox_->SetItemIndex(index + 1);
    listBox_->UpdateScrollBars();
}

void TskSkinCustomComboBox::mouseDown(Message& m) {
    if (!edit_ && canFocus() && !focused()) setFocus();
    if (m.msg != WM_LBUTTONDOWN && m.msg != WM_LBUTTONDBLCLK) return;
    const Point p{xOfLParam(m.lParam), yOfLParam(m.lParam)};
    CalcRects();
    // In the fixed style the text area opens the list as well; in the edit style it belongs to the
    // inner edit.
    const bool onButton = ButtonRect.contains(p) || (!edit_ && TextRect.contains(p));
    if (onButton) {
        ButtonDown = true;
        invalidate();
        if (!DroppedDown()) {
            MouseTracking = false;
            // Capture tracking starts with the press, but MouseTracking stays false until the
            // pointer reaches the list, so releasing on the button leaves the list open.
            CaptureTracking = true;
            DropDown();
            return;
        }
    }
    if (DroppedDown()) CloseUp(false);
}

void TskSkinCustomComboBox::mouseMove(Message& m) {
    const Point p{xOfLParam(m.lParam), yOfLParam(m.lParam)};
    // While a press tracks the list, the button's hover state isn't updated.
    if (CaptureTracking) {
        TrackList(clientToScreen(p));
        return;
    }
    CalcRects();
    const bool active = ButtonRect.contains(p);
    if (active == ButtonActive) return;
    ButtonActive = active;
    invalidate();
}

void TskSkinCustomComboBox::mouseUp(Message& m) {
    const Point screen = clientToScreen({xOfLParam(m.lParam), yOfLParam(m.lParam)});
    // Both flags hold after a press in the list, or a drag into it from the button. The release
    // then closes the list, and takes the item only if it happens over the list. A plain click on
    // the button goes to the other branch.
    if (CaptureTracking && MouseTracking) {
        setMouseCapture(false);
        CaptureTracking = false;
        CloseUp(overInnerList(screen));
    } else {
        CaptureTracking = false;
    }
}

void TskSkinCustomComboBox::search(const std::string& text) {
    if (text.empty()) return;
    // A single character starts from the selected item, so pressing the same letter again can move
    // on to a later match; longer text is looked up from the start.
    const int from = text.size() == 1 ? ItemIndex() : -1;
    const int found = listBox_->ListBox().findString(from, text);
    if (found >= 0) SetItemIndex(found);
}

void TskSkinCustomComboBox::keyPress(unsigned char c) {
    if (!AutoComplete) {
        search(std::string(1, static_cast<char>(c)));
        return;
    }
    const std::int64_t now = Application::instance().clock().nowMs();
    // The gap counts from the last key, not from the first. "s" at 1000 ms and "a" at 1300 search
    // for "sa"; an "a" at 1800 instead searches for "a" alone.
    if (now - lastKeyTime_ > kSearchResetMs) searchText_.clear();
    lastKeyTime_ = now;
    searchText_ += static_cast<char>(c);
    search(searchText_);
}

bool TskSkinCustomComboBox::keyDown(unsigned key) {
    const bool alt = Application::instance().keyboardState() & ssAlt;
    const int index = ItemIndex(), last = ItemCount() - 1;
    switch (key) {
    case VK_RETURN:
        if (DroppedDown()) CloseUp(true);
        return true;
    case VK_ESCAPE:
        if (DroppedDown()) CloseUp(false);
        return true;
    case VK_PRIOR:
        SetItemIndex(std::max(index - dropDownCount_ - 1, 0));
        return true;
    case VK_NEXT:
        SetItemIndex(std::min(index + dropDownCount_ - 1, last));
        return true;
    case VK_LEFT:
    case VK_UP:
        // Alt with an arrow only opens or closes the list. Without Alt, each step goes through
        // SetItemIndex, which fires the events and updates OldItemIndex even while the list is
        // open.
        if (alt) {
            if (DroppedDown()) CloseUp(false);
        } else if (index > 0) {
            SetItemIndex(index - 1);
        }
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        if (alt) {
            if (!DroppedDown()) DropDown();
        } else if (index < last) {
            SetItemIndex(index + 1);
        }
        return true;
    default:
        return false;
    }
}

void TskSkinCustomComboBox::wndProc(Message& m) {
    switch (m.msg) {
    case CM_WANTSPECIALKEY:
        // Claims the arrow keys, whose four codes follow one another, from the form's own key
        // handling. Return and Escape are claimed only while the list is open, so otherwise they
        // still reach the form's default and cancel buttons.
        if ((m.wParam >= VK_LEFT && m.wParam <= VK_DOWN) ||
            (DroppedDown() && (m.wParam == VK_RETURN || m.wParam == VK_ESCAPE))) {
            m.result = 1;
            return;
        }
        break;
    case WM_TIMER:
        if (m.wParam == kScrollTimer) {
            scrollTick();
            return;
        }
        break;
    case WM_MOUSEWHEEL: {
        if (edit_) break;
        // The wheel's delta is the signed high word: a notch towards the user is -120 and arrives
        // as 0xFF88, which without the cast would read as a large positive number.
        const bool down = static_cast<std::int16_t>(hiWord(m.wParam)) <= 0;
        const int index = ItemIndex();
        // Stops at the first and the last item.
        const int next = std::clamp(index + (down ? 1 : -1), 0, ItemCount() - 1);
        if (ItemCount() > 0 && next != index) {
            // With the list open only its selection moves and a cancel can undo it; with it closed
            // the step is a full selection with events.
            if (DroppedDown())
                listBox_->SetItemIndex(next);
            else
                SetItemIndex(next);
        }
        m.result = 1;
        return;
    }
    case CM_CANCELMODE:
        // A press on the list or its scroll bars also sends this message and must not close the
        // list.
        if (!isOwnPart(fromParam<Control>(m.lParam))) CloseUp(false);
        break;
    case CM_MOUSELEAVE:
        MouseIn = false;
        ButtonActive = false;
        applyEditFont();
        invalidate();
        break;
    case CM_MOUSEENTER:
        MouseIn = true;
        applyEditFont();
        invalidate();
        break;
    case WM_LBUTTONUP:
        // Before the release of the capture, which ends any tracking.
        mouseUp(m);
        break;
    case WM_CAPTURECHANGED:
        // Capture loss stops tracking and scrolling.
        CaptureTracking = false;
        killTimer(kScrollTimer);
        RepeatMode = 0;
        break;
    default:
        break;
    }
    // The inherited procedure can run handlers that destroy the combo box, and the second switch
    // uses its members.
    auto token = lifeToken();
    TskSkinCustomControl::wndProc(m);
    if (token.expired()) return;
    switch (m.msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        mouseDown(m);
        break;
    case WM_MOUSEMOVE:
        mouseMove(m);
        break;
    case WM_LBUTTONUP:
        if (ButtonDown) {
            ButtonDown = false;
            invalidate();
        }
        break;
    case WM_KEYDOWN:
    // Alt with an arrow arrives as this message rather than WM_KEYDOWN.
    case WM_SYSKEYDOWN:
        if (m.wParam != 0) keyDown(static_cast<unsigned>(m.wParam));
        break;
    case WM_CHAR:
        // Codes below 32 are control characters, such as Backspace (8) and Tab (9), and take no
        // part in the search.
        if (m.wParam >= 32) keyPress(static_cast<unsigned char>(m.wParam));
        break;
    case WM_GETDLGCODE:
        m.result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        break;
    case WM_SETFOCUS:
        if (edit_) edit_->setFocus();
        invalidate();
        break;
    case WM_KILLFOCUS:
        // In the edit style the focus passes from here to the inner edit, which must not close the
        // list; the edit's own focus loss does that in EditWndProc.
        if (!edit_ && DroppedDown()) CloseUp(false);
        invalidate();
        break;
    case WM_SIZE:
        CalcRects();
        break;
    case CM_TEXTCHANGED:
        textChanged();
        break;
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
        // A hidden or disabled combo box keeps no list open.
        if (!visible() || !enabled()) closeFromOutside();
        applyEditFont();
        invalidate();
        break;
    default:
        break;
    }
}

} // namespace skin
