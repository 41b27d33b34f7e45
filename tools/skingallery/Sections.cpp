#include "GallerySection.h"

namespace skingallery {

const std::vector<GallerySection>& GallerySections() {
    static const std::vector<GallerySection> sections = {
        {"buttons", BuildButtons},
    };
    return sections;
}

} // namespace skingallery
