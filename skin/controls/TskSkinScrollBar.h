#pragma once

// The skinned scroll bar: a windowed control of its own that draws a track,
// a thumb and two arrow buttons from a "scrollbar" description (or a flat
// default look) and handles mouse, auto-repeat, keys and wheel itself. Other
// controls use it as their external bar: they hand it their scroll state
// with SetRange, which fires nothing, and scroll themselves on OnChange.

#include "ScrollBarGeometry.h"
#include "TskSkinCustomControl.h"

#include <array>
#include <string>

namespace skin {

class TskSkinScrollBar : public TskSkinCustomControl {
public:
    explicit TskSkinScrollBar(platform::ui::Component* owner);

    int Min() const { return range_.Min; }
    int Max() const { return range_.Max; }
    int Position() const { return range_.Position; }
    int PageSize() const { return range_.PageSize; }
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    TScrollBarKind Kind() const { return kind_; }
    bool Both() const { return both_; }
    int BothMarkerWidth() const { return bothMarkerWidth_; }
    bool CanFocused() const { return canFocused_; }

    // Clamped to Min .. Max - PageSize + 1 (Max without a page); a change
    // repaints and fires OnChange.
    void SetPosition(int V);
    // How a scrolled control hands its state to the bar: no event.
    void SetRange(int min, int max, int position, int pageSize);
    void SetMin(int V);
    // The position follows into the new range; no event.
    void SetMax(int V);
    // Refused while the page would reach past Max from Position.
    void SetPageSize(int V);
    void SetSmallChange(int V);
    void SetLargeChange(int V);
    // What a form designer does on switching the kind: width and height,
    // the default sizes and the standard description names swap.
    void SetKind(TScrollBarKind kind);
    // The bar shares a corner with a bar of the other kind: it draws from
    // BothSkinDataName meanwhile, or leaves BothMarkerWidth free unskinned.
    void SetBoth(bool both);
    void SetBothMarkerWidth(int width);
    // Keys and wheel work only on a bar that can take the focus.
    void SetCanFocused(bool canFocused);

    std::string BothSkinDataName = "bothhscrollbar";

    // In the order a user causes them: instead of the small step of the
    // raising and the lowering button; after every position change; after
    // a page step; when the thumb is let go.
    platform::ui::NotifyEvent OnUpButtonClick, OnDownButtonClick;
    platform::ui::NotifyEvent OnChange;
    platform::ui::NotifyEvent OnPageUp, OnPageDown;
    platform::ui::NotifyEvent OnLastChange;

    // The parts as last laid out: kThumbPart, kIncreasePart, kDecreasePart.
    const Rect& PartRect(int part) const { return parts_[static_cast<std::size_t>(part)].rect; }
    const ScrollBarLayout& Layout() const { return layout_; }

    void LoadSkinParams() override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void defaultHandler(platform::ui::Message& message) override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseMove(platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

private:
    struct Part {
        Rect rect;
        bool mouseIn = false;
        bool pressed = false;
    };
    enum RepeatMode { rmNone, rmDecrease, rmIncrease, rmPageUp, rmPageDown };

    void layoutParts();
    int partAt(int x, int y) const;
    // Hover tracking at a point: mouse-in flags, repeat paused off the pressed button.
    void trackActivePart(int x, int y);
    void pressPart(int part, int x, int y);
    void stepUp();
    void stepDown();
    void pageStep(bool up);
    // The point lies before (toward Min) or after the thumb along the bar.
    bool beforeThumb(int x, int y) const;
    bool afterThumb(int x, int y) const;
    void repeatTick();
    void stopRepeat();
    // Ends a press, drag or repeat that the release will not end.
    void cancelPress();
    void paintDefaultPart(platform::gfx::Bitmap& image, int part) const;
    void paintSkinButton(platform::gfx::Bitmap& image, int part) const;
    void paintSkinThumb(platform::gfx::Bitmap& image) const;
    bool thumbDown() const;

    ScrollRange range_;
    int smallChange_ = 1, largeChange_ = 1;
    TScrollBarKind kind_ = sbHorizontal;
    bool both_ = false;
    int bothMarkerWidth_ = 19;
    bool canFocused_ = false;
    std::string savedSkinDataName_;

    ScrollBarLayout layout_;
    std::array<Part, 3> parts_;
    int activePart_ = -1, oldActivePart_ = -1, downPart_ = -1;
    RepeatMode repeatMode_ = rmNone;
    bool firstTick_ = false;
    bool dragging_ = false;
    int dragStart_ = 0, dragStartOffset_ = 0;
    int lastMouseX_ = 0, lastMouseY_ = 0;
    bool mouseHeld_ = false;
    bool clicksDisabled_ = false;
    // Set while the release itself gives the capture back.
    bool releasing_ = false;

    // The description's rectangles, with the fallbacks of empty ones applied.
    Rect SkinTrackArea, SkinUpButtonRect, SkinActiveUpButtonRect, SkinDownUpButtonRect, SkinDownButtonRect,
        SkinActiveDownButtonRect, SkinDownDownButtonRect, SkinThumbRect, SkinActiveThumbRect,
        SkinDownThumbRect;
    int SkinThumbOffset1 = 0, SkinThumbOffset2 = 0;
    bool SkinThumbTransparent = false;
    int SkinThumbTransparentColor = 0;
    Rect SkinGlyphRect, SkinActiveGlyphRect, SkinDownGlyphRect;
};

} // namespace skin
