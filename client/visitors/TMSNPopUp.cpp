/*
 * Opens notices and keeps count of them. ShowPopUp copies the current properties into a
 * NoticeLayout, stacks the new notice by offset_ and starts it, and noticeClosed and clicked are
 * there for the notice form to report back.
 */
#include "TMSNPopUp.h"

#include "TVisitorManager.h"
#include "TfrmMSNPopUp.h"

#include "platform/ui/Application.h"
#include "platform/ui/WinControl.h"

#include <algorithm>

namespace client {

TMSNPopUp::TMSNPopUp(platform::ui::Component* owner) : Component(owner) {}

TMSNPopUp::~TMSNPopUp() {
    // Done here because the base destructor runs only after this class's members are gone.
    destroying();
    destroyComponents();
}

bool TMSNPopUp::ShowPopUp(const std::string& visitorID) {
    const platform::ui::Screen& screen = platform::ui::Application::instance().screen();
    NoticeLayout layout;
    if (DefaultMonitor) {
        const platform::ui::Monitor monitor = screen.monitorFromRect(DefaultMonitor->windowRect());
        layout.work = monitor.workArea;
        layout.edge = PanelEdge(monitor.bounds, monitor.workArea);
    } else {
        layout.work = screen.desktopArea(true);
        layout.edge = PanelEdge(screen.desktopArea(false), layout.work);
    }
    layout.width = Width;
    layout.height = Height;
    layout.startX = PopupStartX;
    layout.startY = PopupStartY;
    // The stack starts afresh when the panel's edge changes. lastEdge_ begins at -1, so the first
    // call comes through here too.
    if (layout.edge != lastEdge_) {
        lastEdge_ = layout.edge;
        count_ = 0;
    }
    // The offset goes back to 0 only when no notice is counted, and that first notice opens
    // without a check for room. With the defaults the offsets run 0, 102, 204.
    if (count_ <= 0)
        offset_ = 0;
    else if (!layout.fits(offset_))
        return false;
    ++count_;
    auto* notice = new TfrmMSNPopUp(*this, visitorID, layout, offset_);
    offset_ = CascadePopups ? offset_ + Height + PopupMarge : 0;
    notice->PopUp();
    return true;
}

int TMSNPopUp::scrollStep() const {
    return std::clamp(ScrollSpeed, 1, 50);
}

void TMSNPopUp::noticeClosed() {
    // Notices opened before the count was reset may still close later, so it must not fall below
    // zero.
    if (count_ > 0) --count_;
}

void TMSNPopUp::clicked(const std::string& visitorID) {
    if (!OnClick) return;
    if (visitorID.empty()) {
        OnClick(*this, nullptr);
    } else if (TVisitor* visitor = Visitors ? Visitors->FindVisitor(visitorID) : nullptr) {
        OnClick(*this, visitor);
    }
}

} // namespace client
