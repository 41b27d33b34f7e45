#pragma once

// The font and colour a skinned view (tree, list, rich edit) takes from its
// description, or from its defaults without one.

#include "TskSkinDataUser.h"

#include "platform/gfx/Font.h"

namespace skin {

// "Arial", height 14, no style.
platform::gfx::Font DefaultViewFont();

// The character set every view's font takes: the skin's resource strings'
// when the skin has them, else the default font's.
int ViewCharset(const TskSkinData* data, const platform::gfx::Font& defaultFont);

struct ViewDefaults {
    platform::gfx::Font font;
    platform::gfx::Color color;
    // The description's font name, style and height, or the default font's.
    bool useSkinFont;
};

// Font and colour by the description at the user's SkinIndex when it is a
// D, by the defaults otherwise; the charset as ViewCharset.
template <class D>
void ApplyViewLook(platform::ui::Control& view, const TskSkinDataUser& user, const ViewDefaults& defaults) {
    platform::gfx::Font font = defaults.font;
    platform::gfx::Color color = defaults.color;
    if (const D* d = user.Description<D>()) {
        if (defaults.useSkinFont) {
            font.name = d->fontname;
            font.style = d->fontstyle;
            font.height = d->fontheight;
        }
        font.color = static_cast<platform::gfx::Color>(d->fontcolor);
        color = static_cast<platform::gfx::Color>(d->bgcolor);
    }
    font.charset = ViewCharset(user.SkinData(), defaults.font);
    view.setColor(color);
    view.setFont(font);
}

} // namespace skin
