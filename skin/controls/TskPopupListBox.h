#pragma once

// The combo box's drop-down list: a list box in a window of its own on the
// desktop, shown on top without taking the activation or the focus, and
// optionally partly transparent and faded in.

#include "TskSkinCustomListBox.h"

namespace skin {

// The drop-down list's transparency, as its combo box asks for it.
struct TskListAlphaBlend {
    bool AlphaBlend = false;
    bool AlphaBlendAnimation = false;
    // The opacity aimed at, 0 to 255.
    int AlphaBlendValue = 0;
};

class TskPopupListBox : public TskSkinListBox {
public:
    explicit TskPopupListBox(platform::ui::Component* owner);

    // At a screen point, at the list's present size.
    void ShowAt(platform::gfx::Point screen, const TskListAlphaBlend& blend = {});
    void Hide() { hide(); }

    // Kept between drop-downs.
    bool LayeredSet = false;
    int CurrentAlpha = 0;

private:
    void applyAlpha(const TskListAlphaBlend& blend);
    void fadeIn(int target);
};

} // namespace skin
