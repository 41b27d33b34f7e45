/*
 * Shows one tab for each MDI child form added to the bar and lets the mouse activate the children,
 * open their system menus and drag the tabs into a new order. The order of the tab list is the
 * order on screen, and the hot and the dragged tab are kept as indices into it, so code that
 * removes or moves tabs must correct those indices too. Painting lays the tabs out first, and the
 * mouse methods hit-test the rectangles left by the latest layout. The bar asks for free
 * notifications from the children and its skinner, and drops its pointers to them when they go.
 */
#include "TskSkinMDITabsBar.h"

#include "TskSkinForm.h"

#include "skin/data/ControlDescriptions.h"
#include "skin/draw/PixelCopy.h"

#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Messages.h"

#include <algorithm>

namespace skin {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// The callers test for null, since a child form need not have a skinner.
TskSkinForm* skinnerOf(ui::Form* form) {
    return platform::ui::findOwned<TskSkinForm>(form);
}

} // namespace

TskSkinMDITabsBar::TskSkinMDITabsBar(ui::Component* owner) : TskSkinControl(owner) {
    defaultFont_.name = "Arial";
    defaultFont_.height = 14;
    defaultFont_.style = 0;
    setBounds(left(), top(), 150, 21);
    SetSkinDataName("tab");
}

// Removing the tabs one by one also withdraws the free notifications the bar requested from their
// children.
TskSkinMDITabsBar::~TskSkinMDITabsBar() {
    ClearTabs();
}

void TskSkinMDITabsBar::SetTabKind(TskSkinMDITabKind kind) {
    tabKind_ = kind;
    if (SkinIndex != -1) invalidate();
}

// The free notification lets notification() clear the pointer when the skinner goes; the old
// skinner's request is withdrawn first. Null detaches the bar.
void TskSkinMDITabsBar::SetSkinForm(TskSkinForm* skinForm) {
    if (skinForm_) skinForm_->removeFreeNotification(this);
    skinForm_ = skinForm;
    if (skinForm_) skinForm_->freeNotification(this);
}

// Resizes at once only while no skin is in use. Otherwise the value is just stored, and
// ApplySkinData uses it when the skin gives no height. Zero or less leaves the present height
// alone.
void TskSkinMDITabsBar::SetDefaultHeight(int height) {
    defaultHeight_ = height;
    if (SkinIndex == -1 && height > 0) setBounds(left(), top(), width(), height);
}

void TskSkinMDITabsBar::SetDefaultFont(const gfx::Font& font) {
    defaultFont_ = font;
    invalidate();
}

// ---- Tabs

void TskSkinMDITabsBar::AddTab(ui::Form& child) {
    child.freeNotification(this);
    tabs_.push_back(std::make_unique<TskMDITab>(*this, child));
    invalidate();
}

// Only the first tab of this child goes, while notification() removes all of them.
void TskSkinMDITabsBar::DeleteTab(ui::Form& child) {
    if (hotIndex_ != -1 && tabs_[static_cast<std::size_t>(hotIndex_)]->Child == &child) {
        // The leave event has to come before the removal, because the handler receives the tab
        // itself.
        if (OnTabMouseLeave) OnTabMouseLeave(*tabs_[static_cast<std::size_t>(hotIndex_)]);
        hotIndex_ = oldHotIndex_ = -1;
    }
    const auto found =
        std::find_if(tabs_.begin(), tabs_.end(), [&](const auto& tab) { return tab->Child == &child; });
    if (found != tabs_.end()) RemoveTabAt(static_cast<int>(found - tabs_.begin()));
    invalidate();
}

