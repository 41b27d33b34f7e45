/*
 * Implements window shapes on top of QRegion. Shapes are wrapped by regionFromShape, which turns
 * an empty one into a Region with a null pointer, so the other methods can take null to mean
 * empty. Operations build a new shape or share an existing one, and never change one in place.
 */
#include "QtRegion_p.h"

#include <QRect>

namespace platform::gfx {

namespace {
QRect toQRect(const Rect& r) {
    // Passes sizes rather than edges, because QRect's right and bottom are inclusive: left 0 and
    // right 10 here give a QRect whose right() is 9.
    return QRect(r.left, r.top, r.width(), r.height());
}
Rect fromQRect(const QRect& r) {
    return Rect::fromSize(r.x(), r.y(), r.width(), r.height());
}
} // namespace

Region regionFromShape(RegionShape shape) {
    if (shape.region.isEmpty()) return Region();
    return Region(std::make_shared<const RegionShape>(std::move(shape)));
}

const QRegion& qtRegionOf(const Region& region) {
    // Static, so that a reference can be returned for the empty region too. Otherwise the
    // reference lives only as long as the region's shape.
    static const QRegion empty;
    return region.shape() ? region.shape()->region : empty;
}

Region::Region(const Rect& rect)
    : Region(regionFromShape({rect.isEmpty() ? QRegion() : QRegion(toQRect(rect))})) {}

namespace {

// What QRegion::setRects asks of its input: sorted by top and then left,
// rows of one top of equal height, no overlaps and no touching neighbours.
bool isBanded(const std::vector<QRect>& rects) {
    // Comparing neighbours is enough, since rectangles of one top must share a height. With a
    // covering columns 0 to 9, a.right() is 9, so b in the same row may start at 11 but not at 10,
    // where it would touch.
    for (std::size_t i = 1; i < rects.size(); ++i) {
        const QRect& a = rects[i - 1];
        const QRect& b = rects[i];
        if (b.top() == a.top()) {
            if (b.height() != a.height() || b.left() <= a.right() + 1) return false;
        } else if (b.top() <= a.bottom()) {
            return false;
        }
    }
    return true;
}

QRegion uniteRange(const std::vector<QRect>& rects, std::size_t first, std::size_t last) {
    // Needs at least one rectangle. Halving keeps the recursion shallow: 8 rectangles take 3
    // levels.
    if (last - first == 1) return QRegion(rects[first]);
    std::size_t middle = first + (last - first) / 2;
    return uniteRange(rects, first, middle).united(uniteRange(rects, middle, last));
}

} // namespace

Region Region::fromRects(std::span<const Rect> rects) {
    std::vector<QRect> converted;
    converted.reserve(rects.size());
    for (const Rect& r : rects)
        if (!r.isEmpty()) converted.push_back(toQRect(r));
    QRegion region;
    // An empty list counts as banded, so uniteRange never gets an empty range.
    if (isBanded(converted))
        region.setRects(converted.data(), static_cast<int>(converted.size()));
    else
        region = uniteRange(converted, 0, converted.size());
    return regionFromShape({region});
}

bool Region::contains(Point p) const {
    return shape_ && shape_->region.contains(QPoint(p.x, p.y));
}

Rect Region::boundingRect() const {
    return shape_ ? fromQRect(shape_->region.boundingRect()) : Rect{};
}

std::vector<Rect> Region::rects() const {
    std::vector<Rect> result;
    for (const QRect& r : qtRegionOf(*this))
        result.push_back(fromQRect(r));
    return result;
}

Region Region::united(const Region& other) const {
    // With one side empty the result shares the other's shape.
    if (!other.shape_) return *this;
    if (!shape_) return other;
    return regionFromShape({shape_->region.united(other.shape_->region)});
}

Region Region::translated(int dx, int dy) const {
    return shape_ ? regionFromShape({shape_->region.translated(dx, dy)}) : Region();
}

bool Region::operator==(const Region& other) const {
    // The exclusive or holds the pixels that only one side has.
    return qtRegionOf(*this).xored(qtRegionOf(other)).isEmpty();
}

} // namespace platform::gfx
