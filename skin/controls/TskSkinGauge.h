#pragma once

// The skinned progress bar: a minimum, a maximum and a value, horizontal or
// vertical, with an optional progress text and percentage. A freely sized
// gauge stretches its skin image but never its text.

#include "TskSkinCustomControl.h"

#include <string>

namespace skin {

class TskSkinGauge : public TskSkinCustomControl {
public:
    explicit TskSkinGauge(platform::ui::Component* owner);

    // True: the size follows the skin's resize mode; false: any size, the image stretched.
    bool UseSkinSize = true;
    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int Value() const { return value_; }
    // Kept within MinValue..MaxValue.
    void SetValue(int value);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value);
    const std::string& ProgressText() const { return progressText_; }
    void SetProgressText(const std::string& value);
    bool ShowPercent() const { return showPercent_; }
    void SetShowPercent(bool value);
    bool ShowProgressText() const { return showProgressText_; }
    void SetShowProgressText(bool value);

    // Copies of the description's keys.
    Rect SkinProgressRect, SkinProgressArea;
    int SkinBeginOffset = 0, SkinEndOffset = 0;
    std::string SkinFontName;
    TskFontStyles SkinFontStyle = 0;
    int SkinFontHeight = 0;
    platform::gfx::Color SkinFontColor = 0;
    bool SkinProgressTransparent = false;
    platform::gfx::Color SkinProgressTransparentColor = 0;
    bool SkinProgressStretch = false;
    // The bar's area at the current size.
    Rect CurProgressArea;

    void LoadSkinParams() override;
    void CalcSize(int& width, int& height) override;
    // The value painted; the value itself here.
    virtual int GetValue() const { return value_; }
    // What the gauge writes over its bar: the progress text and the percentage.
    std::string DisplayText() const;

protected:
    void paint(platform::ui::Canvas& canvas) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

private:
    int paintedValue() const;
    // CurProgressArea for a size the skin allows.
    void placeProgressArea(int width, int height);
    void paintBar(platform::gfx::Bitmap& image, const Rect& bar);
    void paintText(platform::gfx::Bitmap& image);

    int minValue_ = 0;
    int maxValue_ = 100;
    int value_ = 50;
    bool vertical_ = false;
    std::string progressText_;
    bool showPercent_ = false;
    bool showProgressText_ = false;
};

} // namespace skin
