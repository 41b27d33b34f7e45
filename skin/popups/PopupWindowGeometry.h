#pragma once

// The arithmetic of a menu window apart from the window: its size for its
// items, its frame fitted to that size, which items show from the first one
// shown, where it opens beside its anchor in the work area, and where its
// scroll bands lie.

#include "platform/gfx/Geometry.h"

#include <utility>
#include <vector>

namespace skin {

using platform::gfx::Point;
using platform::gfx::Rect;

// The height of the band at each end of a scrolling window's items.
constexpr int kPopupScrollBand = 10;

// What the geometry needs of the skin's pop-up frame and menu item; not
// skinned: the default look.
struct PopupFrameSkin {
    bool skinned = false;
    int pictureWidth = 0, pictureHeight = 0;
    Rect itemsRect;
    Point leftTop, rightTop, leftBottom, rightBottom;
    // The item look's width beside its text, and its height.
    int itemTextMargins = 0;
    int itemHeight = 0;
};

struct PopupContent {
    // The widest caption (plus its 2 pixels) and the glyph column.
    int textWidth = 0;
    int glyphColumn = 19;
    // Items of two menus in one window.
    bool merged = false;
    std::vector<int> itemHeights;
    // More items than this scroll; 0 is no limit.
    int maxItems = 0;
    int defaultItemHeight = 0;
};

struct PopupSize {
    int width = 0, height = 0;
    bool scrolling = false;
    // Scrolling because of the item limit, not because the work area is too low.
    bool scrollByLimit = false;
    // Scrolling as high as the work area: placed at its top, beside the anchor.
    bool tall() const { return scrolling && !scrollByLimit; }
};

PopupSize SizePopup(const PopupFrameSkin& skin, const PopupContent& content, int workAreaHeight);

struct PopupFrameFit {
    Point leftTop, rightTop, leftBottom, rightBottom;
    Rect itemsRect;
};

PopupFrameFit FitPopupFrame(const PopupFrameSkin& skin, int width, int height);

struct PopupItemsLayout {
    // From the first shown item on; the last may be the one that did not fit.
    std::vector<Rect> rects;
    int shownCount = 0;
};

PopupItemsLayout LayoutPopupItems(const Rect& itemsRect, bool scrolling, const std::vector<int>& itemHeights,
                                  int firstShown);

// The first shown item that brings the last one into view.
int LastPageStart(const Rect& itemsRect, const std::vector<int>& itemHeights);

// The window's top left: below (or above with popupUp) the anchor, a
// sub-menu beside it; beside it too when neither way has room.
Point PlacePopup(const Rect& anchor, const Rect& workArea, const PopupSize& size, int itemsTop, bool popupUp,
                 bool submenu);

// Whether a point lies in the top or the bottom scroll band; in both when they overlap.
struct PopupScrollBands {
    bool top = false, bottom = false;
};

PopupScrollBands ScrollBandsAt(const Rect& itemsRect, Point p);

// Where the up and down markers of a scrolling window are drawn.
std::pair<Rect, Rect> ScrollMarkerRects(bool skinned, const Rect& itemsRect, int width, int height);

} // namespace skin
