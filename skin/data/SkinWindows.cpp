/*
 * Ties the fields of the pop-up, hint and colour descriptions to the ini keys that fill them. For
 * the two windows one key table serves two steps: LoadFromIni hands it to the reader with the name
 * of its section, and HoldInside hands the same table to the routine that limits geometry to a
 * picture's extent, so a key added to a table reaches both. The colours have no geometry, so their
 * table stays local to their loader.
 */
#include "SkinWindows.h"

namespace skin {

namespace {

// The pop-up and hint frames: pictures and corner points first, stretch flags last.
template <class D> SkinKeyTable<D> frameKeys(SkinKeyTable<D> middle) {
    // The two window classes have no common base but name these members alike, so the template
    // takes the member pointers from D. Renaming a member in just one class stops the build here.
    SkinKeyTable<D> keys = {
        {"windowpictureindex", &D::windowpictureindex, -1},
        {"maskpictureindex", &D::maskpictureindex, -1},
        {"lefttoppoint", &D::lefttoppoint},
        {"righttoppoint", &D::righttoppoint},
        {"leftbottompoint", &D::leftbottompoint},
        {"rightbottompoint", &D::rightbottompoint},
    };
    keys.insert(keys.end(), middle.begin(), middle.end());
    keys.insert(keys.end(), {{"leftstretch", &D::leftstretch},
                             {"rightstretch", &D::rightstretch},
                             {"topstretch", &D::topstretch},
                             {"bottomstretch", &D::bottomstretch}});
    return keys;
}

const SkinKeyTable<TskDataSkinPopupWindow>& popupKeys() {
    using D = TskDataSkinPopupWindow;
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    static const SkinKeyTable<D> keys = frameKeys<D>({
        {"itemsrect", &D::itemsrect},
        {"scrollmarkercolor", &D::scrollmarkercolor},
        {"scrollmarkeractivecolor", &D::scrollmarkeractivecolor},
    });
    return keys;
}

const SkinKeyTable<TskDataSkinHintWindow>& hintKeys() {
    using D = TskDataSkinHintWindow;
    // The 14 for the font height belongs to this table; a hint that was never loaded holds the 12
    // of its member initialiser.
    static const SkinKeyTable<D> keys = frameKeys<D>({
        {"clientrect", &D::clientrect},
        {"fontname", &D::fontname, "Arial"},
        {"fontheight", &D::fontheight, 14},
        {"fontstyle", &D::fontstyle},
        {"fontcolor", &D::fontcolor},
    });
    return keys;
}

} // namespace

void TskDataSkinPopupWindow::LoadFromIni(const IniText& ini) {
    readSkinKeys(*this, popupKeys(), ini, "POPUPWINDOW");
}

void TskDataSkinPopupWindow::HoldInside(Extent extent) {
    holdSkinKeysInside(*this, popupKeys(), extent);
}

void TskDataSkinHintWindow::LoadFromIni(const IniText& ini) {
    readSkinKeys(*this, hintKeys(), ini, "HINTWINDOW");
}

void TskDataSkinHintWindow::HoldInside(Extent extent) {
    holdSkinKeysInside(*this, hintKeys(), extent);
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

// Assigns every colour field, so no colour of an earlier skin outlasts a clear.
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
