#pragma once

// What every skinned control shares, windowed or not: the skin it draws
// from, the name of its description there, and the index the last look-up
// found. An index and the pictures found through it are good only until
// the skin changes: controls look their description up by name at every
// paint and every resize, and keep nothing across a change.
//
// The skinned form's skin-change walk reaches every control through this
// interface: ResetSkinIndex on SKIN_MSG_CHANGING for the controls that keep
// pictures of the skin between paints, ApplySkinData on SKIN_MSG_CHANGE.

#include "skin/data/TskSkinData.h"

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Control.h"

#include <string>

namespace platform::ui {
class Canvas;
}

namespace skin {

class TskSkinDataUser {
public:
    explicit TskSkinDataUser(platform::ui::Control& self) : self_(self) {}
    virtual ~TskSkinDataUser();
    TskSkinDataUser(const TskSkinDataUser&) = delete;
    TskSkinDataUser& operator=(const TskSkinDataUser&) = delete;

    // Not owned; null draws the default look. Cleared when that component goes.
    TskSkinData* SkinData() const { return skinData_; }
    // Stores the skin and applies it at once, also for none or an empty
    // skin (the default look, without the old mask region).
    virtual void SetSkinData(TskSkinData* data);
    const std::string& SkinDataName() const { return skinDataName_; }
    // Takes effect at the next paint; the size follows at the next
    // ApplySkinData or resize.
    virtual void SetSkinDataName(std::string name) { skinDataName_ = std::move(name); }

    // -1: no description; the control draws its default look.
    int SkinIndex = -1;

    // Looks the description up again (and copies what the class keeps of it).
    virtual void LoadSkinParams();
    // Looks up, resizes to the skin, sets the region and repaints.
    virtual void ApplySkinData();
    // Forgets the description and every picture found through it.
    virtual void ResetSkinIndex();

    // A skin is set and loaded.
    bool SkinLoaded() const { return skinData_ && !skinData_->Empty; }
    // The description at SkinIndex when it is of class D, else null.
    template <class D> const D* Description() const {
        if (SkinIndex < 0 || !skinData_ || SkinIndex >= static_cast<int>(skinData_->CtrlList.size()))
            return nullptr;
        return dynamic_cast<const D*>(skinData_->CtrlList[static_cast<std::size_t>(SkinIndex)].get());
    }

protected:
    // Draw the look into a bitmap of the control's size: without a skin,
    // and from the skin. Both empty here.
    virtual void PaintDefaultImage(platform::gfx::Bitmap&) {}
    virtual void PaintSkinImage(platform::gfx::Bitmap&) {}

    // The look in one off-screen bitmap of the control's size, copied onto
    // the canvas in one step; nothing for an empty control. Uses SkinIndex
    // as it stands.
    void PaintThroughBitmap(platform::ui::Canvas& canvas);
    // Looks up, then paints through the bitmap.
    void PaintSkinControl(platform::ui::Canvas& canvas);
    // For the component's removal notice: forgets the skin when it is the one going.
    void SkinComponentRemoved(platform::ui::Component* component);

    platform::ui::Control& Self() const { return self_; }

private:
    platform::ui::Control& self_;
    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_;
};

} // namespace skin
