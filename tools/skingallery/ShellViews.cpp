// The shell list view beside a folder tree; the MDI tabs bar in its looks
// (tabs from the skin, stretched tabs and buttons, each with an active, a
// hot and a plain tab) on an MDI form whose children its tabs show; the
// open dialog on a form of its own.

#include "GalleryMdiForm.h"
#include "GallerySection.h"

#include "skin/files/TskCustomShellListView.h"
#include "skin/files/TskCustomShellTreeView.h"
#include "skin/files/TskOpenDlgForm.h"
#include "skin/files/TskSkinOpenDialog.h"
#include "skin/forms/TskSkinMDITabsBar.h"

#include "platform/proc/ProgramFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace skingallery {

namespace ui = platform::ui;

void BuildShellViews(ui::WinControl& panel, skin::TskSkinData* skin) {
    auto* tree = new skin::TskSkinShellTreeView(&panel);
    tree->setParent(&panel);
    tree->setBounds(5, 5, 140, 160);
    tree->SetSkinData(skin);
    auto* list = new skin::TskSkinFileListView(&panel);
    list->setParent(&panel);
    list->setBounds(150, 5, 145, 160);
    list->SetSkinData(skin);
    list->SetShellTreeView(tree);
    list->SetPath(platform::proc::programFile().parent_path());
}

namespace {

// The bars in their looks, each with a tab per child.
void placeTabsBars(ui::WinControl& panel, skin::TskSkinData* skin, const std::vector<ui::Form*>& children) {
    int top = 10;
    for (auto [kind, skinSize] : {std::pair{skin::TskSkinMDITabKind::sktkTab, true},
                                  std::pair{skin::TskSkinMDITabKind::sktkTab, false},
                                  std::pair{skin::TskSkinMDITabKind::sktkButton, true}}) {
        auto* bar = new skin::TskSkinMDITabsBar(&panel);
        bar->setParent(&panel);
        bar->setBounds(5, top, 290, 21);
        bar->SetTabKind(kind);
        bar->UseSkinSize = skinSize;
        bar->SetDefaultHeight(skinSize ? 21 : 30);
        bar->SetSkinData(skin);
        for (ui::Form* child : children)
            bar->AddTab(*child);
        bar->Tabs()[0]->Active = true;
        bar->Tabs()[1]->Hot = true;
        top += bar->height() + 15;
    }
}

} // namespace

std::unique_ptr<ui::Form> MakeMdiTabs(skin::TskSkinData& skin) {
    constexpr int kBarsWidth = 300, kBarsHeight = 125;
    auto form = std::make_unique<GalleryMdiForm>("mditabs", skin);
    // Children not shown yet: a tab shows its child inside the form.
    std::vector<ui::Form*> children;
    for (const char* caption : kMdiChildCaptions)
        children.push_back(&form->addChild(caption).form());
    auto* bars = new ui::WinControl(form.get());
    bars->setParent(form.get());
    bars->setAlign(ui::Align::Top);
    bars->setHeight(kBarsHeight);
    for (skin::TskSkinData* look : {&skin, static_cast<skin::TskSkinData*>(nullptr)}) {
        auto* panel = new ui::WinControl(bars);
        panel->setParent(bars);
        panel->setBounds(look ? 0 : kBarsWidth, 0, kBarsWidth, kBarsHeight);
        placeTabsBars(*panel, look, children);
    }
    form->setClientSize(2 * kBarsWidth, kBarsHeight + 220);
    return form;
}

std::unique_ptr<ui::Form> MakeOpenDialog(skin::TskSkinData& skin) {
    // The dialog component lives as long as the application; the form as long as its caller keeps it.
    auto* dialog = new skin::TskSkinOpenDialog(&ui::Application::instance());
    dialog->Filter = "Sound files|*.wav|*.mp3|*.mid";
    dialog->SetSkinData(&skin);
    dialog->SetCtrlSkinData(&skin);
    return dialog->MakeForm();
}

} // namespace skingallery
