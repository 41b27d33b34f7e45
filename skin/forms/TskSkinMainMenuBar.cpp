/*
 * Keeps a menu bar as one row of objects, system buttons first and menu items after them, and lays
 * out, paints and animates that row. A new skin, a new menu or a removed menu leads to
 * RebuildItems, which replaces the objects and ends in LayoutBar. Erasing the background lays the
 * bar out again and draws it whole into one image, with skinned_ choosing between the skin's
 * measures and the plain look. Replaced objects wait in discarded_ while a DispatchGuard lives, so
 * an event can change the menu it came from. Separate timers drive hovering, morphs and
 * animations.
 */
#include "TskSkinMainMenuBar.h"

#include "TskSkinForm.h"

#include "skin/data/ControlDescriptions.h"
#include "skin/draw/Glyphs.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/popups/PopupMessages.h"

#include "platform/menus/Menu.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Messages.h"

#include <algorithm>
#include <utility>

namespace skin {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
using platform::menus::MenuItem;

namespace {
constexpr int kHoverInterval = 50;
constexpr int kMorphInterval = 25;
constexpr int kTrackMarkWidth = 5;
} // namespace

TskSkinMainMenuBar::TskSkinMainMenuBar(ui::Component* owner)
    : TskSkinControl(owner), defItemFont_{"Arial", 14, 0, gfx::kDefaultCharset, gfx::clBtnText} {
    SetSkinDataName("mainmenubar");
    setAlign(ui::Align::Top);
    setBounds(left(), top(), width(), defaultHeight_);
}

// The timer callbacks capture this, so the timers stop before the objects they step are destroyed.
TskSkinMainMenuBar::~TskSkinMainMenuBar() {
    hoverTimer_.stop();
    morphTimer_.stop();
    animationTimer_.stop();
    objects_.clear();
    discarded_.clear();
}

// ---- Properties

void TskSkinMainMenuBar::SetDefItemFont(const gfx::Font& font) {
    defItemFont_ = font;
    if (!skinned_) invalidate();
}

void TskSkinMainMenuBar::SetDefaultWidth(int width) {
    defaultWidth_ = width;
    if (!skinned_ && width > 0) setBounds(left(), top(), width, height());
}

// The height is stored even while skinned, and ApplySkinData falls back on it once the skin has no
// bar description. Zero or less leaves the current size alone.
void TskSkinMainMenuBar::SetDefaultHeight(int height) {
    defaultHeight_ = height;
    if (!skinned_ && height > 0) setBounds(left(), top(), width(), height);
}

// Callers store the new pointer first, so the comparisons with the fields tell whether the old
// component still serves in another role. A main menu that is also the merged child menu, for
// example, keeps its notification.
void TskSkinMainMenuBar::Watch(ui::Component* old, ui::Component* now) {
    if (old && old != mainMenu_ && old != skinForm_ && old != childMenu_) old->removeFreeNotification(this);
    if (now) now->freeNotification(this);
}

void TskSkinMainMenuBar::SetSkinForm(TskSkinForm* skinForm) {
    TskSkinForm* old = std::exchange(skinForm_, skinForm);
    Watch(old, skinForm);
}

void TskSkinMainMenuBar::SetMainMenu(platform::menus::MainMenu* menu) {
    platform::menus::MainMenu* old = std::exchange(mainMenu_, menu);
    Watch(old, menu);
    RebuildItems();
    invalidate();
}

void TskSkinMainMenuBar::notification(ui::Component* component, ui::Operation operation) {
    TskSkinControl::notification(component, operation);
    if (operation != ui::Operation::Remove) return;
    if (component == skinForm_) skinForm_ = nullptr;
    // One component can be both menus, so both pointers are cleared before the rebuild.
    // RebuildItems would otherwise work with a menu that is being destroyed.
    if (component == mainMenu_ || component == childMenu_) {
        if (component == mainMenu_) mainMenu_ = nullptr;
        if (component == childMenu_) childMenu_ = nullptr;
        RebuildItems();
        invalidate();
    }
}

std::vector<TskSkinMainMenuBarItem*> TskSkinMainMenuBar::Items() const {
    std::vector<TskSkinMainMenuBarItem*> items;
    for (const auto& object : objects_)
        if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(object.get())) items.push_back(item);
    return items;
}

