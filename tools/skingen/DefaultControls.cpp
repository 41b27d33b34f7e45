/*
 * Draws the pictures of the default skin's controls and registers the controls with their
 * rectangles, colours and fonts in the SkinWriter. AddDefaultControls runs the family functions;
 * most of them paint a bitmap, hand it over with addPicture and store the returned index beside
 * rectangles measured in that same bitmap. The plain look sits at the picture's origin and the
 * other states lie beside or below it, so a changed drawing size must be matched in the
 * rectangles. Controls refer to one another by name, as the combo box does to "listbox", so those
 * strings must agree across the functions.
 */
#include "DefaultControls.h"

#include "Paint.h"
#include "Palette.h"

#include "skin/draw/Glyphs.h"

namespace skingen {

namespace {

using namespace skin;

// The four corner points of a look that grows both ways, and its client area.
template <class D> void frame(D& d, Point leftTop, Point rightBottom, Rect client) {
    // Two opposite corners are enough because the four points form a rectangle: the top right
    // takes x from rightBottom and y from leftTop, the bottom left the reverse. The client area is
    // passed separately because it may reach past the points, as in the caption list box, where it
    // runs to x = 58 while the right points stand at 15.
    d.lefttoppoint = leftTop;
    d.righttoppoint = {rightBottom.x, leftTop.y};
    d.leftbottompoint = {leftTop.x, rightBottom.y};
    d.rightbottompoint = rightBottom;
    d.clientrect = client;
}

// Corner points `border` pixels in from each side, and the client area between them.
void nineRegion(TskDataSkinCustomControl& d, int width, int height, int border) {
    // Width and height are those of one look, not of the whole picture. The 64 by 24 button with a
    // border of 4 gets the points (4, 4), (60, 4), (4, 20) and (60, 20) and the client area {4, 4,
    // 60, 20}.
    frame(d, {border, border}, {width - border, height - border},
          {border, border, width - border, height - border});
}

// Fixed ends of `left` and `right` pixels and a middle that repeats across:
// the control grows in width only.
void horizontalStrip(TskDataSkinCustomControl& d, int width, int left, int right) {
    // The bottom pair of points is left alone, which sets this apart from frame. The client area
    // is not set either, so callers give it themselves.
    d.lefttoppoint = {left, 0};
    d.righttoppoint = {width - right, 0};
}

// The same downwards: the control grows in height only.
void verticalStrip(TskDataSkinCustomControl& d, int height, int top, int bottom) {
    // Here the left pair is set and the right pair left alone: the 60 pixel gauge with ends of 3
    // gets (0, 3) and (0, 57).
    d.lefttoppoint = {0, top};
    d.leftbottompoint = {0, height - bottom};
}

// Sets the plain colour only. Controls with hot, pressed or disabled text add those colours after
// the call.
template <class D> void textFont(D& d, Color color) {
    d.fontname = "Arial";
    d.fontheight = 14;
    d.fontcolor = color;
}

// ---- Buttons ---------------------------------------------------------------

void addButtons(SkinWriter& w) {
    constexpr int kW = 64, kH = 24;
    Bitmap b(4 * kW, kH);
    b.fill(kFace);
    // The order of both arrays is that of the cells, and the translations below rely on it: plain,
    // active, pressed and disabled at x = 0, 64, 128 and 192.
    const Color fills[] = {kFill, kFillHot, kFillDown, kFillDisabled};
    const Color borders[] = {kBorder, kBorderHot, kBorderDown, kBorderDisabled};
    for (int i = 0; i < 4; ++i)
        Box(b, Rect::fromSize(i * kW, 0, kW, kH), fills[i], borders[i], kFace);
    // The bitmap is moved away here, so all drawing has to be done before this line. Both button
    // names then share the one index.
    int picture = w.addPicture("button.bmp", std::move(b));
    for (const char* name : {"button", "resizebutton"}) {
        auto& d = w.control<TskDataSkinButtonControl>(name, "button");
        d.pictureindex = picture;
        d.skinrect = {0, 0, kW, kH};
        nineRegion(d, kW, kH, 4);
        d.activeskinrect = d.skinrect.translated(kW, 0);
        d.downskinrect = d.skinrect.translated(2 * kW, 0);
        d.disabledskinrect = d.skinrect.translated(3 * kW, 0);
        textFont(d, kText);
        d.activefontcolor = d.downfontcolor = kText;
        d.disabledfontcolor = kTextDisabled;
        d.morphing = true;
        d.showfocus = true;
    }
}

// Tool buttons are flat: at rest only the face, a box under the pointer
// and when pressed. The menu tool button grows in width only, its arrow
// column fixed at the right end, where its track part lies.
void addToolButtons(SkinWriter& w) {
    constexpr int kW = 23, kH = 22, kArrowW = 12;
    const Color fills[] = {kFace, kFillHot, kFillDown, kFace};
    const Color borders[] = {kFace, kBorderHot, kBorderDown, kFace};
    Bitmap tool(4 * kW, kH);
    tool.fill(kFace);
    for (int i = 1; i < 3; ++i)
        Box(tool, Rect::fromSize(i * kW, 0, kW, kH), fills[i], borders[i], kFace);
    const int toolPicture = w.addPicture("toolbutton.bmp", std::move(tool));
    auto& t = w.control<TskDataSkinButtonControl>("toolbutton", "button");
    t.pictureindex = toolPicture;
    t.skinrect = {0, 0, kW, kH};
    nineRegion(t, kW, kH, 3);
    t.activeskinrect = t.skinrect.translated(kW, 0);
    t.downskinrect = t.skinrect.translated(2 * kW, 0);
    textFont(t, kText);
    t.activefontcolor = t.downfontcolor = kText;
    t.disabledfontcolor = kTextDisabled;

    constexpr int kMenuW = 36;
    Bitmap menu(4 * kMenuW, kH);
    menu.fill(kFace);
    // The arrow is painted in all four looks, the box and the dividing line only in the hot and
    // pressed ones. Within a look the line stands at x = 36 - 12 = 24.
    for (int i = 0; i < 4; ++i) {
        const Rect look = Rect::fromSize(i * kMenuW, 0, kMenuW, kH);
        if (i == 1 || i == 2) {
            Box(menu, look, fills[i], borders[i], kFace);
            FillRect(menu, {look.right - kArrowW, 2, look.right - kArrowW + 1, kH - 2}, borders[i]);
        }
        Arrow(menu, {look.right - kArrowW, 0, look.right, kH}, akDown, i == 3 ? kTextDisabled : kText);
    }
    const int menuPicture = w.addPicture("toolmenubutton.bmp", std::move(menu));
    auto& m = w.control<TskDataSkinMenuButtonControl>("toolmenubutton", "menubutton");
    m.pictureindex = menuPicture;
    m.skinrect = {0, 0, kMenuW, kH};
    // The fixed right end is 13 pixels and starts at x = 23, so the dividing line at 24 and the
    // arrow after it stay out of the repeated middle. The client area ends at the same 23.
    horizontalStrip(m, kMenuW, 3, kArrowW + 1);
    m.clientrect = {3, 3, kMenuW - kArrowW - 1, kH - 3};
    m.activeskinrect = m.skinrect.translated(kMenuW, 0);
    m.downskinrect = m.skinrect.translated(2 * kMenuW, 0);
    m.disabledskinrect = m.skinrect.translated(3 * kMenuW, 0);
    m.trackbuttonrect = {kMenuW - kArrowW, 0, kMenuW, kH};
    textFont(m, kText);
    m.activefontcolor = m.downfontcolor = kText;
    m.disabledfontcolor = kTextDisabled;
}

// ---- Edits, combo box and list box ---------------------------------------------

constexpr int kEditW = 60, kEditH = 22;
// The place within one 60 by 22 look: 16 by 16 pixels, three away from the right, top and bottom
// edges. Callers derive the end of the text area from its left edge, and editButton takes the top
// and height of its pieces from it; the width of 16 is written out again there and must match.
constexpr Rect kEditButton{41, 3, 57, 19};

// Needs a bitmap of at least 120 by 22, with the plain look at x = 0 and the active one at x = 60.
// It has to run before editButton, because these boxes cover the place where the button's mark
// goes.
void editLooks(Bitmap& b) {
    Box(b, {0, 0, kEditW, kEditH}, kWhite, kBorder, kFace);
    Box(b, {kEditW, 0, 2 * kEditW, kEditH}, kWhite, kBorderHot, kFace);
}

using ButtonMark = void (*)(Bitmap&, const Rect&, Color);

// The squares of 2 by 2 start at offsets 4, 7 and 10, with one pixel between them. Together they
// span 4 to 12, which centres them in a button 16 pixels wide.
void dots(Bitmap& b, const Rect& r, Color c) {
    int y = r.top + r.height() / 2;
    for (int x : {r.left + 4, r.left + 7, r.left + 10})
        FillRect(b, {x, y, x + 2, y + 2}, c);
}

// Gives Arrow the signature of ButtonMark, so that editButton can take either this or dots.
void downArrow(Bitmap& b, const Rect& r, Color c) {
    Arrow(b, r, akDown, c);
}

// The edit button in both looks, and its hot, pressed and disabled pieces to
// the right of them.
struct ButtonPieces {
    // Positions in the whole picture, outside both looks; setEditButton copies them into the
    // control.
    Rect active, down, disabled;
};
// In the plain and active looks the mark goes straight onto the field, without a fill of its own.
// The three pieces follow at x = 120, 136 and 152, so the bitmap must be at least 168 pixels wide:
// the button edit makes exactly that, the combo box 180. Each piece is filled before it is marked,
// since the fill would cover the mark.
ButtonPieces editButton(Bitmap& b, ButtonMark mark) {
    mark(b, kEditButton, kGlyph);
    mark(b, kEditButton.translated(kEditW, 0), kGlyph);
    auto piece = [](int i) {
        return Rect::fromSize(2 * kEditW + i * 16, kEditButton.top, 16, kEditButton.height());
    };
    ButtonPieces pieces{piece(0), piece(1), piece(2)};
    FillRect(b, pieces.active, kFillHot);
    FillRect(b, pieces.down, kFillDown);
    FillRect(b, pieces.disabled, kFillDisabled);
    mark(b, pieces.active, kGlyph);
    mark(b, pieces.down, kGlyph);
    mark(b, pieces.disabled, kTextDisabled);
    return pieces;
}

// A template because the edit and the combo box data both have these fields. The button at rest
// needs no separate piece: buttonrect is the place already drawn in the look.
template <class D> void setEditButton(D& d, const ButtonPieces& pieces) {
    d.buttonrect = kEditButton;
    d.activebuttonrect = pieces.active;
    d.downbuttonrect = pieces.down;
    d.unenabledbuttonrect = pieces.disabled;
}

void editText(TskDataSkinEditControl& d) {
    textFont(d, kText);
    d.activefontcolor = kText;
    d.disabledfontcolor = kTextDisabled;
}

void addEdits(SkinWriter& w) {
    Bitmap plain(2 * kEditW, kEditH);
    plain.fill(kFace);
    editLooks(plain);
    int picture = w.addPicture("edit.bmp", std::move(plain));
    auto& edit = w.control<TskDataSkinEditControl>("edit", "edit");
    // `edit` is still written after `memo` has been created, so this relies on references from
    // control() staying valid across later calls.
    auto& memo = w.control<TskDataSkinMemoControl>("memo", "memo");
    // The cast gives both entries the same pointer type, without which the type of the braced list
    // could not be deduced. Edit and memo share one picture and the same geometry.
    for (TskDataSkinEditControl* d : {&edit, static_cast<TskDataSkinEditControl*>(&memo)}) {
        d->pictureindex = picture;
        d->skinrect = {0, 0, kEditW, kEditH};
        nineRegion(*d, kEditW, kEditH, 3);
        d->activeskinrect = d->skinrect.translated(kEditW, 0);
        editText(*d);
    }
    memo.bgcolor = memo.activebgcolor = kWhite;

    // The extra 48 pixels hold the three button pieces of 16 pixels each.
    Bitmap withButton(2 * kEditW + 48, kEditH);
    withButton.fill(kFace);
    editLooks(withButton);
    ButtonPieces pieces = editButton(withButton, dots);
    auto& d = w.control<TskDataSkinEditControl>("buttonedit", "edit");
    d.pictureindex = w.addPicture("buttonedit.bmp", std::move(withButton));
    d.skinrect = {0, 0, kEditW, kEditH};
    d.activeskinrect = d.skinrect.translated(kEditW, 0);
    // The button keeps its width at the right end as the edit grows.
    frame(d, {3, 3}, {kEditButton.left - 1, kEditH - 3}, {3, 3, kEditButton.left - 1, kEditH - 3});
    setEditButton(d, pieces);
    editText(d);
}

// Item looks one below the other's row: normal, selected, focused.
constexpr int kItemH = 18;
struct ItemLooks {
    Rect normal, active, focus;
};
// Makes three cells of 60 by 18 side by side from row `top` on, so the bitmap must be 180 wide and
// reach down to top + 18. Selected and focused items are painted alike but keep rectangles of
// their own.
ItemLooks itemLooks(Bitmap& b, int top) {
    ItemLooks looks{{0, top, 60, top + kItemH}, {60, top, 120, top + kItemH}, {120, top, 180, top + kItemH}};
    FillRect(b, looks.normal, kWhite);
    FillRect(b, looks.active, kHighlight);
    FillRect(b, looks.focus, kHighlight);
    return looks;
}

// Items of a list: dark text, white on the selected and focused item.
template <class D> void setItems(D& d, const ItemLooks& items) {
    d.itemrect = items.normal;
    d.activeitemrect = items.active;
    d.focusitemrect = items.focus;
    d.itemleftoffset = d.itemrightoffset = 2;
    // Unlike the three item rectangles, this one is measured from the item's own corner: it starts
    // at row 0, although the items lie at row 22 of the combo box picture and at row 40 of the
    // list box one.
    d.itemtextrect = {4, 0, 56, kItemH};
    textFont(d, kText);
    d.activefontcolor = d.focusfontcolor = kWhite;
}

void addComboBox(SkinWriter& w) {
    // The edit looks and the button pieces take the first 22 rows, the item looks the 18 below.
    // The width of 180 comes from the three items and also covers the 168 that the button pieces
    // need.
    Bitmap b(180, kEditH + kItemH);
    b.fill(kFace);
    editLooks(b);
    ButtonPieces pieces = editButton(b, downArrow);
    ItemLooks items = itemLooks(b, kEditH);
    auto& d = w.control<TskDataSkinComboBox>("combobox", "combobox");
    d.pictureindex = w.addPicture("combobox.bmp", std::move(b));
    d.skinrect = {0, 0, kEditW, kEditH};
    // The fixed right end is 60 - 41 + 1 = 20 pixels, from x = 40 on, so the button at 41 keeps
    // its width as the box grows.
    horizontalStrip(d, kEditW, 3, kEditW - kEditButton.left + 1);
    d.clientrect = {3, 3, kEditButton.left - 1, kEditH - 3};
    d.activeskinrect = d.skinrect.translated(kEditW, 0);
    setItems(d, items);
    // Must equal the name that addListBox registers.
    d.listboxname = "listbox";
    setEditButton(d, pieces);
}

// Items, the caption's font and the names of the bars the list makes.
void listTexts(TskDataSkinListBox& d, const ItemLooks& items) {
    setItems(d, items);
    d.captionfontname = "Arial";
    d.captionfontheight = 14;
    d.captionfontcolor = kText;
    // These three must equal the names AddDefaultControls passes to addScrollBar. The last one is
    // the bar drawn with a corner.
    d.vscrollbarname = "vscrollbar";
    d.hscrollbarname = "hscrollbar";
    d.bothhscrollbarname = "bothhscrollbar";
}

void addListBox(SkinWriter& w) {
    Bitmap b(180, 40 + kItemH);
    b.fill(kFace);
    Box(b, {0, 0, 60, 40}, kWhite, kBorder, kFace);
    ItemLooks items = itemLooks(b, 40);
    auto& d = w.control<TskDataSkinListBox>("listbox", "listbox");
    d.pictureindex = w.addPicture("listbox.bmp", std::move(b));
    d.skinrect = {0, 0, 60, 40};
    // A border of 2 gives the client area {2, 2, 58, 38}; the item cells lie below the look, from
    // row 40 on, and are no part of it.
    nineRegion(d, 60, 40, 2);
    listTexts(d, items);
}

// The list box under a caption strip whose right end holds the up, down and
// check buttons; their lit and pressed pieces lie beside the look. A list
// of its own, so that drop-down lists of "listbox" keep no empty strip.
void addCaptionListBox(SkinWriter& w) {
    constexpr int kW = 60, kH = 58, kCaptionH = 20, kButton = 14;
    Bitmap b(180, kH + kItemH);
    b.fill(kFace);
    Box(b, {0, 0, kW, kH}, kWhite, kBorder, kFace);
    // The strip is painted over the white inside of the box, and the line in row 19 closes it, so
    // the client area can start at row 20.
    FillRect(b, {1, 1, kW - 1, kCaptionH - 1}, kFace);
    FillRect(b, {1, kCaptionH - 1, kW - 1, kCaptionH}, kBorder);
    ItemLooks items = itemLooks(b, kH);
    auto& d = w.control<TskDataSkinListBox>("captionlistbox", "listbox");
    d.skinrect = {0, 0, kW, kH};
    // 60 - 2 - 3 * 14 = 16, so the buttons take x = 16 to 58. The right corner points stand one
    // pixel before them, at 15, which keeps all three in the fixed right end when the list is
    // widened.
    const int firstButton = kW - 2 - 3 * kButton;
    frame(d, {2, kCaptionH}, {firstButton - 1, kH - 2}, {2, kCaptionH, kW - 2, kH - 2});
    d.captionrect = {2, 2, firstButton - 1, kCaptionH - 2};
    // One row per button and one column per look, pointing into the control's data, so that the
    // loop can paint a piece and store its rectangle in one step. The rows must keep the order up,
    // down, check, because the loop picks the mark by row number.
    Rect* pieces[3][3] = {{&d.upbuttonrect, &d.activeupbuttonrect, &d.downupbuttonrect},
                          {&d.downbuttonrect, &d.activedownbuttonrect, &d.downdownbuttonrect},
                          {&d.checkbuttonrect, &d.activecheckbuttonrect, &d.downcheckbuttonrect}};
    const Color fills[3] = {kFace, kFillHot, kFillDown};
    const Color borders[3] = {kFace, kBorderHot, kBorderDown};
    for (int button = 0; button < 3; ++button)
        for (int look = 0; look < 3; ++look) {
            // Look 0 is drawn in the caption itself. Looks 1 and 2 go to the right of the list,
            // one row of buttons per look: the pressed "down" button, button 1 in look 2, lands at
            // {74, 14, 88, 28}.
            const Rect r =
                look == 0 ? Rect::fromSize(firstButton + button * kButton, 3, kButton, kButton)
                          : Rect::fromSize(kW + button * kButton, (look - 1) * kButton, kButton, kButton);
            Box(b, r, fills[look], borders[look], fills[look]);
            if (button < 2)
                Arrow(b, r, 3 + button, kGlyph);
            else
                DrawCheckMark(b, r.left + 4, r.top + 4, kGlyph);
            *pieces[button][look] = r;
        }
    // The picture is added only now because the loop still draws into the bitmap, while the
    // control had to exist earlier to receive the rectangles.
    d.pictureindex = w.addPicture("captionlistbox.bmp", std::move(b));
    listTexts(d, items);
}

// ---- Panels and labels ------------------------------------------------------

void checkMark(Bitmap& b, const Rect& r, bool checked, int state);

// A flat panel whose top strip holds the caption (and the check box of a
// checked panel), so that a captioned panel shows its text and folds to it.
void addPanel(SkinWriter& w) {
    constexpr int kS = 40, kCaptionH = 20, kMark = 16;
    Bitmap panel(kS + 2 * kMark, kS);
    panel.fill(kFace);
    // Both marks lie to the right of the 40 by 40 look, at x = 40 and x = 56, so the look itself
    // carries no check box.
    const Rect checked = Rect::fromSize(kS, 0, kMark, kMark), unchecked = checked.translated(kMark, 0);
    checkMark(panel, checked, true, 0);
    checkMark(panel, unchecked, false, 0);
    auto& p = w.control<TskDataSkinPanelControl>("panel", "panel");
    p.pictureindex = w.addPicture("panel.bmp", std::move(panel));
    p.skinrect = {0, 0, kS, kS};
    // The caption spans the corners' fixed columns, so it grows with the width.
    frame(p, {4, kCaptionH}, {kS - 4, kS - 2}, {2, kCaptionH, kS - 2, kS - 2});
    p.captionrect = {4, 2, kS - 4, kCaptionH - 2};
    p.checkimagerect = checked;
    p.uncheckimagerect = unchecked;
    p.alignment = taLeftJustify;
    textFont(p, kText);
}

void addPanels(SkinWriter& w) {
    addPanel(w);

    // The frame runs round the whole box and the caption sits inside it,
    // under the top line, so no line crosses the text and nothing of the
    // box lies above its frame.
    Bitmap group(60, 40);
    group.fill(kFace);
    Box(group, {0, 0, 60, 40}, kFace, kBorder, kFace);
    auto& g = w.control<TskDataSkinPanelControl>("groupbox", "panel");
    g.pictureindex = w.addPicture("groupbox.bmp", std::move(group));
    g.skinrect = {0, 0, 60, 40};
    // The upper corner points lie at row 19, so the caption, which ends at 18, is wholly in the
    // fixed top part. The client area is wider than the middle: it starts 4 pixels from the sides,
    // the points 8.
    frame(g, {8, 19}, {52, 36}, {4, 19, 56, 36});
    g.captionrect = {8, 2, 52, 18};
    g.alignment = taLeftJustify;
    textFont(g, kHighlight);

    Bitmap status(40, 22);
    status.fill(kFace);
    FillRect(status, {0, 0, 40, 1}, kBorder);
    auto& s = w.control<TskDataSkinPanelControl>("statusbar", "panel");
    s.pictureindex = w.addPicture("statusbar.bmp", std::move(status));
    s.skinrect = {0, 0, 40, 22};
    // Grows in width only, so the bar is drawn whole with its separator
    // line on top and the panels stand below the line.
    horizontalStrip(s, 40, 2, 2);
    s.clientrect = {2, 1, 38, 22};
    textFont(s, kText);
    s.alignment = taLeftJustify;

    Bitmap cell(40, 20);
    cell.fill(kFace);
    FillRect(cell, {39, 3, 40, 17}, kBorder);
    auto& sp = w.control<TskDataSkinLabelControl>("statuspanel", "label");
    sp.pictureindex = w.addPicture("statuspanel.bmp", std::move(cell));
    sp.skinrect = {0, 0, 40, 20};
    nineRegion(sp, 40, 20, 2);
    // Moves the right points from 38 to 36, so that the fixed right end is four pixels wide and
    // holds the separator in column 39. This has to follow nineRegion, which sets all four points;
    // the client area it sets is replaced below as well.
    sp.righttoppoint.x = sp.rightbottompoint.x = 36;
    sp.clientrect = {4, 2, 36, 18};
    textFont(sp, kText);

    Bitmap flat(40, 20);
    flat.fill(kFace);
    auto& l = w.control<TskDataSkinLabelControl>("label", "label");
    l.pictureindex = w.addPicture("label.bmp", std::move(flat));
    l.skinrect = {0, 0, 40, 20};
    nineRegion(l, 40, 20, 2);
    textFont(l, kText);

    Bitmap bar(40, 26);
    // The gradient runs down all 26 rows, so the bar may grow in width only: repeated rows would
    // show as bands. The last row is then covered by the border line, and the client area ends
    // above it, at 25.
    VerticalGradient(bar, {0, 0, 40, 26}, kWhite, kFace, 0, 26);
    FillRect(bar, {0, 25, 40, 26}, kBorder);
    auto& t = w.control<TskDataSkinPanelControl>("toolpanel", "panel");
    t.pictureindex = w.addPicture("toolpanel.bmp", std::move(bar));
    t.skinrect = {0, 0, 40, 26};
    horizontalStrip(t, 40, 2, 2);
    t.clientrect = {2, 1, 38, 25};
    textFont(t, kText);

    // The bevel and the standard label after it get no picture, only colours and, for the label, a
    // font.
    auto& bevel = w.control<TskDataSkinBevel>("bevel", "bevel");
    bevel.lightcolor = kWhite;
    bevel.darkcolor = kShadow;

    auto& std = w.control<TskDataSkinStdLabelControl>("stdlabel", "stdlabel");
    textFont(std, kText);
    std.activefontcolor = kHighlight;
}

void addExPanel(SkinWriter& w) {
    // A colour local to this function. The kBar declared further down for the scroll bars is a
    // breadth in pixels.
    constexpr Color kBar = rgb(0xE4, 0xEA, 0xF2);
    // The picture holds the open panel at the top left, the rolled-up bar under it and the
    // sideways bar beside it. The last 16 rows take fifteen button pieces of 16 pixels, which fill
    // the width of 240 exactly.
    Bitmap b(240, 96);
    b.fill(kFace);
    Box(b, {0, 0, 80, 60}, kFace, kBorder, kFace);
    FillRect(b, {1, 1, 79, 20}, kBar);
    FillRect(b, {1, 20, 79, 21}, kBorder);
    Box(b, {0, 60, 80, 80}, kBar, kBorder, kFace);  // rolled up: the caption bar
    Box(b, {80, 0, 100, 60}, kBar, kBorder, kFace); // rolled sideways: a narrow bar
    // Button pieces: close, roll sideways, restore sideways, roll up, restore up;
    // each normal, hot and pressed.
    const GlyphPainter marks[] = {
        DrawCloseGlyph,
        [](Bitmap& p, int x, int y, Color c) {
            // Takes off again the 2 and 3 that the loop below adds, so the arrow gets the whole
            // piece to draw in: for the piece at (48, 80) it is called with (50, 83) and uses {48,
            // 80, 64, 96}.
            DrawArrowMark(p, Rect::fromSize(x - 2, y - 3, 16, 16), akLeft, c);
        },
        [](Bitmap& p, int x, int y, Color c) {
            DrawArrowMark(p, Rect::fromSize(x - 2, y - 3, 16, 16), akRight, c);
        },
        [](Bitmap& p, int x, int y, Color c) { DrawTriangleUpGlyph(p, x - 2, y, c); },
        [](Bitmap& p, int x, int y, Color c) { DrawTriangleDownGlyph(p, x - 2, y - 2, c); },
    };
    Rect pieces[5][3];
    const Color fills[] = {kBar, kFillHot, kFillDown};
    // One index of kinds runs through marks, pieces and targets, so the three must keep the same
    // order. Kind 2 in state 2, for example, is piece 8 at x = 128 and ends up in
    // hrestorebuttondownrect.
    for (int kind = 0; kind < 5; ++kind)
        for (int state = 0; state < 3; ++state) {
            Rect r = Rect::fromSize((kind * 3 + state) * 16, 80, 16, 16);
            FillRect(b, r, fills[state]);
            marks[kind](b, r.left + 2, r.top + 3, kGlyph);
            pieces[kind][state] = r;
        }
    auto& d = w.control<TskDataSkinExPanelControl>("expanel", "expanel");
    d.pictureindex = w.addPicture("expanel.bmp", std::move(b));
    d.skinrect = {0, 0, 80, 60};
    frame(d, {3, 21}, {77, 57}, {2, 21, 78, 58});
    // The button cells stay inside the frame lines of every look.
    d.captionrect = {4, 2, 76, 18};
    d.rollvskinrect = {0, 60, 80, 80};
    // Measured from the corner of the rolled look, not of the picture: the look starts at row 60,
    // so this caption lies at rows 62 to 78. The sideways caption is relative to its look at x =
    // 80 in the same way.
    d.rollvcaptionrect = {4, 2, 76, 18};
    d.rollhskinrect = {80, 0, 100, 60};
    d.rollhcaptionrect = {2, 4, 18, 56};
    d.rollleftoffset = d.rollrightoffset = d.rolltopoffset = d.rollbottomoffset = 3;
    Rect* targets[5][3] = {
        {&d.closebuttonrect, &d.closebuttonactiverect, &d.closebuttondownrect},
        {&d.hrollbuttonrect, &d.hrollbuttonactiverect, &d.hrollbuttondownrect},
        {&d.hrestorebuttonrect, &d.hrestorebuttonactiverect, &d.hrestorebuttondownrect},
        {&d.vrollbuttonrect, &d.vrollbuttonactiverect, &d.vrollbuttondownrect},
        {&d.vrestorebuttonrect, &d.vrestorebuttonactiverect, &d.vrestorebuttondownrect},
    };
    for (int kind = 0; kind < 5; ++kind)
        for (int state = 0; state < 3; ++state)
            *targets[kind][state] = pieces[kind][state];
    textFont(d, kText);
    d.fontstyle = 1; // bold
}

// ---- Check and radio boxes, gauge, splitter ----------------------------------------

using MarkPainter = void (*)(Bitmap&, const Rect&, bool checked, int state);

// State 0 is plain, 1 hot and 2 disabled. A checked box changes only when disabled, so plain and
// hot look the same; an unchecked one has its own fill and border in each state. The offset of 4
// for the mark suits the 16 by 16 rectangles that addPanel and addCheckRadio pass.
void checkMark(Bitmap& b, const Rect& r, bool checked, int state) {
    const Color borders[] = {kBorder, kBorderHot, kBorderDisabled};
    const Color fills[] = {kWhite, kFillHot, kFillDisabled};
    Rect box{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (checked) {
        Color c = state == 2 ? kBorderDisabled : kHighlight;
        Box(b, box, c, c, kFace);
        DrawCheckMark(b, r.left + 4, r.top + 4, kWhite);
    } else {
        Box(b, box, fills[state], borders[state], kFace);
    }
}

// Painted as disc, ring and dot, in that order, since the disc would cover the other two. Unlike
// checkMark it keeps the hot fill when checked, with the dot on top. The centre at 8 and the
// radius of 6 suit a 16 by 16 rectangle.
void radioMark(Bitmap& b, const Rect& r, bool checked, int state) {
    const Color borders[] = {kBorder, kBorderHot, kBorderDisabled};
    const Color fills[] = {kWhite, kFillHot, kFillDisabled};
    int cx = r.left + 8, cy = r.top + 8;
    Disc(b, cx, cy, 6, fills[state]);
    Ring(b, cx, cy, 6, checked && state != 2 ? kHighlight : borders[state]);
    if (checked) Disc(b, cx, cy, 3, state == 2 ? kBorderDisabled : kHighlight);
}

void addCheckRadio(SkinWriter& w, const char* name, const char* file, MarkPainter mark) {
    constexpr int kW = 80, kH = 20, kMark = 16;
    Bitmap b(6 * kMark, kH + kMark);
    b.fill(kFace);
    Rect pieces[6];
    // Even pieces are checked and odd ones unchecked, and the state rises with every pair: piece 3
    // is unchecked and hot, piece 4 checked and disabled. The assignments further down depend on
    // this order.
    for (int i = 0; i < 6; ++i) {
        pieces[i] = Rect::fromSize(i * kMark, kH, kMark, kMark);
        mark(b, pieces[i], i % 2 == 0, i / 2);
    }
    // The look itself also carries a plain unchecked mark, in the same place as checkimagearea. It
    // lies within the fixed left end of 20 pixels, so widening the control does not repeat it.
    mark(b, {2, 2, 2 + kMark, 2 + kMark}, false, 0);
    auto& d = w.control<TskDataSkinCheckRadioControl>(name, "checkradio");
    d.pictureindex = w.addPicture(file, std::move(b));
    d.skinrect = {0, 0, kW, kH};
    horizontalStrip(d, kW, 20, 4);
    d.clientrect = {20, 0, kW - 2, kH};
    // The active look is the same rectangle, so the hot state shows only through the mark pieces.
    d.activeskinrect = d.skinrect;
    d.checkimagearea = {2, 2, 2 + kMark, 2 + kMark};
    d.textarea = {20, 0, kW - 2, kH};
    d.checkimagerect = pieces[0];
    d.uncheckimagerect = pieces[1];
    d.activecheckimagerect = pieces[2];
    d.activeuncheckimagerect = pieces[3];
    d.unenabledcheckimagerect = pieces[4];
    d.unenableduncheckimagerect = pieces[5];
    textFont(d, kText);
    d.activefontcolor = d.framefontcolor = kText;
    d.unenabledfontcolor = kTextDisabled;
}

// A white track 60 pixels long and 16 across, its bar piece beside it; the
// vertical look is the horizontal one turned.
void addGauge(SkinWriter& w, bool vertical) {
    // kPieceAcross is the track's 16 less 2 on either side, the same breadth as progressarea, so
    // the bar piece fills the track between its margins.
    constexpr int kLong = 60, kAcross = 16, kPiece = 20, kPieceAcross = 12;
    // A rectangle given along and across the track.
    auto at = [vertical](int along0, int across0, int along1, int across1) {
        return vertical ? Rect{across0, along0, across1, along1} : Rect{along0, across0, along1, across1};
    };
    // The bar piece lies past the 16 pixels of the track, which makes the picture 60 by 28, or 28
    // by 60 when vertical.
    const Rect whole = at(0, 0, kLong, kAcross + kPieceAcross);
    Bitmap b(whole.width(), whole.height());
    b.fill(kFace);
    auto& d = w.control<TskDataSkinGaugeControl>(vertical ? "vgauge" : "gauge", "gauge");
    d.skinrect = at(0, 0, kLong, kAcross);
    d.progressrect = at(0, kAcross, kPiece, kAcross + kPieceAcross);
    Box(b, d.skinrect, kWhite, kBorder, kFace);
    FillRect(b, d.progressrect, kHighlight);
    d.pictureindex = w.addPicture(vertical ? "vgauge.bmp" : "gauge.bmp", std::move(b));
    if (vertical)
        verticalStrip(d, kLong, 3, 3);
    else
        horizontalStrip(d, kLong, 3, 3);
    d.clientrect = d.progressarea = at(2, 2, kLong - 2, kAcross - 2);
    d.vertical = vertical;
    textFont(d, kText);
}

// A strip across which the splitter moves, with a dotted gripper beside it
// in the picture: "vsplitter" between controls side by side, "hsplitter"
// between controls one above the other.
void addSplitter(SkinWriter& w, const char* name, const char* file, bool vertical) {
    constexpr int kThickness = 6, kLength = 40, kGrip = 16;
    const auto along = [vertical](int from, int to, int across0, int across1) {
        return vertical ? Rect{across0, from, across1, to} : Rect{from, across0, to, across1};
    };
    Bitmap b = vertical ? Bitmap(2 * kThickness, kLength) : Bitmap(kLength, 2 * kThickness);
    b.fill(kFace);
    const int gripStart = (kLength - kGrip) / 2;
    // gripStart is (40 - 16) / 2 = 12, so the dots start at 14, 17, 20, 23 and 26, and the last
    // one ends at 28 together with the gripper. Across, they fill pixels 8 and 9 of the gripper's
    // 6 to 12.
    for (int at = gripStart + 2; at < gripStart + kGrip; at += 3)
        FillRect(b, along(at, at + 2, kThickness + 2, kThickness + 4), kShadow);
    auto& d = w.control<TskDataSkinSplitterControl>(name, "splitter");
    d.pictureindex = w.addPicture(file, std::move(b));
    d.skinrect = along(0, kLength, 0, kThickness);
    if (vertical)
        verticalStrip(d, kLength, 2, 2);
    else
        horizontalStrip(d, kLength, 2, 2);
    d.clientrect = along(2, kLength - 2, 0, kThickness);
    d.gripperrect = along(gripStart, gripStart + kGrip, kThickness, 2 * kThickness);
    // The gripper was drawn on kFace, so making that colour transparent leaves just the dots. This
    // works only while kShadow and kFace differ.
    d.grippertransparent = true;
    d.grippertransparentcolor = kFace;
}

// ---- Scroll bars and up-downs ---------------------------------------------------

constexpr int kBar = 17, kBarLength = 60, kThumbLength = 30, kThumbBreadth = 11;

// A scroll-bar button with its arrow; `fill` behind it.
void scrollButton(Bitmap& b, const Rect& r, Color fill, int arrow) {
    FillRect(b, r, fill);
    Arrow(b, r, arrow, kGlyph);
}

// Lets one set of numbers serve both directions: along(43, 60, 0, 17) is {43, 0, 60, 17} for a
// horizontal bar and {0, 43, 17, 60} for a vertical one.
struct BarLayout {
    bool horizontal;
    // Along the bar: x for a horizontal bar, y for a vertical one.
    Rect along(int from, int to, int across0, int across1) const {
        return horizontal ? Rect{from, across0, to, across1} : Rect{across0, from, across1, to};
    }
};

// `corner` lengthens the look past the bar's 60 pixels: with 17 it is 77 long, and the last 17 are
// bare face. The picture is 90 long, which fits three thumbs of 30, and 51 across, in strips of 17
// for the bar, the button pieces and the thumbs. The local variable downArrow hides the function
// of that name in this body.
void addScrollBar(SkinWriter& w, const char* name, const char* file, bool horizontal, int corner) {
    BarLayout at{horizontal};
    const int length = kBarLength + corner;
    // The "up" button raises the position: right or bottom; "down" lowers it.
    const int upArrow = horizontal ? akRight : akDown, downArrow = horizontal ? akLeft : akUp;
    // The bar, then a row of button pieces and a row of thumbs beside it.
    Bitmap b = horizontal ? Bitmap(90, 3 * kBar) : Bitmap(3 * kBar, 90);
    b.fill(kFace);
    FillRect(b, at.along(0, length, 0, kBar), kTrack);
    if (corner > 0) FillRect(b, at.along(kBarLength, length, 0, kBar), kFace);
    Rect up = at.along(kBarLength - kBar, kBarLength, 0, kBar), down = at.along(0, kBar, 0, kBar);
    scrollButton(b, up, kTrack, upArrow);
    scrollButton(b, down, kTrack, downArrow);
    const Color kButtonHot = rgb(0xDA, 0xE0, 0xE8);
    // The second strip takes four pieces of 17, at 0, 17, 34 and 51 along it: "up" hot and
    // pressed, then "down" hot and pressed.
    Rect activeUp = at.along(0, kBar, kBar, 2 * kBar), downUp = at.along(kBar, 2 * kBar, kBar, 2 * kBar);
    Rect activeDown = at.along(2 * kBar, 3 * kBar, kBar, 2 * kBar),
         downDown = at.along(3 * kBar, 4 * kBar, kBar, 2 * kBar);
    scrollButton(b, activeUp, kButtonHot, upArrow);
    scrollButton(b, downUp, kThumbHot, upArrow);
    scrollButton(b, activeDown, kButtonHot, downArrow);
    scrollButton(b, downDown, kThumbHot, downArrow);
    // 34 + (17 - 11) / 2 = 37, which centres the thumb across the third strip.
    const int across0 = 2 * kBar + (kBar - kThumbBreadth) / 2;
    Rect thumbs[3];
    const Color thumbFills[] = {kThumb, kThumbHot, kHighlight};
    for (int i = 0; i < 3; ++i) {
        thumbs[i] = at.along(i * kThumbLength, (i + 1) * kThumbLength, across0, across0 + kThumbBreadth);
        Box(b, thumbs[i], thumbFills[i], thumbFills[i], kFace);
    }

    auto& d = w.control<TskDataSkinScrollBarControl>(name, "scrollbar");
    d.pictureindex = w.addPicture(file, std::move(b));
    d.skinrect = at.along(0, length, 0, kBar);
    // The track between the buttons repeats; the up button (and the
    // corner) stay at the far end.
    if (horizontal)
        horizontalStrip(d, length, kBar, length - (kBarLength - kBar - 1));
    else
        verticalStrip(d, length, kBar, length - (kBarLength - kBar - 1));
    // The fixed far end given above is length - 42, so its point falls at 42 with or without a
    // corner. With one it is 77 - 42 = 35 pixels: one of track, 17 of button and 17 of corner. The
    // client area ends at 43, where the button begins.
    d.clientrect = at.along(kBar, kBarLength - kBar, 0, kBar);
    d.trackarea = d.clientrect;
    d.upbuttonrect = up;
    d.downbuttonrect = down;
    d.activeupbuttonrect = activeUp;
    d.downupbuttonrect = downUp;
    d.activedownbuttonrect = activeDown;
    d.downdownbuttonrect = downDown;
    d.thumbrect = thumbs[0];
    d.activethumbrect = thumbs[1];
    d.downthumbrect = thumbs[2];
    d.thumboffset1 = d.thumboffset2 = 3;
}

void addUpDown(SkinWriter& w, const char* name, const char* file, bool horizontal) {
    constexpr int kS = 16;
    // A horizontal up-down's "up" button is the right one.
    BarLayout at{horizontal};
    // The plain, hot and pressed pairs of buttons lie one below the other for a horizontal control
    // and side by side for a vertical one.
    Bitmap b = horizontal ? Bitmap(2 * kS, 3 * kS) : Bitmap(3 * kS, 2 * kS);
    b.fill(kFace);
    const int upArrow = horizontal ? akRight : akUp, downArrow = horizontal ? akLeft : akDown;
    auto button = [&](const Rect& r, Color fill, Color border, int arrow) {
        Box(b, r, fill, border, kFace);
        Arrow(b, r, arrow, kGlyph);
    };
    // In the vertical control "up" is the top button, the reverse of the vertical scroll bar,
    // whose "up" button sits at the bottom.
    Rect upRect = horizontal ? at.along(kS, 2 * kS, 0, kS) : at.along(0, kS, 0, kS);
    Rect downRect = horizontal ? at.along(0, kS, 0, kS) : at.along(kS, 2 * kS, 0, kS);
    // Moves at right angles to the pair, so that its two buttons stay together: the right button
    // of a horizontal control goes from {16, 0, 32, 16} to {16, 16, 32, 32} for its hot look.
    auto moved = [&](const Rect& r, int step) {
        return horizontal ? r.translated(0, step) : r.translated(step, 0);
    };
    button(upRect, kFill, kBorder, upArrow);
    button(downRect, kFill, kBorder, downArrow);
    button(moved(upRect, kS), kFillHot, kBorderHot, upArrow);
    button(moved(downRect, kS), kFillHot, kBorderHot, downArrow);
    button(moved(upRect, 2 * kS), kFillDown, kBorderDown, upArrow);
    button(moved(downRect, 2 * kS), kFillDown, kBorderDown, downArrow);
    auto& d = w.control<TskDataSkinUpDownControl>(name, "updown");
    d.pictureindex = w.addPicture(file, std::move(b));
    d.skinrect = horizontal ? Rect{0, 0, 2 * kS, kS} : Rect{0, 0, kS, 2 * kS};
    d.upbuttonrect = upRect;
    d.downbuttonrect = downRect;
    d.activeupbuttonrect = moved(upRect, kS);
    d.activedownbuttonrect = moved(downRect, kS);
    d.downupbuttonrect = moved(upRect, 2 * kS);
    d.downdownbuttonrect = moved(downRect, 2 * kS);
}

// ---- Tabs and the views -----------------------------------------------------------

void addTab(SkinWriter& w) {
    // The page takes the top 40 rows and the tabs the 22 below: plain at x = 0, active at 60 and
    // hot at 120. The last 20 pixels of that row stay bare face and serve as tabsbgrect.
    Bitmap b(200, 62);
    b.fill(kFace);
    FillRect(b, {0, 0, 60, 40}, kWhite);
    DrawRectangle(b, {0, 0, 60, 40}, kBorder);
    Rect tab{0, 40, 60, 62};
    Box(b, tab, kFace, kBorder, kFace);
    Rect active = tab.translated(60, 0);
    Box(b, active, kWhite, kBorder, kFace);
    FillRect(b, {active.left + 1, active.top, active.right - 1, active.top + 2}, kHighlight);
    // Covers the bottom border between the side lines with the page's white, so the active tab has
    // no line there. It has to follow Box, which draws that border.
    FillRect(b, {active.left + 1, active.bottom - 1, active.right - 1, active.bottom}, kWhite);
    Rect hot = tab.translated(120, 0);
    Box(b, hot, kFillHot, kBorder, kFace);
    auto& d = w.control<TskDataSkinTabControl>("tab", "tab");
    d.pictureindex = w.addPicture("tab.bmp", std::move(b));
    d.skinrect = {0, 0, 60, 40};
    frame(d, {3, 3}, {57, 37}, {3, 3, 57, 37});
    d.tabrect = tab;
    d.activetabrect = active;
    d.focustabrect = active;
    d.mouseintabrect = hot;
    d.tabsbgrect = {180, 40, 200, 62};
    d.tableftoffset = d.tabrightoffset = 4;
    textFont(d, kText);
    d.activefontcolor = d.focusfontcolor = kHighlight;
    d.mouseinfontcolor = kText;
    // Must equal the name AddDefaultControls gives the horizontal up-down.
    d.updown = "hupdown";
}

// D and `typeWord` have to stand for the same kind of control, and callers pass them as a pair.
// These views get no picture, only a font and a white background.
template <class D> void addView(SkinWriter& w, const char* name, const char* typeWord) {
    auto& d = w.control<D>(name, typeWord);
    textFont(d, kText);
    d.bgcolor = kWhite;
}

} // namespace

// References between controls are stored as plain strings, so a control may name one that is added
// after it: "listbox" names "vscrollbar", and "combobox" names "listbox".
void AddDefaultControls(SkinWriter& w) {
    addButtons(w);
    addToolButtons(w);
    addEdits(w);
    addComboBox(w);
    addListBox(w);
    addCaptionListBox(w);
    addPanels(w);
    addExPanel(w);
    addCheckRadio(w, "checkbox", "checkbox.bmp", checkMark);
    addCheckRadio(w, "radiobox", "radiobox.bmp", radioMark);
    addGauge(w, false);
    addGauge(w, true);
    addSplitter(w, "vsplitter", "vsplitter.bmp", true);
    addSplitter(w, "hsplitter", "hsplitter.bmp", false);
    addScrollBar(w, "hscrollbar", "hscrollbar.bmp", true, 0);
    addScrollBar(w, "bothhscrollbar", "bothhscrollbar.bmp", true, kBar);
    addScrollBar(w, "vscrollbar", "vscrollbar.bmp", false, 0);
    addUpDown(w, "hupdown", "hupdown.bmp", true);
    addUpDown(w, "vupdown", "vupdown.bmp", false);
    addTab(w);
    addView<TskDataSkinTreeView>(w, "treeview", "treeview");
    addView<TskDataSkinListView>(w, "listview", "listview");
    addView<TskDataSkinRichEdit>(w, "richedit", "richedit");
}

} // namespace skingen
