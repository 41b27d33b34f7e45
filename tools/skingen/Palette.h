/*
 * Compile-time colours that the drawing code paints with and the ini sections store as numbers, so
 * one change here reaches both.
 */
#pragma once

// The colours of the default skin: a light frame, a blue caption band and
// flat controls with clear hot and pressed states.

#include "platform/gfx/Color.h"

namespace skingen {

using platform::gfx::Color;
using platform::gfx::rgb;

// Also marks the cut-away pixels in the frame mask, where it has to stay different from the black
// of the window.
inline constexpr Color kWhite = rgb(255, 255, 255);
inline constexpr Color kText = rgb(0x20, 0x24, 0x2A);
inline constexpr Color kTextDisabled = rgb(0xA0, 0xA6, 0xB0);
// The ground of the frame and menu bar pictures. Boxes drawn on it pass it as their outside
// colour, so their corner pixels vanish.
inline constexpr Color kFace = rgb(0xF0, 0xF2, 0xF5);
inline constexpr Color kShadow = rgb(0xA6, 0xB1, 0xC2);
inline constexpr Color kHighlight = rgb(0x2E, 0x75, 0xD6);

// Outlines the frame and is also written as cbtnshadow, so a lighter value would affect text too.
inline constexpr Color kFrameLine = rgb(0x8C, 0x9B, 0xB0);
inline constexpr Color kCaptionTop = rgb(0x3C, 0x84, 0xE2);
inline constexpr Color kCaptionBottom = rgb(0x28, 0x6A, 0xC6);
inline constexpr Color kInactiveCaptionTop = rgb(0xA4, 0xB4, 0xCA);
inline constexpr Color kInactiveCaptionBottom = rgb(0x94, 0xA5, 0xBD);
inline constexpr Color kCaptionHot = rgb(0x5C, 0x9A, 0xEA);
inline constexpr Color kCaptionDown = rgb(0x1D, 0x58, 0xAC);
inline constexpr Color kCloseHot = rgb(0xE8, 0x11, 0x23);
inline constexpr Color kCloseDown = rgb(0xB0, 0x10, 0x1C);

inline constexpr Color kBorder = rgb(0xB4, 0xBE, 0xCC);
// Tied to kHighlight, so hot borders follow the accent colour.
inline constexpr Color kBorderHot = kHighlight;
inline constexpr Color kBorderDown = rgb(0x1F, 0x5A, 0xAE);
inline constexpr Color kBorderDisabled = rgb(0xD5, 0xDA, 0xE1);
inline constexpr Color kFill = rgb(0xFB, 0xFC, 0xFD);
inline constexpr Color kFillHot = rgb(0xE4, 0xEF, 0xFD);
inline constexpr Color kFillDown = rgb(0xC8, 0xDD, 0xFA);
inline constexpr Color kFillDisabled = rgb(0xF2, 0xF3, 0xF5);
inline constexpr Color kTrack = rgb(0xE9, 0xEC, 0xF0);
inline constexpr Color kThumb = rgb(0xC2, 0xCA, 0xD6);
inline constexpr Color kThumbHot = rgb(0xA6, 0xB2, 0xC4);
inline constexpr Color kGlyph = rgb(0x50, 0x5A, 0x68);

} // namespace skingen
