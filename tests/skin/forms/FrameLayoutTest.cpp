// Where the skin's rectangles land at a form's size, and where the caption
// buttons go.

#include "TestSkins.h"

#include "skin/forms/FrameGeometry.h"

using namespace skin;
using namespace skin::test;

// Checks the arithmetic that carries rectangles from the skin's picture, 60 x 40, to a window of
// 100 x 70, and then the placing of caption buttons that builds on it. The first test works on the
// geometry functions alone, without a form. The others use the fixture's form and read the
// resulting places from the skinner's frame objects, once with a skin whose layout fields vary
// from case to case and once with the default frame. Rectangles are half-open, so right and bottom
// edges lie just outside.
TEST(FrameGeometryTest, RectanglesOfThePictureFollowTheCornerRegionsTheyLieIn) {
    auto skin = MakeFrameSkin();
    // 40 wider and 30 taller than the picture.
    const TskFrameGeometry g = CalcFrameGeometry(*skin, 100, 70);
    struct Case {
        Rect picture, window;
    };
    // The two ends of a rectangle are judged by the corner regions they lie in, and the right-hand
    // regions move by 40, the lower ones by 30. For (14, 2, 44, 18) the left end stays at 14 while
    // the right end moves from 44 to 84, so the rectangle widens.
    const Case cases[] = {
        {{2, 2, 10, 10}, {2, 2, 10, 10}},     // top-left corner: stays
        {{0, 0, 20, 24}, {0, 0, 20, 24}},     // the whole corner, edges included
        {{45, 2, 55, 10}, {85, 2, 95, 10}},   // top-right: moves right
        {{2, 34, 10, 38}, {2, 64, 10, 68}},   // bottom-left: moves down
        {{45, 34, 55, 38}, {85, 64, 95, 68}}, // bottom-right: both
        {{14, 2, 44, 18}, {14, 2, 84, 18}},   // top-left to top-right: widens
        {{2, 2, 50, 36}, {2, 2, 90, 66}},     // top-left to bottom-right: grows both ways
        {{10, 34, 50, 38}, {10, 64, 90, 68}}, // bottom-left to bottom-right: widens, moves down
        {{2, 10, 10, 36}, {2, 10, 10, 66}},   // top-left to bottom-left: grows down
        {{45, 10, 55, 36}, {85, 10, 95, 66}}, // top-right to bottom-right: moves right, grows down
        {{25, 26, 35, 30}, {25, 26, 35, 30}}, // the middle: stays
        {{20, 0, 40, 10}, {20, 0, 40, 10}},   // begins on the corner's right edge: no region
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapSkinRectToFrame(*skin, g, c.picture), c.window)
            << c.picture.left << "," << c.picture.top << "," << c.picture.right << "," << c.picture.bottom;

    // The client rectangle (4, 20, 56, 36) of the picture keeps its left and top and gains 40 and
    // 30 at the other end.
    EXPECT_EQ(g.NewClientRect, (Rect{4, 20, 96, 66}));
    EXPECT_EQ(g.NewRightTop, (Point{80, 24}));
    EXPECT_EQ(g.NewLeftBottom, (Point{20, 62}));
    // The hit-test corners are a set of their own: this one is (50, 30) in the picture, while the
    // drawing corners above belong to (40, 24) and (20, 32).
    EXPECT_EQ(g.HitRightBottom, (Point{90, 60}));
}

class FrameLayoutTest : public SkinnedFormTest {};

