#pragma once

// A window shape: a set of pixels made of rectangles. Immutable; copies share
// the shape.

#include "Geometry.h"

#include <memory>
#include <span>
#include <vector>

namespace platform::gfx {

// The shape itself; the layer's Qt code reaches it through QtRegion_p.h.
struct RegionShape;

class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect);
    static Region fromRects(std::span<const Rect> rects);

    bool isEmpty() const { return !shape_; }
    bool contains(Point p) const;
    Rect boundingRect() const;
    // The region as disjoint rectangles, top to bottom.
    std::vector<Rect> rects() const;

    Region united(const Region& other) const;
    Region translated(int dx, int dy) const;

    // Null for an empty region.
    const RegionShape* shape() const { return shape_.get(); }

    // The same pixels, however the rectangles were cut.
    bool operator==(const Region& other) const;

private:
    explicit Region(std::shared_ptr<const RegionShape> shape) : shape_(std::move(shape)) {}
    friend Region regionFromShape(RegionShape shape);

    // Null whenever the region is empty.
    std::shared_ptr<const RegionShape> shape_;
};

} // namespace platform::gfx
