/*
 * Measures item texts, matches accelerator keys and picks the font character set, keeping no state
 * between calls.
 */
#include "MenuText.h"

#include "TskSkinMenu.h"

#include "platform/gfx/TextRender.h"
#include "platform/menus/MenuItem.h"
#include "skin/data/TskSkinData.h"
#include "skin/draw/SkinText.h"

#include <cctype>

namespace skin {

int MenuTextWidth(const platform::gfx::Font& font, const platform::menus::MenuItem& item) {
    std::string text = item.caption();
    if (item.shortCut() != 0) text += "  " + platform::menus::shortCutToText(item.shortCut());
    return MeasureWideTextWidth(font, platform::gfx::gbkToWide(text));
}

bool IsAccelerator(std::string_view caption, unsigned virtualKey) {
    // The bound leaves out a trailing "&", which has no character after it.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // "&&" stands for a plain ampersand, so both characters are passed over: in "A&&B&C" the
        // accelerator is C.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(caption[i + 1]);
        // The first single "&" decides alone, even when its character is no letter or digit. The
        // upper-cased character is compared because virtual key codes of letters equal their
        // capitals.
        return std::isalnum(c) && static_cast<unsigned>(std::toupper(c)) == virtualKey;
    }
    return false;
}

int MenuCharset(const TskSkinData* skinData, const TskSkinMenu& menu) {
    if (skinData && skinData->ResourceStrData()) return skinData->ResourceStrData()->CharSet;
    return menu.DefMenuItemFont.charset;
}

} // namespace skin
