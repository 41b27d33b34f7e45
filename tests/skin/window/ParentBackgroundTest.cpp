// The parent's background under a control: shifted to the control's place,
// clipped to the parent's client area, with the parent marked meanwhile.

#include "skin/window/ParentBackground.h"

#include "platform/ui/Form.h"
#include "tests/support/message_spy/MessageSpy.h"
#include "tests/support/ui_test/UiTest.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace platform::ui;
namespace gfx = platform::gfx;

namespace {

constexpr int kClientWidth = 40, kClientHeight = 30;
// The pattern covers 20 of the 30 client rows. The last ten keep the erase colour, so a copy that
// left out either the erasing or the painting would be noticed.
constexpr int kPatternRows = 20;
constexpr gfx::Color kUntouched = gfx::clWhite;

// The position goes into red and green and the kind of parent into blue: (25, 15) on a panel is
// rgb(25, 15, 128). A copy shifted by a single pixel therefore differs everywhere in the pattern.
// Coordinates must stay below 256 to fit.
constexpr gfx::Color coordinate(int x, int y, int tag) {
    return gfx::rgb(x, y, tag);
}

// Colours that encode their own coordinates, wider than any parent's client area.
gfx::Bitmap pattern(int rows, int tag) {
    gfx::Bitmap image(100, rows);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, coordinate(x, y, tag));
    return image;
}

bool paintCopy(const Control& c) {
    return c.controlState() & csPaintCopy;
}

// Erases to red and paints the pattern over the top rows, both also beyond
// the client area, so that a missing clip shows.
template <class Base> class PatternParent : public Base {
public:
    static constexpr int kTag = 0x80;
    using Base::Base;

    void paintWindow(Canvas& canvas) override {
        ++paints;
        // Whether the parent is marked is noted before the possible throw, so a failed painting
        // leaves its entry as well.
        flagWhilePainting.push_back(paintCopy(*this));
        if (failPainting) throw std::runtime_error("painting failed");
        canvas.draw(0, 0, pattern(kPatternRows, kTag));
    }
    // What the parent shows at a point of its client coordinates.
    static gfx::Color expected(int x, int y) {
        // Points outside the client area keep the colour the bitmap was filled with, because the
        // parent's painting must be clipped there.
        if (x < 0 || y < 0 || x >= kClientWidth || y >= kClientHeight) return kUntouched;
        return y < kPatternRows ? coordinate(x, y, kTag) : gfx::clRed;
    }

    int paints = 0;
    std::vector<bool> flagWhilePainting;
    bool failPainting = false;

protected:
    void wndProc(Message& m) override {
        // The canvas to erase arrives in wParam, and a result of 1 reports the background as
        // erased. The base class does not see the message, so red is the one colour that erasing
        // can leave.
        if (m.msg == WM_ERASEBKGND) {
            fromParam<Canvas>(m.wParam)->fillRect({0, 0, 100, 100}, gfx::clRed);
            m.result = 1;
            return;
        }
        Base::wndProc(m);
    }
};

using PatternPanel = PatternParent<WinControl>;
using PatternForm = PatternParent<Form>;

// Paints its background with its own routine, as the skinned tab sheet does.
class OwnBackgroundSheet : public WinControl, public skin::OwnBackgroundParent {
public:
    // A tag other than PatternParent's keeps the two kinds of parent apart in a picture.
    static constexpr int kTag = 0x40;
    using WinControl::WinControl;

    // The pattern is drawn 100 rows high, past the client area and with no row left to an erase
    // colour. Clipping is up to the caller.
    void PaintBackground(Canvas& canvas) override {
        flagWhilePainting.push_back(paintCopy(*this));
        canvas.draw(0, 0, pattern(100, kTag));
    }
    void paintWindow(Canvas&) override { ++paints; }
    static gfx::Color expected(int x, int y) {
        if (x < 0 || y < 0 || x >= kClientWidth || y >= kClientHeight) return kUntouched;
        return coordinate(x, y, kTag);
    }

    int paints = 0;
    std::vector<bool> flagWhilePainting;
};

// A windowless control that shows its parent through itself.
class TransparentControl : public Control {
public:
    using Control::Control;

protected:
    void paint(Canvas& canvas) override { skin::PaintParentBackground(this, canvas); }
};

