/*
 * Offers the skins in a combo box and a button for each family below it. A button opens its
 * family's form on the shared skin data, and choosing a skin loads into that same object, so forms
 * that are already open can follow the change.
 */
#include "GalleryWindow.h"

#include "GalleryForm.h"

#include "skin/controls/TskSkinButton.h"

#include "platform/ui/Application.h"

namespace skingallery {

namespace ui = platform::ui;

GalleryWindow::GalleryWindow(ui::Component* owner, std::vector<SkinChoice> choices, int chosen,
                             skin::TskSkinData& skin, skin::TskCompressedStoredSkin& stored)
    : Form(owner), choices_(std::move(choices)), skin_(skin), stored_(stored),
      chooser_(new platform::controls::ComboBox(this)) {
    setCaption("skingallery");
    chooser_->setParent(this);
    chooser_->setBounds(10, 10, 220, 24);
    for (const SkinChoice& choice : choices_)
        chooser_->addItem(choice.label);
    // Set before onChange is attached, so this preselection does not run skinChosen.
    chooser_->setItemIndex(chosen);
    chooser_->onChange = [this](ui::Component&) { skinChosen(); };
    int top = 45;
    for (const GallerySection& section : GallerySections()) {
        auto* open = new skin::TskSkinButton(this);
        open->setParent(this);
        open->setCaption(section.name);
        open->setLeft(10);
        open->setTop(top);
        open->SetSkinData(&skin_);
        // The captured section stays valid after the loop, because it is an element of a static
        // const vector.
        open->onClick = [this, &section](ui::Component&) {
            // Without release() the unique_ptr would delete the form as soon as the click handler
            // returned.
            ui::Form* form = MakeGalleryForm(section, skin_).release();
            if (section.modal)
                form->showModal();
            else
                form->show();
        };
        top += 30;
    }
    // With 17 families the last button starts at 45 + 16 * 30 = 525 and the client height is 50 +
    // 17 * 30 = 560.
    SkinFrame(*this, skin_, 240, 50 + 30 * static_cast<int>(GallerySections().size()));
}

void GalleryWindow::skinChosen() {
    const int index = chooser_->itemIndex();
    // A negative index means that nothing is selected; cast to size_t it would point far outside
    // choices_.
    if (index < 0) return;
    ui::Application::instance().guarded(
        [&] { LoadSkin(choices_[static_cast<std::size_t>(index)], skin_, stored_); });
}

} // namespace skingallery