std::vector<TskSkinMainMenuBarItem*> TskSkinMainMenuBar::ShownItems() const {
    std::vector<TskSkinMainMenuBarItem*> shown;
    for (TskSkinMainMenuBarItem* item : Items())
        if (item->Enabled && item->Visible && item->ItemVisible) shown.push_back(item);
    return shown;
}

TskMenuBarObject* TskSkinMainMenuBar::ObjectAt(int index) const {
    if (index < 0 || index >= static_cast<int>(objects_.size())) return nullptr;
    return objects_[static_cast<std::size_t>(index)].get();
}

// ---- Objects

TskSkinMainMenuBar::DispatchGuard::DispatchGuard(TskSkinMainMenuBar& bar)
    : bar_(bar), token_(bar.lifeToken()) {
    ++bar_.dispatching_;
}

TskSkinMainMenuBar::DispatchGuard::~DispatchGuard() {
    // The event may have destroyed the bar itself. bar_ then dangles and must not be touched,
    // which the expired life token reveals.
    if (token_.expired()) return;
    // Guards can nest, so only the one that brings the count back to zero frees the waiting
    // objects.
    if (--bar_.dispatching_ == 0) bar_.discarded_.clear();
}

// The buttons fill the first childButtonCount_ places, so keeping them means starting just behind
// them.
void TskSkinMainMenuBar::FreeObjects(bool keepButtons) {
    const auto from = objects_.begin() + (keepButtons ? childButtonCount_ : 0);
    // An object may be the one whose event is running: it goes when the dispatch is over.
    for (auto it = from; it != objects_.end(); ++it)
        discarded_.push_back(std::move(*it));
    // The moved-out pointers are null by now, and erasing them keeps null entries out of the loops
    // over objects_.
    objects_.erase(from, objects_.end());
    if (!keepButtons) childButtonCount_ = 0;
    // These are positions in objects_ and would point at the wrong object, or past the end, after
    // the removal.
    hoverIndex_ = oldHoverIndex_ = pressedIndex_ = -1;
    if (dispatching_ == 0) discarded_.clear();
}

void TskSkinMainMenuBar::RebuildItems() {
    FreeObjects(false);
    // When both pointers name the same menu, the notification is still needed for mainMenu_ and
    // stays.
    if (childMenu_ && childMenu_ != mainMenu_) childMenu_->removeFreeNotification(this);
    childMenu_ = nullptr;
    merged_ = false;
    if (mainMenu_) AddItems();
    if (childButtonsShown_) {
        CreateChildButtons();
        EnableChildButtons();
    }
    // The pointer finds the new objects before the next paint.
    LayoutBar();
}

// LayoutBar calls this and RebuildItems ends in LayoutBar, so the two recurse until no item
// reports its menu item gone. The search is finished before the rebuild, because the pointers in
// items do not outlive it.
void TskSkinMainMenuBar::DropStaleItems() {
    const auto items = Items();
    if (std::any_of(items.begin(), items.end(), [](auto* item) { return item->MenuItemGone(); }))
        RebuildItems();
}

void TskSkinMainMenuBar::RefreshItems() {
    RebuildItems();
    invalidate();
    hoverIndex_ = oldHoverIndex_ = -1;
    StartHoverTimer();
}

// ---- Skin

void TskSkinMainMenuBar::LoadSkinParams() {
    TskSkinControl::LoadSkinParams();
    const auto* d = Description<TskDataSkinMainMenuBar>();
    // Without a description the earlier values stay as they were, so callers check for the
    // description themselves.
    if (!d) return;
    BarSkinRect = d->skinrect;
    BarItemsRect = d->itemsrect;
    ItemDescriptionName = d->menubaritem;
    CloseButtonName = d->closebutton;
    MaxButtonName = d->maxbutton;
    MinButtonName = d->minbutton;
    SysMenuButtonName = d->sysmenubutton;
    TrackMarkColor = static_cast<gfx::Color>(d->trackmarkcolor);
    TrackMarkActiveColor = static_cast<gfx::Color>(d->trackmarkactivecolor);
    BarPicture = SkinData()->ActivePicture(d->pictureindex);
}

