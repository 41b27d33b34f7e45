#pragma once

// The image lists a tool bar offers the speed buttons on it: a button
// without a glyph of its own shows its ImageIndex from them.

namespace platform::controls {
class ImageList;
}

namespace skin {

class TskToolBarImages {
public:
    virtual ~TskToolBarImages() = default;
    // Null when the tool bar has no such list.
    virtual const platform::controls::ImageList* Images() const = 0;
    virtual const platform::controls::ImageList* HotImages() const = 0;
    virtual const platform::controls::ImageList* DisabledImages() const = 0;
};

} // namespace skin
