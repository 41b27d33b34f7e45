#pragma once

// The skin's global descriptions besides the form frame: the frame of
// skinned pop-up menus ("POPUPWINDOW"), the skinned hint ("HINTWINDOW") and
// the colours of parts drawn without pictures ("SKINCOLORS").

#include "SkinKeys.h"

#include "platform/gfx/Color.h"

namespace skin {

class TskDataSkinPopupWindow {
public:
    void LoadFromIni(const IniText& ini);
    // Holds every rectangle and point inside the extent of the window's picture.
    void HoldInside(Extent extent);

    int windowpictureindex = -1, maskpictureindex = -1;
    Point lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    Rect itemsrect;
    int scrollmarkercolor{}, scrollmarkeractivecolor{};
    bool leftstretch{}, rightstretch{}, topstretch{}, bottomstretch{};
};

class TskDataSkinHintWindow {
public:
    void LoadFromIni(const IniText& ini);
    // Holds every rectangle and point inside the extent of the window's picture.
    void HoldInside(Extent extent);

    int windowpictureindex = -1, maskpictureindex = -1;
    Point lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    Rect clientrect;
    std::string fontname = "Arial";
    int fontheight = 12;
    TskFontStyles fontstyle{};
    int fontcolor{};
    bool leftstretch{}, rightstretch{}, topstretch{}, bottomstretch{};
};

// A loaded skin answers with its own colours (0 for a key it lacks); a
// cleared one with the system colours.
class TskSkinColors {
public:
    void LoadFromIni(const IniText& ini);
    void SetDefaults();

    platform::gfx::Color cbtnface{}, cbtntext{}, cwindow{}, cwindowtext{}, chighlight{}, chighlighttext{},
        cbtnhighlight{}, cbtnshadow{};
};

} // namespace skin
