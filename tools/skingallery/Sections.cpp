#include "GallerySection.h"

namespace skingallery {

const std::vector<GallerySection>& GallerySections() {
    static const std::vector<GallerySection> sections = {
        {"buttons", BuildButtons},
        {"scrollbars", BuildScrollBars},
        {"views", BuildScrolledViews},
        {"memos", BuildMemos},
    };
    return sections;
}

} // namespace skingallery
