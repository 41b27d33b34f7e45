#pragma once

// The bevel of the window layer with its two line colours taken from a skin
// description, and a divider mode: one two-colour line across the middle.

#include "TskSkinDataUser.h"

#include "platform/controls/Panel.h"

namespace skin {

class TskSkinBevel : public platform::controls::Bevel, public TskSkinDataUser {
public:
    explicit TskSkinBevel(platform::ui::Component* owner);

    bool DividerMode() const { return dividerMode_; }
    void SetDividerMode(bool value);

    platform::gfx::Color LightColor = platform::gfx::clBtnHighlight;
    platform::gfx::Color DarkColor = platform::gfx::clBtnShadow;

    // Looks the description up and takes its colours (the defaults without one).
    void ApplySkinData() override;

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void paint(platform::ui::Canvas& canvas) override;

private:
    bool dividerMode_ = false;
};

} // namespace skin