void TskSkinMainMenuBar::ResetSkinIndex() {
    skinned_ = false;
    TskSkinControl::ResetSkinIndex();
    BarPicture = nullptr;
    FreeObjects(false);
}

void TskSkinMainMenuBar::ApplySkinData() {
    LoadSkinParams();
    // Set before RebuildItems, whose layout already picks the items area by this flag.
    skinned_ = Description<TskDataSkinMainMenuBar>() != nullptr;
    if (!skinned_) BarPicture = nullptr;
    RebuildItems();
    if (skinned_)
        setBounds(left(), top(), width(), BarSkinRect.height());
    else if (defaultHeight_ > 0)
        setBounds(left(), top(), width(), defaultHeight_);
    invalidate();
}

void TskSkinMainMenuBar::setBounds(int left, int top, int width, int height) {
    LoadSkinParams();
    // While skinned, the height asked for is ignored: with a skin rectangle 26 high, a call with
    // 40 still gives 26.
    if (skinned_ && Description<TskDataSkinMainMenuBar>()) height = BarSkinRect.height();
    TskSkinControl::setBounds(left, top, width, height);
    invalidate();
}

int TskSkinMainMenuBar::TextCharset(const gfx::Font& font) const {
    if (SkinData() && SkinData()->ResourceStrData()) return SkinData()->ResourceStrData()->CharSet;
    return font.charset;
}

// ---- Layout and painting

void TskSkinMainMenuBar::LayoutBar() {
    DropStaleItems();
    // The skin's right margin keeps its width as the bar stretches. With a skin rectangle 200
    // wide, items ending at 190 and a bar 500 wide, the area ends at 500 - (200 - 190) = 490.
    if (skinned_)
        itemsArea_ = {BarItemsRect.left, BarItemsRect.top,
                      width() - (BarSkinRect.width() - BarItemsRect.right), BarItemsRect.bottom};
    else
        itemsArea_ = {2, 2, width() - 2, height() - 2};
    if (childButtonCount_ == 4) PlaceChildButtons();
    PlaceItems();
}

void TskSkinMainMenuBar::PlaceItems() {
    hasHiddenItems_ = false;
    // Room for the track mark is set aside even when all items fit. With an area from 2 to 198 the
    // limit is 193, so three items 80 wide end at 82, 162 and 242, and the third is hidden.
    const int limit = itemsArea_.right - (ScrollMenu ? kTrackMarkWidth : 0);
    int x = itemsArea_.left;
    for (TskSkinMainMenuBarItem* item : Items()) {
        const ui::Size size = item->MeasureSize(itemsArea_.height());
        item->ObjectRect = Rect::fromSize(x, itemsArea_.top, size.width, size.height);
        // A hidden item still moves x on, so a narrower item after it cannot slip into the gap and
        // break the menu's order.
        x = item->ObjectRect.right;
        if (item->ObjectRect.right > limit) {
            hasHiddenItems_ = true;
            item->HideForRoom();
        } else {
            item->ShowAgain();
        }
    }
}

Rect TskSkinMainMenuBar::TrackMarkRect() const {
    return {itemsArea_.right - kTrackMarkWidth, itemsArea_.top, itemsArea_.right, itemsArea_.bottom};
}

Bitmap TskSkinMainMenuBar::ComposeImage() {
    Bitmap image(std::max(width(), 0), std::max(height(), 0));
    if (!image.isEmpty()) PaintBar(image);
    return image;
}

