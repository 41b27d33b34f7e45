/*
 * Computes a menu window's measures from plain values, without touching a window. The size comes
 * first, from the item heights and the frame. The frame is then fitted to that size, which gives
 * the items' rectangle that the layout, the paging and the scroll bands work on. Placing needs the
 * size too, including the reason why it scrolls.
 */
#include "PopupWindowGeometry.h"

#include <algorithm>
#include <numeric>

namespace skin {

PopupSize SizePopup(const PopupFrameSkin& skin, const PopupContent& content, int workAreaHeight) {
    const int a = content.textWidth + content.glyphColumn + 19;
    PopupSize size;
    size.width = a + 10;
    int padding = content.merged ? 6 : 4;
    int normalHeight = content.defaultItemHeight;
    if (skin.skinned) {
        // The picture's width less its items' rectangle is what the frame takes at both sides: a
        // picture of 60 with items 50 wide adds 10, as the default look does.
        size.width = a + skin.pictureWidth - skin.itemsRect.width() + skin.itemTextMargins;
        padding = skin.pictureHeight - skin.itemsRect.height();
        normalHeight = skin.itemHeight;
    }
    const int count = static_cast<int>(content.itemHeights.size());
    if (content.maxItems > 0 && count > content.maxItems) {
        // Beyond the limit the height comes from the normal item height, not from the actual ones:
        // 10 plain items of 20 give 200 + 4 + 20 = 224.
        size.height = normalHeight * content.maxItems + padding + 2 * kPopupScrollBand;
        size.scrolling = size.scrollByLimit = true;
    } else {
        size.height = std::accumulate(content.itemHeights.begin(), content.itemHeights.end(), 0) + padding;
    }
    // A window already scrolling by the item limit keeps scrollByLimit when it is cut here, so
    // tall() stays false for it.
    if (size.height > workAreaHeight) {
        size.height = workAreaHeight;
        size.scrolling = true;
    }
    return size;
}

PopupFrameFit FitPopupFrame(const PopupFrameSkin& skin, int width, int height) {
    PopupFrameFit fit;
    if (!skin.skinned) {
        fit.itemsRect = {2, 2, width - 2, height - 2};
        return fit;
    }
    // The window's growth over the picture moves only the right and bottom edges; the left top
    // corner stays where the skin has it.
    const int dw = width - skin.pictureWidth, dh = height - skin.pictureHeight;
    fit.leftTop = skin.leftTop;
    fit.rightTop = {skin.rightTop.x + dw, skin.rightTop.y};
    fit.leftBottom = {skin.leftBottom.x, skin.leftBottom.y + dh};
    fit.rightBottom = {skin.rightBottom.x + dw, skin.rightBottom.y + dh};
    const Rect& items = skin.itemsRect;
    fit.itemsRect = {items.left, items.top, items.right + dw, items.bottom + dh};
    return fit;
}

PopupItemsLayout LayoutPopupItems(const Rect& itemsRect, bool scrolling, const std::vector<int>& itemHeights,
                                  int firstShown) {
    const int band = scrolling ? kPopupScrollBand : 0;
    PopupItemsLayout layout;
    int y = itemsRect.top + band;
    for (int i = firstShown; i < static_cast<int>(itemHeights.size()); ++i) {
        layout.rects.push_back({itemsRect.left, y, itemsRect.right, y + itemHeights[i]});
        y += itemHeights[i];
        // The item that crosses the end keeps its rectangle but is not counted. With a rectangle
        // from 0 to 100, scrolling, and items of 30, y runs 10, 40, 70, 100: three rectangles, two
        // shown.
        if (y > itemsRect.bottom - band) break;
        ++layout.shownCount;
    }
    return layout;
}

// Counts from the last item backwards while whole items fit, with the same bounds as
// LayoutPopupItems; the two must change together. With a rectangle from 0 to 100 and five items of
// 30, two fit and the result is 3.
int LastPageStart(const Rect& itemsRect, const std::vector<int>& itemHeights) {
    // The room the layout gives between the two scroll bands.
    int room = itemsRect.bottom - kPopupScrollBand;
    const int limit = itemsRect.top + kPopupScrollBand;
    const int count = static_cast<int>(itemHeights.size());
    int counted = 0;
    for (int i = count - 1; i >= 0; --i) {
        room -= itemHeights[i];
        if (room < limit) break;
        ++counted;
    }
    // A last item too high for the room counts as none fitting; the minimum still starts the page
    // at that item.
    return std::min(count - counted, count - 1);
}

// Picks the row first, then the column, as the row decides whether the window would cover its
// anchor. Where it has to be pushed to an edge of the work area, `beside` moves it next to the
// anchor instead.
Point PlacePopup(const Rect& r, const Rect& wa, const PopupSize& size, int itemsTop, bool popupUp,
                 bool submenu) {
    const int w = size.width, h = size.height;
    const int mid = wa.top + wa.height() / 2;
    bool beside = false;
    int y;
    if (size.tall()) {
        y = wa.top;
    } else if (submenu) {
        // Taking off itemsTop puts the first item, not the frame's edge, level with the anchor
        // item. Without room below, the window ends at the work area's bottom or, from the lower
        // half, grows upwards from the anchor.
        if (r.top - itemsTop + h <= wa.bottom)
            y = r.top - itemsTop;
        else if (r.top < mid)
            y = wa.bottom - h;
        else
            y = std::max(r.bottom - h + itemsTop, wa.top);
    } else if (popupUp) {
        // Above is tried first; only an anchor in the upper half then tries below, since the lower
        // half has less room there.
        if (r.top - h >= wa.top) {
            y = r.top - h;
        } else if (r.top < mid) {
            if (r.bottom + h <= wa.bottom) {
                y = r.bottom;
            } else {
                y = wa.bottom - h;
                beside = true;
            }
        } else {
            y = wa.top;
            beside = true;
        }
    } else if (r.bottom + h <= wa.bottom) {
        y = r.bottom;
    } else if (r.top < mid) {
        y = wa.bottom - h;
        beside = true;
    } else if (r.top - h >= wa.top) {
        y = r.top - h;
    } else {
        y = wa.top;
        beside = true;
    }
    int x;
    if (submenu || size.tall() || beside) {
        // One pixel is left between window and anchor. With w = 100, an anchor ending at 780 and a
        // work area ending at 800, 881 is too far, so the window goes to the left side.
        x = r.right + w + 1 > wa.right ? r.left - w - 1 : r.right + 1;
    } else {
        x = r.left;
        if (r.left + w > wa.right)
            x = wa.right - w;
        else if (r.left < wa.left)
            x = wa.left;
    }
    return {x, y};
}

PopupScrollBands ScrollBandsAt(const Rect& r, Point p) {
    // Left and top edges belong to the rectangle, right and bottom edges do not, so a point at
    // r.bottom is in no band.
    const bool inside = p.x >= r.left && p.x < r.right;
    return {inside && p.y >= r.top && p.y < r.top + kPopupScrollBand,
            inside && p.y >= r.bottom - kPopupScrollBand && p.y < r.bottom};
}

std::pair<Rect, Rect> ScrollMarkerRects(bool skinned, const Rect& r, int width, int height) {
    if (skinned)
        return {{r.left, r.top, r.right, r.top + kPopupScrollBand},
                {r.left, r.bottom - kPopupScrollBand, r.right, r.bottom}};
    // The default look places its markers by the window's size and ignores the items' rectangle.
    return {{3, 3, width - 3, 13}, {3, height - 10, width - 3, height - 3}};
}

} // namespace skin
