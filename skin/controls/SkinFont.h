#pragma once

// Fonts of the skinned looks: the font a description names, or the
// control's default font, with the character set of the skin's strings.

#include "skin/data/TskSkinData.h"

#include "platform/gfx/Font.h"

#include <string>

namespace skin {

// The character set of the skin's string list when there is one, else the default font's.
int SkinCharset(const TskSkinData* skin, const platform::gfx::Font& defaultFont);

// The description's font: name, height (pixels, as the skin gives it), style and colour.
platform::gfx::Font DescriptionFont(const std::string& name, int height, TskFontStyles style,
                                    platform::gfx::Color color);

// The font of a skinned caption: the description's when `useSkinFont`, else
// the default font in the description's colour; the skin's character set either way.
platform::gfx::Font CaptionFont(bool useSkinFont, const std::string& name, int height, TskFontStyles style,
                                platform::gfx::Color color, const platform::gfx::Font& defaultFont,
                                const TskSkinData* skin);

} // namespace skin
