// An MDI form and its children: the client window's background and size,
// maximized children without a frame that fit the client area, minimized
// ones lined up along its bottom, and the main caption naming the child.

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

void TskSkinForm::HookMdiClient() {
    MdiClient* client = form_.mdiClient();
    if (!client || mdiClientHook_) return;
    hookedMdiClient_ = client;
    mdiClientLife_ = client->lifeToken();
    mdiClientHook_ = client->hookWindowProc([this, client](Message& m, const WindowProc& next) {
        switch (m.msg) {
        case WM_SIZE: {
            auto token = lifeToken();
            next(m);
            if (token.expired()) return;
            SendMDIChildFit();
            if (!logo_.isEmpty()) client->invalidate();
            return;
        }
        case WM_ERASEBKGND:
            if (auto* canvas = fromParam<Canvas>(m.wParam)) PaintMDIClientBackground(*canvas);
            m.result = 1;
            return;
        case WM_NCCALCSIZE:
        case WM_NCPAINT:
            return;
        case WM_NCACTIVATE:
            m.result = 1;
            return;
        default:
            next(m);
        }
    });
}

void TskSkinForm::UnhookMdiClient() {
    if (!mdiClientHook_) return;
    if (!mdiClientLife_.expired()) hookedMdiClient_->unhookWindowProc(mdiClientHook_);
    mdiClientHook_ = 0;
}

void TskSkinForm::SendMDIChildFit() {
    auto token = lifeToken();
    for (Form* child : mdiChildrenOf(form_)) {
        child->perform(SKIN_MSG_MDICHILDFIT);
        if (token.expired()) return;
    }
    ReplaceMinimizedChildren();
}

void TskSkinForm::ReplaceMinimizedChildren() {
    for (Form* child : mdiChildrenOf(form_)) {
        TskSkinForm* skinner = skinnerOf(child);
        if (!skinner || skinner->WindowState() != TskWindowState::Minimized) continue;
        const Point p = skinner->PlaceMinimized();
        child->setBounds(p.x, p.y, child->width(), child->height());
    }
}

Form* TskSkinForm::FindMaximizedChild() const {
    auto maximized = [](Form* child) {
        TskSkinForm* skinner = skinnerOf(child);
        return child->visible() && skinner && skinner->WindowState() == TskWindowState::Maximized;
    };
    if (Form* active = form_.activeMDIChild(); active && maximized(active)) return active;
    for (Form* child : mdiChildrenOf(form_))
        if (maximized(child)) return child;
    return nullptr;
}

void TskSkinForm::HandleMdiMessage(const Message& m) {
    switch (m.msg) {
    case SKIN_MSG_MDICHILDFIT:
        if (IsMaximizedMdiChild()) {
            const Rect r = GetMDIClientRect();
            form_.setBounds(0, 0, r.width(), r.height());
        }
        break;
    case SKIN_MSG_MDICHILDMAXIMIZED:
        maximizedChild_ = true;
        PaintFrame();
        if (mainMenuBar_) {
            // Shown once; the enabling follows the child maximized now.
            mainMenuBar_->ShowChildButtons();
            mainMenuBar_->UpdateChildButtons();
        }
        break;
    case SKIN_MSG_MDICHILDRESTORED:
        if (!FindMaximizedChild()) maximizedChild_ = false;
        PaintFrame();
        if (mainMenuBar_) mainMenuBar_->UpdateChildButtons();
        break;
    default:
        break;
    }
}

TskSkinForm* TskSkinForm::MainFormSkinner() const {
    // While the main form goes, its bars may be half gone already.
    Form* main = Application::instance().mainForm();
    if (!main || main == &form_ || main->isDestroying()) return nullptr;
    return skinnerOf(main);
}

TskMDITabsLink* TskSkinForm::MainTabsBar() const {
    if (form_.formStyle() != FormStyle::MDIChild) return nullptr;
    TskSkinForm* mainSkinner = MainFormSkinner();
    return mainSkinner ? mainSkinner->MDITabsBar() : nullptr;
}

void TskSkinForm::RefreshMergedMenu() {
    TskSkinForm* main = &form_ == Application::instance().mainForm() ? this : MainFormSkinner();
    TskSkinMainMenuBar* bar = main ? main->mainMenuBar_ : nullptr;
    if (bar && (bar->Merged() || bar->FindChildMenu())) bar->RefreshItems();
}

void TskSkinForm::PaintMDIClientBackground(Canvas& canvas) {
    MdiClient* client = form_.mdiClient();
    if (!client) return;
    const Bitmap* numbered = skinned_ ? skinData_->ActivePicture(skinData_->mdibgpictureindex) : nullptr;
    PaintBackground(canvas, client->clientWidth(), client->clientHeight(), skinned_ ? numbered : nullptr,
                    platform::gfx::clAppWorkSpace);
}

} // namespace skin
