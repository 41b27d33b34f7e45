// The mouse on the menu bar: the hot object follows the pointer (also while
// a pull-down holds the input, through the hover timer), presses go to the
// hot object, and the track mark opens the items that do not fit.

#include "TskSkinForm.h"
#include "TskSkinMainMenuBar.h"

#include "platform/menus/Menu.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"

namespace skin {

namespace ui = platform::ui;

void TskSkinMainMenuBar::TrackBar(int x, int y) {
    DropStaleItems();
    DispatchGuard guard(*this);
    auto life = lifeToken();
    oldHoverIndex_ = hoverIndex_;
    int found = -1;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const auto& object = *objects_[i];
        auto* item = dynamic_cast<const TskSkinMainMenuBarItem*>(&object);
        if (object.Enabled && object.Visible && (!item || item->ItemVisible) &&
            object.ObjectRect.contains({x, y})) {
            found = static_cast<int>(i);
            break;
        }
    }
    hoverIndex_ = found;
    // While an object holds the press no other object can become hot.
    if (pressedIndex_ != -1 && hoverIndex_ != -1 && pressedIndex_ != hoverIndex_) hoverIndex_ = -1;
    // In menu mode the hot item stays hot when the pointer leaves it for no other.
    if (hoverIndex_ == -1 && menuMode_ && dynamic_cast<TskSkinMainMenuBarItem*>(ObjectAt(oldHoverIndex_)))
        hoverIndex_ = oldHoverIndex_;
    if (oldHoverIndex_ != hoverIndex_) {
        const int entered = hoverIndex_;
        if (auto* old = ObjectAt(oldHoverIndex_); old && old->Enabled) {
            TskMenuBarObject* before = old;
            old->MouseLeave();
            if (life.expired() || ObjectAt(oldHoverIndex_) != before) return;
        }
        if (auto* now = ObjectAt(entered); now && now->Enabled) {
            now->MouseEnter();
            if (life.expired()) return;
        }
    }
    if (!hasHiddenItems_ || !ScrollMenu) return;
    const bool hot = TrackMarkRect().contains({x, y});
    if (hot == trackMarkHot_) return;
    trackMarkHot_ = hot;
    invalidate();
}

void TskSkinMainMenuBar::TrackHover() {
    const ui::Point p = screenToClient(ui::Application::instance().desktop().cursorPos());
    if (p.x < 0 || p.y < 0 || p.x >= width() || p.y >= height()) {
        hoverTimer_.stop();
        TrackBar(-1, -1);
        return;
    }
    TrackBar(p.x, p.y);
}

void TskSkinMainMenuBar::mouseMove(ui::ShiftState shift, int x, int y) {
    auto life = lifeToken();
    TskSkinControl::mouseMove(shift, x, y);
    if (life.expired()) return;
    if (!hoverTimer_.running()) StartHoverTimer();
    TrackBar(x, y);
}

void TskSkinMainMenuBar::mouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    auto life = lifeToken();
    TskSkinControl::mouseDown(button, shift, x, y);
    if (life.expired()) return;
    TrackBar(x, y);
    if (life.expired()) return;
    if (TskMenuBarObject* object = ObjectAt(hoverIndex_)) {
        DispatchGuard guard(*this);
        // Items act on the press: their pull-down holds the input from now
        // on, so no release of theirs is waited for.
        const bool item = dynamic_cast<TskSkinMainMenuBarItem*>(object) != nullptr;
        pressedIndex_ = item ? -1 : hoverIndex_;
        object->MouseDown(x, y, button);
        if (life.expired()) return;
        if ((shift & ui::ssDouble) && ObjectAt(hoverIndex_) == object) object->DblClick();
        return;
    }
    if (hasHiddenItems_ && ScrollMenu && TrackMarkRect().contains({x, y})) OpenHiddenItems();
}

void TskSkinMainMenuBar::mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    auto life = lifeToken();
    TskSkinControl::mouseUp(button, shift, x, y);
    if (life.expired()) return;
    TskMenuBarObject* object = ObjectAt(pressedIndex_);
    pressedIndex_ = -1;
    if (!object) return;
    DispatchGuard guard(*this);
    object->MouseUp(x, y, button);
}

void TskSkinMainMenuBar::OpenHiddenItems() {
    if (!skinForm_ || !mainMenu_) return;
    // Merged, the pull-down starts after the items shown; else at the first
    // hidden item, which counts the menu's invisible items before it too.
    int start = 0;
    for (TskSkinMainMenuBarItem* item : Items()) {
        if (!item->ItemVisible) {
            if (!merged_) start = mainMenu_->items().indexOf(item->MenuItem);
            break;
        }
        ++start;
    }
    const Rect mark = TrackMarkRect();
    const ui::Point topLeft = clientToScreen({mark.left, mark.top});
    const Rect anchor = Rect::fromSize(topLeft.x, topLeft.y, mark.width(), mark.height());
    skinForm_->SkinMenuOpened();
    if (merged_ && childMenu_)
        skinForm_->SkinMenu().PopupMerged(nullptr, SkinData(), start, anchor, childMenu_->items(),
                                          mainMenu_->items(), false);
    else
        skinForm_->SkinMenu().Popup(nullptr, SkinData(), start, anchor, mainMenu_->items(), false);
    if (!skinForm_->SkinMenu().IsOpen()) skinForm_->SkinMenuClosed();
}

} // namespace skin
