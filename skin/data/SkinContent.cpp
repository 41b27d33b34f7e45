/*
 * Fills a SkinContent from the skin's ini in two stages. ReadSkinNames takes the texts and picture
 * names; the caller then puts the pictures in place, and ReadSkinLayout reads the frame values,
 * windows, colours and description lists. The layout stage corrects the frame values before
 * reading the rest, and ends by bounding rectangles and points by the pictures' sizes, so both
 * stages must work on the same object in that order.
 */
#include "SkinContent.h"

#include <algorithm>

namespace skin {

namespace {

// Serves twice: readFormInfo loads through it, and holdInsidePictures bounds the frame's
// rectangles and points through it. A rectangle or point added here gets both.
const SkinKeyTable<SkinContent>& formInfoKeys() {
    using D = SkinContent;
    static const SkinKeyTable<D> keys = {
        {"lefttoppoint", &D::lefttoppoint},
        {"righttoppoint", &D::righttoppoint},
        {"leftbottompoint", &D::leftbottompoint},
        {"rightbottompoint", &D::rightbottompoint},
        {"clientrect", &D::clientrect},
        {"bgpictureindex", &D::bgpictureindex, -1},
        {"mdibgpictureindex", &D::mdibgpictureindex, -1},
        {"leftstretch", &D::leftstretch},
        {"rightstretch", &D::rightstretch},
        {"topstretch", &D::topstretch},
        {"bottomstretch", &D::bottomstretch},
        {"maskrectarea", &D::maskrectarea},
        {"hittestlefttoppoint", &D::hittestlefttoppoint},
        {"hittestrighttoppoint", &D::hittestrighttoppoint},
        {"hittestleftbottompoint", &D::hittestleftbottompoint},
        {"hittestrightbottompoint", &D::hittestrightbottompoint},
        {"buttonsrect", &D::buttonsrect},
        {"captionrect", &D::captionrect},
        {"buttonsoffset", &D::buttonsoffset},
        {"buttonsinleft", &D::buttonsinleft},
        {"mainmenupopupup", &D::mainmenupopupup},
        {"borderwidth", &D::borderwidth},
        {"formminwidth", &D::formminwidth},
        {"autorenderinginactiveimage", &D::autorenderinginactiveimage},
    };
    return keys;
}

void readFormInfo(const IniText& ini, SkinContent& skin) {
    readSkinKeys(skin, formInfoKeys(), ini, "FORMINFO");
    // Read apart from the table, which has no row for inactiveeffect.
    skin.inactiveeffect = ReadInactiveEffect(ini, "FORMINFO", "inactiveeffect");
}

// The mask shapes "maskrectarea", which must hold the client area; hit-test
// points left at 0 take the frame's corner points.
void applyMaskRules(SkinContent& s) {
    if (s.MaskPictureName.empty()) return;
    // For example, a mask area from (10,10) to (50,50) and a client area from (20,5) to (60,40)
    // give (10,5) to (60,50).
    s.maskrectarea = s.maskrectarea.isEmpty() ? s.clientrect : s.maskrectarea.united(s.clientrect);
    auto fill = [](Point& hitTest, Point corner) {
        // One zero coordinate is enough to replace the whole point: (0,12) with the corner (8,30)
        // becomes (8,30), not (8,12).
        if (hitTest.x == 0 || hitTest.y == 0) hitTest = corner;
    };
    // Runs before clampCorners, so the hit-test points take the corners as the ini gave them, not
    // the adjusted ones.
    fill(s.hittestlefttoppoint, s.lefttoppoint);
    fill(s.hittestrighttoppoint, s.righttoppoint);
    fill(s.hittestleftbottompoint, s.leftbottompoint);
    fill(s.hittestrightbottompoint, s.rightbottompoint);
}

// Corner points are pulled into the client area, unless the frame has no
// middle parts at all.
void clampCorners(SkinContent& s) {
    // Equal x or equal y of these two opposite corners is the sign of a frame without middle
    // parts; one match is enough to leave all four corners alone.
    if (s.rightbottompoint.x == s.lefttoppoint.x || s.rightbottompoint.y == s.lefttoppoint.y) return;
    const Rect& c = s.clientrect;
    // Each corner is limited only on its own two sides. With a client area starting at (10,30), a
    // left top point of (4,40) becomes (10,40): x is raised to the edge, while y is already inside
    // and stays.
    s.lefttoppoint = {std::max(s.lefttoppoint.x, c.left), std::max(s.lefttoppoint.y, c.top)};
    s.righttoppoint = {std::min(s.righttoppoint.x, c.right), std::max(s.righttoppoint.y, c.top)};
    s.leftbottompoint = {std::max(s.leftbottompoint.x, c.left), std::min(s.leftbottompoint.y, c.bottom)};
    s.rightbottompoint = {std::min(s.rightbottompoint.x, c.right), std::min(s.rightbottompoint.y, c.bottom)};
}

// Null covers both the default -1 and an index past the end, so callers need no range check. The
// pointer goes into the vector and is valid only while ActivePictures is unchanged.
const Bitmap* numberedPicture(const SkinContent& s, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= s.ActivePictures.size()) return nullptr;
    return &s.ActivePictures[static_cast<std::size_t>(index)];
}

// The extent that holds both pictures; none for a missing or empty one.
Extent extentOf(const Bitmap* picture, const Bitmap* other = nullptr) {
    // Takes the larger width and the larger height separately: pictures of 100x40 and 60x80 give
    // 100x80, which may be bigger than either one.
    Extent extent;
    for (const Bitmap* p : {picture, other})
        if (p && !p->isEmpty())
            extent = {std::max(extent.width, p->width()), std::max(extent.height, p->height())};
    return extent;
}

// Each rectangle and point held inside the picture it cuts from, so no
// piece painted from a skin is larger than its picture. Form objects cut
// from the frame picture or their own numbered one. A description whose
// picture the skin lacks keeps its values.
void holdInsidePictures(SkinContent& s) {
    auto holds = [](Extent e) { return e.width > 0 && e.height > 0; };
    // Comes after the mask and corner rules, so the values they worked out are bounded too.
    if (const Extent frame = extentOf(&s.Picture); holds(frame)) holdSkinKeysInside(s, formInfoKeys(), frame);
    if (const Extent e = extentOf(numberedPicture(s, s.PopupWindow.windowpictureindex)); holds(e))
        s.PopupWindow.HoldInside(e);
    if (const Extent e = extentOf(numberedPicture(s, s.HintWindow.windowpictureindex)); holds(e))
        s.HintWindow.HoldInside(e);
    // An object may cut from the frame picture or its numbered one, and the code doesn't know
    // which rectangle uses which, so the bound spans both.
    for (auto& object : s.ObjectList)
        if (const Extent e = extentOf(&s.Picture, numberedPicture(s, object->activepictureindex)); holds(e))
            object->HoldInside(e);
    // Controls are measured against their numbered picture only; the frame picture is no
    // substitute when pictureindex is out of range.
    for (auto& control : s.CtrlList)
        if (const Extent e = extentOf(numberedPicture(s, control->pictureindex)); holds(e))
            control->HoldInside(e);
}

} // namespace

