/*
 * Draws label text in the font and colours of a skin description, or in the label's own when there
 * is no skin or the switches say so. Both paint and ApplySkinData reload the description before
 * going on to the platform label's code. drawTextLine takes its font from textFont and adds the
 * embossed look of a disabled label.
 */
#include "TskSkinStdLabel.h"

#include "SkinFont.h"

#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"

namespace skin {

using platform::controls::TextAlign;
using platform::gfx::Color;
using platform::gfx::Font;

TskSkinStdLabel::TskSkinStdLabel(platform::ui::Component* owner)
    : Label(owner), TskSkinDataUser(static_cast<platform::ui::Control&>(*this)) {
    SetSkinDataName("stdlabel");
    setTransparent(true);
}

void TskSkinStdLabel::LoadSkinParams() {
    TskSkinDataUser::LoadSkinParams();
    if (const auto* d = Description<TskDataSkinStdLabelControl>()) {
        SkinFontName = d->fontname;
        SkinFontColor = d->fontcolor;
        SkinFontStyle = d->fontstyle;
        SkinFontHeight = d->fontheight;
    }
}

void TskSkinStdLabel::ApplySkinData() {
    LoadSkinParams();
    // Must follow the load, so that whatever depends on the text sees the new font values.
    textChanged();
}

void TskSkinStdLabel::notification(platform::ui::Component* component, platform::ui::Operation operation) {
    Label::notification(component, operation);
    if (operation == platform::ui::Operation::Remove) SkinComponentRemoved(component);
}

void TskSkinStdLabel::paint(platform::ui::Canvas& canvas) {
    LoadSkinParams();
    Label::paint(canvas);
}

// Font and colour are chosen separately under a skin: with UseSkinFont off and UseSkinColor on,
// the label's own font appears in the skin's colour. Without a skin UseSkinColor has no effect.
Font TskSkinStdLabel::textFont() const {
    Font f;
    if (SkinIndex == -1) {
        f = UseSkinFont ? defaultFont_ : font();
    } else {
        f = UseSkinFont ? DescriptionFont(SkinFontName, SkinFontHeight, SkinFontStyle, SkinFontColor)
                        : font();
        f.color = UseSkinColor ? SkinFontColor : font().color;
    }
    // Set last, so it replaces the charset of whichever font was chosen.
    f.charset = SkinCharset(SkinData(), defaultFont_);
    return f;
}

void TskSkinStdLabel::drawTextLine(platform::gfx::Bitmap& picture, const platform::ui::Rect& line,
                                   std::string_view text) {
    const unsigned align = alignment() == TextAlign::Center  ? DT_CENTER
                           : alignment() == TextAlign::Right ? DT_RIGHT
                                                             : DT_LEFT;
    // With ShowAccelChar an ampersand underlines the next character; without it DT_NOPREFIX draws
    // the ampersand itself.
    const unsigned flags = align | DT_SINGLELINE | (ShowAccelChar ? 0u : DT_NOPREFIX);
    const std::u16string wide = platform::gfx::gbkToWide(text);
    Font f = textFont();
    const auto draw = [&](platform::ui::Rect r, Color color) {
        f.color = color;
        DrawSkinText(picture, f, wide, r, flags);
    };
    if (enabled()) {
        draw(line, f.color);
        return;
    }
    const TskSkinData* skin = SkinIndex != -1 ? SkinData() : nullptr;
    // The light copy goes first, one pixel right and down, so that the dark text lies on top and
    // looks engraved. Both colours replace the one from textFont.
    draw(line.translated(1, 1), skin ? skin->SkinColors.cbtnhighlight : platform::gfx::clBtnHighlight);
    draw(line, skin ? skin->SkinColors.cbtnshadow : platform::gfx::clBtnShadow);
}

} // namespace skin