// Every removal goes through here, so that the stored indices stay valid. With the hot tab at 3,
// removing tab 1 makes it 2, and removing tab 3 itself makes it -1. No leave event is fired and
// nothing is repainted; that is left to the callers.
void TskSkinMDITabsBar::RemoveTabAt(int index) {
    ui::Form* child = tabs_[static_cast<std::size_t>(index)]->Child;
    tabs_.erase(tabs_.begin() + index);
    // The indices of the hot and the dragged tab follow their tabs.
    for (int* kept : {&hotIndex_, &oldHotIndex_})
        if (*kept == index)
            *kept = -1;
        else if (*kept > index)
            --*kept;
    // Losing the dragged tab ends the drag; otherwise its index would point at a neighbour, and
    // the next mouse-up could move that one instead.
    if (dragCandidate_ == index)
        EndDrag();
    else if (dragCandidate_ > index)
        --dragCandidate_;
    // AddTab doesn't refuse a child that already has a tab, so the notification is given up only
    // with the child's last tab.
    const bool childHasTabs =
        std::any_of(tabs_.begin(), tabs_.end(), [&](const auto& tab) { return tab->Child == child; });
    if (!childHasTabs) child->removeFreeNotification(this);
}

void TskSkinMDITabsBar::EndDrag() {
    pressed_ = false;
    dragging_ = false;
    dragCandidate_ = -1;
    pressX_ = 0;
    dragOffset_ = 0;
}

void TskSkinMDITabsBar::ChildCaptionChanged(ui::Form&) {
    invalidate();
}

// Without a main form or an active child the flags stay as they were.
void TskSkinMDITabsBar::UpdateActiveTab() {
    ui::Form* main = ui::Application::instance().mainForm();
    ui::Form* active = main ? main->activeMDIChild() : nullptr;
    if (!active) return;
    for (const auto& tab : tabs_)
        tab->Active = tab->Child == active;
    invalidate();
}

void TskSkinMDITabsBar::ClearTabs() {
    while (!tabs_.empty())
        RemoveTabAt(static_cast<int>(tabs_.size()) - 1);
}

// Both edges count as inside, so on the border shared by two tabs the left one wins, as the search
// runs from the left. The rectangles are as old as the last LayoutTabs call. Returns -1 when no
// tab is hit.
int TskSkinMDITabsBar::TabIndexAt(int x, int y) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const Rect& r = tabs_[i]->TabRect;
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return static_cast<int>(i);
    }
    return -1;
}

TskMDITab* TskSkinMDITabsBar::TabAt(int x, int y) const {
    const int index = TabIndexAt(x, y);
    return index == -1 ? nullptr : tabs_[static_cast<std::size_t>(index)].get();
}

// Tabs share the width equally but never exceed DefaultTabWidth. If 133 is below that limit, three
// tabs in a bar 400 wide get 133 each, and the last is stretched from 399 to 400 to take up the
// rounding remainder.
void TskSkinMDITabsBar::LayoutTabs() {
    const int n = static_cast<int>(tabs_.size());
    if (n == 0) return;
    const int w = std::min(width() / n, DefaultTabWidth);
    for (int i = 0; i < n; ++i)
        tabs_[static_cast<std::size_t>(i)]->TabRect = Rect{i * w, 0, (i + 1) * w, height()};
    if (w < DefaultTabWidth) tabs_.back()->TabRect.right = width();
    if (dragCandidate_ == -1 || !dragging_) return;
    Rect& dragged = tabs_[static_cast<std::size_t>(dragCandidate_)]->TabRect;
    // Only the rectangle is kept inside the bar; dragOffset_ itself may run past it. The left edge
    // is corrected last, so it wins if the tab is wider than the bar.
    dragged = dragged.translated(dragOffset_, 0);
    if (dragged.right > width()) dragged = dragged.translated(width() - dragged.right, 0);
    if (dragged.left < 0) dragged = dragged.translated(-dragged.left, 0);
}

// Needs a fresh LayoutTabs, as it compares the shifted rectangle of the dragged tab with the
// resting places of the others. A tab counts as passed once the leading edge crosses its middle.
// With tabs 100 wide, dragging tab 0 right by 60 puts its right edge at 160, past the middle of
// tab 1 (150) but not of tab 2 (250), so the result is 1. Returns -1 when no middle was crossed.
int TskSkinMDITabsBar::DropIndex() const {
    if (tabs_.empty() || dragOffset_ == 0 || dragCandidate_ == -1) return -1;
    const Rect& dragged = tabs_[static_cast<std::size_t>(dragCandidate_)]->TabRect;
    const auto middle = [&](int i) {
        const Rect& r = tabs_[static_cast<std::size_t>(i)]->TabRect;
        return r.left + r.width() / 2;
    };
    const int n = static_cast<int>(tabs_.size());
    int result = -1;
    if (dragOffset_ > 0) {
        for (int i = dragCandidate_ + 1; i < n; ++i)
            if (middle(i) < dragged.right) result = i;
        return result;
    }
    for (int i = 0; i < dragCandidate_; ++i)
        if (middle(i) > dragged.left) return i;
    return -1;
}

