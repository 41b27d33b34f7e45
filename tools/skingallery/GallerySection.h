#pragma once

// One family of skinned controls in the gallery. Each family has a file of
// its own that builds its controls, and one line in Sections.cpp; the
// gallery shows each family on a form of its own, once drawn from the
// chosen skin and once in the default look.

#include "skin/data/TskSkinData.h"

#include "platform/ui/WinControl.h"

#include <string>
#include <vector>

namespace skingallery {

struct GallerySection {
    // The form's caption and the screenshot's file name (without ".png").
    std::string name;
    // Places the family's controls on the panel, every one drawing from
    // `skin` (null: the default look).
    void (*build)(platform::ui::WinControl& panel, skin::TskSkinData* skin);
};

// Every family, in the order the gallery shows them.
const std::vector<GallerySection>& GallerySections();

// The families, one file each.
void BuildButtons(platform::ui::WinControl& panel, skin::TskSkinData* skin);
void BuildPopups(platform::ui::WinControl& panel, skin::TskSkinData* skin);

} // namespace skingallery
