/*
 * Maps a skin's morph kind or inactive effect onto one operation of the effect buffer, changing
 * the image in place, and steps the morph factor used for such blends.
 */
#include "EffectMaps.h"

#include <algorithm>
#include <cmath>

namespace skin {

double StepMorphFactor(double factor, bool towardsHot) {
    constexpr long kSteps = 5;
    // Rounding to whole fifths first drops floating-point drift, so 0.4 gives 2, then 3 toward
    // hot, and returns 0.6. The clamp holds a finished morph at 0 or 1 when it is stepped again.
    const long fifths = std::lround(factor * kSteps) + (towardsHot ? 1 : -1);
    return static_cast<double>(std::clamp(fifths, 0L, kSteps)) / kSteps;
}

void MorphByKind(TskEffectBmp& image, const TskEffectBmp& hot, double k, TskMorphKind kind) {
    switch (kind) {
    case mkGradient:
        image.MorphGrad(hot, k);
        break;
    case mkLeftGradient:
        image.MorphLeftGrad(hot, k);
        break;
    case mkRightGradient:
        image.MorphRightGrad(hot, k);
        break;
    case mkLeftSlide:
        image.MorphLeftSlide(hot, k);
        break;
    case mkRightSlide:
        image.MorphRightSlide(hot, k);
        break;
    case mkPush:
        image.MorphPush(hot, k);
        break;
    case mkDefault:
    // A kind without its own case gets the plain morph, so the image still moves toward the hot
    // look.
    default:
        image.Morph(hot, k);
        break;
    }
}

void ApplyInactiveEffect(TskEffectBmp& image, TskInactiveEffect effect) {
    switch (effect) {
    case ieBrightness:
        image.Brightness(0.5);
        break;
    case ieDarkness:
        image.Darkness(0.3);
        break;
    case ieGrayscale:
        image.Grayscale();
        break;
    case ieNoise:
        image.AddNoise(50);
        break;
    case ieSplitBlur:
        image.SplitBlur(1);
        break;
    case ieInvert:
        image.Invert();
        break;
    }
}

} // namespace skin
