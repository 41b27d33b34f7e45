#pragma once

// The window layer's plain label with its font and colour taken from a
// skin description; a disabled label draws its text twice, raised.

#include "skin/data/TskSkinData.h"

#include "platform/controls/Label.h"

#include <string>

namespace skin {

class TskSkinStdLabel : public platform::controls::Label {
public:
    explicit TskSkinStdLabel(platform::ui::Component* owner);

    int SkinIndex = -1;
    TskSkinData* SkinData() const { return skinData_; }
    // Stores the skin; a skin (even one not loaded yet) is applied at once.
    void SetSkinData(TskSkinData* value);
    std::string SkinDataName = "stdlabel";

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

    void LoadSkinParams();
    // Looks the description up again, takes the text's size and repaints.
    void ApplySkinData();

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void paint(platform::ui::Canvas& canvas) override;
    platform::gfx::Font textFont() const override;
    void drawTextLine(platform::gfx::Bitmap& picture, const platform::ui::Rect& line,
                      std::string_view text) override;

private:
    TskSkinData* skinData_ = nullptr;
    platform::gfx::Font defaultFont_;
};

} // namespace skin
