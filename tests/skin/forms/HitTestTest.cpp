// The frame's hit test and its window region, through the messages the
// window system sends.

#include "TestSkins.h"

#include "tests/support/skin_test/PixelArt.h"

using namespace skin;
using namespace skin::test;
using namespace platform::ui;

namespace {

// Asks the form, by window message, what lies under given points and compares the hit codes, for
// the default frame, a plain skin and a skin with a mask. Points are written relative to the
// window and turned into screen coordinates just before sending, so one list of expectations
// serves wherever the form stands. The mask test also compares the window region, drawn as text,
// with the mask's own art. A last test follows the cursor message through the window procedure
// chain to see which hit code comes out.
struct Hit {
    Point window;
    int code;
};

// A mask that rounds the top and bottom corners of a 12 x 8 frame picture.
const std::vector<std::string> kMaskArt{
    "..########..", ".##########.", "############", "############",
    "############", "############", "############", ".##########.",
};

// Filled in by hand, without loading a skin. The stretchable middle lies between x 4 and 8 and y 3
// and 6, which leaves the rounded corners of the mask in the parts that keep their size.
std::unique_ptr<TskSkinData> MakeMaskedSkin() {
    auto skin = std::make_unique<TskSkinData>();
    skin->Picture = sourcePicture(12, 8, kFrameBlue);
    skin->MaskPicture = skintest::fromArt(kMaskArt);
    skin->clientrect = {2, 3, 10, 6};
    skin->maskrectarea = skin->clientrect;
    // Drawing and hit testing use separate corner points; here both sets are equal, so the two
    // agree about where the corners are.
    skin->lefttoppoint = skin->hittestlefttoppoint = {4, 3};
    skin->righttoppoint = skin->hittestrighttoppoint = {8, 3};
    skin->leftbottompoint = skin->hittestleftbottompoint = {4, 6};
    skin->rightbottompoint = skin->hittestrightbottompoint = {8, 6};
    skin->borderwidth = 1;
    skin->Empty = false;
    return skin;
}

// Writes a region in the notation of the mask art, top row first, so that a failed comparison
// shows its shape. Only the w x h pixels from (0, 0) are sampled; anything the region covers
// beyond them goes unnoticed.
std::vector<std::string> regionArt(const platform::gfx::Region& region, int w, int h) {
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x)
            row += region.contains({x, y}) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

} // namespace

class HitTestTest : public SkinnedFormTest {
protected:
    // Hit-tests a point given in window coordinates, as the window system asks: in screen coordinates.
    int hitAt(Point p) {
        // The message carries screen coordinates packed into one parameter. With the form at
        // (-300, -200), the point (1, 1) is sent as (-299, -199), so the receiver has to keep the
        // signs.
        const Point screen = form->windowRect().topLeft() + p;
        return static_cast<int>(form->perform(WM_NCHITTEST, 0, makeLParam(screen.x, screen.y)));
    }
    void expectHits(const std::vector<Hit>& hits) {
        for (const Hit& h : hits)
            EXPECT_EQ(hitAt(h.window), h.code) << h.window.x << "," << h.window.y;
    }
};

TEST_F(HitTestTest, TheDefaultFrame) {
    form->show();
    // The last point, (288, 12), lies on the close button, which covers (280, 4, 297, 21) on a
    // form of this size.
    expectHits({{{1, 1}, HTTOPLEFT},
                {{298, 1}, HTTOPRIGHT},
                {{1, 198}, HTBOTTOMLEFT},
                {{298, 198}, HTBOTTOMRIGHT},
                {{150, 1}, HTTOP},
                {{1, 100}, HTLEFT},
                {{298, 100}, HTRIGHT},
                {{150, 198}, HTBOTTOM},
                {{150, 10}, HTCAPTION},
                {{150, 100}, HTCLIENT},
                {{288, 12}, HTOBJECT}});
    // A dialog border can't be sized, so the points that gave sizing codes now count as frame
    // objects, while caption and client area answer as before.
    form->setBorderStyle(BorderStyle::Dialog);
    expectHits({{{1, 1}, HTOBJECT}, {{150, 1}, HTOBJECT}, {{150, 10}, HTCAPTION}, {{150, 100}, HTCLIENT}});
}

