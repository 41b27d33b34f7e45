#pragma once

// A window shape: a set of pixels made of rectangles, over QRegion.

#include "Geometry.h"

#include <QRegion>
#include <span>
#include <vector>

namespace platform::gfx {

class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect);
    static Region fromRects(std::span<const Rect> rects);

    bool isEmpty() const { return region_.isEmpty(); }
    bool contains(Point p) const;
    Rect boundingRect() const;
    // The region as disjoint rectangles, top to bottom.
    std::vector<Rect> rects() const;

    Region united(const Region& other) const;
    Region translated(int dx, int dy) const;

    const QRegion& qRegion() const { return region_; }

    // The same pixels, however the rectangles were cut.
    bool operator==(const Region& other) const { return region_.xored(other.region_).isEmpty(); }

private:
    explicit Region(QRegion region) : region_(std::move(region)) {}
    QRegion region_;
};

} // namespace platform::gfx
