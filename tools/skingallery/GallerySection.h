#pragma once

// One family of skinned controls in the gallery. Each family has a file of
// its own that builds its controls, and one line in Sections.cpp; the
// gallery shows each family on a form of its own, once drawn from the
// chosen skin and once in the default look.

#include "skin/data/TskSkinData.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl.h"

#include <memory>
#include <string>
#include <vector>

namespace skingallery {

struct GallerySection {
    // The form's caption and the screenshot's file name (without ".png").
    std::string name;
    // Places the family's controls on the panel, every one drawing from
    // `skin` (null: the default look).
    void (*build)(platform::ui::WinControl& panel, skin::TskSkinData* skin);
    // A family that is a form of its own makes it instead (build is then unused).
    std::unique_ptr<platform::ui::Form> (*makeForm)(skin::TskSkinData& skin) = nullptr;
    // A dialog is shown modally, as the program shows it, so that its buttons close it.
    bool modal = false;
};

// Every family, in the order the gallery shows them.
const std::vector<GallerySection>& GallerySections();

// The families, one file each.
void BuildButtons(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildShellViews(platform::ui::WinControl& panel, skin::TskSkinData* skin);
std::unique_ptr<platform::ui::Form> MakeMdiTabs(skin::TskSkinData& skin);
std::unique_ptr<platform::ui::Form> MakeOpenDialog(skin::TskSkinData& skin);
void BuildFormFrames(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildPanels(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildBars(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildBoxes(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildScrollBars(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildScrolledViews(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildMemos(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildEdits(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildPages(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildLists(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildPopups(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildMenuBars(platform::ui::WinControl& panel, skin::TskSkinData* skin);
std::unique_ptr<platform::ui::Form> MakeMdiMenuBar(skin::TskSkinData& skin);

} // namespace skingallery
