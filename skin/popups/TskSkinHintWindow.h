#pragma once

// The hint window of the application: the skin's hint picture fitted around
// the text, with its mask as the window's shape, its font and an optional
// transparency; without a usable skin a plain framed tool tip. Its look comes
// from the first active TskSkinHint of the application's main form.

#include "platform/gfx/Font.h"
#include "platform/ui/WinControl.h"

#include <string>

namespace skin {

class TskSkinData;
class TskSkinHint;

class TskSkinHintWindow : public platform::ui::WinControl {
public:
    explicit TskSkinHintWindow(platform::ui::Component* owner);
    ~TskSkinHintWindow() override;

    // Shows the text with the window's top-left corner at the rectangle's;
    // nothing without an active TskSkinHint on the main form.
    void ShowHintText(const platform::ui::Rect& rect, const std::string& text);
    // The same with the look of the given component, active or not.
    void ShowHintTextAs(TskSkinHint& hint, const platform::ui::Rect& rect, const std::string& text);
    // Hides the window without activating anything.
    void HideHint();

    TskSkinHint* ActiveSkinHint() const { return activeSkinHint_; }
    // The skin drawing the hint now; null: the default look.
    TskSkinData* LookSkinData() const;
    const platform::ui::Rect& CurClientRect() const { return curClientRect_; }
    // The whole window as it shows.
    void PaintTo(platform::gfx::Bitmap& image);

protected:
    void paintWindow(platform::ui::Canvas& canvas) override;
    void wndProc(platform::ui::Message& message) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    void watch(TskSkinHint* hint, TskSkinData* skinData);
    platform::gfx::Font hintFont() const;
    platform::ui::Size calcHintSize(const std::string& text);
    void updateAlpha();
    void updateRegion();

    TskSkinHint* activeSkinHint_ = nullptr;
    TskSkinData* lookSkinData_ = nullptr;
    bool lastAlphaBlend_ = false;
    int lastAlphaBlendValue_ = 0;
    platform::ui::Rect curClientRect_;
    platform::ui::Point curCornerLeftTop_, curCornerRightTop_, curCornerLeftBottom_, curCornerRightBottom_;
};

} // namespace skin
