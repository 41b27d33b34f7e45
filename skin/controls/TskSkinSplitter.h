#pragma once

// The platform's splitter with a skinned face: a strip along the splitter
// from a "splitter" description with the gripper image in its middle; its
// thickness follows the skin.

#include "platform/controls/Splitter.h"
#include "platform/gfx/Bitmap.h"

#include <string>

namespace skin {

class TskSkinData;

class TskSkinSplitter : public platform::controls::Splitter {
public:
    explicit TskSkinSplitter(platform::ui::Component* owner);
    ~TskSkinSplitter() override;

    // Thickness without a skin.
    int DefaultSize = 10;
    int SkinIndex = -1;
    std::string SkinDataName = "vsplitter";

    TskSkinData* SkinData() const { return skinData_; }
    // Applies at once, also without a skin.
    void SetSkinData(TskSkinData* data);
    void LoadSkinParams();
    // Thickness by the skin, then a repaint; the form's skin-change walk calls it.
    void ApplySkinData();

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

    TskSkinData* skinData_ = nullptr;
};

} // namespace skin