// oldHotIndex_ is the tab that last got the enter event, so moving within one tab fires nothing.
// On a change the old tab gets its leave event before the new one gets its enter event.
void TskSkinMDITabsBar::TrackHotTab(int x, int y) {
    const int hot = TabIndexAt(x, y);
    if (hot == oldHotIndex_) return;
    hotIndex_ = hot;
    if (oldHotIndex_ != -1) {
        TskMDITab& left = *tabs_[static_cast<std::size_t>(oldHotIndex_)];
        left.Hot = false;
        if (OnTabMouseLeave) OnTabMouseLeave(left);
    }
    if (hot != -1) {
        TskMDITab& entered = *tabs_[static_cast<std::size_t>(hot)];
        entered.Hot = true;
        if (OnTabMouseEnter) OnTabMouseEnter(entered);
    }
    oldHotIndex_ = hot;
    invalidate();
}

// ---- Skin

void TskSkinMDITabsBar::LoadSkinParams() {
    TskSkinControl::LoadSkinParams();
    const auto* tab = Description<TskDataSkinTabControl>();
    // The fields keep their earlier values here. HasTabsLook checks the description again, so they
    // don't bring up the skinned background.
    if (!tab) return;
    Picture = SkinData()->ActivePicture(tab->pictureindex);
    TabRect = tab->tabrect;
    // A skin may leave out the active and hot pictures; the plain tab picture then stands in for
    // them.
    ActiveTabRect = tab->activetabrect.isEmpty() ? tab->tabrect : tab->activetabrect;
    MouseInTabRect = tab->mouseintabrect.isEmpty() ? tab->tabrect : tab->mouseintabrect;
    TabsBGRect = tab->tabsbgrect;
    TabLeftOffset = tab->tableftoffset;
    TabRightOffset = tab->tabrightoffset;
    FontName = tab->fontname;
    FontStyle = tab->fontstyle;
    FontHeight = tab->fontheight;
    FontColor = static_cast<gfx::Color>(tab->fontcolor);
    ActiveFontColor = static_cast<gfx::Color>(tab->activefontcolor);
    MouseInFontColor = static_cast<gfx::Color>(tab->mouseinfontcolor);
}

void TskSkinMDITabsBar::ApplySkinData() {
    TskSkinControl::ApplySkinData();
    if (SkinIndex != -1 && UseSkinSize && HasTabsLook())
        setBounds(left(), top(), width(), TabRect.height());
    else if (defaultHeight_ > 0)
        setBounds(left(), top(), width(), defaultHeight_);
}

// The test for an empty background piece also protects PaintTabsBackground, which divides by its
// width.
bool TskSkinMDITabsBar::HasTabsLook() const {
    return SkinIndex != -1 && Description<TskDataSkinTabControl>() && Picture && !TabsBGRect.isEmpty();
}

gfx::Font TskSkinMDITabsBar::SkinFont() const {
    gfx::Font font = defaultFont_;
    if (UseSkinFont) {
        font.name = FontName;
        font.style = FontStyle;
        font.height = FontHeight;
    }
    // The skin's character set applies even when UseSkinFont is off.
    if (SkinData() && SkinData()->ResourceStrData()) font.charset = SkinData()->ResourceStrData()->CharSet;
    return font;
}

// ---- Painting

void TskSkinMDITabsBar::PaintDefaultImage(gfx::Bitmap& image) {
    image.fill(gfx::clBtnFace);
    PaintTabs(image);
}

void TskSkinMDITabsBar::PaintSkinImage(gfx::Bitmap& image) {
    if (!HasTabsLook()) {
        PaintDefaultImage(image);
        return;
    }
    PaintTabsBackground(image);
    PaintTabs(image);
}

