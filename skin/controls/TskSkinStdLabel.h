#pragma once

// The window layer's plain label with its font and colour taken from a
// skin description; a disabled label draws its text twice, raised.

#include "TskSkinDataUser.h"

#include "platform/controls/Label.h"

#include <string>

namespace skin {

class TskSkinStdLabel : public platform::controls::Label, public TskSkinDataUser {
public:
    explicit TskSkinStdLabel(platform::ui::Component* owner);

    const platform::gfx::Font& DefaultFont() const { return defaultFont_; }
    // Copies the font without repainting.
    void SetDefaultFont(const platform::gfx::Font& font) { defaultFont_ = font; }
    bool UseSkinFont = true;
    bool UseSkinColor = true;
    // "&" marks the next character as the access key.
    bool ShowAccelChar = true;

    std::string SkinFontName;
    TskFontStyles SkinFontStyle = 0;
    int SkinFontHeight = 0;
    platform::gfx::Color SkinFontColor = 0;

    void LoadSkinParams() override;
    // Looks the description up again, takes the text's size and repaints.
    void ApplySkinData() override;

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void paint(platform::ui::Canvas& canvas) override;
    platform::gfx::Font textFont() const override;
    void drawTextLine(platform::gfx::Bitmap& picture, const platform::ui::Rect& line,
                      std::string_view text) override;

private:
    platform::gfx::Font defaultFont_;
};

} // namespace skin
