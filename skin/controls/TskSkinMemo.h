#pragma once

// The skinned memo: it paints its own background (the skin's client piece,
// tiled) and frame under the platform's transparent text, keeps the text
// inside the skin's client area, and drops every message that would change
// the text while read-only.

#include "SkinnedMemo.h"

namespace skin {

enum TBorderStyle { bsNone, bsSingle };

class TskSkinMemo : public SkinnedMemo {
public:
    explicit TskSkinMemo(platform::ui::Component* owner);

    // The memo paints the skin background and frame itself; without it the
    // platform paints the memo's colour and there is no frame.
    bool BitMapBG() const { return bitMapBG_; }
    void SetBitMapBG(bool value);
    // The memo's read-only state: refuses every change of the text;
    // selecting and copying stay.
    bool ReadOnly() const { return readOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    // The formatting rectangle inside the frame; set only when it changes.
    void SetTextRect();

    const platform::gfx::Bitmap* SkinPicture = nullptr;
    Point CornerLeftTop, CornerRightTop, CornerLeftBottom, CornerRightBottom;
    Rect SkinClientRect, SkinPictureRect, ActiveSkinRect;

protected:
    void wndProc(platform::ui::Message& message) override;
    void CopyDescription(const TskDataSkinMemoControl& description) override;
    bool FollowsSkinColor() const override { return !bitMapBG_; }
    void SkinApplied() override;

private:
    // Drops what would change the text while read-only.
    bool refused(const platform::ui::Message& message) const;
    void paintBackground(platform::ui::Canvas& canvas);
    void paintFrame(platform::gfx::Bitmap& image, const Rect& source) const;
    void showEnabledColor();

    bool bitMapBG_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    // The memo set the formatting rectangle for its frame.
    bool textRectSet_ = false;
};

} // namespace skin