class ParentBackgroundTest : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form.setBounds(0, 0, 200, 150);
        panel.setParent(&form);
        panel.setBounds(10, 10, kClientWidth, kClientHeight);
    }

    // A bitmap of the control's size after painting the parent's background
    // into it, at the offset's top-left corner when there is one.
    gfx::Bitmap copyUnder(Control& control, std::optional<Rect> offset = std::nullopt) {
        // The bitmap starts out white, a colour that neither the patterns nor the erasing produce,
        // so pixels that were not painted can be told from painted ones.
        gfx::Bitmap image(control.width(), control.height());
        image.fill(kUntouched);
        {
            // The canvas gets a scope of its own, so it has ended before the bitmap is returned
            // and compared.
            Canvas canvas(image);
            if (offset)
                skin::PaintParentBackgroundAt(&control, *offset, canvas);
            else
                skin::PaintParentBackground(&control, canvas);
        }
        return image;
    }

    // The picture's pixel (0, 0) has to show parentPoint, and the others follow at the same
    // distance. The parent type supplies the expected colours, including those beyond its client
    // area.
    template <class Parent> void expectShows(const gfx::Bitmap& image, Point parentPoint) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), Parent::expected(parentPoint.x + x, parentPoint.y + y))
                    << "at " << x << "," << y;
    }

    void place(Control& control, WinControl& parent, Rect bounds) {
        control.setParent(&parent);
        control.setBounds(bounds.left, bounds.top, bounds.width(), bounds.height());
    }

    // Before the first window.
    Application& application = platform::ui::testing::testApplication();
    // None of these has an owner that would free it. Members are destroyed in reverse order, so
    // the child goes before the panel and the panel before the form.
    Form form{nullptr};
    PatternPanel panel{nullptr};
    Control child{nullptr};
};

} // namespace

