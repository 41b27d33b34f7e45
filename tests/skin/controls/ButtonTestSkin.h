#pragma once

// A button skin whose looks are single letters: each look of 6 x 4 pixels
// is filled with its own character, so a paint shows which piece it came
// from.

#include "tests/support/skin_test/SkinControlTest.h"

#include <string>
#include <vector>

namespace skin::test {

constexpr int kButtonW = 6, kButtonH = 4;

// Normal, active, down, disabled, then three animation frames side by side,
// and three more stacked below the normal look.
inline std::vector<std::string> buttonPictureArt() {
    std::vector<std::string> art;
    for (int y = 0; y < kButtonH; ++y)
        art.push_back("nnnnnnaaaaaaddddddxxxxxx111111222222333333");
    for (char frame : {'4', '5', '6'})
        for (int y = 0; y < kButtonH; ++y)
            art.push_back(std::string(6, frame) + std::string(36, '.'));
    return art;
}

inline SkinKeys buttonKeys() {
    return {{"pictureindex", "0"},         {"skinrect", "0,0,6,4"},           {"activeskinrect", "6,0,12,4"},
            {"downskinrect", "12,0,18,4"}, {"disabledskinrect", "18,0,24,4"}, {"fontname", "Arial"},
            {"fontheight", "14"}};
}

// What a look of one piece paints at the button's size.
inline std::vector<std::string> pieceArt(char piece, int w = kButtonW, int h = kButtonH) {
    return std::vector<std::string>(static_cast<std::size_t>(h),
                                    std::string(static_cast<std::size_t>(w), piece));
}

} // namespace skin::test
