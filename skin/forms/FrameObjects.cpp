/*
 * Turns a skin description into a live frame object, tracks the pointer over it and picks the look
 * it shows at each paint. Entering and leaving flip MouseOver and Active and go on to Changed,
 * which starts the form's morph timer or repaints at once. StepMorph moves MorphFactor towards the
 * end that Active asks for and repaints. Draw reads the same fields to choose the look, and the
 * form is told of mouse events under the object's IDName.
 */
#include "FrameObjects.h"

#include "TskSkinForm.h"

#include "skin/draw/EffectMaps.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"

namespace skin {

TskActiveSkinObject::TskActiveSkinObject(TskSkinForm& parent, const TskDataSkinObject* d) : Parent(parent) {
    SkinData = parent.SkinData();
    // Without a description the pictures stay null and the looks empty, so DrawLook returns
    // without copying anything.
    if (!d) return;
    if (SkinData) {
        Picture = &SkinData->Picture;
        ActivePicture = SkinData->ActivePicture(d->activepictureindex);
    }
    IDName = d->IDName;
    Hint = d->hint;
    SkinRect = d->skinrect;
    ObjectRect = SkinRect;
    ActiveSkinRect = LookInPicture(ActivePicture, d->activeskinrect);
    InActiveSkinRect = LookInPicture(ActivePicture, d->inactiveskinrect);
    // A morph needs a hot look to blend towards, so an empty one turns morphing off whatever the
    // description says.
    Morphing = d->morphing && !IsEmptyRect(ActiveSkinRect);
    MorphKind = d->morphkind;
    SkinRectInAPicture = d->skinrectinapicture;
    // SkinRectInAPicture must be set before this line, because NormalPicture() chooses the picture
    // by it.
    normalLook_ = LookInPicture(NormalPicture(), SkinRect);
}

bool TskActiveSkinObject::CanMorph() const {
    return Morphing && SkinEffectsOn(Parent.SkinData());
}

void TskActiveSkinObject::Changed() {
    if (CanMorph())
        Parent.StartMorphTimer();
    else
        DrawObject();
}

void TskActiveSkinObject::DrawObject() {
    Parent.DrawObject(*this);
}

bool TskActiveSkinObject::MorphInProgress() const {
    // At 0.4 this is true either way: a hot object still has to reach 1, a cold one 0.
    return (Active && MorphFactor < 1) || (!Active && MorphFactor > 0);
}

void TskActiveSkinObject::StepMorph() {
    MorphFactor = StepMorphFactor(MorphFactor, Active);
    DrawObject();
}

void TskActiveSkinObject::DrawLook(FrameSurface& surface, const Bitmap* picture, const Rect& look) const {
    if (!picture || IsEmptyRect(look)) return;
    StretchCopy(*picture, look, surface.bitmap, surface.toSurface(ObjectRect));
}

void TskActiveSkinObject::DrawMorph(FrameSurface& surface, const Bitmap* normalPicture, const Rect& normal,
                                    const Rect& hot) const {
    const int w = ObjectRect.width(), h = ObjectRect.height();
    // Both looks are stretched to the object's size first, so the morph blends two images of equal
    // size.
    Bitmap a(w, h), b(w, h);
    if (normalPicture) StretchCopy(*normalPicture, normal, a, a.rect());
    if (ActivePicture) StretchCopy(*ActivePicture, hot, b, b.rect());
    TskEffectBmp image(a);
    MorphByKind(image, TskEffectBmp(b), MorphFactor, MorphKind);
    const Rect at = surface.toSurface(ObjectRect);
    image.Draw(surface.bitmap, at.left, at.top);
}

void TskActiveSkinObject::Draw(FrameSurface& surface, bool alone) {
    // The inactive look of an enabled object wins over a morph or hot look while the form is
    // inactive.
    if (Enabled && !Parent.IsFormActive() && !IsEmptyRect(InActiveSkinRect)) {
        DrawLook(surface, ActivePicture, InActiveSkinRect);
    } else if (CanMorph() && MorphUnderWay()) {
        DrawMorph(surface, NormalPicture(), normalLook_, ActiveSkinRect);
    } else if (Active && !IsEmptyRect(ActiveSkinRect)) {
        DrawLook(surface, ActivePicture, ActiveSkinRect);
    } else if (alone || !DrawnWithFrame()) {
        DrawLook(surface, NormalPicture(), normalLook_);
    }
}

void TskActiveSkinObject::MouseDown(int x, int y, MouseButton button) {
    Parent.DoMouseDown(IDName, x, y, ObjectRect, button);
}

void TskActiveSkinObject::MouseUp(int x, int y, MouseButton button) {
    if (MouseOver) Parent.DoMouseUp(IDName, x, y, ObjectRect, button);
}

void TskActiveSkinObject::MouseMove(int x, int y) {
    Parent.DoMouseMove(IDName, x, y, ObjectRect);
}

void TskActiveSkinObject::MouseEnter() {
    MouseOver = true;
    Active = true;
    // The flags are set before this call because a direct repaint reads Active.
    if (!IsEmptyRect(ActiveSkinRect)) Changed();
    Parent.DoMouseEnter(IDName);
}

void TskActiveSkinObject::MouseLeave() {
    MouseOver = false;
    Active = false;
    if (!IsEmptyRect(ActiveSkinRect)) Changed();
    Parent.DoMouseLeave(IDName);
}

void TskActiveSkinObject::ResetState() {
    Active = false;
    MouseOver = false;
    // Dropping the factor together with Active leaves no morph to finish; nothing is repainted
    // here.
    MorphFactor = 0;
}

void TskUserObject::Draw(FrameSurface& surface, bool) {
    Parent.DoPaint(IDName, surface, ObjectRect);
}

} // namespace skin
