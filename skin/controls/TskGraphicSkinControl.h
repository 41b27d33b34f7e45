#pragma once

// The base of every windowless skinned control: opaque, painted on its
// parent in one off-screen bitmap, following the skin it draws from. It has
// no window and so no window region.

#include "TskSkinDataUser.h"

#include "platform/ui/Control.h"

namespace skin {

class TskGraphicSkinControl : public platform::ui::Control, public TskSkinDataUser {
public:
    explicit TskGraphicSkinControl(platform::ui::Component* owner);

protected:
    void paint(platform::ui::Canvas& canvas) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
};

} // namespace skin
