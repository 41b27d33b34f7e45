#pragma once

// The form of one family: its controls drawn from the chosen skin on the
// left, in the default look on the right. It builds them again when the
// skin has changed.

#include "GallerySection.h"

#include "platform/ui/Form.h"

namespace skingallery {

class GalleryForm : public platform::ui::Form {
public:
    static constexpr int kPanelWidth = 300, kPanelHeight = 170;

    GalleryForm(platform::ui::Component* owner, const GallerySection& section, skin::TskSkinData& skin);

    const GallerySection& section() const { return section_; }

private:
    void build();

    const GallerySection& section_;
    skin::TskSkinData& skin_;
    platform::ui::WinControl* skinned_ = nullptr;
    platform::ui::WinControl* plain_ = nullptr;
};

// Gives `form` a frame drawn from `skin` around a client area of the size given.
void SkinFrame(platform::ui::Form& form, skin::TskSkinData& skin, int clientWidth, int clientHeight);

// The family's own form, or a gallery form with its controls; owned by the application.
std::unique_ptr<platform::ui::Form> MakeGalleryForm(const GallerySection& section, skin::TskSkinData& skin);

} // namespace skingallery
