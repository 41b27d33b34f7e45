/*
 * Gives a form a frame of its own, built from default caption buttons or from a skin. The
 * constructor hooks the form's window procedure, so its messages pass through FormWindowProc,
 * while timers drive hovering, morphs and animations. RunCommand turns standard commands into
 * changes of the window state. The skin, the bars and the hint are components that can be freed
 * elsewhere, so their setters ask for a free notification and notification() clears the pointers.
 */
#include "TskSkinForm.h"

#include "TskMDITabsLink.h"
#include "TskSkinMainMenuBar.h"

#include "skin/controls/TskSkinStatusBar.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskTrayIcon.h"

#include "platform/menus/Menu.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MdiClient.h"
#include "skin/draw/SkinRects.h"

#include <stdexcept>
#include <typeinfo>

namespace skin {

using namespace platform::ui;
using platform::gfx::Font;

namespace {

// The skinner works only on a form, so any other owner, null included, ends the construction with
// an exception.
Form& formOf(Component* owner) {
    auto* form = dynamic_cast<Form*>(owner);
    if (!form) throw std::bad_cast();
    return *form;
}

Font captionFont(platform::gfx::Color color) {
    return Font{"Arial", 14, platform::gfx::fsBold, platform::gfx::kDefaultCharset, color};
}

// The timer is returned disabled and belongs to its owner. Whoever needs ticks must enable it.
platform::controls::Timer* makeTimer(Component* owner, int interval, std::function<void()> tick) {
    auto* timer = new platform::controls::Timer(owner);
    timer->setEnabled(false);
    timer->setInterval(interval);
    timer->onTimer = [tick = std::move(tick)](Component&) { tick(); };
    return timer;
}

} // namespace

// The fade timer's tick uses states_, which is still being constructed when the timer is made;
// this works because the timer starts disabled.
TskSkinForm::TskSkinForm(Component* owner)
    : Component(owner), form_(formOf(owner)), defCaptionFont_(captionFont(platform::gfx::clBtnText)),
      defInActiveCaptionFont_(captionFont(platform::gfx::clBtnShadow)), menuMode_(*this), mdi_(*this),
      states_(*this, *makeTimer(this, 1, [this] { states_.StepFade(); })) {
    form_.setBorderIcons(0);
    form_.onShortCut = [this](Message& m, bool& handled) { menuMode_.FormShortCut(m, handled); };
    defaultSystemMenu_ = new platform::menus::PopupMenu(this);
    skinMenu_ = new TskSkinMenu(this, form_);
    hoverTimer_ = makeTimer(this, 50, [this] { TrackHover(); });
    morphTimer_ = makeTimer(this, 25, [this] { StepMorphs(); });
    animationTimer_ = makeTimer(this, 25, [this] { StepAnimations(); });
    // The default caption buttons are there before the first layout, so the
    // first paint and hit test find them.
    CreateDefaultObjects();
    UpdateObjectsVisibility();
    // The hook goes in before the frame is changed below, so the messages which that causes
    // already reach FormWindowProc. A form that has an owner-drawn frame already is told
    // explicitly that its frame changed.
    hook_ = form_.hookWindowProc([this](Message& m, const WindowProc& next) { FormWindowProc(m, next); });
    if (form_.ownerDrawnFrame())
        form_.frameChanged();
    else
        form_.setOwnerDrawnFrame(true);
}

// The hook captures this object and the form outlives it, so it must be removed here. The owned
// components go last, since the timers are still used above, and in this body, while the members
// and the notification override still exist.
TskSkinForm::~TskSkinForm() {
    StopTimers();
    states_.CancelFade();
    states_.ReleaseTrayIcon();
    mdi_.UnhookMdiClient();
    menuMode_.RemoveMenuFilter();
    form_.unhookWindowProc(hook_);
    destroyComponents();
}

void TskSkinForm::notification(Component* component, Operation operation) {
    Component::notification(component, operation);
    if (operation != Operation::Remove) return;
    if (component == skinData_) {
        // Whatever asks the form next sees it unskinned, not a skin that is gone.
        skinned_ = false;
        // The timers step the frame objects, so they stop before those are freed.
        StopTimers();
        FreeSkinObjects();
        skinData_ = nullptr;
    }
    // Tested on its own and not as an else, because one skin can serve both the form and its
    // menus.
    if (component == menusSkinData_) menusSkinData_ = nullptr;
    if (component == skinHint_)
        skinHint_ = nullptr;
    else if (component == statusBar_)
        statusBar_ = nullptr;
    if (component == systemMenu_) systemMenu_ = nullptr;
    if (component == mainMenuBar_) mainMenuBar_ = nullptr;
    // The link interface is not itself a component, so the bar is recognised by the component
    // pointer stored beside it.
    if (component == mdiTabsComponent_) {
        mdiTabsBar_ = nullptr;
        mdiTabsComponent_ = nullptr;
    }
    if (component == states_.TrayIcon()) states_.TrayIconGone();
}

void TskSkinForm::SetSkinHint(TskSkinHint* hint) {
    if (skinHint_) skinHint_->removeFreeNotification(this);
    skinHint_ = hint;
    if (skinHint_) skinHint_->freeNotification(this);
}

// The check comes before any change, so after the exception the previous bar is still linked. Null
// is allowed and unlinks the bar.
void TskSkinForm::SetMDITabsBar(TskMDITabsLink* bar) {
    auto* component = dynamic_cast<Component*>(bar);
    if (bar && !component) throw std::invalid_argument("TskSkinForm: the MDI tabs bar must be a component");
    if (mdiTabsComponent_) mdiTabsComponent_->removeFreeNotification(this);
    mdiTabsBar_ = bar;
    mdiTabsComponent_ = component;
    if (component) component->freeNotification(this);
}

void TskSkinForm::SetMainMenuBar(TskSkinMainMenuBar* bar) {
    if (mainMenuBar_) mainMenuBar_->removeFreeNotification(this);
    mainMenuBar_ = bar;
    if (mainMenuBar_) mainMenuBar_->freeNotification(this);
}

void TskSkinForm::SetStatusBar(TskSkinStatusBar* bar) {
    if (statusBar_) statusBar_->removeFreeNotification(this);
    statusBar_ = bar;
    if (statusBar_) statusBar_->freeNotification(this);
}

void TskSkinForm::SetMaxMenuItemsInWindow(int count) {
    // Zero is accepted here and only negative counts are ignored, while an item height below must
    // be above zero.
    if (count >= 0) skinMenu_->MaxMenuItemsInWindow = count;
}

void TskSkinForm::SetDefMenuItemHeight(int height) {
    if (height > 0) skinMenu_->DefMenuItemHeight = height;
}

// ---- Properties

void TskSkinForm::SetLogoBitMap(const Bitmap& logo) {
    logo_ = logo;
}

void TskSkinForm::SetShowIcon(bool show) {
    showIcon_ = show;
    if (!isLoading()) PaintFrame();
}

void TskSkinForm::SetDefCaptionFont(const Font& font) {
    defCaptionFont_ = font;
    // The default caption fonts matter only to the unskinned frame, so a skinned form is not
    // painted again.
    if (!isLoading() && !skinned_) PaintFrame();
}

void TskSkinForm::SetDefInActiveCaptionFont(const Font& font) {
    defInActiveCaptionFont_ = font;
    if (!isLoading() && !skinned_) PaintFrame();
}

void TskSkinForm::SetSkinData(TskSkinData* skinData) {
    // One notification covers both uses of a skin. It is withdrawn only if the menus do not use
    // the same skin, or its end would go unnoticed there. SetMenusSkinData keeps the same rule the
    // other way round.
    if (skinData_ && skinData_ != menusSkinData_) skinData_->removeFreeNotification(this);
    skinData_ = skinData;
    if (skinData_) skinData_->freeNotification(this);
    ApplySkin();
}

void TskSkinForm::SetMenusSkinData(TskSkinData* skinData) {
    if (menusSkinData_ && menusSkinData_ != skinData_) menusSkinData_->removeFreeNotification(this);
    menusSkinData_ = skinData;
    if (menusSkinData_) menusSkinData_->freeNotification(this);
}

void TskSkinForm::SetBorderIcons(TskBorderIcons icons) {
    borderIcons_ = icons;
    CreateDefaultObjects();
    UpdateObjectsVisibility();
    PaintFrame();
}

// ---- Questions

int TskSkinForm::FrameWidth() const {
    // Zero means that no frame size is set, and the form's own width applies.
    return frameWidth_ ? frameWidth_ : form_.width();
}

int TskSkinForm::FrameHeight() const {
    return frameHeight_ ? frameHeight_ : form_.height();
}

bool TskSkinForm::IsMdiForm() const {
    return form_.formStyle() == FormStyle::MDIForm;
}

bool TskSkinForm::IsMaximizedMdiChild() const {
    return form_.formStyle() == FormStyle::MDIChild && windowState_ == TskWindowState::Maximized;
}

bool TskSkinForm::HasFrame() const {
    // A maximized MDI child draws no frame.
    return form_.borderStyle() != BorderStyle::None && !IsMaximizedMdiChild();
}

bool TskSkinForm::IsFormActive() const {
    // Only a form of normal style is asked directly. For the other styles, MDI children among
    // them, the skinner's own flag decides.
    if (form_.formStyle() != FormStyle::Normal) return formActive_;
    return form_.active();
}

int TskSkinForm::GetDefaultCaptionHeight() const {
    BorderStyle s = form_.borderStyle();
    return s == BorderStyle::ToolWindow || s == BorderStyle::SizeToolWin ? 15 : 19;
}

int TskSkinForm::GetDefaultButtonSize() const {
    BorderStyle s = form_.borderStyle();
    return s == BorderStyle::ToolWindow || s == BorderStyle::SizeToolWin ? 13 : 17;
}

// With a skin, MinWidth counts only if it exceeds the picture's width and the form is not
// minimized. For a picture 200 wide, a MinWidth of 300 gives 300, but 150 gives formminwidth or,
// if that is not set, 200.
int TskSkinForm::GetMinimumWidth() const {
    if (!skinned_) return MinWidth > 0 ? MinWidth : 120;
    const int pictureWidth = skinData_->Picture.width();
    if (MinWidth > pictureWidth && windowState_ != TskWindowState::Minimized) return MinWidth;
    return skinData_->formminwidth > 0 ? skinData_->formminwidth : pictureWidth;
}

int TskSkinForm::GetMinimumHeight() const {
    // This is the height of the frame alone, without client area: for the default look 19 + 6 =
    // 25, or 21 for a tool window. A rolled-up or minimized form may shrink to it whatever
    // MinHeight says.
    const int h0 = skinned_ ? skinData_->Picture.height() - skinData_->clientrect.height()
                            : GetDefaultCaptionHeight() + 6;
    if (h0 >= MinHeight || states_.RollUpState() || windowState_ == TskWindowState::Minimized) return h0;
    return MinHeight;
}

namespace {
Rect monitorAreaOf(const Form& form, bool whole) {
    Monitor m = Application::instance().desktop().monitorFromRect(form.windowRect());
    return whole ? m.bounds : m.workArea;
}
} // namespace

int TskSkinForm::GetMaximumWidth() const {
    int w = monitorAreaOf(form_, MaximizeOnFullScreen).width();
    // A MaxWidth of 0 sets no limit, and a larger one than the monitor offers has no effect.
    return MaxWidth != 0 ? std::min(w, MaxWidth) : w;
}

int TskSkinForm::GetMaximumHeight() const {
    int h = monitorAreaOf(form_, MaximizeOnFullScreen).height();
    return MaxHeight != 0 ? std::min(h, MaxHeight) : h;
}

Point TskSkinForm::MdiClientOffsetInFrame() const {
    return skinned_ ? skinData_->clientrect.topLeft() : Point{3, GetDefaultCaptionHeight() + 3};
}

Point TskSkinForm::ScreenToFrame(Point screen) const {
    // An MDI child goes through client coordinates and adds the client area's place in the frame.
    // Unskinned with a normal caption that is (3, 22), so client point (10, 5) becomes (13, 27).
    if (form_.formStyle() == FormStyle::MDIChild)
        return form_.screenToClient(screen) + MdiClientOffsetInFrame();
    return screen - form_.windowRect().topLeft();
}

// Returns whether a menu was opened, and an item without entries opens none. Only the root of a
// skinned pop-up menu takes the first path; a submenu of it opens through the form's own menu.
bool TskSkinForm::PopupObjectMenu(platform::menus::MenuItem& item, const Rect& objectRect, bool upwards) {
    if (item.count() == 0) return false;
    // A skinned pop-up menu opens as itself, with its own skin and its
    // pop-up and close events.
    if (auto* own = dynamic_cast<TskSkinPopupMenu*>(item.menu()); own && &own->items() == &item) {
        own->PopupFromRect(FrameToScreen(objectRect), upwards);
        return SkinMenuOpen();
    }
    SkinMenuOpened();
    // The menus' skin comes first, with the form's skin as the fallback.
    skinMenu_->Popup(nullptr, menusSkinData_ ? menusSkinData_ : skinData_, 0, FrameToScreen(objectRect), item,
                     upwards);
    return true;
}

// Maximize and minimize toggle: given in the state they lead to, they restore the normal one. The
// system menu and default commands do nothing here.
void TskSkinForm::RunCommand(TskStdCommand command) {
    const bool maximized = windowState_ == TskWindowState::Maximized;
    const bool minimized = windowState_ == TskWindowState::Minimized;
    switch (command) {
    case cmClose:
        form_.close();
        break;
    case cmMaximize:
        SetWindowState(maximized ? TskWindowState::Normal : TskWindowState::Maximized);
        break;
    case cmMinimize:
        // This setting replaces the toggle, so the minimize command then leads to the tray from
        // any state.
        if (AlwaysMinimizeToTray)
            MinimizeToTray();
        else
            SetWindowState(minimized ? TskWindowState::Normal : TskWindowState::Minimized);
        break;
    case cmRollUp:
        SetRollUpState(!states_.RollUpState());
        break;
    case cmMinimizeToTray:
        MinimizeToTray();
        break;
    case cmSysMenu:
    case cmDefault:
        break;
    }
}

// ---- Events of the frame objects

void TskSkinForm::DoMouseDown(const std::string& id, int x, int y, const Rect& r, MouseButton b) {
    if (OnMouseDownEvent) OnMouseDownEvent(id, x, y, r, b);
}

void TskSkinForm::DoMouseUp(const std::string& id, int x, int y, const Rect& r, MouseButton b) {
    if (OnMouseUpEvent) OnMouseUpEvent(id, x, y, r, b);
}

void TskSkinForm::DoMouseMove(const std::string& id, int x, int y, const Rect& r) {
    if (OnMouseMoveEvent) OnMouseMoveEvent(id, x, y, r);
}

void TskSkinForm::DoMouseEnter(const std::string& id) {
    if (OnMouseEnterEvent) OnMouseEnterEvent(id);
}

void TskSkinForm::DoMouseLeave(const std::string& id) {
    if (OnMouseLeaveEvent) OnMouseLeaveEvent(id);
}

void TskSkinForm::DoPaint(const std::string& id, FrameSurface& surface, const Rect& r) {
    if (!OnPaintEvent) return;
    Canvas canvas(surface.bitmap);
    // Shifts the canvas so that the handler can draw in frame coordinates. With the surface's
    // origin at x = 100, a pixel drawn at 110 lands in bitmap column 10.
    canvas.translate(-surface.origin.x, -surface.origin.y);
    OnPaintEvent(id, canvas, r);
}

// ---- Timers

void TskSkinForm::StopTimers() {
    hoverTimer_->setEnabled(false);
    morphTimer_->setEnabled(false);
    animationTimer_->setEnabled(false);
}

// The timer stops after a tick in which no object moved, so the start of a new morph has to enable
// it again.
void TskSkinForm::StepMorphs() {
    bool stepped = false;
    for (std::size_t i = 0; i < frameObjects_.size(); ++i) {
        auto& object = *frameObjects_[i];
        if (object.CanMorph() && object.MorphInProgress()) {
            object.StepMorph();
            stepped = true;
        }
    }
    if (!stepped) morphTimer_->setEnabled(false);
}

void TskSkinForm::StepAnimations() {
    bool stepped = false;
    for (std::size_t i = 0; i < frameObjects_.size(); ++i) {
        if (auto* animate = dynamic_cast<TskSkinAnimateObject*>(frameObjects_[i].get())) {
            // A pressed object with its own down look stands still. StepFrame is called left of
            // the ||, so an earlier object that stepped does not keep this one from advancing.
            if (animate->Active && (!animate->Down || IsEmptyRect(animate->DownSkinRect)))
                stepped = animate->StepFrame() || stepped;
        } else if (auto* caption = dynamic_cast<TskSkinCaptionObject*>(frameObjects_[i].get())) {
            stepped = caption->StepAnimation() || stepped;
        }
    }
    if (!stepped) animationTimer_->setEnabled(false);
}

} // namespace skin
