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
constexpr int kScrollBand = 10;
constexpr int kFadeStep = 3;

} // namespace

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
    for (const auto& object : skinData->ObjectList)
        if ((item = dynamic_cast<const TskDataSkinMenuItem*>(object.get()))) break;
    if (!frame || frame->isEmpty() || !item) return;
    description_ = description;
    skinData_ = skinData;
    itemDescription_ = item;
    framePicture_ = frame;
    if (description->maskpictureindex != -1)
        frameMaskPicture_ = skinData->ActivePicture(description->maskpictureindex);
}

TskSkinPopupWindow::~TskSkinPopupWindow() {
    Close();
    destroyWindow();
    items_.clear();
    destroyComponents();
}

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
        if (life.expired() || menu_.LevelOf(*this) < 0) return;
    }
    chooseFont();
    buildItems(build);
    size(build.second != nullptr);
    fitFrame();
    layout();
    updateRegion();
    place(build.anchor, build.popupUp, build.submenu);
    if (layered) platform::ui::setWindowAlpha(*this, fade ? 0 : menu_.MenusAlphaBlendValue);
    setVisible(true);
    if (!Application::instance().isActive()) grabInput();
    if (fade) fadeIn();
    trackTimer_ = Application::instance().clock().startTimer(kTrackIntervalMs, [this] { trackTick(); });
    hotIndex_ = -1;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (selectable(i)) {
            items_[i]->KeySelected = true;
            setHot(i, true);
            break;
        }
}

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
    font_.charset = MenuCharset(skinData_, menu_);
}

void TskSkinPopupWindow::buildItems(const Build& build) {
    platform::menus::Menu* menu = build.first.menu();
    menuImages_ = menu ? menu->images() : nullptr;
    auto append = [this](MenuItem& parent, int from) {
        for (MenuItem* sub : parent.shownItems())
            if (parent.indexOf(sub) >= from)
                items_.push_back(std::make_unique<TskSkinMenuItem>(*this, itemDescription_, *sub));
    };
    append(build.first, build.startIndex);
    if (build.second) append(*build.second, build.startIndex - build.first.count());
}

void TskSkinPopupWindow::size(bool merged) {
    int textWidth = 0;
    for (const auto& item : items_)
        textWidth = std::max(textWidth, MenuTextWidth(font_, *item->SourceItem()) + 2);
    glyphColumn_ = menuImages_ ? menuImages_->width() + 5 : 19;
    int a = textWidth + glyphColumn_ + 19;
    int w = a + 10;
    int p = merged ? 6 : 4;
    int normalHeight = menu_.DefMenuItemHeight;
    if (skinData_) {
        const Rect& items = description_->itemsrect;
        w = a + framePicture_->width() - items.width() + itemDescription_->textrect.left +
            (itemDescription_->skinrect.width() - itemDescription_->textrect.right);
        p = framePicture_->height() - items.height();
        normalHeight = itemDescription_->skinrect.height();
    }
    firstShown_ = 0;
    shownCount_ = static_cast<int>(items_.size());
    scrolling_ = scrollByLimit_ = false;
    int h;
    int limit = menu_.MaxMenuItemsInWindow;
    if (limit > 0 && static_cast<int>(items_.size()) > limit) {
        h = normalHeight * limit + p + 2 * kScrollBand;
        scrolling_ = scrollByLimit_ = true;
    } else {
        h = itemsHeight() + p;
    }
    int areaHeight = menu_.MonitorWorkArea().height();
    if (h > areaHeight) {
        h = areaHeight;
        scrolling_ = true;
    }
    setBounds(left(), top(), w, h);
}

int TskSkinPopupWindow::itemsHeight() const {
    int sum = 0;
    for (const auto& item : items_)
        sum += item->Height();
    return sum;
}

void TskSkinPopupWindow::fitFrame() {
    int w = width(), h = height();
    if (!skinData_) {
        curItemsRect_ = {2, 2, w - 2, h - 2};
        return;
    }
    int dw = w - framePicture_->width(), dh = h - framePicture_->height();
    const auto& d = *description_;
    curCornerLeftTop_ = d.lefttoppoint;
    curCornerRightTop_ = {d.righttoppoint.x + dw, d.righttoppoint.y};
    curCornerLeftBottom_ = {d.leftbottompoint.x, d.leftbottompoint.y + dh};
    curCornerRightBottom_ = {d.rightbottompoint.x + dw, d.rightbottompoint.y + dh};
    curItemsRect_ = {d.itemsrect.left, d.itemsrect.top, d.itemsrect.right + dw, d.itemsrect.bottom + dh};
}