TEST_F(ParentBackgroundTest, CopiesTheParentShiftedToTheControlAndClippedToTheClientArea) {
    struct Case {
        const char* what;
        Rect bounds;
        std::optional<Rect> offset;
    };
    // For the bounds (35, 25) with size 10 by 8, five columns and five rows lie within the 40 by
    // 30 client area and the rest stays white. At (-3, -2) it is the first three columns and two
    // rows that stay white.
    const Case cases[] = {
        {"inside, over the pattern and the erased rows", Rect::fromSize(25, 15, 10, 8), std::nullopt},
        {"over the right and bottom edges", Rect::fromSize(35, 25, 10, 8), std::nullopt},
        {"over the left and top edges", Rect::fromSize(-3, -2, 10, 8), std::nullopt},
        {"a part of the control", Rect::fromSize(20, 10, 10, 8), Rect{3, 2, 9, 6}},
        {"a part over the edges", Rect::fromSize(30, 20, 10, 8), Rect{5, 6, 10, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(child, panel, c.bounds);
        // From the offset rectangle only the corner counts: bounds at (20, 10) with a corner at
        // (3, 2) put the parent's point (23, 12) at the picture's origin. The whole bitmap is
        // compared, so the painting is not cut to the rectangle's size.
        Point offset = c.offset ? c.offset->topLeft() : Point{};
        expectShows<PatternPanel>(copyUnder(child, c.offset), c.bounds.topLeft() + offset);
    }
}

TEST_F(ParentBackgroundTest, ThePanelIsMarkedWhilePaintingAndPaintsItsWindowOnceMoreUnlikeAForm) {
    place(child, panel, Rect::fromSize(5, 5, 10, 10));
    copyUnder(child);
    EXPECT_EQ(panel.paints, 2) << "the paint message, then the window painting";
    // The mark has to be set during both paintings and gone afterwards; controls ask for it to
    // know that they are being copied.
    EXPECT_EQ(panel.flagWhilePainting, (std::vector<bool>{true, true}));
    EXPECT_FALSE(paintCopy(panel));

    PatternForm owner(nullptr);
    owner.setClientSize(kClientWidth, kClientHeight);
    // This place crosses both borders that matter: columns from 40 on lie outside the client area,
    // and rows from 20 on show the erase colour in place of the pattern.
    place(child, owner, Rect::fromSize(30, 12, 12, 10));
    expectShows<PatternForm>(copyUnder(child), {30, 12});
    EXPECT_EQ(owner.paints, 1) << "a form paints through its paint message alone";
    EXPECT_FALSE(paintCopy(owner));
}

TEST_F(ParentBackgroundTest, AFailingParentLeavesNeitherTheMarkNorTheCanvasChanged) {
    place(child, panel, Rect::fromSize(5, 5, 10, 10));
    panel.failPainting = true;
    gfx::Bitmap image(10, 10);
    image.fill(kUntouched);
    {
        Canvas canvas(image);
        // The exception must reach the caller, yet the mark and the canvas state have to be
        // restored on the way out.
        EXPECT_THROW(skin::PaintParentBackground(&child, canvas), std::runtime_error);
        EXPECT_FALSE(paintCopy(panel));
        // With the shift for the child at (5, 5) still in force, this pixel would land on (4, 4)
        // and not on (9, 9), and the check below would fail.
        canvas.fillRect({9, 9, 10, 10}, gfx::clNavy); // origin and clip as before
    }
    EXPECT_EQ(image.pixel(9, 9), gfx::clNavy);
}

TEST_F(ParentBackgroundTest, NothingWithoutAControlOrAParent) {
    child.setBounds(0, 0, 5, 5);
    gfx::Bitmap untouched(5, 5);
    untouched.fill(kUntouched);
    // The child has not been given a parent in this test, so the bitmap must come back as it was
    // filled.
    EXPECT_EQ(copyUnder(child), untouched);
    gfx::Bitmap image = untouched;
    {
        Canvas canvas(image);
        skin::PaintParentBackground(nullptr, canvas);
        skin::PaintParentBackgroundAt(nullptr, {1, 1, 3, 3}, canvas);
    }
    EXPECT_EQ(image, untouched);
}

TEST_F(ParentBackgroundTest, AParentWithItsOwnBackgroundPaintsOnlyThatClipped) {
    OwnBackgroundSheet sheet(nullptr);
    place(sheet, form, Rect::fromSize(0, 0, kClientWidth, kClientHeight));
    // Eight columns and four rows of the child lie over the sheet. The rest must stay untouched,
    // although the sheet draws past its own edges.
    place(child, sheet, Rect::fromSize(32, 26, 10, 6));
    MessageSpy spy({WM_ERASEBKGND, WM_PAINT});
    expectShows<OwnBackgroundSheet>(copyUnder(child), {32, 26});
    // The sheet's own routine replaces the messages: it is sent neither an erase nor a paint
    // message, and its window painting does not run.
    EXPECT_TRUE(spy.messagesTo(sheet).empty());
    EXPECT_EQ(sheet.paints, 0);
    EXPECT_EQ(sheet.flagWhilePainting, (std::vector<bool>{true}));
    EXPECT_FALSE(paintCopy(sheet));
}

TEST_F(ParentBackgroundTest, AWindowlessTransparentChildRepaintedByTheCopyDoesNotAskAgain) {
    TransparentControl glass(nullptr);
    place(glass, panel, Rect::fromSize(4, 4, 8, 8));
    gfx::Bitmap image = copyUnder(glass); // the panel's painting paints the glass once more
    expectShows<PatternPanel>(image, {4, 4});
    // The panel's painting also paints the glass, whose paint asks for the parent's background
    // again. The mark on the panel ends that circle; without it there would be more entries than
    // the two an ordinary child causes.
    EXPECT_EQ(panel.flagWhilePainting, (std::vector<bool>{true, true}));
}

TEST_F(ParentBackgroundTest, AParentFreedByItsEraseMessageIsNotTouchedAgain) {
    auto doomed = std::make_unique<PatternPanel>(nullptr);
    place(child, *doomed, Rect::fromSize(0, 0, 10, 10));
    // The hook frees the panel in the middle of its own message and does not pass the message on,
    // because the next handler would run on an object that is gone. The copy may not send it
    // another message nor clear its mark; the child has lost its parent by then.
    doomed->hookWindowProc([&doomed](Message& m, const WindowProc& next) {
        if (m.msg == WM_ERASEBKGND)
            doomed.reset();
        else
            next(m);
    });
    copyUnder(child);
    EXPECT_EQ(child.parent(), nullptr);
}
