/*
 * Paints a splitter as a strip built from a skin picture with a gripper in its centre, and takes
 * its thickness from that picture. LoadSkinParams copies the description into the fields, and both
 * ApplySkinData and paint call it before using them. Without a usable skin, paint hands over to
 * the platform's splitter; skinStrip relies on that check, because it dereferences SkinPicture.
 */
#include "TskSkinSplitter.h"

#include "skin/data/TskSkinData.h"
#include "skin/draw/ImageBuilders.h"

#include "platform/ui/Canvas.h"

using namespace platform::ui;

namespace skin {

TskSkinSplitter::TskSkinSplitter(Component* owner)
    : Splitter(owner), TskSkinDataUser(static_cast<Control&>(*this)) {
    setControlStyle(controlStyle() | csOpaque);
    SetSkinDataName("vsplitter");
}

void TskSkinSplitter::notification(Component* component, Operation operation) {
    Splitter::notification(component, operation);
    if (operation == Operation::Remove) SkinComponentRemoved(component);
}

void TskSkinSplitter::LoadSkinParams() {
    TskSkinDataUser::LoadSkinParams();
    // Cleared before the early returns, so that no pointer to an earlier skin's picture survives
    // when the description is gone.
    SkinPicture = nullptr;
    if (SkinIndex == -1) return;
    const auto* d = Description<TskDataSkinSplitterControl>();
    if (!d) {
        // A reader treats a description of another class as absent.
        SkinIndex = -1;
        return;
    }
    CornerLeftTop = d->lefttoppoint;
    CornerRightTop = d->righttoppoint;
    CornerLeftBottom = d->leftbottompoint;
    SkinPictureRect = d->skinrect;
    StretchParts = d->stretcheffect;
    SkinGripperRect = d->gripperrect;
    SkinGripperTransparent = d->grippertransparent;
    SkinGripperTransparentColor = d->grippertransparentcolor;
    SkinPicture = SkinData()->ActivePicture(d->pictureindex);
}

bool TskSkinSplitter::alongWidth() const {
    return align() == Align::Top || align() == Align::Bottom;
}

// Sets only the size across the bar: a top-aligned splitter with a 40 by 8 skin rectangle becomes
// 8 high and keeps its width.
void TskSkinSplitter::ApplySkinData() {
    LoadSkinParams();
    if (alongWidth())
        setHeight(SkinIndex == -1 ? DefaultSize : SkinPictureRect.height());
    else
        setWidth(SkinIndex == -1 ? DefaultSize : SkinPictureRect.width());
    invalidate();
}

platform::gfx::Bitmap TskSkinSplitter::skinStrip() const {
    platform::gfx::Bitmap strip;
    const Rect& S = SkinPictureRect;
    // The last corner is passed as a size measured from the far edge: a 100 wide rectangle with
    // CornerRightTop.x at 90 has a right end of 10.
    if (alongWidth())
        BuildHorzSkinStrip(CornerLeftTop.x, S.width() - CornerRightTop.x, strip, *SkinPicture, S, width(),
                           StretchParts);
    else
        BuildVertSkinStrip(CornerLeftTop.y, S.height() - CornerLeftBottom.y, strip, *SkinPicture, S, height(),
                           StretchParts);
    if (!SkinGripperRect.isEmpty()) {
        const Rect& G = SkinGripperRect;
        // Centres the gripper on the finished strip: in a strip 200 wide, a gripper 30 wide starts
        // at 100 - 15 = 85.
        const Point at{strip.width() / 2 - G.width() / 2, strip.height() / 2 - G.height() / 2};
        if (SkinGripperTransparent)
            CopyTransparent(*SkinPicture, G, strip, at, SkinGripperTransparentColor);
        else
            StretchCopy(*SkinPicture, G, strip, Rect::fromSize(at.x, at.y, G.width(), G.height()));
    }
    return strip;
}

void TskSkinSplitter::paint(Canvas& canvas) {
    if (width() < 1 || height() < 1) return;
    LoadSkinParams();
    // With alignment None or Client the splitter has no edge to run along, so it gets the
    // platform's look even when skinned.
    if (SkinIndex == -1 || !SkinPicture || align() == Align::None || align() == Align::Client) {
        Splitter::paint(canvas);
        return;
    }
    canvas.draw(0, 0, skinStrip());
}

} // namespace skin
