#pragma once

// Pictures of the layer for Qt widgets.

#include <QIcon>

namespace platform::controls {

class ImageList;
// An empty icon without a list or for an index out of range.
QIcon iconOf(const ImageList* list, int index);
// Two pictures side by side (a state picture before an item's picture); the
// first alone is left out when out of range, the second leaves its place empty.
QIcon iconPairOf(const ImageList* first, int firstIndex, const ImageList* second, int secondIndex);
// The size an icon of iconPairOf takes: `second` widened by a picture of
// `first`, when there is a first list.
QSize pairSizeOf(const ImageList* first, QSize second);

} // namespace platform::controls
