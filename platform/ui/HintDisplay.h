#pragma once

// Where hints appear: a tool tip by default; the skin puts its own hint
// window in its place, tests a recorder.

#include "Geometry.h"

#include <string>

namespace platform::ui {

class HintDisplay {
public:
    virtual ~HintDisplay() = default;
    // Shows the text (GBK) near the cursor's screen position.
    virtual void show(const std::string& text, Point cursor) = 0;
    virtual void hide() = 0;
};

class QtHintDisplay : public HintDisplay {
public:
    void show(const std::string& text, Point cursor) override;
    void hide() override;
};

} // namespace platform::ui
