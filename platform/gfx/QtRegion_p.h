#pragma once

// Regions for the layer's Qt code.

#include "Region.h"

#include <QRegion>

namespace platform::gfx {

struct RegionShape {
    QRegion region;
};

// The region as Qt holds it; an empty QRegion for an empty region.
const QRegion& qtRegionOf(const Region& region);
Region regionFromShape(RegionShape shape);

} // namespace platform::gfx
