// The default skin as the build installs it: every name the client's forms
// and the skinned classes look up is there with a fitting class, every
// rectangle lies inside its picture, every repeated middle is at least one
// pixel, commands and colours are set.

#include "skin/data/TskSkinData.h"
#include "skin/draw/FrameImages.h"
#include "skin/draw/ImageBuilders.h"

#include "platform/gfx/Bmp.h"
#include "platform/ini/IniText.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using namespace skin;
namespace fs = std::filesystem;

const fs::path kSkinDir = fs::u8path(QUORVO_DEFAULT_SKIN_DIR);

// The skin is loaded once for the whole suite and kept in two views: the parsed data, and the raw
// text of the same skin.ini. The tests only read them, so their order does not matter. The raw
// text shows which keys were really written, which a parsed field cannot tell.
class DefaultSkinLint : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data = new TskSkinData();
        data->LoadFromFile(kSkinDir / "skin.ini");
        ini = new IniText(IniText::fromFile(kSkinDir / "skin.ini"));
    }
    static void TearDownTestSuite() {
        delete data;
        delete ini;
    }

    // Looks the name up in the control list and casts the entry to the wanted class. A missing
    // name and an entry of another class both give null, so one truth check covers both. A class
    // derived from D also passes.
    template <class D> static const D* control(std::string_view name) {
        int i = data->GetControlIndex(name);
        return i < 0 ? nullptr : dynamic_cast<const D*>(data->CtrlList[static_cast<std::size_t>(i)].get());
    }
    // Same lookup for the object list, which has an index of its own: a name found here need not
    // be a control.
    template <class D> static const D* object(std::string_view name) {
        int i = data->GetObjectIndex(name);
        return i < 0 ? nullptr : dynamic_cast<const D*>(data->ObjectList[static_cast<std::size_t>(i)].get());
    }
    // An index without a picture gives an empty rectangle. Callers either assert that it is not
    // empty or rely on a non-empty rectangle never fitting inside it.
    static Rect pictureBounds(int index) {
        const Bitmap* p = data->ActivePicture(index);
        return p ? p->rect() : Rect{};
    }

    // Static because SetUpTestSuite and the lookup helpers are static. Both pointers are valid
    // from the suite's set-up to its tear-down.
    static inline TskSkinData* data = nullptr;
    static inline IniText* ini = nullptr;
};

// Right and bottom are exclusive edges, so touching them is allowed: 0,0,8,4 lies inside a picture
// of 8 by 4, while 0,0,9,4 does not.
bool inside(const Rect& r, const Rect& bounds) {
    return r.left >= bounds.left && r.top >= bounds.top && r.right <= bounds.right &&
           r.bottom <= bounds.bottom;
}

// Every rectangle value of a section (a value of four comma-separated fields).
std::vector<std::pair<std::string, Rect>> rectsOf(const IniText& ini, const std::string& section) {
    std::vector<std::pair<std::string, Rect>> rects;
    for (const std::string& key : ini.keys(section)) {
        std::string value = ini.readString(section, key, "");
        // Three commas mean four fields. A point such as "1,1" has one comma and is passed over,
        // as is a plain number or a name.
        if (std::count(value.begin(), value.end(), ',') == 3) rects.emplace_back(key, ParseRectText(value));
    }
    return rects;
}

// The spans between corner points that a frame builder repeats, by how the
// look resizes: both ways, in width only, or in height only.
void expectPositiveSpans(const std::string& name, Point lt, Point rt, Point lb, Point rb) {
    // The lower right point decides first, as it is set only for a look that grows both ways. With
    // the points 1,1 and 7,1 above 1,3 and 7,3, the top and bottom spans are 6 and the side spans
    // 2. A span of 0 would leave the builder nothing to repeat.
    if (rb.x != 0 && rb.y != 0) {
        EXPECT_GE(rt.x - lt.x, 1) << name;
        EXPECT_GE(rb.x - lb.x, 1) << name;
        EXPECT_GE(lb.y - lt.y, 1) << name;
        EXPECT_GE(rb.y - rt.y, 1) << name;
    } else if (rt.x != 0 || rt.y != 0) {
        EXPECT_GE(rt.x - lt.x, 1) << name;
    } else if (lb.x != 0 || lb.y != 0) {
        EXPECT_GE(lb.y - lt.y, 1) << name;
    }
}

} // namespace

