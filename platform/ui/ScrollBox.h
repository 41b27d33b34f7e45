#pragma once

// A box whose children may reach beyond its client area: scroll bars then
// take room at its right and bottom edges and move the children under it.
// Children are placed in the content's coordinates less the scroll position.

#include "WinControl.h"

#include <memory>

namespace platform::ui {

class ScrollBox : public WinControl {
public:
    explicit ScrollBox(Component* owner);
    ~ScrollBox() override;

    // The content point at the client area's top-left corner.
    Point scrollPosition() const { return position_; }
    // Scrolls as near to the position as the content reaches.
    void scrollTo(Point position);
    bool horizontalBarShown() const { return horizontal_; }
    bool verticalBarShown() const { return vertical_; }

    void alignControls() override;

protected:
    void wndProc(Message& message) override;

private:
    struct Bars;
    // How far the visible children reach, in the content's coordinates.
    Size contentSize() const;
    // Takes the bars' room from the proposed client rectangle of `window`.
    void fitBars(const Rect& window, Rect& client);
    // Clamps the position to the content and sets the bars' ranges.
    void updateRanges();

    std::unique_ptr<Bars> bars_;
    Point position_;
    bool horizontal_ = false;
    bool vertical_ = false;
    bool updating_ = false;
};

} // namespace platform::ui