void TskSkinMainMenuBar::PaintBar(Bitmap& image) {
    if (skinned_ && BarPicture) {
        Bitmap strip;
        BuildHorzSkinStrip(BarItemsRect.left, BarSkinRect.width() - BarItemsRect.right, strip, *BarPicture,
                           BarSkinRect, image.width(), false);
        ui::Canvas(image).draw(0, 0, strip);
    } else {
        image.fill(gfx::clBtnFace);
    }
    // Must come before the loop, since dropping stale items can replace the contents of objects_.
    LayoutBar();
    for (const auto& object : objects_) {
        // Buttons have no ItemVisible, so for them the cast gives null and Visible alone decides.
        auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(object.get());
        if (object->Visible && (!item || item->ItemVisible)) object->Draw(image);
    }
    if (hasHiddenItems_ && ScrollMenu) DrawTrackMark(image);
}

void TskSkinMainMenuBar::DrawTrackMark(Bitmap& image) const {
    const gfx::Color color = skinned_ ? (trackMarkHot_ ? TrackMarkActiveColor : TrackMarkColor)
                                      : (trackMarkHot_ ? gfx::clBtnText : gfx::clBtnShadow);
    DrawArrowMark(image, TrackMarkRect(), akRight, color);
}

// The object is not drawn by itself: the bar is composed as one image, so a change to one object
// repaints it all.
void TskSkinMainMenuBar::DrawObject(TskMenuBarObject&) {
    invalidate();
}

void TskSkinMainMenuBar::wndProc(ui::Message& m) {
    switch (m.msg) {
    case ui::WM_ERASEBKGND:
        // The bar's paint is empty, so this is where it gets drawn. The result of 1 reports the
        // background as erased.
        if (auto* canvas = ui::fromParam<ui::Canvas>(m.wParam)) canvas->draw(0, 0, ComposeImage());
        m.result = 1;
        return;
    case ui::WM_SIZE:
        TskSkinControl::wndProc(m);
        LayoutBar();
        return;
    case ui::CM_MOUSEENTER:
        TskSkinControl::wndProc(m);
        StartHoverTimer();
        return;
    case ui::CM_MOUSELEAVE: {
        // The inherited handling may end in the bar's destruction, so the token is taken
        // beforehand and checked before any member is used.
        auto life = lifeToken();
        TskSkinControl::wndProc(m);
        if (life.expired()) return;
        hoverTimer_.stop();
        TrackBar(-1, -1);
        return;
    }
    case SKIN_MSG_MENUCLOSED: {
        // Keeps the buttons alive through MenuClosed, even if it leads to a rebuild. The cast
        // below relies on the buttons coming first in objects_.
        DispatchGuard guard(*this);
        for (int i = 0; i < childButtonCount_; ++i) {
            auto* button = static_cast<TskSkinMainMenuBarButton*>(ObjectAt(i));
            if (button->Down && button->Command == cmSysMenu) button->MenuClosed(i == hoverIndex_);
        }
        return;
    }
    default:
        TskSkinControl::wndProc(m);
    }
}

// ---- Timers

void TskSkinMainMenuBar::StartHoverTimer() {
    hoverTimer_.start(kHoverInterval, [this] { TrackHover(); });
}

void TskSkinMainMenuBar::StartMorphTimer() {
    // A running timer is left alone, so a new morph joins the current ticks instead of restarting
    // them.
    if (!morphTimer_.running()) morphTimer_.start(kMorphInterval, [this] { StepMorphs(); });
}

void TskSkinMainMenuBar::StartAnimationTimer(int interval) {
    animationTimer_.start(interval, [this] { StepAnimations(); });
}

void TskSkinMainMenuBar::StepMorphs() {
    bool stepped = false;
    for (const auto& object : objects_)
        if (object->CanMorph() && object->MorphInProgress()) {
            object->StepMorph();
            stepped = true;
        }
    if (!stepped) morphTimer_.stop();
}

void TskSkinMainMenuBar::StepAnimations() {
    bool stepped = false;
    // StepAnimation stands before the || on purpose: the other way round, the first item that
    // moved would keep the later ones from being stepped.
    for (TskSkinMainMenuBarItem* item : Items())
        stepped = item->StepAnimation() || stepped;
    if (!stepped) animationTimer_.stop();
}

} // namespace skin