TEST_F(DefaultSkinLint, LoadsWithEveryPictureAsA24BitBitmap) {
    ASSERT_FALSE(data->Empty);
    EXPECT_FALSE(data->Picture.isEmpty());
    // Both frame pictures must have the same size, because one set of rectangles and corner points
    // serves them both.
    EXPECT_EQ(data->InActivePicture.rect(), data->Picture.rect());
    // Pictures and names are parallel lists, so a differing count would mean that an index no
    // longer leads to the matching file.
    ASSERT_EQ(data->ActivePictures.size(), data->ActivePicturesNames.size());
    for (const std::string& name : data->ActivePicturesNames) {
        std::ifstream file(kSkinDir / name, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The size is asserted first because the next check reads byte 28. In a BMP file with the
        // usual info header, the bits per pixel are stored there, low byte first, so 24 shows up
        // in that single byte.
        ASSERT_GT(bytes.size(), 30u) << name;
        EXPECT_EQ(bytes[28], 24) << name;
    }
}

TEST_F(DefaultSkinLint, HasTheControlsTheClientNamesWithFittingClasses) {
    // Each name is paired with the lookup for its class. The lookups are plain static functions
    // with one signature, so all of them fit the same function type although their classes differ.
    const std::vector<std::pair<const char*, std::function<bool(std::string_view)>>> required = {
        {"button", control<TskDataSkinButtonControl>},
        {"resizebutton", control<TskDataSkinButtonControl>},
        {"edit", control<TskDataSkinEditControl>},
        {"buttonedit", control<TskDataSkinEditControl>},
        {"memo", control<TskDataSkinMemoControl>},
        {"panel", control<TskDataSkinPanelControl>},
        {"groupbox", control<TskDataSkinPanelControl>},
        {"statusbar", control<TskDataSkinPanelControl>},
        {"vscrollbar", control<TskDataSkinScrollBarControl>},
        {"hscrollbar", control<TskDataSkinScrollBarControl>},
        {"bothhscrollbar", control<TskDataSkinScrollBarControl>},
        {"expanel", control<TskDataSkinExPanelControl>},
        {"checkbox", control<TskDataSkinCheckRadioControl>},
        {"radiobox", control<TskDataSkinCheckRadioControl>},
        {"tab", control<TskDataSkinTabControl>},
        {"combobox", control<TskDataSkinComboBox>},
        {"listbox", control<TskDataSkinListBox>},
        {"treeview", control<TskDataSkinTreeView>},
        {"listview", control<TskDataSkinListView>},
        {"richedit", control<TskDataSkinRichEdit>},
        {"vsplitter", control<TskDataSkinSplitterControl>},
        {"hsplitter", control<TskDataSkinSplitterControl>},
        {"stdlabel", control<TskDataSkinStdLabelControl>},
        {"statuspanel", control<TskDataSkinLabelControl>},
        {"label", control<TskDataSkinLabelControl>},
        {"mainmenubar", control<TskDataSkinMainMenuBar>},
        {"gauge", control<TskDataSkinGaugeControl>},
        {"vgauge", control<TskDataSkinGaugeControl>},
        {"toolpanel", control<TskDataSkinPanelControl>},
        {"bevel", control<TskDataSkinBevel>},
        {"hupdown", control<TskDataSkinUpDownControl>},
        {"vupdown", control<TskDataSkinUpDownControl>},
    };
    // The check does not stop at a failure, so one run lists every name that is missing or has the
    // wrong class.
    for (const auto& [name, found] : required)
        EXPECT_TRUE(found(name)) << name;
}

TEST_F(DefaultSkinLint, NamesThatPointToOtherDescriptionsResolve) {
    const auto* bar = control<TskDataSkinMainMenuBar>("mainmenubar");
    ASSERT_TRUE(bar);
    // The menu bar holds names, not pointers. Each name must lead to an object of the class that
    // fits its part, and an empty or misspelt one fails here.
    EXPECT_TRUE(object<TskDataSkinMainMenuBarItem>(bar->menubaritem));
    for (const std::string* name : {&bar->closebutton, &bar->minbutton, &bar->maxbutton, &bar->sysmenubutton})
        EXPECT_TRUE(object<TskDataSkinMainMenuBarButton>(*name)) << *name;
    const auto* list = control<TskDataSkinListBox>("listbox");
    ASSERT_TRUE(list);
    // Scroll bars are controls of their own, so the list box's names are looked up in the control
    // list, not in the object list.
    for (const std::string* name : {&list->vscrollbarname, &list->hscrollbarname, &list->bothhscrollbarname})
        EXPECT_TRUE(control<TskDataSkinScrollBarControl>(*name)) << *name;
    EXPECT_TRUE(control<TskDataSkinListBox>(control<TskDataSkinComboBox>("combobox")->listboxname));
    EXPECT_TRUE(control<TskDataSkinUpDownControl>(control<TskDataSkinTabControl>("tab")->updown));
}

TEST_F(DefaultSkinLint, FrameObjectsRunTheirCommands) {
    const std::pair<const char*, TskStdCommand> frameButtons[] = {
        {"closebutton", cmClose},     {"maxbutton", cmMaximize},  {"minbutton", cmMinimize},
        {"sysmenubutton", cmSysMenu}, {"rollupbutton", cmRollUp}, {"traybutton", cmMinimizeToTray}};
    for (auto [name, command] : frameButtons) {
        const auto* button = object<TskDataSkinStdButton>(name);
        ASSERT_TRUE(button) << name;
        // The lookup above also accepts derived classes. This rules out that a frame button's name
        // leads to a menu bar button instead.
        EXPECT_FALSE(dynamic_cast<const TskDataSkinMainMenuBarButton*>(button)) << name;
        EXPECT_EQ(button->command, command) << name;
        EXPECT_FALSE(button->activeskinrect.isEmpty()) << name;
    }
    EXPECT_EQ(object<TskDataSkinStdButton>("menubarclosebutton")->command, cmClose);
    EXPECT_EQ(object<TskDataSkinStdButton>("menubarsysmenubutton")->command, cmSysMenu);
    EXPECT_TRUE(object<TskDataSkinCaption>("caption"));
    EXPECT_TRUE(object<TskDataSkinMenuItem>("menuitem"));
    // Every written command is one of the words a reader knows.
    for (const auto& o : data->ObjectList) {
        // The command is read as written. An object without one passes, while a written word must
        // match exactly, in lower case.
        auto command = ini->value(o->IDName, "command");
        if (command)
            EXPECT_TRUE(*command == "cmclose" || *command == "cmmaximize" || *command == "cmminimize" ||
                        *command == "cmsysmenu" || *command == "cmdefault" || *command == "cmrollup" ||
                        *command == "cmminimizetotray")
                << o->IDName << ": " << *command;
    }
}

// The buttons run right to left from the right end of the buttons' rectangle;
// a caption over any of them would take its pointer and be drawn over.
TEST_F(DefaultSkinLint, TheButtonsRectangleHoldsEveryCaptionButtonBesideTheCaption) {
    // Walks from the right edge to the left, taking one button's width and one gap at a time. With
    // a right edge at 100, five buttons of 16 and an offset of 2, each step takes 18 and the walk
    // ends at 10.
    int rowLeft = data->buttonsrect.right;
    for (const char* name : {"closebutton", "maxbutton", "minbutton", "rollupbutton", "traybutton"})
        rowLeft -= object<TskDataSkinStdButton>(name)->skinrect.width() + data->buttonsoffset;
    // The last button has no neighbour on its left, so the gap taken after it is given back: 10
    // becomes 12, the left edge of the row.
    rowLeft += data->buttonsoffset;
    EXPECT_GE(rowLeft, data->buttonsrect.left);
    // Equality is fine, since the caption's right edge is exclusive and the first button pixel
    // lies just after it.
    EXPECT_LE(object<TskDataSkinCaption>("caption")->skinrect.right, rowLeft);
}

TEST_F(DefaultSkinLint, EveryRectangleLiesInsideItsPicture) {
    for (const auto& c : data->CtrlList) {
        auto rects = rectsOf(*ini, c->IDName);
        // A control without a picture has nothing its rectangles could lie in, so each of them
        // must be empty.
        if (c->pictureindex < 0) {
            for (const auto& [key, r] : rects)
                EXPECT_TRUE(r.isEmpty()) << c->IDName << "." << key;
            continue;
        }
        Rect bounds = pictureBounds(c->pictureindex);
        // A picture index that leads nowhere gives empty bounds. Stopping here names the control,
        // instead of failing once for each of its rectangles.
        ASSERT_FALSE(bounds.isEmpty()) << c->IDName;
        for (const auto& [key, r] : rects)
            EXPECT_TRUE(r.isEmpty() || inside(r, bounds)) << c->IDName << "." << key;
        if (const auto* custom = dynamic_cast<const TskDataSkinCustomControl*>(c.get())) {
            // The client rectangle counts from the look's own corner, not from the picture's. A
            // look at 10,20,18,24 therefore gives the bounds 0,0,8,4. The loop above compares only
            // with the whole picture, which is the looser limit.
            Rect own{0, 0, c->skinrect.width(), c->skinrect.height()};
            EXPECT_TRUE(custom->clientrect.isEmpty() || inside(custom->clientrect, own)) << c->IDName;
        }
    }
    for (const auto& o : data->ObjectList) {
        // An object without a picture of its own (the caption) lies in the frame picture.
        Rect bounds = o->activepictureindex < 0 ? data->Picture.rect() : pictureBounds(o->activepictureindex);
        ASSERT_FALSE(bounds.isEmpty()) << o->IDName;
        for (const auto& [key, r] : rectsOf(*ini, o->IDName)) {
            // An object's skinrect is measured in the frame picture unless skinrectinapicture is
            // set. Its other rectangles are measured in the object's own picture.
            bool inFrame = key == "skinrect" && !o->skinrectinapicture;
            EXPECT_TRUE(r.isEmpty() || inside(r, inFrame ? data->Picture.rect() : bounds))
                << o->IDName << "." << key;
        }
    }
    for (const auto& [key, r] : rectsOf(*ini, "FORMINFO"))
        EXPECT_TRUE(r.isEmpty() || inside(r, data->Picture.rect())) << "FORMINFO." << key;
    // Unlike the checks above, these two make no exception for empty rectangles. A missing window
    // picture makes them fail for any rectangle that has an area.
    EXPECT_TRUE(inside(data->PopupWindow.itemsrect, pictureBounds(data->PopupWindow.windowpictureindex)));
    EXPECT_TRUE(inside(data->HintWindow.clientrect, pictureBounds(data->HintWindow.windowpictureindex)));
}

TEST_F(DefaultSkinLint, EveryRepeatedMiddleIsAtLeastOnePixel) {
    expectPositiveSpans("FORMINFO", data->lefttoppoint, data->righttoppoint, data->leftbottompoint,
                        data->rightbottompoint);
    const auto& popup = data->PopupWindow;
    expectPositiveSpans("POPUPWINDOW", popup.lefttoppoint, popup.righttoppoint, popup.leftbottompoint,
                        popup.rightbottompoint);
    const auto& hint = data->HintWindow;
    expectPositiveSpans("HINTWINDOW", hint.lefttoppoint, hint.righttoppoint, hint.leftbottompoint,
                        hint.rightbottompoint);
    for (const auto& c : data->CtrlList) {
        // The tab class is asked for separately below, as it is read for its own corner points. A
        // control of neither class has none to check here.
        if (const auto* d = dynamic_cast<const TskDataSkinCustomControl*>(c.get()))
            expectPositiveSpans(c->IDName, d->lefttoppoint, d->righttoppoint, d->leftbottompoint,
                                d->rightbottompoint);
        if (const auto* tab = dynamic_cast<const TskDataSkinTabControl*>(c.get()))
            expectPositiveSpans(c->IDName, tab->lefttoppoint, tab->righttoppoint, tab->leftbottompoint,
                                tab->rightbottompoint);
    }
    for (const char* name : {"hscrollbar", "vscrollbar", "bothhscrollbar"}) {
        const auto* bar = control<TskDataSkinScrollBarControl>(name);
        // The longer side is taken as the thumb's length, so one line serves upright and level
        // bars alike. The two fixed ends must leave at least one pixel between them: offsets of 3
        // and 3 need a thumb of 7.
        int thumb = std::max(bar->thumbrect.width(), bar->thumbrect.height());
        EXPECT_LT(bar->thumboffset1 + bar->thumboffset2, thumb) << name;
    }
}

TEST_F(DefaultSkinLint, SetsAllEightColours) {
    // Presence is asked of the raw text, because the parsed colours hold some value whether or not
    // the key was written.
    for (const char* key : {"cbtnface", "cbtntext", "cwindow", "cwindowtext", "chighlight", "chighlighttext",
                            "cbtnhighlight", "cbtnshadow"})
        EXPECT_TRUE(ini->value("SKINCOLORS", key).has_value()) << key;
    // Text in the colour of its own background could not be read, so each pair must differ.
    EXPECT_NE(data->SkinColors.cwindow, data->SkinColors.cwindowtext);
    EXPECT_NE(data->SkinColors.chighlight, data->SkinColors.chighlighttext);
}

namespace {

// True when no pixel is left black: every build starts from a black bitmap
// and the default skin draws no pure black, so a black pixel is a gap.
bool fullyCovered(const Bitmap& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == platform::gfx::clBlack) return false;
    return true;
}

} // namespace

