#pragma once

// The skinned edit: the skin's frame in the window's non-client area, the
// skin's client piece painted under the transparent text, an active look
// while hovered or focused, and an optional button at the right end.

#include "TskCustomEdit.h"
#include "TskSkinDataUser.h"

#include "platform/controls/Bevels.h"
#include "platform/gfx/Bitmap.h"

namespace skin {

// Not a skinned control of the bases: it keeps its own copies of the
// description, but is reached by the skin-change walk like one.
class TskSkinCustomEdit : public TskCustomEdit, public TskSkinDataUser {
public:
    explicit TskSkinCustomEdit(platform::ui::Component* owner);

    // Re-skins the edit: size, font and frame by the skin now loaded.
    void ApplySkinData() override;
    // Looks the description up again and copies it; an index that names no
    // edit description counts as none.
    void LoadSkinParams() override;
    void ResetSkinIndex() override;

    platform::gfx::Color DefaultColor() const { return defaultColor_; }
    void SetDefaultColor(platform::gfx::Color color);
    const platform::gfx::Font& DefaultFont() const { return defaultFont_; }
    void SetDefaultFont(const platform::gfx::Font& font);
    bool UseSkinFont() const { return useSkinFont_; }
    void SetUseSkinFont(bool use) { useSkinFont_ = use; }
    int DefaultWidth() const { return defaultWidth_; }
    void SetDefaultWidth(int width);
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int height);
    platform::controls::TextAlign Alignment() const { return alignment(); }
    void SetAlignment(platform::controls::TextAlign alignment) { setAlignment(alignment); }
    bool ButtonMode() const { return buttonMode_; }
    void SetButtonMode(bool buttonMode);

    int CalcEditHeight();
    void AdjustHeight() { setHeight(CalcEditHeight()); }
    void CalcRects();
    void RepaintFrame();

    void setBounds(int left, int top, int width, int height) override;

    platform::ui::NotifyEvent OnButtonClick;

    // In window coordinates.
    platform::gfx::Rect ButtonRect, TextRect;
    bool ButtonDown = false, ButtonActive = false, MouseIn = false;

protected:
    void wndProc(platform::ui::Message& message) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

    // Copies of the description.
    const platform::gfx::Bitmap* SkinPicture = nullptr;
    int LeftEndWidth = 0, RightEndWidth = 0;
    platform::gfx::Rect SkinClientRect, SkinPictureRect, ActiveSkinRect;
    std::string SkinFontName;
    unsigned SkinFontStyle = 0;
    int SkinFontHeight = 14;
    platform::gfx::Color SkinFontColor = 0, SkinDisabledFontColor = 0, SkinActiveFontColor = 0;
    platform::gfx::Rect SkinButtonRect, SkinActiveButtonRect, SkinDownButtonRect, SkinUnEnabledButtonRect;
    bool StretchParts = false;

private:
    bool skinned() const { return SkinIndex != -1; }
    // The frame as the window shows it, W x H.
    platform::gfx::Bitmap PaintEditFrame();
    platform::gfx::Bitmap PaintEditFrameStretched();
    void PaintSkinStripAndButton(platform::gfx::Bitmap& target, int height);
    void PaintDefaultFrame(platform::gfx::Bitmap& target);
    void PaintFrameInto(platform::ui::Canvas& canvas);
    // The text area, in client coordinates: the skin's client piece (or
    // DefaultColor) and, while disabled, the text.
    platform::gfx::Bitmap PaintTextArea();
    void PaintDisabledText(platform::gfx::Bitmap& target);
    const platform::gfx::Rect& currentSkinRect() const;
    platform::gfx::Rect frameMargins() const;
    void nonClientMessage(platform::ui::Message& message);
    void mouseEnterOrLeave(bool enter);
    void focusChanged(bool focused);
    void setActiveColor(bool active);
    int resourceCharset() const;

    platform::gfx::Color defaultColor_;
    platform::gfx::Font defaultFont_;
    bool useSkinFont_ = true;
    int defaultWidth_ = 0, defaultHeight_ = 0;
    bool buttonMode_ = false;
};

} // namespace skin
