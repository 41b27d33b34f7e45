#include "GallerySection.h"

namespace skingallery {

const std::vector<GallerySection>& GallerySections() {
    static const std::vector<GallerySection> sections = {
        {"buttons", BuildButtons},
        {"panels", BuildPanels},
        {"bars", BuildBars},
        {"boxes", BuildBoxes},
        {"scrollbars", BuildScrollBars},
        {"views", BuildScrolledViews},
        {"memos", BuildMemos},
    };
    return sections;
}

} // namespace skingallery