void TskSkinPopupWindow::layout() {
    int band = scrolling_ ? kScrollBand : 0;
    int y = curItemsRect_.top + band;
    int count = static_cast<int>(items_.size());
    for (auto& item : items_)
        item->Shown = false;
    shownCount_ = 0;
    for (int i = firstShown_; i < count; ++i) {
        TskSkinMenuItem& item = *items_[i];
        item.ItemRect = {curItemsRect_.left, y, curItemsRect_.right, y + item.Height()};
        y += item.Height();
        if (y > curItemsRect_.bottom - band) break;
        item.Shown = true;
        ++shownCount_;
    }
}

void TskSkinPopupWindow::updateRegion() {
    if (!frameMaskPicture_) return;
    const auto& d = *description_;
    TskFrameLook look{d.lefttoppoint, d.righttoppoint, d.leftbottompoint, d.rightbottompoint, d.itemsrect};
    TskFrameFit fit{width(),
                    height(),
                    curCornerLeftTop_,
                    curCornerRightTop_,
                    curCornerLeftBottom_,
                    curCornerRightBottom_,
                    curItemsRect_};
    if (auto region = BuildFrameRegion(look, fit, MaskOfFrameSize(*frameMaskPicture_, *framePicture_)))
        setWindowRegion(*region);
}

void TskSkinPopupWindow::place(const Rect& r, bool popupUp, bool submenu) {
    const Rect& wa = menu_.MonitorWorkArea();
    int w = width(), h = height();
    int it = curItemsRect_.top;
    int mid = wa.top + wa.height() / 2;
    bool beside = false;
    bool tall = scrolling_ && !scrollByLimit_;
    int y;
    if (tall) {
        y = wa.top;
    } else if (submenu) {
        if (r.top - it + h <= wa.bottom)
            y = r.top - it;
        else if (r.top < mid)
            y = wa.bottom - h;
        else
            y = std::max(r.bottom - h + it, wa.top);
    } else if (popupUp) {
        if (r.top - h >= wa.top) {
            y = r.top - h;
        } else if (r.top < mid) {
            if (r.bottom + h <= wa.bottom) {
                y = r.bottom;
            } else {
                y = wa.bottom - h;
                beside = true;
            }
        } else {
            y = wa.top;
            beside = true;
        }
    } else if (r.bottom + h <= wa.bottom) {
        y = r.bottom;
    } else if (r.top < mid) {
        y = wa.bottom - h;
        beside = true;
    } else if (r.top - h >= wa.top) {
        y = r.top - h;
    } else {
        y = wa.top;
        beside = true;
    }
    int x;
    if (submenu || tall || beside) {
        x = r.right + w + 1 > wa.right ? r.left - w - 1 : r.right + 1;
    } else {
        x = r.left;
        if (r.left + w > wa.right)
            x = wa.right - w;
        else if (r.left < wa.left)
            x = wa.left;
    }
    setBounds(x, y, w, h);
}

bool TskSkinPopupWindow::selectable(int index) const {
    const TskSkinMenuItem& item = *items_[index];
    return item.Enabled() && !item.IsDivider();
}

void TskSkinPopupWindow::setHot(int index, bool immediate) {
    prevHotIndex_ = hotIndex_;
    hotIndex_ = index;
    items_[index]->Select(immediate);
}

void TskSkinPopupWindow::Release() {
    Close();
    if (dispatching_ == 0)
        postFree();
    else
        freeWhenIdle_ = true;
}

