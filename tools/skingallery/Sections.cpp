#include "GallerySection.h"

namespace skingallery {

const std::vector<GallerySection>& GallerySections() {
    static const std::vector<GallerySection> sections = {
        {"buttons", BuildButtons},
        {"edits", BuildEdits},
        {"pages", BuildPages},
        {"lists", BuildLists},
    };
    return sections;
}

} // namespace skingallery
