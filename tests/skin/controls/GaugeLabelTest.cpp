// The gauge and the windowed labels: the bar in both looks and both
// directions, the text, free sizes, and labels that widen for their text.

#include "skin/controls/TskSkinGauge.h"
#include "skin/controls/TskSkinLabel.h"

#include "skin/draw/SkinText.h"
#include "tests/support/skin_test/PixelArt.h"
#include "tests/support/skin_test/SkinControlTest.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
namespace gfx = platform::gfx;
using skintest::artColor;
using skintest::toArt;

namespace {

// Pixels are compared as plain RGB, so the window colour is resolved once here.
const gfx::Color kBar = gfx::rgb(0xB6, 0xBD, 0xD2), kWindow = gfx::colorToRGB(gfx::clWindow);

// Red, or red smoothed into the grey around it.
bool reddish(gfx::Color c) {
    return gfx::redOf(c) > 200 && gfx::greenOf(c) < 100 && gfx::blueOf(c) < 100;
}

class GaugeLabelTest : public SkinControlTest {
protected:
    // Places every control at the same spot. That does no harm, since each test paints a control
    // by itself and not the form.
    template <class C> C* place(int w, int h) {
        auto* c = new C(form);
        c->setParent(form);
        c->setBounds(10, 10, w, h);
        return c;
    }
};

TEST_F(GaugeLabelTest, ValuesStayWithinTheLimits) {
    auto* g = place<TskSkinGauge>(100, 20);
    // 150 is cut to the default maximum of 100. Lowering the maximum to 40 then pulls the value of
    // 50 down with it.
    g->SetValue(150);
    EXPECT_EQ(g->Value(), 100);
    g->SetValue(50);
    g->SetMaxValue(40);
    EXPECT_EQ(g->Value(), 40);
    // The new minimum of 45 lies above the maximum of 40, and the value follows the minimum.
    g->SetMinValue(45);
    EXPECT_EQ(g->Value(), 45);
    g->SetShowProgressText(true);
    g->SetProgressText("\xD5\xFD\xD4\xDA\xC9\xCF\xB4\xAB\xCE\xC4\xBC\xFE..."); // 正在上传文件...
    g->SetShowPercent(true);
    // The limits are put back to 0 and 100 before the value is set, so that 33 is accepted and
    // makes 33 percent.
    g->SetMinValue(0);
    g->SetMaxValue(100);
    g->SetValue(33);
    EXPECT_EQ(g->DisplayText(), "\xD5\xFD\xD4\xDA\xC9\xCF\xB4\xAB\xCE\xC4\xBC\xFE...33%");
}

TEST_F(GaugeLabelTest, DefaultBarFillsItsShareOfTheInside) {
    auto* g = place<TskSkinGauge>(100, 20);
    const gfx::Bitmap half = paintOf(*g);
    // Without its 1-pixel borders the inside is 98 wide, and half of it is 49 columns, x = 1 to
    // 49. Column 50 is the first one left empty.
    EXPECT_EQ(half.pixel(49, 10), kBar) << "half of the 98-pixel inner width";
    EXPECT_EQ(half.pixel(50, 10), kWindow);
    EXPECT_EQ(half.pixel(0, 10), gfx::colorToRGB(gfx::clBtnShadow));

    auto* v = place<TskSkinGauge>(20, 102);
    v->SetVertical(true);
    v->SetValue(25);
    const gfx::Bitmap quarter = paintOf(*v);
    // The inside is 100 rows, 1 to 100, and fills from the bottom: 25 percent covers rows 76 to
    // 100, so row 75 is still empty.
    EXPECT_EQ(quarter.pixel(10, 76), kBar) << "the bottom quarter";
    EXPECT_EQ(quarter.pixel(10, 75), kWindow);

    // Overrides the value used for painting a copy, so that it differs from the stored one. Column
    // 90 is filled only if the override is consulted.
    struct ValueOfCopy : TskSkinGauge {
        using TskSkinGauge::TskSkinGauge;
        int GetValue() const override { return 100; }
    };
    auto* copy = place<ValueOfCopy>(100, 20);
    copy->setControlState(csPaintCopy);
    EXPECT_EQ(paintOf(*copy).pixel(90, 10), kBar) << "a copy paints GetValue";
}

// A track "tttt" with a bar piece of begin "b", middle "m" and end "e".
std::unique_ptr<TskSkinData> gaugeSkin(const TestSkin& base, const std::string& name, const SkinKeys& keys) {
    // Works on a copy of the base skin, so one picture can serve several descriptions without one
    // being added to another.
    TestSkin skin = base;
    skin.control(name, "gauge", keys);
    return skin.load();
}

TEST_F(GaugeLabelTest, SkinnedBarKeepsItsEndsAndRepeatsItsMiddle) {
    TestSkin skin = newSkin("gauge");
    skin.addPicture(std::vector<std::string>{
        "tttttttttt",
        "tttttttttt",
        "bmnebmnebm",
        "bmnebmnebm",
    });
    const SkinKeys keys = {{"pictureindex", "0"},        {"skinrect", "0,0,10,2"},
                           {"lefttoppoint", "1,0"},      {"righttoppoint", "9,0"},
                           {"progressarea", "0,0,10,2"}, {"progressrect", "0,2,4,4"},
                           {"beginoffset", "1"},         {"endoffset", "1"}};
    auto data = gaugeSkin(skin, "gauge", keys);
    auto* g = place<TskSkinGauge>(20, 2);
    g->SetSkinData(data.get());
    g->SetValue(40);
    // 40 percent of 20 columns is 8: one for the begin piece, one for the end piece, and six in
    // between filled by three copies of "mn".
    EXPECT_EQ(toArt(paintOf(*g))[0], "bmnmnmnett" + std::string(10, 't')) << "begin, middle repeated, end";

    auto empty = gaugeSkin(skin, "gauge", [&] {
        SkinKeys k = keys;
        k.push_back({"progressstretch", "0"});
        // Entry 5 is progressrect, so the order of `keys` matters here. The piece is now 2 wide
        // with offsets of 1 and 1, which leaves a middle of zero width that must not be repeated
        // endlessly.
        k[5].second = "0,2,2,4"; // a bar piece of its two ends only
        return k;
    }());
    g->SetSkinData(empty.get());
    const gfx::Bitmap noMiddle = paintOf(*g);
    // The bar is still 8 columns wide. Its first column shows the begin piece and its last, column
    // 7, the end piece, which in this cut-out is the "m".
    EXPECT_EQ(noMiddle.pixel(0, 0), artColor('b')) << "the ends are still drawn";
    EXPECT_EQ(noMiddle.pixel(7, 0), artColor('m'));
}

TEST_F(GaugeLabelTest, VerticalSkinnedBarRepeatsUpwardFromTheBottom) {
    TestSkin skin = newSkin("vgauge");
    skin.addPicture(std::vector<std::string>{
        "tb",
        "tm",
        "tn",
        "te",
    });
    auto data = gaugeSkin(skin, "vgauge",
                          {{"pictureindex", "0"},
                           {"skinrect", "0,0,1,4"},
                           {"leftbottompoint", "0,3"},
                           {"lefttoppoint", "0,1"},
                           {"progressarea", "0,0,1,4"},
                           {"progressrect", "1,0,2,4"},
                           {"beginoffset", "1"},
                           {"endoffset", "1"},
                           {"vertical", "1"}});
    auto* g = place<TskSkinGauge>(1, 9);
    // The name is set before the data, so that the lookup finds this description and not the
    // default "gauge".
    g->SetSkinDataName("vgauge");
    g->SetSkinData(data.get());
    g->SetValue(100);
    // The direction was not set by the test; it comes from the description's "vertical" key.
    EXPECT_TRUE(g->Vertical());
    std::string column;
    for (const auto& row : toArt(paintOf(*g)))
        column += row;
    // Nine rows less the two ends leave seven for the two-row middle "mn". Filled from the bottom,
    // that is three whole copies and one row over, which shows the "n".
    EXPECT_EQ(column, "bnmnmnmne") << "the top copy cut, keeping the source's lower part";
}

TEST_F(GaugeLabelTest, FreelySizedGaugeStretchesItsLookButNotItsText) {
    TestSkin skin = newSkin("gauge");
    skin.addPicture(std::vector<std::string>{"tttt", "tttt", "bbbb"});
    auto data = gaugeSkin(skin, "gauge",
                          {{"pictureindex", "0"},
                           {"skinrect", "0,0,4,2"},
                           {"progressarea", "0,0,4,2"},
                           {"progressrect", "0,2,4,3"},
                           {"fontname", "Arial"},
                           {"fontheight", "14"},
                           {"fontcolor", "255"}});
    auto* g = place<TskSkinGauge>(80, 40);
    // Set before the skin is applied, so the gauge keeps its 80 by 40 and does not shrink to the 2
    // rows of the picture.
    g->UseSkinSize = false;
    g->SetSkinData(data.get());
    EXPECT_EQ(g->width(), 80) << "any size";
    // A value of 0 leaves no bar, so the red pixels searched for below belong to the percent text.
    g->SetValue(0);
    g->SetShowPercent(true);
    const gfx::Bitmap image = paintOf(*g);
    int top = image.height(), bottom = -1;
    // Finds the highest and lowest rows with red text. `bottom` stays at -1 when there are none,
    // which the assertion after the loop catches.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (reddish(image.pixel(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, 0) << "the text is drawn";
    gfx::Font font;
    font.name = "Arial";
    font.height = 14;
    // The look is stretched from 2 rows to 40, twenty times its height. Text stretched along with
    // it would be far taller than one line of the font.
    EXPECT_LE(bottom - top + 1, TextHeight(font)) << "at the font's own height";
    EXPECT_EQ(image.pixel(0, 0), artColor('t'));
}

TEST_F(GaugeLabelTest, LabelWidensForItsTextUnlessAlignedAcross) {
    auto* label = place<TskSkinLabel>(10, 21);
    label->setCaption("a caption wider than ten");
    label->SetAutoSize(true);
    // The text's width in the label's font plus 4 pixels of margin, whatever width was set before.
    EXPECT_EQ(label->width(), TextWidth(label->DefaultFont(), label->caption()) + 4);

    auto* top = place<TskSkinLabel>(10, 21);
    top->setAlign(Align::Top);
    // Read after the alignment has set the width. A label aligned to the top spans its parent, so
    // neither auto size nor a long caption may change it.
    const int width = top->width();
    top->SetAutoSize(true);
    top->setCaption("a caption wider than the form, for sure, and then some more");
    EXPECT_EQ(top->width(), width);
}

TEST_F(GaugeLabelTest, DisabledStatusPanelWithOneFrameShowsThatFrame) {
    auto* panel = place<TskSkinStatusPanel>(60, 20);
    // A single frame, 3 by 3. With no separate disabled frame to choose, the panel must fall back
    // to this one rather than draw nothing.
    panel->SetGlyph(skintest::fromArt({"##.", "##.", ".#."}));
    panel->setEnabled(false);
    const gfx::Bitmap image = paintOf(*panel);
    // In integer arithmetic 20 / 2 - 3 / 2 = 10 - 1 = 9 for the top row. Pixel (4, 10) is then the
    // second column of the second row, also a "#".
    EXPECT_EQ(image.pixel(3, 9), gfx::clBlack) << "the glyph at (3, height div 2 - glyph height div 2)";
    EXPECT_EQ(image.pixel(4, 10), gfx::clBlack);
    // The glyph is now 4 wide and split into two frames of 2 columns. The disabled frame starts at
    // column 2 of the picture but is drawn at the same place, x = 3.
    panel->SetNumGlyphs(2);
    panel->SetGlyph(skintest::fromArt({"##@@", "##@@", ".#.@"}));
    EXPECT_EQ(paintOf(*panel).pixel(3, 9), artColor('@')) << "the second frame of two when disabled";
}

} // namespace
