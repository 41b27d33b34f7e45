// A tree and a report list, each with its two external bars, the list with
// its skinned header.

#include "GallerySection.h"
#include "Placed.h"

#include "skin/controls/TskSkinListView.h"
#include "skin/controls/TskSkinTreeView.h"

namespace skingallery {

namespace ui = platform::ui;

namespace {

// The bars at the right and bottom of a box, the view in the rest of it.
template <class V> V* withBars(ui::WinControl& panel, skin::TskSkinData* skin, int x, int y, int w, int h) {
    ui::WinControl* frame = box(panel, x, y, w, h);
    auto* vbar = verticalBar(*frame, skin, 0, 0, h);
    vbar->setAlign(ui::Align::Right);
    auto* hbar = placed<skin::TskSkinScrollBar>(*frame, skin, 0, 0, 200, 19);
    hbar->setAlign(ui::Align::Bottom);
    auto* view = placed<V>(*frame, skin, 0, 0, w, h);
    view->setAlign(ui::Align::Client);
    view->SetVScrollBar(vbar);
    view->SetHScrollBar(hbar);
    return view;
}

} // namespace

void BuildScrolledViews(ui::WinControl& panel, skin::TskSkinData* skin) {
    auto* tree = withBars<skin::TskSkinTreeView>(panel, skin, 8, 8, 135, 154);
    for (int i = 0; i < 12; ++i) {
        auto* node = tree->addChild(nullptr, "Visitor " + std::to_string(i));
        if (i == 1) {
            tree->addChild(node, "A node wider than the tree itself");
            node->expand();
        }
    }
    auto* list = withBars<skin::TskSkinListView>(panel, skin, 152, 8, 140, 154);
    list->addColumn("Name", 60);
    list->addColumn("Area", 60);
    list->setColumnAlignment(1, platform::controls::ColumnAlignment::Center);
    for (int i = 0; i < 20; ++i)
        list->addItem("Item " + std::to_string(i), {"Area " + std::to_string(i)});
}

} // namespace skingallery
