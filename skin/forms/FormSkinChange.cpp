// Applying a skin to the form, and following the skin's change messages
// down the form's controls.

#include "FormMessages.h"
#include "SkinControlWalk.h"
#include "TskSkinForm.h"

#include "platform/ui/MdiClient.h"

#include <algorithm>

namespace skin {

using namespace platform::ui;

void TskSkinForm::HandleSkinChanging(TskSkinData* sender) {
    if (!sender || sender != skinData_) return;
    skinned_ = false;
    StopTimers();
    FreeSkinObjects();
    skin::ResetControlSkinIndexes(sender, form_);
}

void TskSkinForm::HandleSkinChange(TskSkinData* sender) {
    auto token = lifeToken();
    if (sender && sender == skinData_) ApplySkin();
    if (token.expired()) return;
    skin::ApplySkinToControls(sender, form_);
}

void TskSkinForm::ResetControlSkinIndexes(TskSkinData* skinData, Control* control) {
    skin::ResetControlSkinIndexes(skinData, control ? *control : form_);
}

void TskSkinForm::ApplySkinToControls(TskSkinData* skinData, Control* control) {
    skin::ApplySkinToControls(skinData, control ? *control : form_);
}

void TskSkinForm::ApplySkin() {
    auto token = lifeToken();
    hoverIndex_ = oldHoverIndex_ = capturedIndex_ = -1;
    skinned_ = skinData_ && !skinData_->Empty;
    if (skinned_) {
        CreateSkinObjects();
    } else {
        // The default caption buttons, there before the first default layout.
        CreateDefaultObjects();
        UpdateWindowRegion(true);
    }
    UpdateObjectsVisibility();
    SizeToMinimum();
    if (token.expired()) return;

    frameWidth_ = form_.width();
    frameHeight_ = form_.height();
    UpdateFrame(true);
    if (token.expired()) return;
    if (MdiClient* client = form_.mdiClient()) {
        client->invalidate();
        SendMDIChildFit();
        if (token.expired()) return;
    } else {
        form_.invalidate();
    }
    UpdateCaptionActive(!IsMaximizedMdiChild());
    if (token.expired()) return;
    hoverTimer_->setEnabled(true);
    if (OnChangeSkinData) OnChangeSkinData();
    if (token.expired()) return;
    // Only a normal, unrolled form takes its client size back.
    if (windowState_ != TskWindowState::Normal || RollUpState()) return;
    if (ClientWidth > 0 || ClientHeight > 0)
        form_.setClientSize(ClientWidth > 0 ? ClientWidth : form_.clientWidth(),
                            ClientHeight > 0 ? ClientHeight : form_.clientHeight());
}

void TskSkinForm::SizeToMinimum() {
    const int minWidth = GetMinimumWidth(), minHeight = GetMinimumHeight();
    const int w = form_.width(), h = form_.height();
    if (w < minWidth && h < minHeight) {
        form_.setBounds(form_.left(), form_.top(), minWidth, minHeight);
    } else if (h < minHeight) {
        form_.setHeight(minHeight);
    } else if (w < minWidth) {
        form_.setWidth(minWidth);
    } else {
        // The client area is measured again for the new skin's borders; the
        // frame is laid out after. A width change and back did the same with
        // two layouts of every control of the form.
        form_.frameChanged();
    }
    const bool minimized = windowState_ == TskWindowState::Minimized;
    if ((RollUpState() || minimized) && form_.height() != GetMinimumHeight())
        form_.setHeight(GetMinimumHeight());
    if (minimized && form_.width() != GetMinimumWidth()) form_.setWidth(GetMinimumWidth());
}

void TskSkinForm::DrawObject(TskActiveSkinObject& object) {
    if (IsMaximizedMdiChild() || form_.borderStyle() == BorderStyle::None) return;
    // An object dropped by a skin change during its own event draws no more.
    const bool current = std::any_of(frameObjects_.begin(), frameObjects_.end(),
                                     [&object](const auto& o) { return o.get() == &object; });
    if (!current) return;
    FrameSurface surface{form_.nonClientImage(), {0, 0}};
    object.Draw(surface, true);
    form_.updateNonClient();
}

std::string TskSkinForm::CaptionText() const {
    std::string text = form_.caption();
    if (!IsMdiForm()) return text;
    if (Form* child = FindMaximizedChild()) text += " - [" + child->caption() + "]";
    return text;
}

} // namespace skin
