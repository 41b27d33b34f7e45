#pragma once

// The platform's splitter with a skinned face: a strip along the splitter
// from a "splitter" description with the gripper image in its middle; its
// thickness follows the skin.

#include "TskSkinDataUser.h"

#include "platform/controls/Splitter.h"
#include "platform/gfx/Bitmap.h"

namespace skin {

class TskSkinSplitter : public platform::controls::Splitter, public TskSkinDataUser {
public:
    explicit TskSkinSplitter(platform::ui::Component* owner);

    // Thickness without a skin.
    int DefaultSize = 10;

    void LoadSkinParams() override;
    // Thickness by the skin, then a repaint; the form's skin-change walk calls it.
    void ApplySkinData() override;

    platform::gfx::Point CornerLeftTop, CornerRightTop, CornerLeftBottom;
    platform::gfx::Rect SkinPictureRect;
    const platform::gfx::Bitmap* SkinPicture = nullptr;
    bool StretchParts = false;
    platform::gfx::Rect SkinGripperRect;
    bool SkinGripperTransparent = false;
    int SkinGripperTransparentColor = 0;

protected:
    void paint(platform::ui::Canvas& canvas) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    bool alongWidth() const;
    platform::gfx::Bitmap skinStrip() const;
};

} // namespace skin
