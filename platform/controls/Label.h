#pragma once

// A caption painted by its parent on its colour. With auto size it takes
// the size of its text.

#include "Bevels.h"
#include "platform/ui/Control.h"

namespace platform::ui {

class Label : public Control {
public:
    explicit Label(Component* owner);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment);

protected:
    void wndProc(Message& message) override;
    void paint(Canvas& canvas) override;

private:
    void adjustSize();

    bool autoSize_ = true;
    TextAlign alignment_ = TextAlign::Left;
};

} // namespace platform::ui
