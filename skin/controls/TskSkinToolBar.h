#pragma once

// A panel for a row of speed buttons: it hands them its skin, flat mode
// and image lists, and scrolls them sideways with two 12-pixel scroll
// buttons in its non-client area when they do not fit.

#include "ToolBarScroll.h"
#include "TskSkinPanel.h"
#include "TskToolBarImages.h"

#include "platform/controls/ImageList.h"

namespace skin {

// Hit codes of the two scroll buttons.
enum : int { HTSCROLLLEFT = 119, HTSCROLLRIGHT = 120 };

class TskSkinToolBar : public TskSkinPanel, public TskToolBarImages {
public:
    explicit TskSkinToolBar(platform::ui::Component* owner);

    // Enables the scroll buttons and all scroll handling.
    bool CanScroll() const { return canScroll_; }
    void SetCanScroll(bool value);
    // Hovering a scroll button scrolls without a click.
    bool HotScroll = false;
    // Pixels per step; 0 steps by the client width. Negative values are refused.
    int ScrollOffset() const { return scrollOffset_; }
    void SetScrollOffset(int value);
    // Milliseconds between steps while a button is held; only values above 0.
    int ScrollTimerInterval() const { return scrollTimerInterval_; }
    void SetScrollTimerInterval(int value);
    // 0 none, 1 scrolling left, 2 scrolling right.
    int ScrollTimerMode = 0;
    const ToolBarScroll& Scroll() const { return scroll_; }

    struct ScrollButton {
        Rect rect;
        bool mouseIn = false;
        bool pressed = false;
    };
    const ScrollButton& LeftButton() const { return left_; }
    const ScrollButton& RightButton() const { return right_; }
    // The skin's "resizebutton", or null.
    const TskDataSkinControl* ButtonDescription = nullptr;

    const platform::controls::ImageList* Images() const override { return images_; }
    const platform::controls::ImageList* HotImages() const override { return hotImages_; }
    const platform::controls::ImageList* DisabledImages() const override { return disabledImages_; }
    // Stores and repaints the speed buttons on the bar.
    void SetImages(platform::controls::ImageList* value);
    void SetHotImages(platform::controls::ImageList* value);
    void SetDisabledImages(platform::controls::ImageList* value);
    bool Flat() const { return flat_; }
    // Also the flat mode of every speed button on the bar.
    void SetFlat(bool value);
    bool AutoShowHideCaptions = false;
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool value);
    int WidthWithCaptions = 0, WidthWithoutCaptions = 0;

    // Also to the speed buttons and bevels on the bar.
    void SetSkinData(TskSkinData* data) override;
    void LoadSkinParams() override;
    void adjustClientRect(Rect& rect) override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

private:
    bool buttonsShown() const { return canScroll_ && scroll_.ButtonsVisible; }
    // After a new size or a step: where the content ends, and whether the buttons are wanted.
    void recalculate();
    void step(bool toRight);
    void startTimer(int mode);
    void stopTimer();
    int hitTest(platform::ui::Point screen);
    void hover(int hit);
    void leave();
    void paintButtons();
    void paintButton(platform::gfx::Bitmap& image, const ScrollButton& button, bool leftArrow);
    void watchList(platform::controls::ImageList*& field, platform::controls::ImageList* value);
    template <class F> void forEachChild(F&& f);

    bool canScroll_ = false;
    int scrollOffset_ = 0;
    int scrollTimerInterval_ = 50;
    ToolBarScroll scroll_;
    int lastWidth_ = 0;
    ScrollButton left_, right_;
    platform::controls::ImageList* images_ = nullptr;
    platform::controls::ImageList* hotImages_ = nullptr;
    platform::controls::ImageList* disabledImages_ = nullptr;
    bool flat_ = false;
    bool showCaptions_ = false;
};

} // namespace skin
