#pragma once

// The gallery's main form: a chooser of the skins and a button per family
// that opens its form.

#include "SkinChoice.h"

#include "platform/controls/ListControls.h"
#include "platform/ui/Form.h"

namespace skingallery {

class GalleryWindow : public platform::ui::Form {
public:
    GalleryWindow(platform::ui::Component* owner, std::vector<SkinChoice> choices, int chosen,
                  skin::TskSkinData& skin, skin::TskCompressedStoredSkin& stored);

private:
    void skinChosen();

    std::vector<SkinChoice> choices_;
    skin::TskSkinData& skin_;
    skin::TskCompressedStoredSkin& stored_;
    platform::controls::ComboBox* chooser_;
};

} // namespace skingallery