TEST_F(HitTestTest, TheSkinsFrameWithItsBorderWidth) {
    auto skin = MakeFrameSkin();
    AddFrameObjects(*skin);
    skinner->SetSkinData(skin.get());
    form->setBounds(100, 100, 100, 70);
    form->show();
    // Kept in a list because the same points are asked again at the end, on another monitor.
    const std::vector<Hit> sizing{{{1, 1}, HTTOPLEFT},       {{98, 1}, HTTOPRIGHT}, {{1, 68}, HTBOTTOMLEFT},
                                  {{98, 68}, HTBOTTOMRIGHT}, {{50, 1}, HTTOP},      {{50, 68}, HTBOTTOM},
                                  {{1, 40}, HTLEFT},         {{98, 40}, HTRIGHT}};
    expectHits(sizing);
    // The point (5, 12) is too far in for the border of 3 and left of the caption, which begins at
    // 14, so it belongs to the frame without being a caption.
    expectHits({{{50, 40}, HTCLIENT}, {{50, 5}, HTCAPTION}, {{5, 12}, HTOBJECT}});

    // Changed in the skin itself without setting it again: the next hit test already has to use
    // the new width. The checks after this block need the 3 back.
    skin->borderwidth = 0;
    expectHits({{{1, 1}, HTOBJECT}, {{50, 1}, HTOBJECT}, {{1, 40}, HTOBJECT}});
    skin->borderwidth = 3;

    // Rolled up, the form can still be dragged by its caption but not sized, and the former client
    // point no longer answers as client area.
    skinner->SetRollUpState(true);
    expectHits({{{1, 1}, HTOBJECT}, {{50, 5}, HTCAPTION}, {{50, 40}, HTOBJECT}});
    skinner->SetRollUpState(false);
    // Maximized, the borders don't size either, but the client area is there again.
    skinner->SetWindowState(TskWindowState::Maximized);
    expectHits({{{1, 1}, HTOBJECT}, {{50, 40}, HTCLIENT}});
    skinner->SetWindowState(TskWindowState::Normal);

    // On a monitor left of and above the primary one the points are negative.
    desktop->setMonitors(
        {{{0, 0, 1024, 768}, {0, 0, 1024, 728}, true}, {{-800, -600, 0, 0}, {-800, -600, 0, 0}, false}});
    // The whole form lies on the second monitor here, with every screen coordinate negative.
    form->setBounds(-300, -200, 100, 70);
    expectHits(sizing);
}

TEST_F(HitTestTest, TheMaskShapesTheWindowAndItsBorder) {
    auto masked = MakeMaskedSkin();
    skinner->SetSkinData(masked.get());
    form->setBounds(100, 100, 12, 8);
    EXPECT_EQ(regionArt(form->windowRegion(), 12, 8), kMaskArt) << "at the picture's size, the mask itself";
    // Four wider and two taller than the picture: the cut corners keep their size and only the
    // straight parts between them grow.
    form->setBounds(100, 100, 16, 10);
    EXPECT_EQ(regionArt(form->windowRegion(), 16, 10), (std::vector<std::string>{
                                                           "..############..",
                                                           ".##############.",
                                                           "################",
                                                           "################",
                                                           "################",
                                                           "################",
                                                           "################",
                                                           "################",
                                                           "################",
                                                           ".##############.",
                                                       }));
    // Near the border means near the mask's edge: a point beside a cut-off corner sizes.
    form->show();
    // The border is 1 wide, yet (1, 1) sizes and (6, 1) in the same row does not. Beside (1, 1)
    // the mask has cut pixels away, so it lies on the edge of the shape; above (6, 1) the top row
    // is filled, so that point is already inside.
    expectHits({{{1, 1}, HTTOPLEFT},
                {{6, 1}, HTOBJECT},
                {{14, 1}, HTTOPRIGHT},
                {{0, 5}, HTLEFT},
                {{8, 5}, HTCLIENT},
                {{1, 9}, HTBOTTOMLEFT}});

    // Changing to a skin without a mask must also remove the region, or the window would keep the
    // old outline.
    auto plain = MakeFrameSkin();
    skinner->SetSkinData(plain.get());
    EXPECT_FALSE(form->hasWindowRegion());
}

TEST_F(HitTestTest, TheFormsCursorOverCaptionAndObjectsButNotOverTheBorders) {
    Form other(nullptr);
    other.setBounds(100, 100, 300, 200);
    std::vector<int> codes;
    // Hooked before the skinner is created, so this procedure comes after the skinner's and
    // records the hit code the skinner passes on, not the one that was sent.
    other.hookWindowProc([&codes](Message& m, const WindowProc& next) {
        if (m.msg == WM_SETCURSOR) codes.push_back(loWord(static_cast<std::uintptr_t>(m.lParam)));
        next(m);
    });
    auto* skinner = new TskSkinForm(&other);
    skinner->UseFormCursorInNCArea = true;
    // The low word of the parameter is the hit code and the high word the mouse message.
    for (int hit : {HTCAPTION, HTOBJECT, HTLEFT, HTBOTTOMRIGHT, HTCLIENT})
        other.perform(WM_SETCURSOR, 0, makeLParam(hit, WM_MOUSEMOVE));
    // Caption and objects are passed on as client area, which brings up the form's own cursor; the
    // borders keep their codes and with them the sizing cursors.
    EXPECT_EQ(codes, (std::vector<int>{HTCLIENT, HTCLIENT, HTLEFT, HTBOTTOMRIGHT, HTCLIENT}));
}
