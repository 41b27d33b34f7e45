/*
 * Builds the form that shows one family twice, and decides which kind of form a family gets.
 * Construction fills both panels first and attaches the form skinner afterwards; from then on a
 * window-procedure hook makes the panels again whenever the shared skin data reports a change.
 */
#include "GalleryForm.h"

#include "skin/data/SkinMessages.h"
#include "skin/forms/TskSkinForm.h"

#include "platform/ui/Application.h"

namespace skingallery {

namespace ui = platform::ui;

GalleryForm::GalleryForm(ui::Component* owner, const GallerySection& section, skin::TskSkinData& skin)
    : Form(owner), section_(section), skin_(skin) {
    setCaption(section.name);
    setBorderStyle(ui::BorderStyle::Single);
    build();
    SkinFrame(*this, skin, 2 * kPanelWidth, kPanelHeight);
    // The controls were made for the skin that is gone: they start again from the new one.
    hookWindowProc([this](ui::Message& m, const ui::WindowProc& next) {
        // The rest of the chain handles the message first, while the old controls still exist.
        next(m);
        // wParam carries the address of the skin data that changed, so a change of any other skin
        // data is ignored.
        if (m.msg == skin::SKIN_MSG_CHANGED && reinterpret_cast<skin::TskSkinData*>(m.wParam) == &skin_)
            build();
    });
}

void GalleryForm::build() {
    // Null on the first call, which delete accepts; later these are the panels of the previous
    // build.
    delete skinned_;
    delete plain_;
    skinned_ = new ui::WinControl(this);
    plain_ = new ui::WinControl(this);
    for (ui::WinControl* panel : {skinned_, plain_}) {
        panel->setParent(this);
        panel->setBounds(panel == skinned_ ? 0 : kPanelWidth, 0, kPanelWidth, kPanelHeight);
    }
    section_.build(*skinned_, &skin_);
    section_.build(*plain_, nullptr);
}

void SkinFrame(ui::Form& form, skin::TskSkinData& skin, int clientWidth, int clientHeight) {
    // Made last, so that it finds the form's controls when it applies the skin.
    auto* skinner = new skin::TskSkinForm(&form);
    skinner->ClientWidth = clientWidth;
    skinner->ClientHeight = clientHeight;
    skinner->SetSkinData(&skin);
    form.setClientSize(clientWidth, clientHeight);
}

std::unique_ptr<ui::Form> MakeGalleryForm(const GallerySection& section, skin::TskSkinData& skin) {
    if (section.makeForm) return section.makeForm(skin);
    return std::make_unique<GalleryForm>(&ui::Application::instance(), section, skin);
}

} // namespace skingallery
