#pragma once

// Painted containers: a panel with bevels and a centred caption, a group
// box with an etched frame and its caption at the top, and a bevel shape.

#include "Bevels.h"
#include "platform/ui/WinControl.h"

namespace platform::controls {

class Panel : public ui::WinControl {
public:
    explicit Panel(ui::Component* owner);

    BevelCut bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(BevelCut cut);
    BevelCut bevelInner() const { return bevelInner_; }
    void setBevelInner(BevelCut cut);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment);

protected:
    void wndProc(ui::Message& message) override;
    void paint(ui::Canvas& canvas) override;

private:
    BevelCut bevelOuter_ = BevelCut::Raised;
    BevelCut bevelInner_ = BevelCut::None;
    TextAlign alignment_ = TextAlign::Center;
};

class GroupBox : public ui::WinControl {
public:
    explicit GroupBox(ui::Component* owner);

protected:
    void wndProc(ui::Message& message) override;
    void paint(ui::Canvas& canvas) override;
};

enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine, Spacer };

class Bevel : public ui::Control {
public:
    explicit Bevel(ui::Component* owner);

    BevelShape shape() const { return shape_; }
    void setShape(BevelShape shape);
    BevelCut style() const { return style_; }
    void setStyle(BevelCut style);

protected:
    void paint(ui::Canvas& canvas) override;

private:
    BevelShape shape_ = BevelShape::Box;
    BevelCut style_ = BevelCut::Lowered;
};

} // namespace platform::controls