// Tiles the background piece across the bar and trims the last copy. For a piece 100 wide and an
// image 250 wide, the third copy has a cut of 50 and fills 200 to 250. If the image is lower than
// the piece, the piece's bottom rows are left out.
void TskSkinMDITabsBar::PaintTabsBackground(gfx::Bitmap& image) const {
    const int a = TabsBGRect.width();
    const int h = TabsBGRect.height();
    const int vcut = std::max(0, h - image.height());
    for (int k = 0; k <= image.width() / a; ++k) {
        const int cut = std::max(0, (k + 1) * a - image.width());
        StretchCopy(*Picture,
                    Rect{TabsBGRect.left, TabsBGRect.top, TabsBGRect.right - cut, TabsBGRect.bottom - vcut},
                    image, Rect{k * a, 0, (k + 1) * a - cut, height()});
    }
}

void TskSkinMDITabsBar::PaintTabs(gfx::Bitmap& image) {
    if (tabs_.empty()) return;
    LayoutTabs();
    ui::Canvas canvas(image);
    const bool inDrag = dragging_ && dragCandidate_ != -1;
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (!inDrag || static_cast<int>(i) != dragCandidate_) tabs_[i]->Draw(canvas);
    if (!inDrag) return;
    // The dragged tab is drawn last so that it lies over its neighbours.
    tabs_[static_cast<std::size_t>(dragCandidate_)]->Draw(canvas);
    const int target = DropIndex();
    if (target == -1) return;
    const Rect& r = tabs_[static_cast<std::size_t>(target)]->TabRect;
    // The marker stands where the tab will land: after the target when dragging right, before it
    // when dragging left.
    DrawDropMarker(canvas, dragOffset_ <= 0 ? r.left : r.right);
}

// Draws a line three pixels wide with a triangle on each side pointing at it. Inverting the pixels
// keeps the marker visible on whatever the tabs have painted.
void TskSkinMDITabsBar::DrawDropMarker(ui::Canvas& canvas, int x) const {
    canvas.setPenMode(ui::PenMode::Invert);
    for (int dx = -1; dx <= 1; ++dx)
        canvas.line({x + dx, 0}, {x + dx, height()}, gfx::clBlack);
    const int m = height() / 2;
    for (int side : {1, -1}) {
        const gfx::Point apex{x + 2 * side, m}, top{x + 5 * side, m - 3}, bottom{x + 5 * side, m + 3};
        canvas.line(apex, top, gfx::clBlack);
        canvas.line(top, bottom, gfx::clBlack);
        canvas.line(bottom, apex, gfx::clBlack);
    }
    canvas.setPenMode(ui::PenMode::Copy);
}

// ---- Input

void TskSkinMDITabsBar::mouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    TskSkinControl::mouseDown(button, shift, x, y);
    TskMDITab* tab = TabAt(x, y);
    if (!tab) return;
    // The handlers may free the tab with its child.
    const auto index = static_cast<std::size_t>(TabIndexAt(x, y));
    // Showing or activating the child, or its menu, can run code that frees the tab or the bar
    // itself. The token is tested first, because the members can't be touched once the bar is
    // gone; the tab pointer is only compared, not followed. A tab that has changed its index also
    // counts as gone.
    const auto life = lifeToken();
    const auto stillThere = [&] {
        return !life.expired() && index < tabs_.size() && tabs_[index].get() == tab;
    };
    if (button == ui::MouseButton::Left) {
        ui::Form& child = *tab->Child;
        child.show();
        child.activate(ui::WA_CLICKACTIVE);
        if (TskSkinForm* skinner = skinnerOf(&child))
            if (skinner->WindowState() == TskWindowState::Minimized)
                skinner->SetWindowState(TskWindowState::Normal);
        if (!stillThere()) return;
        pressed_ = true;
        // With MoveTabs off there is no candidate, so mouseMove can't start a drag.
        dragCandidate_ = MoveTabs ? static_cast<int>(index) : -1;
        pressX_ = x;
        dragOffset_ = 0;
    } else if (button == ui::MouseButton::Right) {
        OpenChildMenu(*tab, x, y);
        if (!stillThere()) return;
    }
    if (OnTabMouseDown) OnTabMouseDown(button, shift, *tab);
}

