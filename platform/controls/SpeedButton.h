#pragma once

// A flat tool button with a picture and a caption. Buttons of one group
// (group index above 0) on the same parent stay down one at a time.

#include "QtControl.h"

namespace platform::controls {

struct SpeedButtonPrivate;

class ImageList;

class SpeedButton : public QtControl {
public:
    explicit SpeedButton(ui::Component* owner);

    bool flat() const;
    void setFlat(bool flat);
    // The picture: an image of a list.
    void setImages(ImageList* images, int imageIndex);
    int imageIndex() const { return imageIndex_; }
    // 0: no group. A grouped button stays down when clicked.
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int groupIndex);
    bool down() const;
    // Down releases the other buttons of the group.
    void setDown(bool down);
    // Whether a click on the down button of a group releases it.
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }

protected:
    void wndProc(ui::Message& message) override;

private:
    void pressed();
    void updateText();

    SpeedButtonPrivate* d_; // kept by the window
    ImageList* images_ = nullptr;
    int imageIndex_ = -1;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

} // namespace platform::controls
