#include "SkinWindows.h"

namespace skin {

void TskDataSkinPopupWindow::LoadFromIni(const IniText& ini) {
    using D = TskDataSkinPopupWindow;
    static const SkinKeyTable<D> keys = {
        {"windowpictureindex", &D::windowpictureindex, -1},
        {"maskpictureindex", &D::maskpictureindex, -1},
        {"lefttoppoint", &D::lefttoppoint},
        {"righttoppoint", &D::righttoppoint},
        {"leftbottompoint", &D::leftbottompoint},
        {"rightbottompoint", &D::rightbottompoint},
        {"itemsrect", &D::itemsrect},
        {"scrollmarkercolor", &D::scrollmarkercolor},
        {"scrollmarkeractivecolor", &D::scrollmarkeractivecolor},
        {"leftstretch", &D::leftstretch},
        {"rightstretch", &D::rightstretch},
        {"topstretch", &D::topstretch},
        {"bottomstretch", &D::bottomstretch},
    };
    readSkinKeys(*this, keys, ini, "POPUPWINDOW");
}

void TskDataSkinHintWindow::LoadFromIni(const IniText& ini) {
    using D = TskDataSkinHintWindow;
    static const SkinKeyTable<D> keys = {
        {"windowpictureindex", &D::windowpictureindex, -1},
        {"maskpictureindex", &D::maskpictureindex, -1},
        {"lefttoppoint", &D::lefttoppoint},
        {"righttoppoint", &D::righttoppoint},
        {"leftbottompoint", &D::leftbottompoint},
        {"rightbottompoint", &D::rightbottompoint},
        {"clientrect", &D::clientrect},
        {"fontname", &D::fontname, "Arial"},
        {"fontheight", &D::fontheight, 14},
        {"fontstyle", &D::fontstyle},
        {"fontcolor", &D::fontcolor},
        {"leftstretch", &D::leftstretch},
        {"rightstretch", &D::rightstretch},
        {"topstretch", &D::topstretch},
        {"bottomstretch", &D::bottomstretch},
    };
    readSkinKeys(*this, keys, ini, "HINTWINDOW");
}

void TskSkinColors::LoadFromIni(const IniText& ini) {
    using D = TskSkinColors;
    static const SkinKeyTable<D> keys = {
        {"cbtnface", &D::cbtnface},
        {"cbtntext", &D::cbtntext},
        {"cwindow", &D::cwindow},
        {"cwindowtext", &D::cwindowtext},
        {"chighlight", &D::chighlight},
        {"chighlighttext", &D::chighlighttext},
        {"cbtnhighlight", &D::cbtnhighlight},
        {"cbtnshadow", &D::cbtnshadow},
    };
    readSkinKeys(*this, keys, ini, "SKINCOLORS");
}

void TskSkinColors::SetDefaults() {
    using namespace platform::gfx;
    cbtnface = clBtnFace;
    cbtntext = clBtnText;
    cwindow = clWindow;
    cwindowtext = clWindowText;
    chighlight = clHighlight;
    chighlighttext = clHighlightText;
    cbtnhighlight = clBtnHighlight;
    cbtnshadow = clBtnShadow;
}

} // namespace skin
