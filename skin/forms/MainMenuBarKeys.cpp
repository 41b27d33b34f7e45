// The menu bar's keyboard menu mode, driven by the form's skinner: a hot
// item moved by the arrows, opened by Enter or Down, and items chosen by
// their access keys.

#include "TskSkinForm.h"
#include "TskSkinMainMenuBar.h"

#include "skin/popups/MenuText.h"

#include "platform/menus/MenuItem.h"

#include <algorithm>
#include <iterator>

namespace skin {

namespace {

// The item becomes the bar's hot object, so that the pointer finds it hot.
void enterItem(TskSkinMainMenuBar& bar, TskSkinMainMenuBarItem& item, int& hoverIndex) {
    const auto& objects = bar.BarObjects();
    const auto found = std::find_if(objects.begin(), objects.end(),
                                    [&](const auto& object) { return object.get() == &item; });
    // The index is stored before MouseEnter, which can run the application's handler. It refers to
    // a field of the bar, so it is not touched afterwards, and callers that go on test the life
    // token first.
    hoverIndex = found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
    item.MouseEnter();
}

} // namespace

void TskSkinMainMenuBar::EnterMenuMode() {
    // Stale items are dropped before the list is taken, so the pointers below belong to items the
    // bar still holds.
    DropStaleItems();
    menuMode_ = true;
    const auto items = Items();
    auto life = lifeToken();
    if (!items.empty()) {
        const auto hot = std::find_if(items.begin(), items.end(), [](auto* item) { return item->Active; });
        DispatchGuard guard(*this);
        // An item that is already hot keeps its place; otherwise the first one becomes hot.
        enterItem(*this, hot != items.end() ? **hot : *items.front(), hoverIndex_);
        if (life.expired()) return;
    }
    if (!skinForm_) return;
    skinForm_->InstallMenuFilter();
    skinForm_->SetMenuBarMode(true);
    // The application's handler runs last, after the filter and the mode are set.
    if (skinForm_->OnMainMenuEnter) skinForm_->OnMainMenuEnter(*this);
}

void TskSkinMainMenuBar::LeaveMenuMode() {
    menuMode_ = false;
    for (TskSkinMainMenuBarItem* item : Items()) {
        if (!item->Down && !item->Active) continue;
        // The flags go before the repaint or Changed, which choose the look by them. The loop
        // stops after the first pressed or hot item.
        item->Active = item->MouseOver = item->Down = false;
        if (item->CanAnimate() && !item->InActiveAnimation) {
            item->FrameIndex = 0;
            item->Redraw();
        } else {
            item->Changed();
        }
        break;
    }
    // With no object counted as hovered, the next pointer move starts afresh.
    hoverIndex_ = oldHoverIndex_ = -1;
}

void TskSkinMainMenuBar::ReleaseDownItem() {
    for (TskSkinMainMenuBarItem* item : Items())
        if (item->Down) {
            item->Down = false;
            // The item stays hot after its pull-down goes, so the arrows continue from it.
            item->Active = true;
            item->Redraw();
            return;
        }
}

// True means the key belonged to a shown item, even if the bar did not survive entering it.
bool TskSkinMainMenuBar::HandleAccelerator(unsigned key) {
    if (!skinForm_ || !skinForm_->form().visible()) return false;
    DropStaleItems();
    for (TskSkinMainMenuBarItem* item : ShownItems()) {
        if (!IsAccelerator(item->MenuItem->caption(), key)) continue;
        DispatchGuard guard(*this);
        auto life = lifeToken();
        enterItem(*this, *item, hoverIndex_);
        if (life.expired()) return true;
        // If another pull-down was open, MouseEnter has already moved it to this item, and a
        // second press would open it again. An item without sub-items still needs the press to run
        // its command.
        if (!skinForm_ || !skinForm_->SkinMenu().IsOpen() || !item->HasSubItems())
            item->MouseDown(0, 0, MouseButton::Left);
        return true;
    }
    return false;
}

bool TskSkinMainMenuBar::OpenHotItem() {
    if (!skinForm_) return false;
    DropStaleItems();
    for (TskSkinMainMenuBarItem* item : Items()) {
        // Two cases open an item: it is pressed but has no sub-items, or it is hot and no menu is
        // open. A hot item whose menu is already open is passed over, and the result is false if
        // no other qualifies.
        const bool pressed = item->Down && !item->HasSubItems();
        const bool hot = item->Active && !skinForm_->SkinMenu().IsOpen();
        if (!pressed && !hot) continue;
        DispatchGuard guard(*this);
        item->Active = false;
        item->MouseDown(0, 0, MouseButton::Left);
        return true;
    }
    return false;
}

// From the hot or pressed item to the next one in the range's direction,
// wrapping; the first of the range when none is hot.
template <class It> void TskSkinMainMenuBar::SelectAdjacent(It first, It last) {
    if (first == last) return;
    DispatchGuard guard(*this);
    auto life = lifeToken();
    // A pressed item counts as current too, since it can lose Active while its pull-down is open.
    // MouseLeave does not clear Down, so MouseEnter of the next item finds the open pull-down and
    // takes it over.
    const It current = std::find_if(first, last, [](auto* item) { return item->Active || item->Down; });
    if (current == last) {
        enterItem(*this, **first, hoverIndex_);
        return;
    }
    (*current)->MouseLeave();
    if (life.expired()) return;
    // With items A, B and C and C hot, the next one is A.
    enterItem(*this, std::next(current) == last ? **first : **std::next(current), hoverIndex_);
}

void TskSkinMainMenuBar::SelectNextItem() {
    DropStaleItems();
    const auto shown = ShownItems();
    SelectAdjacent(shown.begin(), shown.end());
}

void TskSkinMainMenuBar::SelectPrevItem() {
    DropStaleItems();
    const auto shown = ShownItems();
    // The same search over the reversed range steps left: from A it wraps to C, and with no item
    // hot it starts at the last one.
    SelectAdjacent(shown.rbegin(), shown.rend());
}

} // namespace skin
