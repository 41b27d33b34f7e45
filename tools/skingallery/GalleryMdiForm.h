#pragma once

// An MDI form of the gallery with a frame drawn from the skin, and its MDI
// children, skinned too, each a cascade step down and right from the one
// made before it.

#include "skin/data/TskSkinData.h"
#include "skin/forms/TskSkinForm.h"

#include "platform/ui/Form.h"

#include <string>

namespace skingallery {

// The captions of the children the gallery's MDI forms show.
inline constexpr const char* kMdiChildCaptions[] = {"\xBF\xCD\xBB\xA7 A", "\xBF\xCD\xBB\xA7 B",
                                                    "\xBF\xCD\xBB\xA7 C"}; // 客户

class GalleryMdiForm : public platform::ui::Form {
public:
    GalleryMdiForm(const std::string& caption, skin::TskSkinData& skin);

    skin::TskSkinForm& skinner() const { return *skinner_; }
    // A hidden child with its skinner.
    skin::TskSkinForm& addChild(const std::string& caption);

private:
    skin::TskSkinData& skin_;
    skin::TskSkinForm* skinner_;
    int children_ = 0;
};

} // namespace skingallery
