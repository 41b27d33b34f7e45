#pragma once

// The texts of menu items as the skinned menus measure and draw them.

#include "platform/gfx/Font.h"

#include <string>
#include <string_view>

namespace platform::menus {
class MenuItem;
} // namespace platform::menus

namespace skin {

class TskSkinData;
class TskSkinMenu;

// The caption, and with a short cut the caption, two blanks and the short
// cut's name, measured with the font ("&" marks and line breaks as drawn).
int MenuTextWidth(const platform::gfx::Font& font, const platform::menus::MenuItem& item);
// Whether the caption's accelerator (the character after a single "&") is
// the key, a letter or digit compared without regard to case.
bool IsAccelerator(std::string_view caption, unsigned virtualKey);
// The character set of the item fonts: the skin's resource strings' when it
// has them, else that of the menu's default font.
int MenuCharset(const TskSkinData* skinData, const TskSkinMenu& menu);

} // namespace skin
