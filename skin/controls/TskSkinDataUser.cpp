/*
 * Ties a control to a skin it does not own and turns the description name into SkinIndex, which
 * then picks the default or the skin image, drawn off screen and copied in one step.
 */
#include "TskSkinDataUser.h"

#include "platform/ui/Canvas.h"

namespace skin {

TskSkinDataUser::~TskSkinDataUser() {
    if (skinData_) skinData_->removeFreeNotification(&self_);
}

void TskSkinDataUser::SetSkinData(TskSkinData* data) {
    if (skinData_ != data) {
        if (skinData_) skinData_->removeFreeNotification(&self_);
        skinData_ = data;
        if (skinData_) skinData_->freeNotification(&self_);
    }
    // Runs even for the same pointer, so a skin whose contents were reloaded is looked up again.
    ApplySkinData();
}

void TskSkinDataUser::LoadSkinParams() {
    // Tests SkinLoaded first, so a null or empty skin is never searched and gives -1.
    SkinIndex = SkinLoaded() ? skinData_->GetControlIndex(skinDataName_) : -1;
}

void TskSkinDataUser::ApplySkinData() {
    LoadSkinParams();
    self_.invalidate();
}

void TskSkinDataUser::ResetSkinIndex() {
    SkinIndex = -1;
}

void TskSkinDataUser::PaintThroughBitmap(platform::ui::Canvas& canvas) {
    if (self_.width() <= 0 || self_.height() <= 0) return;
    platform::gfx::Bitmap image(self_.width(), self_.height());
    if (SkinIndex == -1)
        PaintDefaultImage(image);
    else
        PaintSkinImage(image);
    canvas.draw(0, 0, image);
}

void TskSkinDataUser::PaintSkinControl(platform::ui::Canvas& canvas) {
    if (self_.width() <= 0 || self_.height() <= 0) return;
    LoadSkinParams();
    PaintThroughBitmap(canvas);
}

void TskSkinDataUser::SkinComponentRemoved(platform::ui::Component* component) {
    if (component && component == skinData_) skinData_ = nullptr;
}

} // namespace skin
