#include "TskSkinStdLabel.h"

#include "SkinFont.h"
#include "SkinLookup.h"

#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"

namespace skin {

using platform::controls::TextAlign;
using platform::gfx::Color;
using platform::gfx::Font;

TskSkinStdLabel::TskSkinStdLabel(platform::ui::Component* owner) : Label(owner) {
    setTransparent(true);
}

void TskSkinStdLabel::SetSkinData(TskSkinData* value) {
    WatchComponent(this, skinData_, value);
    skinData_ = value;
    if (value) ApplySkinData();
}

void TskSkinStdLabel::LoadSkinParams() {
    SkinIndex = LookUpControl(skinData_, SkinDataName);
    if (const auto* d = DescriptionAs<TskDataSkinStdLabelControl>(skinData_, SkinIndex)) {
        SkinFontName = d->fontname;
        SkinFontColor = d->fontcolor;
        SkinFontStyle = d->fontstyle;
        SkinFontHeight = d->fontheight;
    }
}

void TskSkinStdLabel::ApplySkinData() {
    LoadSkinParams();
    textChanged();
}

void TskSkinStdLabel::notification(platform::ui::Component* component, platform::ui::Operation operation) {
    Label::notification(component, operation);
    if (operation == platform::ui::Operation::Remove && component == skinData_) skinData_ = nullptr;
}

void TskSkinStdLabel::paint(platform::ui::Canvas& canvas) {
    LoadSkinParams();
    Label::paint(canvas);
}

Font TskSkinStdLabel::textFont() const {
    Font f;
    if (SkinIndex == -1) {
        f = UseSkinFont ? defaultFont_ : font();
    } else {
        f = UseSkinFont ? DescriptionFont(SkinFontName, SkinFontHeight, SkinFontStyle, SkinFontColor)
                        : font();
        f.color = UseSkinColor ? SkinFontColor : font().color;
    }
    f.charset = SkinCharset(skinData_, defaultFont_);
    return f;
}

void TskSkinStdLabel::drawTextLine(platform::gfx::Bitmap& picture, const platform::ui::Rect& line,
                                   std::string_view text) {
    const unsigned align = alignment() == TextAlign::Center  ? DT_CENTER
                           : alignment() == TextAlign::Right ? DT_RIGHT
                                                             : DT_LEFT;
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
    const bool skinned = SkinIndex != -1 && skinData_;
    draw(line.translated(1, 1),
         skinned ? skinData_->SkinColors.cbtnhighlight : platform::gfx::clBtnHighlight);
    draw(line, skinned ? skinData_->SkinColors.cbtnshadow : platform::gfx::clBtnShadow);
}

} // namespace skin
