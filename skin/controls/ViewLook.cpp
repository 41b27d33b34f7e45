/*
 * Supplies the fallback font of skinned views and picks their charset, where the skin's resource
 * strings outrank the default font.
 */
#include "ViewLook.h"

namespace skin {

platform::gfx::Font DefaultViewFont() {
    platform::gfx::Font font;
    font.name = "Arial";
    font.height = 14;
    font.style = 0;
    return font;
}

int ViewCharset(const TskSkinData* data, const platform::gfx::Font& defaultFont) {
    return data && data->ResourceStrData() ? data->ResourceStrData()->CharSet : defaultFont.charset;
}

} // namespace skin
