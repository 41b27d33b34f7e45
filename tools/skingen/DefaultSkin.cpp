/*
 * Draws the pictures of the default skin in memory and registers with a SkinWriter the objects
 * that point into them by picture index and rectangle. BuildDefaultSkin works in two phases: the
 * add functions draw, hand over their pictures and fill in descriptions, then the write functions
 * put the form, popup, hint and colour sections into the writer's ini text. addPicture gives out
 * the indices, so they flow from the first phase into the second. The layout constants of the
 * frame are shared by drawing and description, which keeps the two in step.
 */
#include "DefaultSkin.h"

#include "DefaultControls.h"
#include "Paint.h"
#include "Palette.h"

#include "skin/draw/Glyphs.h"

namespace skingen {

namespace {

using namespace skin;

// ---- The form frame -------------------------------------------------------

constexpr int kFrameWidth = 240, kFrameHeight = 140, kCaptionHeight = 30;
// The client area leaves 4 pixels at the left, right and bottom (240 - 236 and 140 - 136), the
// same 4 that writeFormInfo gives as borderwidth, so the two have to change together.
constexpr Rect kClient{4, kCaptionHeight, 236, 136};
// The corner points separate the fixed corners from the tiled middles. The top middle, x 40 to
// 124, lies between the system-menu button, which ends at 24, and the buttons' rectangle, which
// starts at 128, so neither falls into the repeated part.
constexpr Point kLeftTop{40, kCaptionHeight}, kRightTop{124, kCaptionHeight}, kLeftBottom{40, 136},
    kRightBottom{140, 136};
// Caption buttons run right to left from the right end of this rectangle,
// which holds all five a form can show.
constexpr int kCaptionButtonWidth = 22, kCaptionButtonHeight = 22;
// The left edge works out at 238 - 5 * 22 = 128, and rows 4 to 26 are exactly one button high.
constexpr Rect kButtonsRect{238 - 5 * kCaptionButtonWidth, 4, 238, 26};
constexpr Rect kSysMenuPlace{6, 6, 24, 24};
// The caption object: from the system-menu button to the buttons' rectangle,
// so that it stretches with the form and never lies over a button.
constexpr Rect kCaptionPlace{26, 0, kButtonsRect.left, 29};

struct CaptionColors {
    Color top, bottom;
};
constexpr CaptionColors kActiveCaption{kCaptionTop, kCaptionBottom};
constexpr CaptionColors kInactiveCaption{kInactiveCaptionTop, kInactiveCaptionBottom};

// The band behind a part of the caption that starts at band row `firstRow`.
void captionBand(Bitmap& b, const Rect& r, CaptionColors colors, int firstRow) {
    // The gradient is computed over the full 30 rows whatever the height of `r`, so a piece that
    // starts at band row 4 gets the colours the frame has from row 4 on and shows no seam.
    VerticalGradient(b, r, colors.top, colors.bottom, firstRow, kCaptionHeight);
}

// A small speech bubble: the mark of the system-menu button.
void sysMenuMark(Bitmap& b, const Rect& r) {
    // A body of 10 by 7 pixels with a tail of 2 by 2 below it. All offsets count from the corner
    // of `r`, so the mark sits at the same spot in the frame picture and in the button's other
    // looks.
    FillRect(b, {r.left + 4, r.top + 4, r.left + 14, r.top + 11}, kWhite);
    FillRect(b, {r.left + 6, r.top + 11, r.left + 8, r.top + 13}, kWhite);
    // The three dots land in columns 5, 8 and 11, inside the body's columns 4 to 13.
    for (int dx : {6, 9, 12})
        PutPixel(b, r.left + dx - 1, r.top + 7, kHighlight);
}

// The window is the whole picture less two pixels at each end of the top
// row and one of the second: softly rounded top corners.
Bitmap frameMask() {
    Bitmap mask(kFrameWidth, kFrameHeight);
    // Black stands for the window and white for what is cut away, so the fill comes first. The
    // pixels then taken out are columns 0, 1, 238 and 239 of row 0 and columns 0 and 239 of row 1.
    mask.fill(platform::gfx::clBlack);
    for (int x : {0, 1, kFrameWidth - 2, kFrameWidth - 1})
        mask.setPixel(x, 0, kWhite);
    for (int x : {0, kFrameWidth - 1})
        mask.setPixel(x, 1, kWhite);
    return mask;
}

// The active and the inactive frame both come from here and differ in their caption colours alone,
// so one set of rectangles and corner points fits both.
Bitmap framePicture(CaptionColors colors) {
    Bitmap b(kFrameWidth, kFrameHeight);
    b.fill(kFace);
    captionBand(b, {0, 0, kFrameWidth, kCaptionHeight}, colors, 0);
    // Must follow the band, which covers the same top row and side columns and would paint over
    // the outline.
    DrawRectangle(b, {0, 0, kFrameWidth, kFrameHeight}, kFrameLine);
    sysMenuMark(b, kSysMenuPlace);
    return b;
}

enum class ButtonState { Normal, Hot, Down, Inactive };
// In the order of the fields of Looks: captionButtonRow draws r[i] in kStates[i] and returns the
// four as a Looks. addFrame uses kStates[i + 1] to start at Hot, so a new order here has to be
// carried through both.
constexpr ButtonState kStates[] = {ButtonState::Normal, ButtonState::Hot, ButtonState::Down,
                                   ButtonState::Inactive};

// One look of a caption button; `firstRow` is the band row of its top.
void captionButton(Bitmap& b, const Rect& r, ButtonState state, bool closing, int firstRow,
                   GlyphPainter glyph) {
    switch (state) {
    case ButtonState::Normal:
        captionBand(b, r, kActiveCaption, firstRow);
        break;
    case ButtonState::Inactive:
        captionBand(b, r, kInactiveCaption, firstRow);
        break;
    case ButtonState::Hot:
        FillRect(b, r, closing ? kCloseHot : kCaptionHot);
        break;
    case ButtonState::Down:
        FillRect(b, r, closing ? kCloseDown : kCaptionDown);
        break;
    }
    // In a 22-pixel cell the glyph's origin is 22 / 2 - 5 = 6 pixels in from the left and from the
    // top. A null glyph leaves the background bare, for a caller that draws its own mark.
    if (glyph) glyph(b, r.left + r.width() / 2 - 5, r.top + r.height() / 2 - 5, kWhite);
}

// Column and row count whole cells: column 4, row 1 at 22 by 22 starts at (88, 22).
Rect cell(int column, int row, int width, int height) {
    return Rect::fromSize(column * width, row * height, width, height);
}

// The four looks of a caption button in a row of the picture, from `column` on.
struct Looks {
    Rect normal, hot, down, inactive;
};
Looks captionButtonRow(Bitmap& b, int row, int column, bool closing, GlyphPainter glyph) {
    Rect r[4];
    for (int i = 0; i < 4; ++i) {
        r[i] = cell(column + i, row, kCaptionButtonWidth, kCaptionButtonHeight);
        // The band row is the button's place on the form, 4, and not its row in this picture;
        // otherwise the background would not match the caption around it.
        captionButton(b, r[i], kStates[i], closing, kButtonsRect.top, glyph);
    }
    return {r[0], r[1], r[2], r[3]};
}

// `restore`: the looks while the form is in the state the button undoes.
void setLooks(TskDataSkinStdButton& button, int picture, const Looks& looks, TskStdCommand command,
              const Looks* restore = nullptr) {
    // Without `restore` the four restore rectangles keep what the description already holds.
    if (restore) {
        button.restorerect = restore->normal;
        button.restoreactiverect = restore->hot;
        button.restoredownrect = restore->down;
        button.restoreinactiverect = restore->inactive;
    }
    button.activepictureindex = picture;
    // True for looks that all lie in the picture just named. A button whose normal look is in the
    // frame picture has to reset this after the call.
    button.skinrectinapicture = true;
    button.skinrect = looks.normal;
    button.activeskinrect = looks.hot;
    button.downrect = looks.down;
    button.inactiveskinrect = looks.inactive;
    button.morphing = true;
    button.command = command;
}

void addFrame(SkinWriter& w) {
    // The two frames and the mask are stored apart from the numbered pictures and take no index,
    // so captionbuttons.bmp gets index 0.
    w.setFramePictures("frame.bmp", framePicture(kActiveCaption), "frameinactive.bmp",
                       framePicture(kInactiveCaption));

    w.setMaskPicture("framemask.bmp", frameMask());

    constexpr int kButtonRows = 5;
    // Eight columns hold two sets of four looks side by side, 176 pixels. Below the five rows of
    // 22 comes a strip of 18 for the system-menu looks, which makes the height 128.
    Bitmap buttons(8 * kCaptionButtonWidth, kButtonRows * kCaptionButtonHeight + 18);
    buttons.fill(kFace);
    Looks close = captionButtonRow(buttons, 0, 0, true, DrawCloseGlyph);
    Looks maximize = captionButtonRow(buttons, 1, 0, false, DrawMaximizeGlyph);
    Looks restore = captionButtonRow(buttons, 1, 4, false, DrawRestoreGlyph);
    Looks minimize = captionButtonRow(buttons, 2, 0, false, DrawMinimizeGlyph);
    Looks rollUp = captionButtonRow(buttons, 3, 0, false, DrawTriangleUpGlyph);
    Looks rollDown = captionButtonRow(buttons, 3, 4, false, DrawTriangleDownGlyph);
    Looks tray = captionButtonRow(buttons, 4, 0, false, DrawTrayGlyph);
    // The system-menu button's normal look is part of the frame picture.
    Looks sysMenu{kSysMenuPlace, {}, {}, {}};
    // Pointers to the fields in the order of kStates from Hot on, so that the loop can draw a look
    // and store its rectangle in one step.
    Rect* sysLooks[] = {&sysMenu.hot, &sysMenu.down, &sysMenu.inactive};
    for (int i = 0; i < 3; ++i) {
        Rect r = Rect::fromSize(i * 18, kButtonRows * kCaptionButtonHeight, 18, 18);
        // The band row is 6 here, because this button sits two rows lower in the caption than the
        // others.
        captionButton(buttons, r, kStates[i + 1], false, kSysMenuPlace.top, nullptr);
        sysMenuMark(buttons, r);
        *sysLooks[i] = r;
    }
    // The bitmap is moved away, so all drawing on it has to be done by now. The Looks are plain
    // rectangles and stay usable.
    int picture = w.addPicture("captionbuttons.bmp", std::move(buttons));

    setLooks(w.object<TskDataSkinStdButton>("closebutton", "stdbutton"), picture, close, cmClose);
    setLooks(w.object<TskDataSkinStdButton>("maxbutton", "stdbutton"), picture, maximize, cmMaximize,
             &restore);
    setLooks(w.object<TskDataSkinStdButton>("minbutton", "stdbutton"), picture, minimize, cmMinimize);
    setLooks(w.object<TskDataSkinStdButton>("rollupbutton", "stdbutton"), picture, rollUp, cmRollUp,
             &rollDown);
    setLooks(w.object<TskDataSkinStdButton>("traybutton", "stdbutton"), picture, tray, cmMinimizeToTray);
    auto& sys = w.object<TskDataSkinStdButton>("sysmenubutton", "stdbutton");
    setLooks(sys, picture, sysMenu, cmSysMenu);
    // Has to come after setLooks, which sets it to true: skinrect is a place in the frame picture
    // here, while the other three looks lie in captionbuttons.bmp.
    sys.skinrectinapicture = false;

    auto& caption = w.object<TskDataSkinCaption>("caption", "caption");
    caption.skinrect = kCaptionPlace;
    // Counted from the caption's own corner. The caption is 128 - 26 = 102 pixels wide, so the
    // text runs from 4 to 98, with 4 pixels free at each end.
    caption.textrect = {4, 0, kCaptionPlace.width() - 4, kCaptionPlace.height()};
    caption.fontname = "Arial";
    caption.fontheight = 16;
    caption.fontstyle = 1; // bold
    caption.fontcolor = kWhite;
    caption.activefontcolor = kWhite;
    caption.alignment = taLeftJustify;
}

void writeCorners(IniText& ini, const char* section, Point leftTop, Point rightTop, Point leftBottom,
                  Point rightBottom) {
    WriteSkinPoint(ini, section, "lefttoppoint", leftTop);
    WriteSkinPoint(ini, section, "righttoppoint", rightTop);
    WriteSkinPoint(ini, section, "leftbottompoint", leftBottom);
    WriteSkinPoint(ini, section, "rightbottompoint", rightBottom);
}

// Every middle tiled, none stretched.
void writeTiledSides(IniText& ini, const char* section) {
    for (const char* key : {"leftstretch", "rightstretch", "topstretch", "bottomstretch"})
        WriteSkinBool(ini, section, key, false);
}

void writeFormInfo(IniText& ini) {
    const char* s = "FORMINFO";
    writeCorners(ini, s, kLeftTop, kRightTop, kLeftBottom, kRightBottom);
    WriteSkinRect(ini, s, "clientrect", kClient);
    // Indices from addPicture start at 0, so -1 names no picture.
    ini.writeInteger(s, "bgpictureindex", -1);
    ini.writeInteger(s, "mdibgpictureindex", -1);
    writeTiledSides(ini, s);
    WriteSkinRect(ini, s, "maskrectarea", kClient);
    // Each of the four points lies 12 pixels in from its corner of the picture: (12, 12), (228,
    // 12), (12, 128) and (228, 128).
    WriteSkinPoint(ini, s, "hittestlefttoppoint", {12, 12});
    WriteSkinPoint(ini, s, "hittestrighttoppoint", {kFrameWidth - 12, 12});
    WriteSkinPoint(ini, s, "hittestleftbottompoint", {12, kFrameHeight - 12});
    WriteSkinPoint(ini, s, "hittestrightbottompoint", {kFrameWidth - 12, kFrameHeight - 12});
    WriteSkinRect(ini, s, "buttonsrect", kButtonsRect);
    // Left empty, since addFrame describes the caption as an object with a rectangle of its own.
    WriteSkinRect(ini, s, "captionrect", {});
    ini.writeInteger(s, "buttonsoffset", 0);
    WriteSkinBool(ini, s, "buttonsinleft", false);
    WriteSkinBool(ini, s, "mainmenupopupup", false);
    ini.writeInteger(s, "borderwidth", 4);
    ini.writeInteger(s, "formminwidth", 160);
    WriteSkinBool(ini, s, "autorenderinginactiveimage", false);
    ini.writeString(s, "inactiveeffect", "iebrightness");
}

// ---- Menus and the hint ----------------------------------------------------

constexpr int kMenuBarHeight = 24;

// One picture serves the bar, its items and its buttons, in three bands: the bar in rows 0 to 23,
// the item looks in rows 24 to 45 and the button looks in rows 46 to 61.
void addMenuBar(SkinWriter& w) {
    struct SystemButton {
        const char* name;
        TskStdCommand command;
        GlyphPainter glyph;
    };
    // The bar refers to its buttons by name and the last loop registers objects under those names,
    // so both read them from this table. Its order also fixes the subscripts 0 to 3 used for the
    // bar and each button's place in the picture.
    constexpr SystemButton kSystemButtons[] = {
        {"menubarsysmenubutton", cmSysMenu, DrawOutlineGlyph},
        {"menubarclosebutton", cmClose, DrawCloseGlyph},
        {"menubarmaxbutton", cmMaximize, DrawRestoreGlyph},
        {"menubarminbutton", cmMinimize, DrawMinimizeGlyph},
    };
    // Indexed by state: 0 normal, 1 hot, 2 down. The normal fill and border are the face colour,
    // so a button at rest shows nothing but its glyph.
    constexpr Color kButtonFill[] = {kFace, kFillHot, kFillDown};
    constexpr Color kButtonBorder[] = {kFace, kBorderHot, kBorderDown};
    // Three states of 16 pixels make a block of 48 per button: button 2 in state 1 starts at x = 2
    // * 48 + 16 = 112, y = 46.
    auto buttonLook = [](int button, int state) {
        return Rect::fromSize(button * 48 + state * 16, kMenuBarHeight + 22, 16, 16);
    };

    Bitmap b(48 * 4, kMenuBarHeight + 22 + 16);
    b.fill(kFace);
    FillRect(b, {0, kMenuBarHeight - 1, 60, kMenuBarHeight}, kBorder);
    // The normal look, at x 0, needs no box because the face colour is already there; the hot look
    // follows at x 40 and the pressed one at x 80.
    Rect item = Rect::fromSize(0, kMenuBarHeight, 40, 22);
    Box(b, item.translated(40, 0), kFillHot, kBorderHot, kFace);
    Box(b, item.translated(80, 0), kFillDown, kBorderDown, kFace);
    for (int button = 0; button < 4; ++button)
        for (int state = 0; state < 3; ++state) {
            Rect r = buttonLook(button, state);
            Box(b, r, kButtonFill[state], kButtonBorder[state], kFace);
            kSystemButtons[button].glyph(b, r.left + 3, r.top + 3, kGlyph);
        }
    int picture = w.addPicture("menubar.bmp", std::move(b));

    auto& bar = w.control<TskDataSkinMainMenuBar>("mainmenubar", "mainmenubar");
    bar.pictureindex = picture;
    bar.skinrect = {0, 0, 60, kMenuBarHeight};
    bar.itemsrect = {2, 1, 58, kMenuBarHeight - 1};
    bar.menubaritem = "mainmenubaritem";
    bar.sysmenubutton = kSystemButtons[0].name;
    bar.closebutton = kSystemButtons[1].name;
    bar.maxbutton = kSystemButtons[2].name;
    bar.minbutton = kSystemButtons[3].name;
    bar.trackmarkcolor = kGlyph;
    bar.trackmarkactivecolor = kHighlight;

    auto& barItem = w.object<TskDataSkinMainMenuBarItem>("mainmenubaritem", "mainmenubaritem");
    barItem.activepictureindex = picture;
    barItem.skinrect = item;
    barItem.activeskinrect = item.translated(40, 0);
    barItem.downrect = item.translated(80, 0);
    // Relative to the item: 6 pixels stay free on either side of its 40.
    barItem.textrect = {6, 0, 34, 22};
    barItem.itemleftoffset = 3;
    barItem.itemrightoffset = 3;
    barItem.fontname = "Arial";
    barItem.fontheight = 14;
    barItem.fontcolor = barItem.activefontcolor = barItem.downfontcolor = kText;
    barItem.unenabledfontcolor = kTextDisabled;
    barItem.morphing = true;

    for (int button = 0; button < 4; ++button) {
        auto& object =
            w.object<TskDataSkinMainMenuBarButton>(kSystemButtons[button].name, "mainmenubarbutton");
        object.activepictureindex = picture;
        object.skinrectinapicture = true;
        object.skinrect = buttonLook(button, 0);
        object.activeskinrect = buttonLook(button, 1);
        object.downrect = buttonLook(button, 2);
        object.command = kSystemButtons[button].command;
    }
}

// The pop-up window's frame is a picture of its own: the menu window fits
// the whole picture around its items.
int addPopupFrame(SkinWriter& w) {
    Bitmap b(40, 40);
    b.fill(kWhite);
    DrawRectangle(b, {0, 0, 40, 40}, kShadow);
    return w.addPicture("popup.bmp", std::move(b));
}

int addPopupMenu(SkinWriter& w) {
    // Rows 0 to 39 stay plain white. The item looks take rows 40 to 61 and the divider rows 62 to
    // 68, which gives the height of 69.
    Bitmap b(160, 69);
    b.fill(kWhite);
    Rect item = Rect::fromSize(0, 40, 80, 22);
    Box(b, item.translated(80, 0), kFillHot, kBorderHot, kWhite);
    Rect divider = Rect::fromSize(0, 62, 80, 7);
    // Row 65 is the middle of the divider's seven rows, with three above and three below; the line
    // stops 2 pixels short of either end.
    FillRect(b, {2, 65, 78, 66}, kBorder);
    int picture = w.addPicture("menu.bmp", std::move(b));

    auto& menuItem = w.object<TskDataSkinMenuItem>("menuitem", "menuitem");
    menuItem.activepictureindex = picture;
    menuItem.skinrectinapicture = true;
    menuItem.skinrect = item;
    menuItem.activeskinrect = item.translated(80, 0);
    menuItem.itemleftoffset = menuItem.itemrightoffset = 3;
    menuItem.dividerrect = divider;
    menuItem.dividerleftoffset = menuItem.dividerrightoffset = 3;
    menuItem.textrect = {24, 0, 64, 22};
    menuItem.fontname = "Arial";
    menuItem.fontheight = 14;
    menuItem.fontcolor = menuItem.activefontcolor = kText;
    menuItem.unenabledfontcolor = kTextDisabled;
    return picture;
}

void writePopupWindow(IniText& ini, int picture) {
    const char* s = "POPUPWINDOW";
    ini.writeInteger(s, "windowpictureindex", picture);
    ini.writeInteger(s, "maskpictureindex", -1);
    // The corners keep an edge of 3 pixels (40 - 37), which holds the one-pixel outline and two
    // pixels of white. These points and itemsrect have to follow if addPopupFrame changes the size
    // of its picture.
    writeCorners(ini, s, {3, 3}, {37, 3}, {3, 37}, {37, 37});
    WriteSkinRect(ini, s, "itemsrect", {3, 3, 37, 37});
    ini.writeInteger(s, "scrollmarkercolor", kGlyph);
    ini.writeInteger(s, "scrollmarkeractivecolor", kHighlight);
    writeTiledSides(ini, s);
}

int addHint(SkinWriter& w) {
    Bitmap b(20, 20);
    b.fill(kWhite);
    DrawRectangle(b, {0, 0, 20, 20}, kShadow);
    return w.addPicture("hint.bmp", std::move(b));
}

void writeHintWindow(IniText& ini, int picture) {
    const char* s = "HINTWINDOW";
    ini.writeInteger(s, "windowpictureindex", picture);
    ini.writeInteger(s, "maskpictureindex", -1);
    // The same 3-pixel edge as the popup window, here in the 20-pixel picture of addHint: 20 - 17
    // = 3.
    writeCorners(ini, s, {3, 3}, {17, 3}, {3, 17}, {17, 17});
    WriteSkinRect(ini, s, "clientrect", {3, 3, 17, 17});
    ini.writeString(s, "fontname", "Arial");
    ini.writeInteger(s, "fontheight", 14);
    WriteSkinFontStyle(ini, s, "fontstyle", 0);
    ini.writeInteger(s, "fontcolor", kText);
    writeTiledSides(ini, s);
}

// Takes its values from the palette the pictures are drawn with, so a colour looked up by name
// matches the drawn parts.
void writeColors(IniText& ini) {
    const char* s = "SKINCOLORS";
    ini.writeInteger(s, "cbtnface", kFace);
    ini.writeInteger(s, "cbtntext", kText);
    ini.writeInteger(s, "cwindow", kWhite);
    ini.writeInteger(s, "cwindowtext", kText);
    ini.writeInteger(s, "chighlight", kHighlight);
    ini.writeInteger(s, "chighlighttext", kWhite);
    ini.writeInteger(s, "cbtnhighlight", kWhite);
    // Also the colour of disabled label text: dark enough to read on the face
    // and on white.
    ini.writeInteger(s, "cbtnshadow", kFrameLine);
}

} // namespace

// Pictures are numbered in the order they are added: caption buttons 0, menu 1, popup 2, hint 3,
// menu bar 4, then those of AddDefaultControls. The popup and hint indices are carried in
// variables, so a new order of calls does not break their sections.
void BuildDefaultSkin(SkinWriter& writer) {
    addFrame(writer);
    addPopupMenu(writer);
    int popup = addPopupFrame(writer);
    int hint = addHint(writer);
    addMenuBar(writer);
    AddDefaultControls(writer);

    IniText& ini = writer.ini();
    ini.writeString("VERSION", "skinname", kDefaultSkinName);
    ini.writeString("VERSION", "skinauthor", "Quorvo");
    ini.writeString("VERSION", "authoremail", "");
    ini.writeString("VERSION", "authorurl", "");
    ini.writeString("VERSION", "skincomments", "Light frame, blue caption band, flat controls");
    // Lists the pictures added so far, so it has to follow every add call, AddDefaultControls
    // included. A picture added later would have an index that the ini text does not name.
    writer.writePictures();
    writeFormInfo(ini);
    writePopupWindow(ini, popup);
    writeHintWindow(ini, hint);
    writeColors(ini);
}

} // namespace skingen
