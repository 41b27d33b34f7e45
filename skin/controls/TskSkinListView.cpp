/*
 * Keeps two external scroll bars and a painted column header in step with the platform's list
 * view. The check given to the base reads the list's scroll ranges, fills the bars and shows or
 * hides them; a moved bar goes the other way and scrolls the list. Both directions share the last
 * shown positions, because the list is scrolled by differences, and a flag that silences the check
 * while a bar's move is carried out. Header presses are only recorded, for the header painter to
 * use.
 */
#include "TskSkinListView.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

using namespace platform::ui;
using platform::controls::HeaderHit;
using platform::controls::ScrollBarKind;
using platform::controls::ViewStyle;

namespace skin {

namespace {

// Below this size the list is being laid out; nothing is checked.
constexpr int kSmallest = 5;

} // namespace

TskSkinCustomListView::TskSkinCustomListView(Component* owner)
    : ScrolledView(owner, "listview", {WM_SIZE, WM_KEYDOWN, WM_LBUTTONUP, CM_VISIBLECHANGED},
                   [this] { checkBars(); }) {
    // A press on a divider still records its section, but headerPressed_ stays false, so the
    // painter below is given -1 and draws no section as pressed.
    onHeaderPress = [this](ListView&, const HeaderHit& hit) {
        pressedSection_ = hit.section;
        headerPressed_ = !hit.onDivider;
    };
    onHeaderRelease = [this](ListView&, const HeaderHit&) {
        pressedSection_ = -1;
        headerPressed_ = false;
    };
    onDrawHeader = [this](ListView&, Canvas& canvas, const Rect& bounds) {
        PaintListHeader(canvas, bounds, *this, LookUpListHeader(SkinData(), HeaderSkinDataName),
                        headerPressed_ ? pressedSection_ : -1, OnDrawHeaderSection);
    };
}

void TskSkinCustomListView::setBar(ScrollBarLink::Kind kind, TskSkinScrollBar* bar) {
    // The handler carries the bar's kind, so one barMoved serves both directions.
    ScrollBarLink::Handlers handlers;
    handlers.onChange = [this, kind](Component&) { barMoved(kind); };
    TakeHiddenBar(kind, bar, std::move(handlers));
}

void TskSkinCustomListView::SetVScrollBar(TskSkinScrollBar* bar) {
    setBar(ScrollBarKind::Vertical, bar);
}

void TskSkinCustomListView::SetHScrollBar(TskSkinScrollBar* bar) {
    setBar(ScrollBarKind::Horizontal, bar);
}

void TskSkinCustomListView::ApplySkinData() {
    LoadSkinParams();
    ApplyViewLook<TskDataSkinListView>(*this, *this, Defaults(UseSkinFont));
    // The bars are checked after the look is applied, because their pages and steps are measured
    // from the items.
    CheckScrollBars();
    bars_.RealignBars();
    invalidate();
}

// Gives 0 for an empty list, so a caller that needs a usable step must set its own lower limit.
int TskSkinCustomListView::itemHeight() const {
    return count() > 0 ? itemRect(0).height() : 0;
}

// The bar of this kind must exist; checkBars tests it before each call. The remembered position is
// the base from which barMoved counts the next move.
void TskSkinCustomListView::fill(ScrollBarLink::Kind kind, int page) {
    const auto info = bars_.Info(kind);
    bars_.Bar(kind)->SetRange(info.min, info.max, info.position, page);
    (kind == ScrollBarKind::Vertical ? lastVPos_ : lastHPos_) = info.position;
}

void TskSkinCustomListView::checkBars() {
    if (inScrollBarChange_ || width() <= kSmallest || height() <= kSmallest) return;
    TskSkinScrollBar* vbar = VScrollBar();
    TskSkinScrollBar* hbar = HScrollBar();
    const bool showing = visible();
    const auto vinfo = bars_.Info(ScrollBarKind::Vertical);
    const auto hinfo = bars_.Info(ScrollBarKind::Horizontal);
    bool vertical = false, horizontal = false;
    switch (viewStyle()) {
    case ViewStyle::Icon:
    case ViewStyle::SmallIcon: {
        vertical = showing && height() < vinfo.max;
        horizontal = showing && width() < hinfo.max;
        // Icon views scroll in pixels, half an item at a time: items 32 high give a step of 16,
        // and an empty list a step of 1.
        const int step = std::max(itemHeight() / 2, 1);
        for (auto [bar, shown, kind, page] :
             {std::tuple{vbar, vertical, ScrollBarKind::Vertical, height()},
              std::tuple{hbar, horizontal, ScrollBarKind::Horizontal, width()}}) {
            if (!bar || !shown) continue;
            bar->SetSmallChange(step);
            bar->SetLargeChange(step);
            fill(kind, page);
        }
        break;
    }
    case ViewStyle::List: {
        // At least 1, because the page is divided by it. The page counts whole columns: a width of
        // 300 with columns of 120 gives 2.
        const int columnWidth = count() > 0 ? std::max(itemRect(0).width(), 1) : 1;
        horizontal = showing && itemsPerPage() < count();
        if (hbar && horizontal) {
            fill(ScrollBarKind::Horizontal, width() / columnWidth);
            hbar->SetSmallChange(1);
            hbar->SetLargeChange(1);
        }
        break;
    }
    case ViewStyle::Report: {
        const int perPage = itemsPerPage();
        // The maximum is the last row's index, so one is added to compare it with a row count.
        // With a maximum of 19, 20 rows per page need no bar and 19 rows do.
        vertical = showing && perPage < vinfo.max + 1;
        horizontal = showing && width() < hinfo.max;
        if (vbar && vertical) {
            fill(ScrollBarKind::Vertical, perPage);
            vbar->SetSmallChange(1);
            vbar->SetLargeChange(std::max(perPage, 1));
        }
        if (hbar && horizontal) fill(ScrollBarKind::Horizontal, width());
        break;
    }
    }
    bars_.ShowBars(vertical, horizontal);
}

void TskSkinCustomListView::barMoved(ScrollBarLink::Kind kind) {
    // While this is set checkBars returns at once, so scrolling the list cannot refill the bar or
    // change the last position halfway through the move.
    inScrollBarChange_ = true;
    const int position = bars_.Bar(kind)->Position();
    const bool rows = viewStyle() == ViewStyle::List || viewStyle() == ViewStyle::Report;
    if (kind == ScrollBarKind::Vertical) {
        // The bar counts rows in list and report view, but scrollBy takes pixels. Moving from 5 to
        // 8 with rows 17 high scrolls by 51.
        const int delta = position - lastVPos_;
        scrollBy(0, rows ? delta * itemHeight() : delta);
        lastVPos_ = position;
    } else {
        const int delta = position - lastHPos_;
        // List view scrolls by whole columns, so each unit is sent as one line message: a move
        // from 4 to 2 sends SB_LINELEFT twice.
        if (viewStyle() == ViewStyle::List) {
            for (int i = 0; i < std::abs(delta); ++i)
                perform(WM_HSCROLL, scrollWParam(delta < 0 ? SB_LINELEFT : SB_LINERIGHT, 0));
        } else {
            scrollBy(delta, 0);
        }
        lastHPos_ = position;
    }
    inScrollBarChange_ = false;
}

} // namespace skin
