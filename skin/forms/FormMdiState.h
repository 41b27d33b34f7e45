#pragma once

// The form skinner's part in MDI: the main form's client window (its
// background and size) and whether a child is maximized, maximized children
// fitted to the client area and minimized ones lined up along its bottom,
// and the main form's bars kept up to date for a child.

#include "platform/ui/Component.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowProcChain.h"

#include <memory>

namespace platform::ui {
class Form;
class MdiClient;
} // namespace platform::ui

namespace skin {

class TskMDITabsLink;
class TskSkinForm;

class FormMdiState {
public:
    explicit FormMdiState(TskSkinForm& skinner);
    FormMdiState(const FormMdiState&) = delete;
    FormMdiState& operator=(const FormMdiState&) = delete;

    // An MDI main form with a maximized child.
    bool MaximizedChild() const { return maximizedChild_; }
    void HookMdiClient();
    void UnhookMdiClient();
    void SendMDIChildFit();
    void ReplaceMinimizedChildren();
    platform::ui::Form* FindMaximizedChild() const;
    // The notes between the main form and its children.
    void HandleMdiMessage(const platform::ui::Message& m);
    // For an MDI child: the MDI form whose client window holds it, which
    // need not be the application's main form.
    platform::ui::Form* MdiForm() const;
    // That form's skinner, while the form is not going.
    TskSkinForm* MdiFormSkinner() const;
    // For an MDI child: the tabs bar of its MDI form, or null.
    TskMDITabsLink* MainTabsBar() const;
    // The main form's bar shows the active child's merged menu again.
    void RefreshMergedMenu();

private:
    TskSkinForm& skinner_;
    bool maximizedChild_ = false;
    platform::ui::WindowProcChain::HookId clientHook_ = 0;
    platform::ui::MdiClient* hookedClient_ = nullptr;
    std::weak_ptr<platform::ui::Component*> clientLife_;
};

} // namespace skin
