#pragma once

// The skins the gallery offers: the one embedded in the program and every
// folder with a skin.ini in the skins folder.

#include "skin/data/TskCompressedStoredSkin.h"
#include "skin/data/TskSkinData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace skingallery {

struct SkinChoice {
    // GBK, as the chooser shows it.
    std::string label;
    // The skin's folder; empty for the embedded skin.
    std::filesystem::path folder;
};

// The embedded skin first, then the folders in name order.
std::vector<SkinChoice> ListSkins(const std::filesystem::path& skinsFolder);
// A choice by name: "embedded", a folder of the skins folder, or a path to a skin folder.
SkinChoice ChooseSkin(const std::filesystem::path& skinsFolder, const std::string& name);
// Loads the choice into the skin data; `stored` keeps the embedded package.
// SkinError or a runtime error when the skin cannot be read.
void LoadSkin(const SkinChoice& choice, skin::TskSkinData& data, skin::TskCompressedStoredSkin& stored);

} // namespace skingallery
