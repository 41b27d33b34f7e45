#pragma once

// Colours as the skin files and the drawing code hold them: 32-bit values with
// red in the low byte ($00BBGGRR). A high byte of 0xFF names a system colour
// by its index in the low byte; those resolve through one fixed table of
// classic values, never through the desktop theme.

#include <cstdint>

namespace platform::gfx {

using Color = std::int32_t;

constexpr Color rgb(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr int redOf(Color c) {
    return c & 0xFF;
}
constexpr int greenOf(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(Color c) {
    return (c >> 16) & 0xFF;
}

constexpr Color kSystemColorFlag = static_cast<Color>(0xFF000000u);
constexpr bool isSystemColor(Color c) {
    return (static_cast<std::uint32_t>(c) >> 24) == 0xFF;
}
constexpr Color systemColor(int index) {
    return kSystemColorFlag | (index & 0xFF);
}

// System colour indexes of the platform.
enum SystemColorIndex {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND,
    COLOR_ACTIVECAPTION,
    COLOR_INACTIVECAPTION,
    COLOR_MENU,
    COLOR_WINDOW,
    COLOR_WINDOWFRAME,
    COLOR_MENUTEXT,
    COLOR_WINDOWTEXT,
    COLOR_CAPTIONTEXT,
    COLOR_ACTIVEBORDER,
    COLOR_INACTIVEBORDER,
    COLOR_APPWORKSPACE,
    COLOR_HIGHLIGHT,
    COLOR_HIGHLIGHTTEXT,
    COLOR_BTNFACE,
    COLOR_BTNSHADOW,
    COLOR_GRAYTEXT,
    COLOR_BTNTEXT,
    COLOR_INACTIVECAPTIONTEXT,
    COLOR_BTNHIGHLIGHT,
    COLOR_3DDKSHADOW,
    COLOR_3DLIGHT,
    COLOR_INFOTEXT,
    COLOR_INFOBK,
    COLOR_HOTLIGHT = 26,
    COLOR_GRADIENTACTIVECAPTION,
    COLOR_GRADIENTINACTIVECAPTION,
    COLOR_MENUHILIGHT,
    COLOR_MENUBAR,
    kSystemColorCount
};

// Named colours with the platform's names.
constexpr Color clBlack = rgb(0, 0, 0), clMaroon = rgb(128, 0, 0), clGreen = rgb(0, 128, 0),
                clOlive = rgb(128, 128, 0), clNavy = rgb(0, 0, 128), clPurple = rgb(128, 0, 128),
                clTeal = rgb(0, 128, 128), clGray = rgb(128, 128, 128), clSilver = rgb(192, 192, 192),
                clRed = rgb(255, 0, 0), clLime = rgb(0, 255, 0), clYellow = rgb(255, 255, 0),
                clBlue = rgb(0, 0, 255), clFuchsia = rgb(255, 0, 255), clAqua = rgb(0, 255, 255),
                clWhite = rgb(255, 255, 255);
constexpr Color clNone = 0x1FFFFFFF, clDefault = 0x20000000;

constexpr Color clScrollBar = systemColor(COLOR_SCROLLBAR), clBackground = systemColor(COLOR_BACKGROUND),
                clActiveCaption = systemColor(COLOR_ACTIVECAPTION),
                clInactiveCaption = systemColor(COLOR_INACTIVECAPTION), clMenu = systemColor(COLOR_MENU),
                clWindow = systemColor(COLOR_WINDOW), clWindowFrame = systemColor(COLOR_WINDOWFRAME),
                clMenuText = systemColor(COLOR_MENUTEXT), clWindowText = systemColor(COLOR_WINDOWTEXT),
                clCaptionText = systemColor(COLOR_CAPTIONTEXT),
                clActiveBorder = systemColor(COLOR_ACTIVEBORDER),
                clInactiveBorder = systemColor(COLOR_INACTIVEBORDER),
                clAppWorkSpace = systemColor(COLOR_APPWORKSPACE), clHighlight = systemColor(COLOR_HIGHLIGHT),
                clHighlightText = systemColor(COLOR_HIGHLIGHTTEXT), clBtnFace = systemColor(COLOR_BTNFACE),
                clBtnShadow = systemColor(COLOR_BTNSHADOW), clGrayText = systemColor(COLOR_GRAYTEXT),
                clBtnText = systemColor(COLOR_BTNTEXT),
                clInactiveCaptionText = systemColor(COLOR_INACTIVECAPTIONTEXT),
                clBtnHighlight = systemColor(COLOR_BTNHIGHLIGHT),
                cl3DDkShadow = systemColor(COLOR_3DDKSHADOW), cl3DLight = systemColor(COLOR_3DLIGHT),
                clInfoText = systemColor(COLOR_INFOTEXT), clInfoBk = systemColor(COLOR_INFOBK),
                clHotLight = systemColor(COLOR_HOTLIGHT),
                clGradientActiveCaption = systemColor(COLOR_GRADIENTACTIVECAPTION),
                clGradientInactiveCaption = systemColor(COLOR_GRADIENTINACTIVECAPTION),
                clMenuHighlight = systemColor(COLOR_MENUHILIGHT), clMenuBar = systemColor(COLOR_MENUBAR);

// The plain $00BBGGRR value: system colours from the fixed table (an index
// outside it gives black), other values with the high byte cleared.
Color colorToRGB(Color c);

} // namespace platform::gfx
