/*
 * Shows a list box as a window at a screen point, optionally at reduced opacity or faded in.
 * ShowAt has applyAlpha set the starting opacity before the window appears; fadeIn then raises it
 * in a loop that finishes before ShowAt returns. LayeredSet and CurrentAlpha outlive each
 * drop-down, so an unchanged fixed opacity is not set again.
 */
#include "TskPopupListBox.h"

#include "platform/ui/WindowAlpha.h"

#include <algorithm>

namespace skin {

namespace {

constexpr int kFadeStep = 2;

} // namespace

TskPopupListBox::TskPopupListBox(platform::ui::Component* owner) : TskSkinListBox(owner) {
    hide();
    setPopup(true);
    ListBox().setTabStop(false);
}

void TskPopupListBox::applyAlpha(const TskListAlphaBlend& blend) {
    if (!blend.AlphaBlend) {
        if (LayeredSet) platform::ui::setWindowAlpha(*this, 255);
        LayeredSet = false;
        return;
    }
    // A window made transparent anew has no opacity of its own yet.
    const bool fresh = !LayeredSet;
    LayeredSet = true;
    // Every drop-down fades in from nothing.
    if (!fresh && !blend.AlphaBlendAnimation && CurrentAlpha == blend.AlphaBlendValue) return;
    CurrentAlpha = blend.AlphaBlendAnimation ? 0 : blend.AlphaBlendValue;
    platform::ui::setWindowAlpha(*this, CurrentAlpha);
}

// Counts on applyAlpha having put CurrentAlpha at 0. The minimum makes the last step land on the
// target: for 5 the steps are 2, 4, 5.
void TskPopupListBox::fadeIn(int target) {
    for (int alpha = kFadeStep; CurrentAlpha < target; alpha += kFadeStep) {
        CurrentAlpha = std::min(alpha, target);
        platform::ui::setWindowAlpha(*this, CurrentAlpha);
    }
}

void TskPopupListBox::ShowAt(platform::gfx::Point screen, const TskListAlphaBlend& blend) {
    const bool layered = platform::ui::supportsLayeredAlpha();
    if (layered) applyAlpha(blend);
    setBounds(screen.x, screen.y, width(), height());
    show();
    UpdateScrollBars();
    if (layered && blend.AlphaBlend && blend.AlphaBlendAnimation)
        fadeIn(std::clamp(blend.AlphaBlendValue, 0, 255));
}

} // namespace skin