TEST_F(DefaultSkinLint, FormFramesOfEverySizeHaveNoGaps) {
    TskFrameLook look{data->lefttoppoint, data->righttoppoint, data->leftbottompoint, data->rightbottompoint,
                      data->clientrect};
    Rect source = data->Picture.rect();
    // The first entry spells out its type, and the plain braces after it take the same one. The
    // sizes run from a small window to one with odd sides, where the repeated middles often end in
    // a partial copy.
    for (auto [w, h] : {std::pair{160, 34}, {300, 200}, {800, 600}, {1921, 1081}}) {
        TskFramePieces pieces;
        // The fit is worked out for each target size from the size of the source picture, then the
        // builder draws the four edge pieces from it.
        BuildSkinFrameImageEx(look, {}, source, data->Picture,
                              FitFrameLook(look, source.width(), source.height(), w, h), pieces);
        for (const Bitmap* piece : {&pieces.top, &pieces.bottom, &pieces.left, &pieces.right})
            EXPECT_TRUE(fullyCovered(*piece)) << w << "x" << h;
        EXPECT_EQ(pieces.top.width(), w);
        // Top, side and bottom pieces are stacked. With h at 200, a top of 30 and a bottom of 10
        // need a side of 160; any other height would overlap or leave a gap that the colour check
        // cannot see.
        EXPECT_EQ(pieces.top.height() + pieces.left.height() + pieces.bottom.height(), h);
    }
}

