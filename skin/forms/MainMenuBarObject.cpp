/*
 * Holds the behaviour shared by the menu bar's objects, above all the change between normal and
 * hot look. Entering or leaving sets Active and calls Changed, which starts the bar's morph timer
 * or, without a morph, redraws at once. StepMorph then moves MorphFactor, and the morph is over at
 * 1 for an active object and at 0 for an inactive one.
 */
#include "MainMenuBarObjects.h"

#include "TskSkinMainMenuBar.h"

#include "skin/draw/EffectMaps.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"

namespace skin {

TskMenuBarObject::TskMenuBarObject(TskSkinMainMenuBar& parent, const TskDataSkinObject* d) : Parent(parent) {
    if (!d) return;
    if (TskSkinData* skin = parent.SkinData()) Picture = skin->ActivePicture(d->activepictureindex);
    IDName = d->IDName;
    SkinRect = d->skinrect;
    ActiveSkinRect = LookInPicture(Picture, d->activeskinrect);
    // A morph needs a hot look to blend towards, so an empty active rectangle rules it out.
    Morphing = d->morphing && !IsEmptyRect(ActiveSkinRect);
    MorphKind = d->morphkind;
}

bool TskMenuBarObject::CanMorph() const {
    return Morphing && SkinEffectsOn(Parent.SkinData());
}

void TskMenuBarObject::Changed() {
    if (CanMorph())
        Parent.StartMorphTimer();
    else
        Redraw();
}

void TskMenuBarObject::Redraw() {
    Parent.DrawObject(*this);
}

bool TskMenuBarObject::MorphInProgress() const {
    const bool underWay = (Active && MorphFactor < 1) || (!Active && MorphFactor > 0);
    // A pressed object with its own down look does not count as morphing.
    return underWay && !(Down && !IsEmptyRect(DownRect));
}

void TskMenuBarObject::StepMorph() {
    MorphFactor = StepMorphFactor(MorphFactor, Active);
    Redraw();
}

Bitmap TskMenuBarObject::Morphed(const Bitmap& normal, const Bitmap& hot) const {
    TskEffectBmp image(normal);
    MorphByKind(image, TskEffectBmp(hot), MorphFactor, MorphKind);
    Bitmap result(normal.width(), normal.height());
    image.Draw(result, 0, 0);
    return result;
}

void TskMenuBarObject::MouseDown(int, int, MouseButton) {}

void TskMenuBarObject::MouseUp(int, int, MouseButton) {}

void TskMenuBarObject::MouseEnter() {
    MouseOver = true;
    Active = true;
    Changed();
}

void TskMenuBarObject::MouseLeave() {
    MouseOver = false;
    Active = false;
    Changed();
}

} // namespace skin
