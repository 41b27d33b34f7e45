/*
 * Builds, shows and drives one level of a popup menu. A show call turns the menu's items into item
 * objects, measures them, fits the frame, lays the items out, cuts the window region and places
 * the window, and the later steps read what the earlier ones stored. Once the window is up, a
 * polling timer feeds pointer positions to the highlight logic, while keys arrive through KeyDown
 * and pointer scrolling runs on a window timer. These paths share the hot index and the run of
 * shown items, and a change of the first shown item needs a new layout.
 */
#include "TskSkinPopupWindow.h"

#include "FrameMask.h"
#include "MenuText.h"
#include "PopupMessages.h"
#include "TskSkinMenu.h"

#include "platform/controls/ImageList.h"
#include "platform/menus/Menu.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowAlpha.h"
#include "skin/data/TskSkinData.h"
#include "skin/draw/FrameImages.h"
#include "skin/draw/Glyphs.h"
#include "skin/draw/MaskRegion.h"
#include "skin/draw/Pen.h"

#include <algorithm>

namespace skin {

using platform::menus::MenuItem;
using platform::ui::Application;
using platform::ui::Message;
using platform::ui::Point;
using platform::ui::Rect;
using namespace platform::gfx;

namespace {
constexpr int kTrackIntervalMs = 50;
constexpr int kScrollTimerId = 1;
constexpr int kScrollIntervalMs = 100;
constexpr int kFadeStep = 3;

} // namespace

// The arguments of one show call, partly held by reference, so an object of this type must not
// outlive that call. startIndex counts through the sub-items of first and then on into those of
// second.
struct TskSkinPopupWindow::Build {
    const Rect& anchor;
    MenuItem& first;
    MenuItem* second;
    bool popupUp;
    bool submenu;
    int startIndex;
};

TskSkinPopupWindow::TskSkinPopupWindow(TskSkinMenu& menu, const TskDataSkinPopupWindow* description)
    : WinControl(nullptr), menu_(menu) {
    setPopup(true);
    setVisible(false);
    TskSkinData* skinData = menu.CurrentSkinData();
    if (!description || description->windowpictureindex == -1 || !skinData || skinData->Empty) return;
    // A skin without the frame picture or without a menu item draws the default look.
    const Bitmap* frame = skinData->ActivePicture(description->windowpictureindex);
    const TskDataSkinMenuItem* item = nullptr;
    // The first menu item description in the list serves every item of the window.
    for (const auto& object : skinData->ObjectList)
        if ((item = dynamic_cast<const TskDataSkinMenuItem*>(object.get()))) break;
    if (!frame || frame->isEmpty() || !item) return;
    // These four are set together or not at all, so code that finds skinData_ non-null may use the
    // others unchecked. Only the mask picture may still be null.
    description_ = description;
    skinData_ = skinData;
    itemDescription_ = item;
    framePicture_ = frame;
    if (description->maskpictureindex != -1)
        frameMaskPicture_ = skinData->ActivePicture(description->maskpictureindex);
}

TskSkinPopupWindow::~TskSkinPopupWindow() {
    // The timer callbacks capture this, so they stop before anything is torn down.
    Close();
    destroyWindow();
    items_.clear();
    destroyComponents();
}

// May run twice, as it does when Release is followed by the destructor: the zeroed ids keep a
// timer from being stopped again. The items stay, so one whose method led here still exists when
// the call returns.
void TskSkinPopupWindow::Close() {
    auto& clock = Application::instance().clock();
    if (trackTimer_) clock.stopTimer(trackTimer_);
    if (effectTimer_) clock.stopTimer(effectTimer_);
    trackTimer_ = effectTimer_ = 0;
    killTimer(kScrollTimerId);
    scrollDirection_ = 0;
    releaseInput();
    hide();
}

// The hot item need not be selectable: the pointer also makes dividers and disabled items hot, so
// callers test for what they need.
TskSkinMenuItem* TskSkinPopupWindow::HotItem() const {
    return hotIndex_ >= 0 && hotIndex_ < static_cast<int>(items_.size()) ? items_[hotIndex_].get() : nullptr;
}

void TskSkinPopupWindow::ShowAt(const Rect& anchor, MenuItem& item, bool popupUp, bool submenu,
                                int startIndex) {
    show({anchor, item, nullptr, popupUp, submenu, startIndex});
}

void TskSkinPopupWindow::ShowMergedAt(const Rect& anchor, MenuItem& first, MenuItem& second, bool popupUp,
                                      bool submenu, int startIndex) {
    show({anchor, first, &second, popupUp, submenu, startIndex});
}

void TskSkinPopupWindow::show(const Build& build) {
    bool layered = platform::ui::supportsLayeredAlpha() && menu_.MenusAlphaBlend;
    bool fade = layered && menu_.MenusAlphaBlendAnimation && menu_.FirstWindow();
    if (fade) {
        // Pending painting goes first, so the fade starts from a settled screen;
        // what runs meanwhile may close the menu.
        auto life = lifeToken();
        Application::instance().processMessages();
        // The token is tested first, because menu_ can be read only while this window exists. The
        // window must already be one of the menu's levels when it is shown, or the fading path
        // ends here.
        if (life.expired() || menu_.LevelOf(*this) < 0) return;
    }
    chooseFont();
    buildItems(build);
    // The order matters: fitFrame reads the width and height set by size, layout needs the fitted
    // items rectangle and the first shown index, and place needs the final size.
    size(build.second != nullptr);
    fitFrame();
    layout();
    updateRegion();
    place(build.anchor, build.popupUp, build.submenu);
    // Set before the window becomes visible, so it does not flash up opaque ahead of the fade.
    if (layered) platform::ui::setWindowAlpha(*this, fade ? 0 : menu_.MenusAlphaBlendValue);
    setVisible(true);
    // While the application is inactive the window takes the input itself; the WM_KEYDOWN branch
    // of handle depends on this grab.
    if (!Application::instance().isActive()) grabInput();
    if (fade) fadeIn();
    // Started after the fade, which runs as a plain loop, so the pointer does not change the
    // highlight before the window has its full alpha.
    trackTimer_ = Application::instance().clock().startTimer(kTrackIntervalMs, [this] { trackTick(); });
    // The first selectable item starts out highlighted as if chosen by key: with a divider at 0
    // and a disabled item at 1, item 2 becomes hot. If none is selectable the index stays -1.
    hotIndex_ = -1;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (selectable(i)) {
            items_[i]->KeySelected = true;
            setHot(i, true);
            break;
        }
}

// Blocks until the final alpha is set. The clamp makes the last step land on it: for 200 the
// values run 0, 3, up to 198, then 201 is cut to 200 and the loop ends.
void TskSkinPopupWindow::fadeIn() {
    for (int alpha = 0;; alpha += kFadeStep) {
        alpha = std::min(alpha, menu_.MenusAlphaBlendValue);
        platform::ui::setWindowAlpha(*this, alpha);
        if (alpha >= menu_.MenusAlphaBlendValue) break;
    }
}

void TskSkinPopupWindow::chooseFont() {
    if (itemDescription_ && menu_.UseSkinFontInMenu)
        font_ = Font{itemDescription_->fontname, itemDescription_->fontheight, itemDescription_->fontstyle};
    else
        font_ = menu_.DefMenuItemFont;
    // The charset is replaced for both fonts. This has to happen before size, which measures the
    // captions with font_.
    font_.charset = MenuCharset(skinData_, menu_);
}

void TskSkinPopupWindow::buildItems(const Build& build) {
    platform::menus::Menu* menu = build.first.menu();
    // Merged items take their images from the menu of the first parent too.
    menuImages_ = menu ? menu->images() : nullptr;
    auto append = [this](MenuItem& parent, int from) {
        for (MenuItem* sub : parent.shownItems())
            if (parent.indexOf(sub) >= from)
                items_.push_back(std::make_unique<TskSkinMenuItem>(*this, itemDescription_, *sub));
    };
    append(build.first, build.startIndex);
    // The start index carries over into the second parent. With 5 items in the first, a start of 7
    // skips all of them and begins at index 2 of the second; a start of 3 gives -2 here, which
    // lets all of the second through.
    if (build.second) append(*build.second, build.startIndex - build.first.count());
}

// An empty result stands for the default look. Otherwise the last but one value is the space left
// and right of the text: with an item 100 wide and text from 20 to 90 it is 20 + 10 = 30.
PopupFrameSkin TskSkinPopupWindow::frameSkin() const {
    if (!skinData_) return {};
    const auto& d = *description_;
    const auto& item = *itemDescription_;
    return {true,
            framePicture_->width(),
            framePicture_->height(),
            d.itemsrect,
            d.lefttoppoint,
            d.righttoppoint,
            d.leftbottompoint,
            d.rightbottompoint,
            item.textrect.left + (item.skinrect.width() - item.textrect.right),
            item.skinrect.height()};
}

std::vector<int> TskSkinPopupWindow::itemHeights() const {
    std::vector<int> heights;
    heights.reserve(items_.size());
    for (const auto& item : items_)
        heights.push_back(item->Height());
    return heights;
}

void TskSkinPopupWindow::size(bool merged) {
    PopupContent content;
    for (const auto& item : items_)
        content.textWidth = std::max(content.textWidth, MenuTextWidth(font_, *item->SourceItem()) + 2);
    // The column is five wider than the images, so 16 becomes 21; without images it is 19.
    glyphColumn_ = menuImages_ ? menuImages_->width() + 5 : 19;
    content.glyphColumn = glyphColumn_;
    content.merged = merged;
    content.itemHeights = itemHeights();
    content.maxItems = menu_.MaxMenuItemsInWindow;
    content.defaultItemHeight = menu_.DefMenuItemHeight;
    const PopupSize size = SizePopup(frameSkin(), content, menu_.MonitorWorkArea().height());
    firstShown_ = 0;
    // Provisional: layout replaces this with the number that really fits.
    shownCount_ = static_cast<int>(items_.size());
    scrolling_ = size.scrolling;
    scrollByLimit_ = size.scrollByLimit;
    // Only the size counts here; the position is kept until place moves the window.
    setBounds(left(), top(), size.width, size.height);
}

void TskSkinPopupWindow::fitFrame() {
    fit_ = FitPopupFrame(frameSkin(), width(), height());
}

void TskSkinPopupWindow::layout() {
    // Items outside the shown run keep the rectangle of an earlier layout. That is why painting
    // and hit tests look at Shown before they use ItemRect.
    for (auto& item : items_)
        item->Shown = false;
    const PopupItemsLayout shown = LayoutPopupItems(fit_.itemsRect, scrolling_, itemHeights(), firstShown_);
    // The rectangles begin at the first shown item: with firstShown_ at 4, rectangle 0 belongs to
    // item 4.
    for (std::size_t i = 0; i < shown.rects.size(); ++i)
        items_[firstShown_ + i]->ItemRect = shown.rects[i];
    shownCount_ = shown.shownCount;
    for (int i = firstShown_; i < firstShown_ + shownCount_; ++i)
        items_[i]->Shown = true;
}

void TskSkinPopupWindow::updateRegion() {
    // A mask is loaded only together with the description and the frame picture, so this one test
    // covers all three.
    if (!frameMaskPicture_) return;
    const auto& d = *description_;
    TskFrameLook look{d.lefttoppoint, d.righttoppoint, d.leftbottompoint, d.rightbottompoint, d.itemsrect};
    TskFrameFit fit{width(),         height(),         fit_.leftTop,  fit_.rightTop,
                    fit_.leftBottom, fit_.rightBottom, fit_.itemsRect};
    if (auto region = BuildFrameRegion(look, fit, MaskOfFrameSize(*frameMaskPicture_, *framePicture_)))
        setWindowRegion(*region);
}

void TskSkinPopupWindow::place(const Rect& anchor, bool popupUp, bool submenu) {
    const PopupSize size{width(), height(), scrolling_, scrollByLimit_};
    const Point at = PlacePopup(anchor, menu_.MonitorWorkArea(), size, fit_.itemsRect.top, popupUp, submenu);
    // The size is passed back unchanged, so the fitted frame, the item rectangles and the region
    // stay valid after the move.
    setBounds(at.x, at.y, size.width, size.height);
}

bool TskSkinPopupWindow::selectable(int index) const {
    const TskSkinMenuItem& item = *items_[index];
    return item.Enabled() && !item.IsDivider();
}

// Does not deselect the former hot item, so it suits only a start without one, as in show. Later
// moves go through MouseMoveAt, keyMoveTo or KeyDown.
void TskSkinPopupWindow::setHot(int index, bool immediate) {
    prevHotIndex_ = hotIndex_;
    hotIndex_ = index;
    items_[index]->Select(immediate);
}

// The deletion is posted even when no message is being handled, because timer callbacks and direct
// calls such as KeyDown are not counted in dispatching_ and may still be running in this window.
void TskSkinPopupWindow::Release() {
    Close();
    if (dispatching_ == 0)
        postFree();
    else
        freeWhenIdle_ = true;
}

void TskSkinPopupWindow::postFree() {
    Application::instance().post([life = lifeToken()] {
        // The token fails to lock once the window is gone, so a second posted call deletes
        // nothing.
        if (auto alive = life.lock()) delete static_cast<TskSkinPopupWindow*>(*alive);
    });
}

void TskSkinPopupWindow::wndProc(Message& message) {
    // A command chosen here may close the menu and run a modal loop: the
    // window goes only after the outermost message handled in it returned.
    struct Dispatch {
        TskSkinPopupWindow& window;
        explicit Dispatch(TskSkinPopupWindow& w) : window(w) { ++window.dispatching_; }
        ~Dispatch() {
            // Handlers nest: if a command run from a mouse release starts a modal loop that paints
            // this window, the count goes from 1 to 2 and back to 1 without freeing. Only the
            // return of the mouse release brings it to 0.
            if (--window.dispatching_ == 0 && window.freeWhenIdle_) {
                // Cleared first, so messages handled before the posted deletion runs do not post
                // another.
                window.freeWhenIdle_ = false;
                window.postFree();
            }
        }
    } dispatch(*this);
    handle(message);
}

void TskSkinPopupWindow::handle(Message& message) {
    using namespace platform::ui;
    switch (message.msg) {
    case WM_MOUSEACTIVATE:
        // A click on the menu leaves the active window as it is.
        message.result = MA_NOACTIVATE;
        return;
    case WM_ERASEBKGND:
        // Reports the background as erased. paintWindow covers the whole area with one finished
        // picture, so erasing first would only flicker.
        message.result = 1;
        return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        mouseUpAt({xOfLParam(message.lParam), yOfLParam(message.lParam)}, message.msg == WM_LBUTTONUP);
        return;
    case WM_KEYDOWN: {
        // Keys reach the window itself only while it holds the grab, past
        // the form's skinner: an Escape that closes the menu tells the form
        // as the skinner would.
        unsigned key = static_cast<unsigned>(message.wParam);
        // Taken before the key is handled, since a command started by it may destroy the form.
        auto formLife = menu_.OwnerForm().lifeToken();
        KeyDown(key);
        if (key == VK_ESCAPE && !menu_.IsOpen() && !formLife.expired())
            menu_.OwnerForm().perform(SKIN_MSG_MENUCLOSED);
        return;
    }
    case WM_TIMER:
        WinControl::wndProc(message);
        if (message.wParam == kScrollTimerId) scrollTick();
        return;
    case CM_CANCELMODE: {
        // A press on a window of an upper level only closes the levels below
        // it; its release then reaches that window, which holds the input now.
        auto* pressed = dynamic_cast<TskSkinPopupWindow*>(fromParam<Control>(message.lParam));
        // A press that did not hit a popup window gives -1 and closes the whole menu. With levels
        // 0 to 2 open and a press on level 0, CloseLevels(1) leaves just that one.
        int level = pressed ? menu_.LevelOf(*pressed) : -1;
        if (level >= 0 && pressed != this) {
            menu_.CloseLevels(level + 1);
            pressed->grabInput();
        } else {
            menu_.CloseAll();
        }
        return;
    }
    default:
        WinControl::wndProc(message);
    }
}

void TskSkinPopupWindow::paintWindow(platform::ui::Canvas& canvas) {
    Bitmap image(width(), height());
    PaintTo(image);
    canvas.draw(0, 0, image);
}

// The background fills the whole picture and therefore comes first, and the markers go over the
// items last. The picture should have the size of the window.
void TskSkinPopupWindow::PaintTo(Bitmap& image) {
    paintBackground(image);
    for (int i = firstShown_; i < firstShown_ + shownCount_; ++i)
        items_[i]->Draw(image);
    if (scrolling_) paintScrollMarkers(image);
}

void TskSkinPopupWindow::paintBackground(Bitmap& image) {
    int w = width(), h = height();
    if (skinData_) {
        const auto& d = *description_;
        TskFrameLook look{d.lefttoppoint, d.righttoppoint, d.leftbottompoint, d.rightbottompoint,
                          d.itemsrect};
        TskFrameFit fit{w, h, fit_.leftTop, fit_.rightTop, fit_.leftBottom, fit_.rightBottom, fit_.itemsRect};
        BuildSkinFrameImage(look, framePicture_->rect(), *framePicture_, image, fit, scrolling_,
                            {d.leftstretch, d.rightstretch, d.topstretch, d.bottomstretch});
        return;
    }
    // The default column is 21 without images, and the glyph column plus 2 with them, so 23 for
    // images 16 wide.
    int column = menuImages_ ? glyphColumn_ + 2 : 21;
    FillRect(image, {0, 0, column, h}, clBtnFace);
    FillRect(image, {column, 0, w, h}, clWindow);
    // Both outlines are drawn over the fills; the inner one also cuts across the glyph column.
    DrawRectangle(image, {0, 0, w, h}, clBtnShadow);
    DrawRectangle(image, {1, 1, w - 1, h - 1}, clWindow);
}

void TskSkinPopupWindow::paintScrollMarkers(Bitmap& image) {
    const auto [up, down] = ScrollMarkerRects(skinData_ != nullptr, fit_.itemsRect, width(), height());
    Color normal, active;
    if (skinData_) {
        normal = description_->scrollmarkercolor;
        active = description_->scrollmarkeractivecolor;
    } else {
        normal = clBtnShadow;
        active = clBtnText;
    }
    // Direction 1 is up, 2 is down and 0 means that the pointer is not scrolling.
    DrawArrowMark(image, up, akUp, scrollDirection_ == 1 ? active : normal);
    DrawArrowMark(image, down, akDown, scrollDirection_ == 2 ? active : normal);
}

void TskSkinPopupWindow::DrawItem(TskSkinMenuItem& item) {
    // Marks the item's area for the next paint. An item scrolled out of view is skipped, as its
    // rectangle is out of date.
    if (item.Shown) invalidateRect(item.ItemRect);
}

void TskSkinPopupWindow::StartEffects(int intervalMs) {
    auto& clock = Application::instance().clock();
    // A timer already running at this interval is left alone, so repeated calls do not keep
    // putting off its next tick. One timer serves all items, and a new interval replaces it.
    if (effectTimer_ && intervalMs == effectInterval_) return;
    if (effectTimer_) clock.stopTimer(effectTimer_);
    effectInterval_ = intervalMs;
    effectTimer_ = clock.startTimer(std::max(intervalMs, 1), [this] { effectTick(); });
}

void TskSkinPopupWindow::effectTick() {
    bool moved = false;
    for (auto& item : items_)
        moved = item->EffectStep() || moved;
    if (moved) return;
    // Nothing moved in this round, so the timer ends; the zeroed id lets StartEffects start it
    // again.
    Application::instance().clock().stopTimer(effectTimer_);
    effectTimer_ = 0;
}

void TskSkinPopupWindow::trackTick() {
    Point cursor = Application::instance().desktop().cursorPos();
    // A resting pointer is ignored, otherwise each tick would pull the highlight back from where
    // the keys moved it.
    if (cursor == lastCursorPos_) return;
    lastCursorPos_ = cursor;
    if (Application::instance().windowFromPoint(cursor) == this)
        MouseMoveAt(screenToClient(cursor));
    else if (scrolling_ && scrollDirection_ != 0)
        stopScroll();
}

void TskSkinPopupWindow::MouseMoveAt(Point p) {
    if (scrolling_) {
        const auto [top, bottom] = ScrollBandsAt(fit_.itemsRect, p);
        int count = static_cast<int>(items_.size());
        // Scrolling starts only from direction 0, so moves inside a band do not restart the timer,
        // and only if items are left on that side. With 10 items, the first shown 3 and 4 shown, 3
        // + 4 - 1 = 6 is below 9, so the lower band scrolls.
        if (top && scrollDirection_ == 0 && firstShown_ > 0)
            startScroll(1);
        else if (bottom && scrollDirection_ == 0 && firstShown_ + shownCount_ - 1 < count - 1)
            startScroll(2);
        else if (!top && !bottom && scrollDirection_ != 0)
            stopScroll();
    }
    if (items_.empty()) return;
    // Starting from the old index keeps the highlight while the pointer is over the frame or
    // between items.
    int index = hotIndex_;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (items_[i]->Shown && items_[i]->ItemRect.contains(p)) {
            index = i;
            break;
        }
    if (index < 0) return;
    if (index == hotIndex_) {
        TskSkinMenuItem& item = *items_[index];
        if (item.KeySelected) {
            // Resting the pointer on a keyboard selection opens its sub-menu after the wait.
            item.KeySelected = false;
            if (item.HasSubItems()) item.Select(false);
        }
        return;
    }
    int previous = hotIndex_;
    prevHotIndex_ = previous;
    // The hot index also moves onto dividers and disabled items: the former item loses its
    // highlight, but the new one is not selected.
    hotIndex_ = index;
    if (previous >= 0 && selectable(previous)) items_[previous]->Deselect();
    if (selectable(index)) items_[index]->Select(false);
}

void TskSkinPopupWindow::mouseUpAt(Point p, bool left) {
    // The pointer may have moved since the last tracking tick, so the highlight is brought up to
    // date first. A right release does no more than this.
    MouseMoveAt(p);
    if (!left) return;
    TskSkinMenuItem* hot = HotItem();
    if (!hot || hot->IsDivider()) return;
    // The hot item survives when the pointer leaves the items, so the release must really hit one
    // before anything runs.
    for (const auto& item : items_)
        if (item->Shown && item->ItemRect.contains(p)) {
            hot->Execute();
            return;
        }
}

void TskSkinPopupWindow::startScroll(int direction) {
    scrollDirection_ = direction;
    invalidate();
    // Scrolling moves the item a sub-menu was opened beside, so deeper levels close.
    menu_.CloseLevels(menu_.LevelOf(*this) + 1);
    setTimer(kScrollTimerId, kScrollIntervalMs);
}

void TskSkinPopupWindow::stopScroll() {
    scrollDirection_ = 0;
    invalidate();
    killTimer(kScrollTimerId);
}

void TskSkinPopupWindow::scrollTick() {
    int count = static_cast<int>(items_.size());
    // No wrapping here: pointer scrolling stops at either end. With 10 items and 4 shown, the last
    // possible start is 6, as 6 + 4 reaches 10.
    if (scrollDirection_ == 1 && firstShown_ > 0)
        ScrollUp(false);
    else if (scrollDirection_ == 2 && firstShown_ + shownCount_ < count)
        ScrollDown(false);
    else if (scrollDirection_ != 0)
        stopScroll();
}

void TskSkinPopupWindow::ScrollUp(bool wrap) {
    if (firstShown_ > 0)
        --firstShown_;
    else if (wrap)
        firstShown_ = LastPageStart(fit_.itemsRect, itemHeights());
    layout();
    invalidate();
}

void TskSkinPopupWindow::ScrollDown(bool wrap) {
    if (firstShown_ + shownCount_ < static_cast<int>(items_.size()))
        ++firstShown_;
    else if (wrap)
        firstShown_ = 0;
    layout();
    invalidate();
}

void TskSkinPopupWindow::keyMoveTo(int index) {
    // Also covers a search that found nothing: it passes the old index back, possibly -1, which
    // must not reach items_.
    if (index == hotIndex_) return;
    int previous = hotIndex_;
    prevHotIndex_ = previous;
    hotIndex_ = index;
    items_[index]->Select(true);
    if (previous >= 0) items_[previous]->Deselect();
}

void TskSkinPopupWindow::SelectNext() {
    int count = static_cast<int>(items_.size());
    if (count == 0) return;
    // Keys leave the scroll position alone while the pointer is scrolling.
    bool keyScroll = scrolling_ && scrollDirection_ == 0;
    // Scrolls before the search so that the next item is in view. With 10 items, the first shown
    // 3, 4 shown and item 6 hot, the run becomes 4 to 7 and the search starts at 7. From item 9 it
    // wraps to the top.
    if (keyScroll && hotIndex_ >= 0 && isLastShown(hotIndex_)) ScrollDown(true);
    int start = hotIndex_ + 1;
    if (start >= count) start = 0;
    int found = hotIndex_;
    for (int i = start; i < count; ++i) {
        if (selectable(i)) {
            found = i;
            break;
        }
        if (keyScroll && isLastShown(i)) ScrollDown(true);
    }
    keyMoveTo(found);
}

void TskSkinPopupWindow::SelectPrev() {
    int count = static_cast<int>(items_.size());
    if (count == 0) return;
    bool keyScroll = scrolling_ && scrollDirection_ == 0;
    if (keyScroll && hotIndex_ >= 0 && hotIndex_ == firstShown_) ScrollUp(true);
    int start = hotIndex_ - 1;
    // Both item 0 and no hot item at all (-1) lead to the last item.
    if (start < 0) start = count - 1;
    int found = hotIndex_;
    for (int i = start; i >= 0; --i) {
        if (selectable(i)) {
            found = i;
            break;
        }
        if (keyScroll && i == firstShown_) ScrollUp(true);
    }
    keyMoveTo(found);
}

void TskSkinPopupWindow::KeyDown(unsigned key) {
    using namespace platform::ui;
    if (!visible()) return;
    // Accelerators come before the navigation keys, and the first match in item order wins, even
    // if it is scrolled out of view.
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        MenuItem* source = items_[i]->SourceItem();
        if (!source || !IsAccelerator(source->caption(), key)) continue;
        int previous = hotIndex_;
        prevHotIndex_ = previous;
        hotIndex_ = i;
        items_[i]->Select(false);
        if (previous >= 0 && previous != i) items_[previous]->Deselect();
        items_[i]->Execute();
        // Execute may have closed the menu, so nothing of this window is used afterwards.
        return;
    }
    TskSkinMenuItem* hot = HotItem();
    switch (key) {
    case VK_RETURN:
        if (hot) hot->Execute();
        break;
    case VK_ESCAPE:
    case VK_LEFT: {
        // Left goes back one level but does not close the first one, as Escape does. With three
        // windows open, CloseLevels(2) keeps levels 0 and 1.
        if (key == VK_LEFT && menu_.OpenWindows().size() < 2) break;
        menu_.CloseLevels(static_cast<int>(menu_.OpenWindows().size()) - 1);
        if (TskSkinPopupWindow* last = menu_.LastWindow())
            if (TskSkinMenuItem* item = last->HotItem()) {
                item->SubmenuOpen = false;
                last->DrawItem(*item);
            }
        break;
    }
    case VK_UP:
        SelectPrev();
        break;
    case VK_RIGHT:
        // Right opens sub-menus only; it does not run a plain command.
        if (hot && hot->HasSubItems()) hot->Execute();
        break;
    case VK_DOWN:
        SelectNext();
        break;
    default:
        break;
    }
}

} // namespace skin
