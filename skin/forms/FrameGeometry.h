#pragma once

// The skin's form frame fitted to a window size: corner, hit-test and layout
// points and rectangles in window coordinates, and where a rectangle of the
// frame picture lands at that size.

#include "skin/data/SkinContent.h"
#include "skin/draw/FrameImages.h"

namespace skin {

struct TskFrameGeometry {
    Point NewLeftTop, NewRightBottom, NewRightTop, NewLeftBottom;
    Rect NewClientRect;
    // Empty when the skin has none.
    Rect NewCaptionRect, NewButtonsRect;
    int ButtonsOffset = 0;
    bool ButtonsInLeft = false;
    Rect NewMaskRectArea;
    Point HitLeftTop, HitRightTop, HitLeftBottom, HitRightBottom;
};

// For a window of frameWidth x frameHeight. A buttons rectangle in the left
// half of the picture stays where it is; one in the right half follows the
// right edge.
TskFrameGeometry CalcFrameGeometry(const SkinContent& skin, int frameWidth, int frameHeight);

// Rectangle r of the frame picture moved (or stretched) to the size the
// geometry was computed for, by the corner regions its corners lie in.
Rect MapSkinRectToFrame(const SkinContent& skin, const TskFrameGeometry& geometry, const Rect& r);

// The frame picture's corner points and client rectangle, and their fit to a window size.
TskFrameLook FrameLookOf(const SkinContent& skin);
TskFrameFit FrameFitOf(const SkinContent& skin, int frameWidth, int frameHeight);

} // namespace skin
