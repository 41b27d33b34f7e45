#include "GallerySection.h"

namespace skingallery {

const std::vector<GallerySection>& GallerySections() {
    static const std::vector<GallerySection> sections = {
        {"buttons", BuildButtons},
        {"popups", BuildPopups},
    };
    return sections;
}

} // namespace skingallery
