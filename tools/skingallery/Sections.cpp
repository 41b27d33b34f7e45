#include "GallerySection.h"

namespace skingallery {

const std::vector<GallerySection>& GallerySections() {
    static const std::vector<GallerySection> sections = {
        {"buttons", BuildButtons},
        {"forms", BuildFormFrames},
        {"panels", BuildPanels},
        {"bars", BuildBars},
        {"boxes", BuildBoxes},
    };
    return sections;
}

} // namespace skingallery
