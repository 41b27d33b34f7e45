// Scroll bars at rest, with a page, hot, disabled and sharing a corner, a
// vertical one, and the two splitters between aligned boxes.

#include "GallerySection.h"
#include "Placed.h"

#include "skin/controls/TskSkinScrollBar.h"
#include "skin/controls/TskSkinSplitter.h"

namespace skingallery {

namespace ui = platform::ui;

// The parent is also the owner. The scrollbar section uses such a box both as a container and as
// the coloured neighbour of a splitter.
ui::WinControl* box(ui::WinControl& parent, int x, int y, int w, int h) {
    auto* b = new ui::WinControl(&parent);
    b->setParent(&parent);
    b->setBounds(x, y, w, h);
    return b;
}

// Starts from a bar of 200 by 19, turns it vertical and then sets its height to h.
skin::TskSkinScrollBar* verticalBar(ui::WinControl& parent, skin::TskSkinData* skin, int x, int y, int h) {
    auto* bar = placed<skin::TskSkinScrollBar>(parent, skin, x, y, 200, 19);
    bar->SetKind(skin::sbVertical);
    bar->setHeight(h);
    // placed() gave the skin while the bar still had its starting kind and size; it is given again
    // now that both are final.
    bar->SetSkinData(skin);
    return bar;
}

void BuildScrollBars(ui::WinControl& panel, skin::TskSkinData* skin) {
    using skin::TskSkinScrollBar;
    auto bar = [&](int y, int position, int page) {
        auto* b = placed<TskSkinScrollBar>(panel, skin, 10, y, 200, 19);
        b->SetRange(0, 100, position, page);
        return b;
    };
    bar(8, 30, 0);
    bar(32, 60, 25);
    auto* hot = bar(56, 0, 10);
    // A mouse move sent straight to the bar makes it hot without the real pointer. The point is x
    // 195, y 5, close to the right end of the 200 wide bar.
    hot->perform(ui::WM_MOUSEMOVE, 0, ui::makeLParam(hot->width() - 5, 5));
    bar(80, 50, 0)->setEnabled(false);
    bar(104, 100, 40)->SetBoth(true);

    // Runs from y 8 to 123, level with the bottom of the last horizontal bar (104 + 19).
    verticalBar(panel, skin, 220, 8, 115)->SetRange(0, 50, 20, 10);

    ui::WinControl* split = box(panel, 10, 130, 280, 34);
    for (ui::Align align : {ui::Align::Left, ui::Align::Top}) {
        auto* neighbour = box(*split, 0, 0, 60, 12);
        neighbour->setColor(platform::gfx::clWindow);
        neighbour->setAlign(align);
        auto* splitter = new skin::TskSkinSplitter(split);
        splitter->setParent(split);
        splitter->setAlign(align);
        // The name is set before the skin data, so the skin is applied under that name; the left
        // splitter keeps its default.
        if (align == ui::Align::Top) splitter->SetSkinDataName("hsplitter");
        // Starts the splitter directly past its neighbour: x 60 beside the left box, y 12 below
        // the top one.
        splitter->setBounds(align == ui::Align::Left ? 60 : 0, align == ui::Align::Top ? 12 : 0, 10, 10);
        splitter->SetSkinData(skin);
    }
}

} // namespace skingallery
