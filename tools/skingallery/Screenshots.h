#pragma once

// Every family's form as a PNG file: "<name>.png" in the folder.

#include "skin/data/TskSkinData.h"

#include <filesystem>

namespace skingallery {

// Throws std::runtime_error when a file cannot be written.
void SaveScreenshots(skin::TskSkinData& skin, const std::filesystem::path& folder);

} // namespace skingallery
