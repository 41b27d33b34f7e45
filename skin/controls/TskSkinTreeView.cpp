/*
 * Connects a tree view to two external scroll bars. The base is given a list of messages and a
 * callback to checkBars(), which reads the native scroll state, fills the bars with it and decides
 * which of them show. A new skin sets the look first and then has the bars checked and realigned.
 */
#include "TskSkinTreeView.h"

using namespace platform::ui;
using platform::controls::ScrollBarKind;

namespace skin {

TskSkinCustomTreeView::TskSkinCustomTreeView(Component* owner)
    : ScrolledView(owner, "treeview", {WM_KEYDOWN, WM_LBUTTONUP, WM_SIZE, CM_VISIBLECHANGED},
                   [this] { checkBars(); }) {}

void TskSkinCustomTreeView::SetVScrollBar(TskSkinScrollBar* bar) {
    TakeHiddenBar(ScrollBarKind::Vertical, bar);
}

void TskSkinCustomTreeView::SetHScrollBar(TskSkinScrollBar* bar) {
    TakeHiddenBar(ScrollBarKind::Horizontal, bar);
}

void TskSkinCustomTreeView::ApplySkinData() {
    if (isLoading()) return;
    LoadSkinParams();
    ApplyViewLook<TskDataSkinTreeView>(*this, *this, Defaults(UseSkinFont));
    CheckScrollBars();
    bars_.RealignBars();
}

void TskSkinCustomTreeView::checkBars() {
    if (isLoading()) return;
    const bool showing = visible();
    bool vertical = false, horizontal = false;
    if (TskSkinScrollBar* bar = VScrollBar()) {
        const auto info = bars_.Info(ScrollBarKind::Vertical);
        const int fit = visibleCount();
        // The position counts rows: with 100 nodes, max 99 and 20 rows fitting, the bar shows;
        // once 100 rows fit it hides.
        vertical = showing && info.max > 0 && fit <= info.max && info.max < nodeCount();
        if (vertical) bar->SetRange(info.min, info.max, info.position, fit);
    }
    if (TskSkinScrollBar* bar = HScrollBar()) {
        const auto info = bars_.Info(ScrollBarKind::Horizontal);
        horizontal = showing && width() < info.max;
        if (horizontal) bar->SetRange(info.min, info.max, info.position, width());
    }
    // A bar that isn't attached counts as not wanted.
    bars_.ShowBars(vertical, horizontal);
}

} // namespace skin
