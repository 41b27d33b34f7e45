#pragma once

// Everything a loaded skin holds: its descriptive strings, pictures,
// form-frame values ("FORMINFO", one field per key), global descriptions and
// the two description lists. A load builds a fresh one and swaps it in only
// when the whole skin was read.

#include "DescriptionLists.h"
#include "SkinWindows.h"

#include "platform/gfx/Bitmap.h"

#include <string>
#include <vector>

namespace skin {

using platform::gfx::Bitmap;

struct SkinContent {
    // "VERSION"
    std::string SkinName, SkinAuthor, AuthorEmail, AuthorURL, SkinComments;

    // "PICTURES"
    std::string PictureName, InActivePictureName, MaskPictureName;
    std::vector<std::string> ActivePicturesNames;
    Bitmap Picture, InActivePicture, MaskPicture;
    // Every key ending in pictureindex indexes this list.
    std::vector<Bitmap> ActivePictures;

    // "FORMINFO"
    Point lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    Rect clientrect;
    int bgpictureindex = -1, mdibgpictureindex = -1;
    bool leftstretch{}, rightstretch{}, topstretch{}, bottomstretch{};
    Rect maskrectarea;
    Point hittestlefttoppoint, hittestrighttoppoint, hittestleftbottompoint, hittestrightbottompoint;
    Rect buttonsrect, captionrect;
    int buttonsoffset{};
    bool buttonsinleft{}, mainmenupopupup{};
    int borderwidth{}, formminwidth{};
    bool autorenderinginactiveimage{};
    TskInactiveEffect inactiveeffect = ieBrightness;

    TskSkinColors SkinColors;
    TskDataSkinPopupWindow PopupWindow;
    TskDataSkinHintWindow HintWindow;
    ObjectDescriptionList ObjectList;
    ControlDescriptionList CtrlList;
};

// "VERSION", the three picture names and the names of the numbered pictures.
void ReadSkinNames(const IniText& ini, SkinContent& skin);
// "FORMINFO" with its mask and corner rules, then "POPUPWINDOW",
// "HINTWINDOW", "SKINCOLORS", "SKINOBJECTS" and "SKINCONTROLS".
// The pictures must be in place first: every rectangle and point is then
// held inside the picture it cuts from.
void ReadSkinLayout(const IniText& ini, SkinContent& skin);

} // namespace skin
