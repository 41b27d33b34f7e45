#pragma once

// A font as the forms, skins and text helpers describe it.

#include "Color.h"

#include <string>

namespace platform::gfx {

enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

constexpr int kDefaultCharset = 1;
constexpr int kGb2312Charset = 134;
constexpr int kScreenPixelsPerInch = 96;

struct Font {
    std::string name = "\xCB\xCE\xCC\xE5"; // 宋体, GBK
    // Negative: the em height in pixels; positive: the cell height in pixels.
    int height = -12;
    unsigned style = 0; // FontStyle bits
    int charset = kDefaultCharset;
    Color color = clWindowText;

    // Size in points at the screen's 96 pixels per inch, rounded like the platform does.
    int pointSize() const;
    void setPointSize(int points);
    bool operator==(const Font&) const = default;
};

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c);

} // namespace platform::gfx
