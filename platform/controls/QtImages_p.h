#pragma once

// Pictures of the layer for Qt widgets.

#include <QIcon>

namespace platform::controls {

class ImageList;
// An empty icon without a list or for an index out of range.
QIcon iconOf(const ImageList* list, int index);

} // namespace platform::controls
