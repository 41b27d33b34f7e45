/*
 * Builds fonts for skinned text by combining a description's values with a control's default font.
 * CaptionFont relies on the other two functions.
 */
#include "SkinFont.h"

namespace skin {

int SkinCharset(const TskSkinData* skin, const platform::gfx::Font& defaultFont) {
    return skin && skin->ResourceStrData() ? skin->ResourceStrData()->CharSet : defaultFont.charset;
}

platform::gfx::Font DescriptionFont(const std::string& name, int height, TskFontStyles style,
                                    platform::gfx::Color color) {
    platform::gfx::Font font;
    font.name = name;
    font.height = height;
    font.style = style;
    font.color = color;
    return font;
}

platform::gfx::Font CaptionFont(bool useSkinFont, const std::string& name, int height, TskFontStyles style,
                                platform::gfx::Color color, const platform::gfx::Font& defaultFont,
                                const TskSkinData* skin) {
    platform::gfx::Font font = useSkinFont ? DescriptionFont(name, height, style, color) : defaultFont;
    // Set again because the default font carries its own colour. The charset also replaces the one
    // DescriptionFont leaves unset.
    font.color = color;
    font.charset = SkinCharset(skin, defaultFont);
    return font;
}

} // namespace skin