// Missing keys become empty strings. MaskPictureName matters beyond display: when it is empty,
// applyMaskRules does nothing.
void ReadSkinNames(const IniText& ini, SkinContent& skin) {
    skin.SkinName = ini.readString("VERSION", "skinname", "");
    skin.SkinAuthor = ini.readString("VERSION", "skinauthor", "");
    skin.AuthorEmail = ini.readString("VERSION", "authoremail", "");
    skin.AuthorURL = ini.readString("VERSION", "authorurl", "");
    skin.SkinComments = ini.readString("VERSION", "skincomments", "");
    skin.PictureName = ini.readString("PICTURES", "picture", "");
    skin.InActivePictureName = ini.readString("PICTURES", "inactivepicture", "");
    skin.MaskPictureName = ini.readString("PICTURES", "mask", "");
    skin.ActivePicturesNames = ReadSkinList(ini, "PICTURES", "activepictures");
}

void ReadSkinLayout(const IniText& ini, SkinContent& skin) {
    readFormInfo(ini, skin);
    // Needs MaskPictureName from ReadSkinNames as well as the points and clientrect just read.
    applyMaskRules(skin);
    clampCorners(skin);
    skin.PopupWindow.LoadFromIni(ini);
    skin.HintWindow.LoadFromIni(ini);
    skin.SkinColors.LoadFromIni(ini);
    // Assignment replaces the list, so reading into a used SkinContent destroys the earlier
    // descriptions and invalidates pointers to them.
    skin.ObjectList = ReadSkinObjects(ini);
    skin.CtrlList = ReadSkinControls(ini);
    // Must stay last, since it walks the windows and both lists filled above.
    holdInsidePictures(skin);
}

} // namespace skin
