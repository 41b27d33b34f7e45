/*
 * Hooks the window procedure of a main form's MDI client and carries notes between that form and
 * its children. A size change goes out to the children as SKIN_MSG_MDICHILDFIT, after which
 * minimized ones are placed again; the maximized and restored notes set a flag and bring the menu
 * bar up to date. The class serves both roles: some methods work from the main form's skinner,
 * others from a child's, which finds its MDI form through its parent. Calls into forms can end
 * with the skinner gone, so a life token taken beforehand is tested before members are used again.
 */
#include "FormMdiState.h"
#include "FormMessages.h"
#include "TskMDITabsLink.h"
#include "TskSkinForm.h"
#include "TskSkinMainMenuBar.h"

#include "platform/ui/Application.h"
#include "platform/ui/MdiClient.h"

namespace skin {

using namespace platform::ui;

namespace {

TskSkinForm* skinnerOf(Control* control) {
    auto* form = dynamic_cast<Form*>(control);
    return form ? dynamic_cast<TskSkinForm*>(FindSkinForm(form)) : nullptr;
}

std::vector<Form*> mdiChildrenOf(const Form& form) {
    std::vector<Form*> children;
    if (MdiClient* client = form.mdiClient())
        for (Control* c : client->controls())
            if (auto* child = dynamic_cast<Form*>(c)) children.push_back(child);
    return children;
}

} // namespace

FormMdiState::FormMdiState(TskSkinForm& skinner) : skinner_(skinner) {}

void FormMdiState::HookMdiClient() {
    MdiClient* client = skinner_.form_.mdiClient();
    if (!client || clientHook_) return;
    hookedClient_ = client;
    clientLife_ = client->lifeToken();
    // The hook holds this, so UnhookMdiClient has to run before this object goes if the client
    // lives on.
    clientHook_ = client->hookWindowProc([this, client](Message& m, const WindowProc& next) {
        switch (m.msg) {
        case WM_SIZE: {
            auto token = skinner_.lifeToken();
            next(m);
            if (token.expired()) return;
            SendMDIChildFit();
            if (!skinner_.logo_.isEmpty()) client->invalidate();
            return;
        }
        case WM_ERASEBKGND:
            if (auto* canvas = fromParam<Canvas>(m.wParam)) skinner_.PaintMDIClientBackground(*canvas);
            // The result 1 reports the background as erased; next is not called, as the default
            // erase would paint over the skin.
            m.result = 1;
            return;
        case WM_NCCALCSIZE:
        // Leaving the proposed rectangle as it is makes the client area fill the whole window, so
        // there is no border to paint.
        case WM_NCPAINT:
            return;
        case WM_NCACTIVATE:
            // A result of 1 lets the activation change go on without the default redraw of the
            // frame.
            m.result = 1;
            return;
        default:
            next(m);
        }
    });
}

void FormMdiState::UnhookMdiClient() {
    if (!clientHook_) return;
    // An expired token means the client went first and hookedClient_ points nowhere; then only the
    // id is cleared, which also lets HookMdiClient hook again.
    if (!clientLife_.expired()) hookedClient_->unhookWindowProc(clientHook_);
    clientHook_ = 0;
}

void FormMdiState::SendMDIChildFit() {
    auto token = skinner_.lifeToken();
    for (Form* child : mdiChildrenOf(skinner_.form_)) {
        child->perform(SKIN_MSG_MDICHILDFIT);
        if (token.expired()) return;
    }
    ReplaceMinimizedChildren();
}

void FormMdiState::ReplaceMinimizedChildren() {
    for (Form* child : mdiChildrenOf(skinner_.form_)) {
        TskSkinForm* skinner = skinnerOf(child);
        if (!skinner || skinner->WindowState() != TskWindowState::Minimized) continue;
        const Point p = skinner->PlaceMinimized();
        child->setBounds(p.x, p.y, child->width(), child->height());
    }
}

Form* FormMdiState::FindMaximizedChild() const {
    auto maximized = [](Form* child) {
        TskSkinForm* skinner = skinnerOf(child);
        return child->visible() && skinner && skinner->WindowState() == TskWindowState::Maximized;
    };
    // The active child has precedence, since more than one child can be maximized at a time.
    if (Form* active = skinner_.form_.activeMDIChild(); active && maximized(active)) return active;
    for (Form* child : mdiChildrenOf(skinner_.form_))
        if (maximized(child)) return child;
    return nullptr;
}

void FormMdiState::HandleMdiMessage(const Message& m) {
    switch (m.msg) {
    case SKIN_MSG_MDICHILDFIT:
        if (skinner_.IsMaximizedMdiChild()) {
            const Rect r = skinner_.GetMDIClientRect();
            // This runs in the child's skinner. Its position counts from the client window's
            // corner, hence 0, 0 and not the left and top of r.
            skinner_.form_.setBounds(0, 0, r.width(), r.height());
        }
        break;
    case SKIN_MSG_MDICHILDMAXIMIZED:
        maximizedChild_ = true;
        skinner_.PaintFrame();
        if (skinner_.mainMenuBar_) {
            // Shown once; the enabling follows the child maximized now.
            skinner_.mainMenuBar_->ShowChildButtons();
            skinner_.mainMenuBar_->UpdateChildButtons();
        }
        break;
    case SKIN_MSG_MDICHILDRESTORED:
        // With two children maximized, restoring one leaves the flag set; it falls with the last.
        if (!FindMaximizedChild()) maximizedChild_ = false;
        skinner_.PaintFrame();
        if (skinner_.mainMenuBar_) skinner_.mainMenuBar_->UpdateChildButtons();
        break;
    default:
        break;
    }
}

Form* FormMdiState::MdiForm() const {
    auto* client = dynamic_cast<MdiClient*>(skinner_.form_.parent());
    return client ? &client->mdiForm() : nullptr;
}

TskSkinForm* FormMdiState::MdiFormSkinner() const {
    // While the MDI form goes, its bars may be half gone already.
    Form* mdiForm = MdiForm();
    if (!mdiForm || mdiForm->isDestroying()) return nullptr;
    return skinnerOf(mdiForm);
}

TskMDITabsLink* FormMdiState::MainTabsBar() const {
    if (skinner_.form_.formStyle() != FormStyle::MDIChild) return nullptr;
    TskSkinForm* mdiSkinner = MdiFormSkinner();
    return mdiSkinner ? mdiSkinner->MDITabsBar() : nullptr;
}

void FormMdiState::RefreshMergedMenu() {
    TskSkinForm* mdiSkinner = skinner_.IsMdiForm() ? &skinner_ : MdiFormSkinner();
    TskSkinMainMenuBar* bar = mdiSkinner ? mdiSkinner->mainMenuBar_ : nullptr;
    if (bar && (bar->Merged() || bar->FindChildMenu())) bar->RefreshItems();
}

} // namespace skin