TEST_F(DefaultSkinLint, ControlLooksOfEverySizeHaveNoGaps) {
    for (const auto& c : data->CtrlList) {
        const auto* d = dynamic_cast<const TskDataSkinCustomControl*>(c.get());
        const Bitmap* picture = data->ActivePicture(c->pictureindex);
        // Passes over controls without corner points or without a picture, and the up-down
        // controls.
        if (!d || !picture || dynamic_cast<const TskDataSkinUpDownControl*>(d)) continue;
        const Rect& S = d->skinrect;
        TskFrameLook look{d->lefttoppoint, d->righttoppoint, d->leftbottompoint, d->rightbottompoint,
                          d->clientrect};
        // Growing by 1 or 7 can cut a repeated middle short, while 300 makes it repeat many times
        // or stretch far.
        for (int grow : {1, 7, 300}) {
            Bitmap image;
            // The same points that expectPositiveSpans goes by choose the builder: both ways, then
            // width only, then height only.
            if (d->rightbottompoint.x != 0 && d->rightbottompoint.y != 0) {
                TskFrameFit fit =
                    FitFrameLook(look, S.width(), S.height(), S.width() + grow, S.height() + grow);
                BuildControlFrameImage(look, S, *picture, image, fit, true);
            } else if (d->righttoppoint.x != 0 || d->righttoppoint.y != 0) {
                // The strip builder wants the widths of the two fixed ends. For a look 8 wide with
                // points at 1 and 7, these are 1 and 8 - 7 = 1, which leaves 6 in the middle.
                BuildHorzSkinStrip(d->lefttoppoint.x, S.width() - d->righttoppoint.x, image, *picture, S,
                                   S.width() + grow, d->stretcheffect);
            } else {
                // The lower end is counted from the bottom in the same way: a height of 4 with the
                // lower point at 3 gives an end of 1.
                BuildVertSkinStrip(d->lefttoppoint.y, S.height() - d->leftbottompoint.y, image, *picture, S,
                                   S.height() + grow, d->stretcheffect);
            }
            // Checked first because an empty image would pass the coverage check.
            EXPECT_FALSE(image.isEmpty()) << c->IDName;
            EXPECT_TRUE(fullyCovered(image)) << c->IDName << " grown by " << grow;
        }
    }
}
