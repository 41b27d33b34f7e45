/*
 * Couples a scrolling control with a vertical and a horizontal skinned bar. Messages passing
 * through the control's window procedure run the owner's check, which can bring the bars up to
 * date, while a bar's change goes back to the control as a scroll message unless the owner
 * supplied its own handler. The bars are not owned: free notifications clear their slots when they
 * go away.
 */
#include "ScrollBarLink.h"

#include "platform/ui/WinControl.h"

#include <algorithm>

using namespace platform::ui;
using platform::controls::ScrollingControl;

namespace skin {

ScrollBarLink::ScrollBarLink(ScrollingControl& control, std::initializer_list<unsigned> triggers,
                             std::function<void()> check)
    : Component(nullptr), control_(control), triggers_(triggers), check_(std::move(check)) {
    hook_ = control_.hookWindowProc([this](Message& message, const WindowProc& next) {
        // The control handles the message first, so the check sees the state after it.
        next(message);
        if (message.msg == CM_SCROLLCHANGED ||
            std::find(triggers_.begin(), triggers_.end(), message.msg) != triggers_.end())
            Check();
    });
}

ScrollBarLink::~ScrollBarLink() {
    // The hook captures this object, so it is removed before the rest is taken down.
    control_.unhookWindowProc(hook_);
    for (std::size_t i = 0; i < 2; ++i)
        release(i);
}

void ScrollBarLink::release(std::size_t i) {
    TskSkinScrollBar* bar = bars_[i];
    if (!bar) return;
    bars_[i] = nullptr;
    // The default OnChange handler captures this link and must not stay on a bar that outlives it.
    bar->OnChange = nullptr;
    bar->OnUpButtonClick = nullptr;
    bar->OnDownButtonClick = nullptr;
    bar->removeFreeNotification(this);
}

void ScrollBarLink::SetBar(Kind kind, TskSkinScrollBar* bar, Handlers handlers) {
    const std::size_t i = index(kind);
    if (bars_[i] != bar) release(i);
    bars_[i] = bar;
    if (!bar) return;
    bar->freeNotification(this);
    if (handlers.onChange)
        bar->OnChange = std::move(handlers.onChange);
    else
        bar->OnChange = [this, kind](Component& sender) {
            ScrollTo(kind, static_cast<TskSkinScrollBar&>(sender).Position());
        };
    bar->OnUpButtonClick = std::move(handlers.onUpButtonClick);
    bar->OnDownButtonClick = std::move(handlers.onDownButtonClick);
}

void ScrollBarLink::notification(Component* component, Operation operation) {
    Component::notification(component, operation);
    if (operation != Operation::Remove) return;
    // The bar is being removed, so its slot is just emptied and its handlers are left alone.
    for (TskSkinScrollBar*& bar : bars_)
        if (bar == component) bar = nullptr;
}

void ScrollBarLink::Check() {
    if (checking_ || !check_) return;
    // The check may cause messages that come back through the hook; the flag stops them from
    // starting another check.
    checking_ = true;
    auto token = control_.lifeToken();
    check_();
    // If the control died during the check, this link may be gone too, so the member is written
    // only while the token lives.
    if (!token.expired()) checking_ = false;
}

void ScrollBarLink::ScrollTo(Kind kind, int position) {
    control_.perform(kind == Kind::Vertical ? WM_VSCROLL : WM_HSCROLL,
                     scrollWParam(SB_THUMBPOSITION, position));
}

void ScrollBarLink::ShowBars(bool vertical, bool horizontal) {
    bool changed = false;
    auto show = [&changed](TskSkinScrollBar* bar, bool visible) {
        if (!bar || bar->visible() == visible) return;
        bar->setVisible(visible);
        changed = true;
    };
    show(VBar(), vertical);
    show(HBar(), horizontal);
    // Done after both bars were shown or hidden, so the horizontal bar learns the vertical one's
    // new state.
    if (VBar() && HBar()) HBar()->SetBoth(VBar()->visible());
    // Realigning is limited to real changes.
    if (changed && control_.align() != Align::None) {
        if (WinControl* parent = control_.parent()) parent->alignControls();
    }
}

void ScrollBarLink::RealignBars() {
    for (TskSkinScrollBar* bar : bars_)
        if (bar && bar->parent()) bar->parent()->alignControls();
}

} // namespace skin
