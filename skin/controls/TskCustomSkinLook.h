#pragma once

// The resizable skin look of a custom-control description, shared by the
// windowed and the windowless custom controls: the copies of its corner
// points, rectangles and pictures, how the control's size follows them, and
// how its image and mask region are built at any size.

#include "TskSkinDataUser.h"

#include "platform/gfx/Font.h"
#include "platform/gfx/Region.h"

namespace skin {

using platform::gfx::Point;
using platform::gfx::Rect;

class TskCustomSkinLook {
public:
    TskCustomSkinLook(platform::ui::Control& self, TskSkinDataUser& user);
    virtual ~TskCustomSkinLook() = default;
    TskCustomSkinLook(const TskCustomSkinLook&) = delete;
    TskCustomSkinLook& operator=(const TskCustomSkinLook&) = delete;

    // Size taken without a skin when above 0: at once while unskinned.
    int DefaultWidth() const { return defaultWidth_; }
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultWidth(int width);
    void SetDefaultHeight(int height);
    // Font of the default look ("Arial", height 14).
    const platform::gfx::Font& DefaultFont() const { return defaultFont_; }
    // Copies the font, then FontChanged, and repaints while unskinned.
    void SetDefaultFont(const platform::gfx::Font& font);
    // Descendants take the description's font when true, DefaultFont otherwise.
    bool UseSkinFont = true;

    // Copies of the description's "lefttoppoint", "righttoppoint",
    // "leftbottompoint", "rightbottompoint", "skinrect", "clientrect" and
    // "stretcheffect", relative to the skin rectangle.
    Point CornerLeftTop, CornerRightTop, CornerLeftBottom, CornerRightBottom;
    Rect SkinPictureRect, SkinClientRect;
    bool StretchParts = false;
    // The corner points and client area at the current size (CalcSize).
    Point CurCornerLeftTop, CurCornerRightTop, CurCornerLeftBottom, CurCornerRightBottom;
    Rect CurClientRect;
    // From the skin's picture list by "pictureindex" and "maskpictureindex";
    // null when none. Good until the skin changes.
    const platform::gfx::Bitmap* SkinPicture = nullptr;
    const platform::gfx::Bitmap* SkinMaskPicture = nullptr;
    // -1 not constrained, 0 fixed, 1 free (nine regions), 2 width free, 3 height free.
    int SkinResizeMode = -1;

    // Tested in the order -1, 1, 2, 3, 0.
    int GetResizeMode() const;
    // Constrains the size by the resize mode and sets the current corner
    // points and client area.
    virtual void CalcSize(int& width, int& height);
    // A rectangle of the skin rectangle's coordinates at the current size.
    Rect MapSkinRect(const Rect& skinRect) const;
    // The control's image from `source` of `picture`, by the resize mode;
    // mode 0 gives the target the source's size.
    void PaintSkinPicture(platform::gfx::Bitmap& target, const platform::gfx::Bitmap* picture,
                          const Rect& source) const;
    // The window shape from the mask picture at the current size; empty when there is none.
    platform::gfx::Region BuildMaskShape();
    // Forgets every copy of the description.
    void ClearCustomParams();

protected:
    // After DefaultFont changed; empty here.
    virtual void FontChanged() {}
    // Set by descendants (panels) that paint in parts: resize mode 1 then
    // builds no image of the whole control (windowed controls only).
    bool PaintInParts = false;

    // The custom-control look-up after the base one: a description of
    // another class counts as none. `withMask` for windowed controls.
    void LoadCustomParams(bool withMask);
    // Whether a new size for the control goes through the skin, and if so constrains it.
    bool ConstrainSkinnedResize(int& width, int& height);
    // The look without a skin: the client area in the button face.
    void PaintDefaultFace(platform::gfx::Bitmap& target) const;
    // The skin picture by the resize mode; the default face without a picture.
    void PaintSkinPictureOrFace(platform::gfx::Bitmap& target) const;
    // Resizes to the skin (width, then height) or to the default size;
    // answers whether the size stayed as it was.
    bool ApplySkinSize();

    int SkinWidth() const { return SkinPictureRect.width(); }
    int SkinHeight() const { return SkinPictureRect.height(); }

private:
    platform::ui::Control& self_;
    TskSkinDataUser& user_;
    int defaultWidth_ = 0;
    int defaultHeight_ = 0;
    platform::gfx::Font defaultFont_;
};

} // namespace skin
