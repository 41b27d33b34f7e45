// Skinned form frames: a form active, inactive and maximized (its
// maximize button in the restore look), each drawn by its form skinner as
// the window would show it, frame and client background.

#include "GallerySection.h"

#include "skin/forms/FormMessages.h"
#include "skin/forms/TskSkinForm.h"

#include "platform/controls/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"

namespace skingallery {

namespace {

namespace ui = platform::ui;

constexpr int kFrameWidth = 290, kFrameHeight = 52;

enum class Look { Active, Inactive, Maximized };

// The frame and client background of a form that is never shown, as its
// skinner paints them for that look.
platform::gfx::Bitmap frameImage(ui::WinControl& panel, skin::TskSkinData* skinData, Look look,
                                 const char* caption) {
    auto* form = new ui::Form(&panel);
    form->setCaption(caption);
    form->setBounds(0, 0, kFrameWidth, kFrameHeight);
    auto* skinner = new skin::TskSkinForm(form);
    skinner->SetBorderIcons(skin::biSystemMenu | skin::biMinimize | skin::biMaximize | skin::biRollUp |
                            skin::biMinimizeToTray);
    skinner->SetSkinData(skinData);
    if (look == Look::Maximized) {
        skinner->SetWindowState(skin::TskWindowState::Maximized);
        form->setBounds(0, 0, kFrameWidth, kFrameHeight);
    }
    // The look of an active window, which a form never shown has not got by itself.
    form->activeStateChanged(look != Look::Inactive, ui::WA_ACTIVE);

    platform::gfx::Bitmap image(form->width(), form->height());
    ui::Canvas canvas(image);
    form->perform(skin::SKIN_MSG_PAINTTEXT, reinterpret_cast<ui::WPARAM>(&canvas), skin::kPaintTextKey);
    canvas.translate(form->clientOffset().x, form->clientOffset().y);
    form->perform(ui::WM_ERASEBKGND, reinterpret_cast<ui::WPARAM>(&canvas));
    return image;
}

} // namespace

void BuildFormFrames(ui::WinControl& panel, skin::TskSkinData* skinData) {
    const std::pair<Look, const char*> looks[] = {
        {Look::Active, "Active"}, {Look::Inactive, "Inactive"}, {Look::Maximized, "Maximized"}};
    int y = 5;
    for (auto [look, caption] : looks) {
        auto* picture = new platform::controls::Image(&panel);
        picture->setParent(&panel);
        picture->setBounds(5, y, kFrameWidth, kFrameHeight);
        picture->setPicture(frameImage(panel, skinData, look, caption));
        y += kFrameHeight + 4;
    }
}

} // namespace skingallery
