#pragma once

// A small skin for the pop-ups, written into a folder of its own and loaded:
// a pop-up frame of 30 x 30 with a 3-pixel border and a mask that cuts its
// corner pixels, a menu item picture with a normal, a highlighted, a divider
// and three animation frames below each other, and a hint frame of 40 x 30 with a 4-pixel border.

#include "platform/gfx/Bmp.h"
#include "skin/data/TskSkinData.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace skin::testing {

constexpr platform::gfx::Color kFrameBorder = platform::gfx::rgb(150, 0, 0);
constexpr platform::gfx::Color kFrameInside = platform::gfx::rgb(0, 0, 150);
constexpr platform::gfx::Color kItemNormal = platform::gfx::rgb(0, 150, 0);
constexpr platform::gfx::Color kItemActive = platform::gfx::rgb(150, 150, 0);
constexpr platform::gfx::Color kDivider = platform::gfx::rgb(90, 90, 90);
constexpr platform::gfx::Color kFrames[3] = {platform::gfx::rgb(10, 0, 0), platform::gfx::rgb(20, 0, 0),
                                             platform::gfx::rgb(30, 0, 0)};
constexpr platform::gfx::Color kHintBorder = platform::gfx::rgb(10, 100, 10);
constexpr platform::gfx::Color kHintInside = platform::gfx::rgb(240, 240, 200);
constexpr int kSkinItemHeight = 20;

class PopupSkin {
public:
    // `itemKeys` go into the menu item's section after the usual ones.
    explicit PopupSkin(const std::string& name, const std::string& itemKeys = {})
        : dir_(std::filesystem::temp_directory_path() /
               ("quorvo-popups-" + std::to_string(::getpid()) + "-" + name)) {
        using namespace platform::gfx;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Bitmap frame(30, 30);
        frame.fill(kFrameBorder);
        for (int y = 3; y < 27; ++y)
            for (int x = 3; x < 27; ++x)
                frame.setPixel(x, y, kFrameInside);
        saveBmpFile(frame, dir_ / "frame.bmp");
        Bitmap item(40, 102);
        fill(item, 0, 20, kItemNormal);
        fill(item, 20, 40, kItemActive);
        fill(item, 40, 42, kDivider);
        for (int i = 0; i < 3; ++i)
            fill(item, 42 + i * 20, 62 + i * 20, kFrames[i]);
        saveBmpFile(item, dir_ / "item.bmp");
        Bitmap hint(40, 30);
        hint.fill(kHintBorder);
        for (int y = 4; y < 26; ++y)
            for (int x = 4; x < 36; ++x)
                hint.setPixel(x, y, kHintInside);
        saveBmpFile(hint, dir_ / "hint.bmp");
        Bitmap mask(30, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                bool corner = (x == 0 || x == 29) && (y == 0 || y == 29);
                mask.setPixel(x, y, corner ? clWhite : clBlack);
            }
        saveBmpFile(mask, dir_ / "mask.bmp");
        std::ofstream(dir_ / "skin.ini", std::ios::binary)
            << "[VERSION]\r\nskinname=popups\r\n"
               "[PICTURES]\r\nactivepicturescount=4\r\n0=frame.bmp\r\n1=item.bmp\r\n2=hint.bmp\r\n3=mask."
               "bmp\r\n"
               "[POPUPWINDOW]\r\nwindowpictureindex=0\r\nmaskpictureindex=3\r\n"
               "lefttoppoint=3,3\r\nrighttoppoint=27,3\r\nleftbottompoint=3,27\r\nrightbottompoint=27,27\r\n"
               "itemsrect=3,3,27,27\r\nscrollmarkercolor=255\r\nscrollmarkeractivecolor=65280\r\n"
               "[HINTWINDOW]\r\nwindowpictureindex=2\r\n"
               "lefttoppoint=4,4\r\nrighttoppoint=36,4\r\nleftbottompoint=4,26\r\nrightbottompoint=36,26\r\n"
               "clientrect=4,4,36,26\r\nfontname=Arial\r\nfontheight=12\r\nfontcolor=0\r\n"
               "[FORMINFO]\r\n[SKINCONTROLS]\r\n[SKINOBJECTS]\r\ncount=1\r\n0=item:menuitem\r\n"
               "[item]\r\nactivepictureindex=1\r\nskinrect=0,0,40,20\r\nactiveskinrect=0,20,40,40\r\n"
               "dividerrect=0,40,40,42\r\ntextrect=2,0,38,20\r\nfontname=Arial\r\nfontheight=14\r\n"
               "fontcolor=0\r\nactivefontcolor=16777215\r\nunenabledfontcolor=8421504\r\n"
            << itemKeys;
        data.LoadFromFile(dir_ / "skin.ini");
    }
    ~PopupSkin() { std::filesystem::remove_all(dir_); }

    TskSkinData data;

private:
    static void fill(platform::gfx::Bitmap& b, int top, int bottom, platform::gfx::Color color) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, color);
    }
    std::filesystem::path dir_;
};

} // namespace skin::testing
