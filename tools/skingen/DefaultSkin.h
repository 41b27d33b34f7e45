#pragma once

// The skin the program carries: drawn here with the skin engine's own pixel
// routines and described entry by entry.

#include "SkinWriter.h"

namespace skingen {

// The folder name of the default skin beside the programs, and its name inside skin.ini (GBK).
inline constexpr const char* kDefaultSkinFolder = "默认风格";
inline constexpr const char* kDefaultSkinName = "\xC4\xAC\xC8\xCF\xB7\xE7\xB8\xF1";

void BuildDefaultSkin(SkinWriter& writer);

} // namespace skingen
