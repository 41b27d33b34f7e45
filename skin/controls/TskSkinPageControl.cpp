/*
 * Fits the platform's tab control to a skin and gives it a scroller of its own. The window
 * procedure lets the platform compute the page area and tab rectangles and then corrects them in
 * place, so whoever asks by message gets the corrected values. A single row of tabs that does not
 * fit gets a scroller whose position is the number of tabs scrolled off to the left; its changes
 * go back to the platform as scroll messages. Applying a skin loads its values, then sets font and
 * tab size, and builds the scroller anew.
 */
#include "TskSkinPageControl.h"

#include "DefaultLookFont.h"

#include "TskSkinUpDown.h"

#include "platform/ui/Canvas.h"

#include <algorithm>

using namespace platform::ui;
using platform::controls::TabPosition;
using platform::controls::TCM_ADJUSTRECT;
using platform::controls::TCM_GETITEMRECT;
using platform::controls::TCM_SETITEMSIZE;

namespace skin {

TskSkinPageControl::TskSkinPageControl(Component* owner)
    : PageControl(owner), TskSkinDataUser(static_cast<Control&>(*this)),
      defaultFont_(DefaultLookFont(platform::gfx::clBtnText)) {
    SetSkinDataName("tab");
    setFont(defaultFont_);
    applyItemSize();
}

TskSkinPageControl::~TskSkinPageControl() {
    // The window goes while this class is still whole, so messages sent during its destruction
    // still find this window procedure and live members.
    destroyWindow();
}

void TskSkinPageControl::notification(Component* component, Operation operation) {
    PageControl::notification(component, operation);
    if (operation != Operation::Remove) return;
    SkinComponentRemoved(component);
    // The scroller can be destroyed from elsewhere; forgetting it here keeps a dead pointer from
    // being used or deleted.
    if (component == scroller_) scroller_ = nullptr;
}

void TskSkinPageControl::ResetSkinIndex() {
    TskSkinDataUser::ResetSkinIndex();
    Picture = nullptr;
}

void TskSkinPageControl::LoadSkinParams() {
    TskSkinDataUser::LoadSkinParams();
    // Cleared before the lookup, so a skin without a tab description does not leave the previous
    // background picture behind.
    BGPictureIndex = -1;
    const auto* d = Description<TskDataSkinTabControl>();
    if (!d) {
        ResetSkinIndex();
        return;
    }
    Picture = SkinData()->ActivePicture(d->pictureindex);
    SkinRect = d->skinrect;
    ClRect = d->clientrect;
    TabRect = d->tabrect;
    // A skin without an active tab piece shows the normal tab instead.
    ActiveTabRect = d->activetabrect.isEmpty() ? d->tabrect : d->activetabrect;
    FocusTabRect = d->focustabrect.isEmpty() ? d->activetabrect : d->focustabrect;
    MouseInTabRect = d->mouseintabrect;
    TabsBGRect = d->tabsbgrect;
    LTPoint = d->lefttoppoint;
    RTPoint = d->righttoppoint;
    LBPoint = d->leftbottompoint;
    RBPoint = d->rightbottompoint;
    TabLeftOffset = d->tableftoffset;
    TabRightOffset = d->tabrightoffset;
    FontName = d->fontname;
    FontStyle = d->fontstyle;
    FontHeight = d->fontheight;
    FontColor = d->fontcolor;
    ActiveFontColor = d->activefontcolor;
    FocusFontColor = d->focusfontcolor;
    MouseInFontColor = d->mouseinfontcolor;
    UpDown = d->updown;
    BGPictureIndex = d->bgpictureindex;
    TabStretchEffect = d->tabstretcheffect;
    ShowFocus = d->showfocus;
    FocusOffsetX = d->focusoffsetx;
    FocusOffsetY = d->focusoffsety;
}

int TskSkinPageControl::resourceCharset() const {
    if (SkinData() && SkinData()->ResourceStrData()) return SkinData()->ResourceStrData()->CharSet;
    return defaultFont_.charset;
}

void TskSkinPageControl::applyItemSize() {
    // A height set by the user wins, then the default height without a skin, then the skin's tab
    // piece. With tabHeight_ 0 and a piece 24 high the tabs are 24; with tabHeight_ 30 they are
    // 30.
    const int height = tabHeight_ > 0 ? tabHeight_ : SkinIndex == -1 ? defaultItemHeight_ : TabRect.height();
    SetItemSize(tabWidth_, height);
}

void TskSkinPageControl::SetItemSize(int width, int height) {
    perform(TCM_SETITEMSIZE, 0, makeLParam(width, height));
}

void TskSkinPageControl::SetTabWidth(int width) {
    tabWidth_ = std::max(width, 0);
    applyItemSize();
}

void TskSkinPageControl::SetTabHeight(int height) {
    tabHeight_ = std::max(height, 0);
    applyItemSize();
}

void TskSkinPageControl::SetDefaultItemHeight(int height) {
    defaultItemHeight_ = height;
    // With a skin the value is only stored, as the tab height then comes from elsewhere.
    if (SkinIndex != -1) return;
    applyItemSize();
    updateScrollerPosition();
    alignControls();
}

void TskSkinPageControl::SetTabsBGTransparent(bool transparent) {
    tabsBGTransparent_ = transparent;
    invalidate();
}

void TskSkinPageControl::ApplySkinData() {
    LoadSkinParams();
    // Starts from the default font, so nothing of the previous skin remains when there is no skin
    // now. With a skin but UseSkinFont off, only the colour is the skin's.
    platform::gfx::Font f = defaultFont_;
    if (SkinIndex != -1) {
        if (UseSkinFont) {
            f = font();
            f.name = FontName;
            f.height = FontHeight;
            f.style = FontStyle;
        }
        f.color = FontColor;
    }
    f.charset = resourceCharset();
    setFont(f);
    applyItemSize();
    updateScrollerPosition();
    invalidate();
    alignControls();
    // The scroller takes its skin name and data only when it is created, so it is thrown away here
    // for UpdateTabScroller to make a new one if tabs are still hidden.
    delete scroller_;
    scroller_ = nullptr;
    UpdateTabScroller();
    if (activePage()) activePage()->invalidate();
}

Rect TskSkinPageControl::GetTabRect(int visibleIndex) {
    Rect r = itemRect(visibleIndex);
    if (visibleIndex == 0 && !multiLine() && !r.isEmpty()) r.left += 1;
    return r;
}

// Not a rectangle but four margins around the client part. A picture 100 wide whose client part
// ends at 96 has a right margin of 4.
Rect TskSkinPageControl::skinMargins() const {
    return {ClRect.left, ClRect.top, SkinRect.width() - ClRect.right, SkinRect.height() - ClRect.bottom};
}

// Only the side where the tabs lie is taken from the platform's answer, shifted by a few pixels;
// the other sides are measured from the client edges. With tabs on top, no skin and a client area
// of 300 by 200, a platform top of 25 gives {1, 20, 299, 199}.
void TskSkinPageControl::correctDisplayRect(Rect& r) const {
    const int CW = clientWidth(), CH = clientHeight();
    if (SkinIndex != -1) {
        const Rect m = skinMargins();
        switch (tabPosition()) {
        case TabPosition::Top:
            r = {m.left, r.top - 6 + m.top, CW - m.right, CH - m.bottom};
            break;
        case TabPosition::Bottom:
            r = {m.left, r.top - 4 + m.top, CW - m.right, r.bottom + 4 - m.bottom};
            break;
        case TabPosition::Left:
            r = {r.left + m.left - 4, r.top - 4 + m.top, CW - m.right, CH - m.bottom};
            break;
        case TabPosition::Right:
            r = {m.left, r.top - 4 + m.top, r.right - m.right + 4, CH - m.bottom};
            break;
        }
        return;
    }
    switch (tabPosition()) {
    case TabPosition::Top:
        r = {1, r.top - 5, CW - 1, CH - 1};
        break;
    case TabPosition::Bottom:
        r = {1, 1, CW - 1, r.bottom + 3};
        break;
    case TabPosition::Left:
        r = {r.left - 3, r.top - 5, CW - 1, CH - 1};
        break;
    case TabPosition::Right:
        r = {r.left - 3, r.top - 5, r.right + 3, CH - 1};
        break;
    }
}

void TskSkinPageControl::correctTabRect(Rect& r) const {
    // Shifts a tab without resizing it. With a single row on top, {2, 2, 62, 22} becomes {0, 0,
    // 60, 20}; in several rows the horizontal place stays.
    const int along = multiLine() ? 0 : 2;
    switch (tabPosition()) {
    case TabPosition::Top:
        r = {r.left - along, r.top - 2, r.right - along, r.bottom - 2};
        break;
    case TabPosition::Bottom:
        r = {r.left - along, r.top + 2, r.right - along, r.bottom + 2};
        break;
    case TabPosition::Left:
        r = {r.left - 2, r.top, r.right - 2, r.bottom};
        break;
    case TabPosition::Right:
        r = {r.left + 2, r.top, r.right + 2, r.bottom};
        break;
    }
}

void TskSkinPageControl::trackHot(Point p) {
    oldHotPage_ = hotPage_;
    oldHotTab_ = hotTab_;
    const int count = visibleTabCount();
    hotTab_ = -1;
    for (int i = 0; i < count; ++i)
        if (GetTabRect(i).contains(p)) {
            hotTab_ = i;
            break;
        }
    // Over the control but off the tabs, hotPage_ is the page count, one past the last index.
    // After the mouse has left it is -1 instead. pageOfTab turns the visible tab's number into the
    // page's own index.
    hotPage_ = hotTab_ == -1 ? pageCount() : pageOfTab(hotTab_)->pageIndex();
    // Moves within one tab cause no repaint.
    if (hotTab_ != oldHotTab_) invalidate();
}

int TskSkinPageControl::hiddenTabs() {
    // The scroller covers part of the row, so its width comes off the limit. At a width of 200
    // with a scroller 40 wide the limit is 157, and a tab ending at 160 counts as hidden. Tabs
    // scrolled off to the left, ending at 0 or before, count too.
    const int limit = width() - 3 - (scroller_ ? scroller_->width() : 0);
    int hidden = 0;
    for (int i = 0, count = visibleTabCount(); i < count; ++i) {
        const int right = GetTabRect(i).right;
        if (right > limit || right <= 0) ++hidden;
    }
    return hidden;
}

int TskSkinPageControl::scrolledTabs() {
    int scrolled = 0;
    for (int i = 0, count = visibleTabCount(); i < count; ++i)
        if (GetTabRect(i).right <= 0) ++scrolled;
    return scrolled;
}

void TskSkinPageControl::UpdateTabScroller() {
    // Several rows show every tab, so they need no scroller.
    const int hidden = multiLine() ? 0 : hiddenTabs();
    if (hidden == 0) {
        delete scroller_;
        scroller_ = nullptr;
        return;
    }
    if (!scroller_) {
        scroller_ = new TskSkinUpDown(this);
        scroller_->setBounds(0, 0, defaultItemHeight_ * 2, defaultItemHeight_);
        // Range and position are set before OnChange is attached, so preparing the scroller does
        // not itself scroll the tabs.
        scroller_->SetMin(0);
        scroller_->SetMax(hidden);
        scroller_->SetPosition(scrolledTabs());
        scroller_->SetIncrement(1);
        scroller_->OnChange = [this](Component&) { scrollerChanged(); };
        if (SkinIndex != -1) scroller_->SetSkinDataName(UpDown);
        scroller_->SetSkinData(SkinData());
        scroller_->setParent(this);
    }
    scroller_->SetMax(hidden);
    // The scroller sits at the right end: at the upper edge for tabs on top, at the lower edge for
    // the other positions.
    const int top = tabPosition() == TabPosition::Top ? 0 : height() - scroller_->height();
    scroller_->setBounds(width() - scroller_->width(), top, scroller_->width(), scroller_->height());
}

void TskSkinPageControl::updateScrollerPosition() {
    if (scroller_) scroller_->SetPosition(scrolledTabs());
}

void TskSkinPageControl::scrollerChanged() {
    // The number of hidden tabs can change with scrolling, so the range is renewed before the
    // position is sent on.
    scroller_->SetMax(hiddenTabs());
    perform(WM_HSCROLL, scrollWParam(SB_THUMBPOSITION, scroller_->Position()));
}

void TskSkinPageControl::wndProc(Message& m) {
    switch (m.msg) {
    case WM_ERASEBKGND:
        // With pages present the background is reported as erased without drawing, which avoids
        // flicker; an empty control is left to the platform.
        if (pageCount() > 0) {
            m.result = 1;
            return;
        }
        break;
    case WM_SIZE:
        LoadSkinParams();
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
        trackHot({xOfLParam(m.lParam), yOfLParam(m.lParam)});
        break;
    case CM_MOUSELEAVE:
        hotPage_ = hotTab_ = oldHotPage_ = oldHotTab_ = -1;
        invalidate();
        break;
    default:
        break;
    }
    // Handling the message can run handlers that destroy this control. The token shows it, and
    // then no member may be touched any more.
    auto token = lifeToken();
    const platform::controls::TabSheet* before = activePage();
    PageControl::wndProc(m);
    if (token.expired()) return;
    switch (m.msg) {
    case TCM_ADJUSTRECT:
        // A wParam of 0 asks for the page area inside a given window. The opposite question, from
        // page area to window, keeps the platform's answer.
        if (m.wParam == 0) correctDisplayRect(*fromParam<Rect>(m.lParam));
        break;
    case TCM_GETITEMRECT:
        // On failure the rectangle holds no tab, so there is nothing to correct.
        if (m.result) correctTabRect(*fromParam<Rect>(m.lParam));
        break;
    case WM_SIZE:
        if (!multiLine()) UpdateTabScroller();
        break;
    case WM_HSCROLL:
        invalidate();
        break;
    default:
        break;
    }
    // A page chosen by mouse or keys: the scroller follows.
    if (activePage() != before) {
        updateScrollerPosition();
        invalidate();
        if (activePage()) activePage()->invalidate();
    }
}

} // namespace skin
