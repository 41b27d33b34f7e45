#pragma once

// Which operation of the effect buffer a skin's morph kind or inactive
// effect stands for, with the strengths the skinned form uses.

#include "EffectBmp.h"

#include "skin/data/SkinValues.h"

namespace skin {

// Morphs `image` towards `hot` by k with the operation of the morph kind.
void MorphByKind(TskEffectBmp& image, const TskEffectBmp& hot, double k, TskMorphKind kind);
// One morph step: a fifth toward the hot look or back, counted in whole
// fifths so that five steps always end exactly at 1 or 0.
double StepMorphFactor(double factor, bool towardsHot);
// Brightness(0.5), Darkness(0.3), Grayscale, AddNoise(50), SplitBlur(1) or Invert.
void ApplyInactiveEffect(TskEffectBmp& image, TskInactiveEffect effect);

} // namespace skin