TEST_F(FrameLayoutTest, CaptionButtonRows) {
    // The first two rectangles are in the picture's coordinates, the expected ones in the
    // window's, at 100 x 70.
    struct Case {
        const char* name;
        Rect buttonsRect, captionRect;
        bool inLeft;
        int offset;
        TskBorderIcons icons;
        bool hidden;
        // Where close, maximize and minimize go; an empty rectangle: not shown.
        Rect close, max, min;
        Rect caption;
    };
    const TskBorderIcons all = biSystemMenu | biMinimize | biMaximize | biRollUp;
    // Buttons are 8 wide and are placed one after another from one end of the row. The right edge
    // 58 becomes 98 in the window, so close starts at 98 - 8 = 90, maximize at 82 and minimize at
    // 74; a gap of 2 makes that 90, 80 and 70. A rectangle in the left half does not move, so its
    // row starts from 28. Laid out from the left, the row begins at 32 + 40 = 72. Without a
    // buttons rectangle the caption's is used, and the caption object is cut off at the last
    // button, 72.
    const Case cases[] = {
        {"right half, follows the right edge",
         {32, 2, 58, 14},
         {},
         false,
         0,
         all,
         false,
         {90, 2, 98, 10},
         {82, 2, 90, 10},
         {74, 2, 82, 10},
         {14, 2, 84, 18}},
        {"with a gap",
         {32, 2, 58, 14},
         {},
         false,
         2,
         all,
         false,
         {90, 2, 98, 10},
         {80, 2, 88, 10},
         {70, 2, 78, 10},
         {14, 2, 84, 18}},
        {"left half, stays",
         {2, 2, 28, 14},
         {},
         false,
         0,
         all,
         false,
         {20, 2, 28, 10},
         {12, 2, 20, 10},
         {4, 2, 12, 10},
         {14, 2, 84, 18}},
        {"laid out from the left",
         {32, 2, 58, 14},
         {},
         true,
         0,
         all,
         false,
         {72, 2, 80, 10},
         {80, 2, 88, 10},
         {88, 2, 96, 10},
         {14, 2, 84, 18}},
        {"in the caption, which ends where they begin",
         {},
         {2, 4, 58, 16},
         false,
         1,
         all,
         false,
         {90, 4, 98, 12},
         {81, 4, 89, 12},
         {72, 4, 80, 12},
         {1, 2, 72, 18}},
        {"neither rectangle: where they were made",
         {},
         {},
         false,
         0,
         all,
         false,
         {0, 0, 8, 8},
         {0, 8, 8, 16},
         {0, 16, 8, 24},
         {14, 2, 84, 18}},
        {"system menu only: close stays",
         {32, 2, 58, 14},
         {},
         false,
         0,
         biSystemMenu,
         false,
         {90, 2, 98, 10},
         {},
         {},
         {14, 2, 84, 18}},
        {"all hidden", {32, 2, 58, 14}, {}, false, 0, all, true, {}, {}, {}, {14, 2, 84, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = MakeFrameSkin();
        AddFrameObjects(*skin);
        skin->buttonsrect = c.buttonsRect;
        skin->captionrect = c.captionRect;
        skin->buttonsinleft = c.inLeft;
        skin->buttonsoffset = c.offset;
        skinner->HideCaptionButtons = c.hidden;
        // The skin is taken away before the icons change and set again afterwards, so each case
        // builds its row from the skin's new fields and not from the previous case's objects.
        skinner->SetSkinData(nullptr);
        skinner->SetBorderIcons(c.icons);
        skinner->SetSkinData(skin.get());
        form->setBounds(0, 0, 100, 70);
        // This test does not show the form, so it asks for the painting itself before it reads
        // where the objects lie.
        skinner->PaintFrame();
        const auto& objects = skinner->FrameObjects();
        // Stops the test when the count differs, because the code below indexes all four: close,
        // maximize, minimize and then the caption.
        ASSERT_EQ(objects.size(), 4u);
        const Rect expected[] = {c.close, c.max, c.min};
        for (int i = 0; i < 3; ++i) {
            // An empty expected rectangle means hidden. The place of a hidden button does not
            // matter and is not compared.
            EXPECT_EQ(objects[i]->Visible, !expected[i].isEmpty()) << objects[i]->IDName;
            if (objects[i]->Visible) EXPECT_EQ(objects[i]->ObjectRect, expected[i]) << objects[i]->IDName;
        }
        EXPECT_EQ(objects[3]->ObjectRect, c.caption);
        // The skin belongs to this pass of the loop and is destroyed at its end, so the skinner
        // has to let go of it first.
        skinner->SetSkinData(nullptr);
    }
}

TEST_F(FrameLayoutTest, TheDefaultButtonsFollowTheBorderIcons) {
    form->show();
    // Collects the names in the order of the object list, so the comparisons below check the order
    // as well.
    auto visibleNames = [&] {
        std::vector<std::string> names;
        for (const auto& object : skinner->FrameObjects())
            if (object->Visible) names.push_back(object->IDName);
        return names;
    };
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{"closebutton", "maxbutton", "minbutton",
                                                        "rollupbutton", "sysmenubutton"}));
    // The new icons take effect at once on the form that is already showing.
    skinner->SetBorderIcons(biSystemMenu | biMinimizeToTray);
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{"closebutton", "sysmenubutton", "traybutton"}));
    // Close and tray from the right; the caption runs to them.
    EXPECT_EQ(skinner->FrameObjects()[0]->ObjectRect, (Rect{280, 4, 297, 21}));
    // Hidden objects keep their index, so the tray button is number 5 although it is the third
    // visible one. It is 17 wide and ends where close begins, at 280, which gives the 263 where
    // the caption ends.
    EXPECT_EQ(skinner->FrameObjects()[5]->ObjectRect, (Rect{263, 4, 280, 21}));
    EXPECT_EQ(skinner->DefaultCaptionRect(), (Rect{20, 3, 263, 19}));
}