// The items come from the child's skinner, but the menu opens through the skinner of the bar's own
// form, which is told before the popup. The empty rectangle makes the click point the anchor.
void TskSkinMDITabsBar::OpenChildMenu(TskMDITab& tab, int x, int y) {
    TskSkinForm* childSkinner = skinnerOf(tab.Child);
    if (!SupportChildMenus || !childSkinner || !skinForm_) return;
    platform::menus::MenuItem* items = childSkinner->SystemMenuItems();
    if (!items) return;
    skinForm_->SkinMenuOpened();
    TskSkinData* data = skinForm_->MenusSkinData() ? skinForm_->MenusSkinData() : skinForm_->SkinData();
    const gfx::Point screen = clientToScreen({x, y});
    skinForm_->SkinMenu().Popup(parent(), data, 0, Rect{screen.x, screen.y, screen.x, screen.y}, *items,
                                false);
}

void TskSkinMDITabsBar::mouseMove(ui::ShiftState shift, int x, int y) {
    TskSkinControl::mouseMove(shift, x, y);
    // The first horizontal movement starts the drag; a purely vertical one doesn't. Hot tracking
    // then pauses until the button is released.
    if (pressed_ && dragCandidate_ != -1 && !dragging_ && x != pressX_) dragging_ = true;
    if (dragging_) {
        dragOffset_ = x - pressX_;
        LayoutTabs();
        invalidate();
        return;
    }
    TrackHotTab(x, y);
}

void TskSkinMDITabsBar::mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    TskSkinControl::mouseUp(button, shift, x, y);
    pressed_ = false;
    if (dragging_) {
        // DropIndex needs the dragged tab's rectangle at its latest offset.
        LayoutTabs();
        const int target = DropIndex();
        if (target != -1 && target != dragCandidate_) {
            auto dragged = std::move(tabs_[static_cast<std::size_t>(dragCandidate_)]);
            tabs_.erase(tabs_.begin() + dragCandidate_);
            // The target index was found before the erase and still fits in both directions. In A
            // B C D, dragging A to target 2 gives B C A D, after C; dragging D to target 1 gives A
            // D B C, before B.
            tabs_.insert(tabs_.begin() + target, std::move(dragged));
            // The move shifts the indices, so the hot tab is found again by its own flag.
            const auto hot =
                std::find_if(tabs_.begin(), tabs_.end(), [](const auto& tab) { return tab->Hot; });
            hotIndex_ = oldHotIndex_ = hot == tabs_.end() ? -1 : static_cast<int>(hot - tabs_.begin());
        }
        EndDrag();
        invalidate();
        // A release that ends a drag doesn't fire OnTabMouseUp.
        return;
    }
    if (TskMDITab* tab = TabAt(x, y))
        if (OnTabMouseUp) OnTabMouseUp(button, shift, *tab);
}

void TskSkinMDITabsBar::wndProc(ui::Message& m) {
    TskSkinControl::wndProc(m);
    // The point (-1, -1) lies on no tab, so the hot tab gets its leave event. During a drag the
    // hot tab is left as it is.
    if (m.msg == ui::CM_MOUSELEAVE && !dragging_) TrackHotTab(-1, -1);
}

void TskSkinMDITabsBar::notification(ui::Component* component, ui::Operation operation) {
    TskSkinControl::notification(component, operation);
    if (operation != ui::Operation::Remove) return;
    if (component == skinForm_) skinForm_ = nullptr;
    // A freed child takes its tabs with it.
    for (int i = static_cast<int>(tabs_.size()) - 1; i >= 0; --i)
        if (tabs_[static_cast<std::size_t>(i)]->Child == component) {
            if (hotIndex_ == i && OnTabMouseLeave) OnTabMouseLeave(*tabs_[static_cast<std::size_t>(i)]);
            RemoveTabAt(i);
        }
    invalidate();
}

} // namespace skin