void TskSkinPopupWindow::postFree() {
    Application::instance().post([life = lifeToken()] {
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
            if (--window.dispatching_ == 0 && window.freeWhenIdle_) {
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
        message.result = MA_NOACTIVATE;
        return;
    case WM_ERASEBKGND:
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
        TskFrameFit fit{w,
                        h,
                        curCornerLeftTop_,
                        curCornerRightTop_,
                        curCornerLeftBottom_,
                        curCornerRightBottom_,
                        curItemsRect_};
        BuildSkinFrameImage(look, framePicture_->rect(), *framePicture_, image, fit, scrolling_,
                            {d.leftstretch, d.rightstretch, d.topstretch, d.bottomstretch});
        return;
    }
    int column = menuImages_ ? glyphColumn_ + 2 : 21;
    FillRect(image, {0, 0, column, h}, clBtnFace);
    FillRect(image, {column, 0, w, h}, clWindow);
    DrawRectangle(image, {0, 0, w, h}, clBtnShadow);
    DrawRectangle(image, {1, 1, w - 1, h - 1}, clWindow);
}

void TskSkinPopupWindow::paintScrollMarkers(Bitmap& image) {
    Rect up, down;
    Color normal, active;
    if (skinData_) {
        const Rect& r = curItemsRect_;
        up = {r.left, r.top, r.right, r.top + kScrollBand};
        down = {r.left, r.bottom - kScrollBand, r.right, r.bottom};
        normal = description_->scrollmarkercolor;
        active = description_->scrollmarkeractivecolor;
    } else {
        up = {3, 3, width() - 3, 13};
        down = {3, height() - 10, width() - 3, height() - 3};
        normal = clBtnShadow;
        active = clBtnText;
    }
    DrawArrowMark(image, up, akUp, scrollDirection_ == 1 ? active : normal);
    DrawArrowMark(image, down, akDown, scrollDirection_ == 2 ? active : normal);
}

void TskSkinPopupWindow::DrawItem(TskSkinMenuItem& item) {
    if (item.Shown) invalidateRect(item.ItemRect);
}

void TskSkinPopupWindow::StartEffects(int intervalMs) {
    auto& clock = Application::instance().clock();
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
    Application::instance().clock().stopTimer(effectTimer_);
    effectTimer_ = 0;
}

void TskSkinPopupWindow::trackTick() {
    Point cursor = Application::instance().desktop().cursorPos();
    if (cursor == lastCursorPos_) return;
    lastCursorPos_ = cursor;
    if (Application::instance().windowFromPoint(cursor) == this)
        MouseMoveAt(screenToClient(cursor));
    else if (scrolling_ && scrollDirection_ != 0)
        stopScroll();
}

void TskSkinPopupWindow::MouseMoveAt(Point p) {
    if (scrolling_) {
        const Rect& r = curItemsRect_;
        bool inside = p.x >= r.left && p.x < r.right;
        bool top = inside && p.y >= r.top && p.y < r.top + kScrollBand;
        bool bottom = inside && p.y >= r.bottom - kScrollBand && p.y < r.bottom;
        int count = static_cast<int>(items_.size());
        if (top && scrollDirection_ == 0 && firstShown_ > 0)
            startScroll(1);
        else if (bottom && scrollDirection_ == 0 && firstShown_ + shownCount_ - 1 < count - 1)
            startScroll(2);
        else if (!top && !bottom && scrollDirection_ != 0)
            stopScroll();
    }
    if (items_.empty()) return;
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
    hotIndex_ = index;
    if (previous >= 0 && selectable(previous)) items_[previous]->Deselect();
    if (selectable(index)) items_[index]->Select(false);
}

void TskSkinPopupWindow::mouseUpAt(Point p, bool left) {
    MouseMoveAt(p);
    if (!left) return;
    TskSkinMenuItem* hot = HotItem();
    if (!hot || hot->IsDivider()) return;
    for (const auto& item : items_)
        if (item->Shown && item->ItemRect.contains(p)) {
            hot->Execute();
            return;
        }
}

void TskSkinPopupWindow::startScroll(int direction) {
    scrollDirection_ = direction;
    invalidate();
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
        firstShown_ = lastPageStart();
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

int TskSkinPopupWindow::lastPageStart() const {
    // The room the layout gives between the two scroll bands.
    int room = curItemsRect_.bottom - kScrollBand;
    int limit = curItemsRect_.top + kScrollBand;
    int count = static_cast<int>(items_.size());
    int counted = 0;
    for (int i = count - 1; i >= 0; --i) {
        room -= items_[i]->Height();
        if (room < limit) break;
        ++counted;
    }
    return std::min(count - counted, count - 1);
}

void TskSkinPopupWindow::keyMoveTo(int index) {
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
    bool keyScroll = scrolling_ && scrollDirection_ == 0;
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
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        MenuItem* source = items_[i]->SourceItem();
        if (!source || !IsAccelerator(source->caption(), key)) continue;
        int previous = hotIndex_;
        prevHotIndex_ = previous;
        hotIndex_ = i;
        items_[i]->Select(false);
        if (previous >= 0 && previous != i) items_[previous]->Deselect();
        items_[i]->Execute();
        return;
    }
    TskSkinMenuItem* hot = HotItem();
    switch (key) {
    case VK_RETURN:
        if (hot) hot->Execute();
        break;
    case VK_ESCAPE:
    case VK_LEFT: {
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
