/*
 * Holds the table of families that the main window and the screenshots walk through, in row order.
 */
#include "GallerySection.h"

namespace skingallery {

// The table is built on the first call and shared afterwards. A row with a null builder supplies a
// form maker instead, and a final true makes its form modal.
const std::vector<GallerySection>& GallerySections() {
    static const std::vector<GallerySection> sections = {
        {"buttons", BuildButtons},
        {"forms", BuildFormFrames},
        {"shellviews", BuildShellViews},
        {"mditabs", nullptr, MakeMdiTabs},
        {"opendialog", nullptr, MakeOpenDialog, true},
        {"panels", BuildPanels},
        {"bars", BuildBars},
        {"boxes", BuildBoxes},
        {"edits", BuildEdits},
        {"pages", BuildPages},
        {"lists", BuildLists},
        {"scrollbars", BuildScrollBars},
        {"views", BuildScrolledViews},
        {"memos", BuildMemos},
        {"popups", BuildPopups},
        {"menubars", BuildMenuBars},
        {"menubar", nullptr, MakeMdiMenuBar},
    };
    return sections;
}

} // namespace skingallery
