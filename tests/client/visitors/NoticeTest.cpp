/*
 * Checks the notices that slide in beside the desktop's panel: where they stand, how they move,
 * time out, take clicks and draw themselves. kDesks lists panel positions with the rectangles
 * expected for each, and the tests loop over it or pick an entry. NoticeTest sets up a monitor,
 * shows notices through one TMSNPopUp and moves time by advancing the fixture's clock, so the
 * position after a number of steps is exact. Tests that reuse the component delete the notices or
 * let them close, because open ones take up places in the stack. Edge, gradient, picture layout
 * and message preview are tested as plain functions.
 */
#include "NoticeClicks.h"
#include "VisitorFixture.h"

#include "client/visitors/NoticeBackground.h"
#include "client/visitors/NoticeText.h"
#include "client/visitors/TMSNPopUp.h"
#include "client/visitors/TfrmMSNPopUp.h"
#include "platform/controls/Label.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"

#include <gtest/gtest.h>

namespace {

using client::TfrmMSNPopUp;
using client::TMSNPopUp;
using platform::gfx::Rect;

constexpr Rect kScreen{0, 0, 1024, 768};
constexpr int kStepMs = 25;

struct Desk {
    const char* name;
    Rect work;
    client::NoticeEdge edge;
    Rect first, second; // the first two notices, 200 x 110
    // A notice starts with 1 pixel showing and gains 9 a step, so the first step shows 10. At the
    // bottom that is 716 to 726, with the edge at the panel fixed.
    Rect firstStep;     // the first one after one step of sliding in
    // 1 + 12 * 9 = 109 falls one short of the height of 110, so 13 steps are needed; sideways 1 +
    // 22 * 9 = 199 falls one short of 200, so it takes 23.
    int steps;          // to slide in whole, 9 pixels a step
    // Each notice takes 110 pixels and a gap of 2: six need 672, while seven would need 784, more
    // than the 728 or 768 the work areas offer.
    int stacked;        // notices that fit
};

// Rectangles are left, top, right, bottom. For "bottom" the work area ends at 728: the first
// notice stands 2 pixels above it and 16 from the right side, giving 726 - 110 = 616 and 1008 -
// 200 = 808. The second ends 2 pixels above the first, at 614. With a panel at the side the stack
// also grows upwards from the bottom.
const Desk kDesks[] = {
    {"bottom",
     {0, 0, 1024, 728},
     client::neBottom,
     {808, 616, 1008, 726},
     {808, 504, 1008, 614},
     {808, 716, 1008, 726},
     13,
     6},
    {"top",
     {0, 40, 1024, 768},
     client::neTop,
     {808, 42, 1008, 152},
     {808, 154, 1008, 264},
     {808, 42, 1008, 52},
     13,
     6},
    {"left",
     {40, 0, 1024, 768},
     client::neLeft,
     {56, 656, 256, 766},
     {56, 544, 256, 654},
     {56, 656, 66, 766},
     23,
     6},
    {"right",
     {0, 0, 984, 768},
     client::neRight,
     {768, 656, 968, 766},
     {768, 544, 968, 654},
     {958, 656, 968, 766},
     23,
     6},
    // No panel: as at the bottom.
    {"none",
     {0, 0, 1024, 768},
     client::neBottom,
     {808, 656, 1008, 766},
     {808, 544, 1008, 654},
     {808, 756, 1008, 766},
     13,
     6},
};

// With no strip left out, as in the entry "none", the answer is the bottom edge.
TEST(PanelEdge, IsTheWidestStripTheWorkAreaLeavesOut) {
    for (const Desk& d : kDesks)
        EXPECT_EQ(client::PanelEdge(kScreen, d.work), d.edge) << d.name;
    // A top bar and a wider dock on the left.
    EXPECT_EQ(client::PanelEdge(kScreen, {64, 28, 1024, 768}), client::neLeft);
}

TEST(Gradient, RunsFromTheFirstColourToTheSecond) {
    using platform::gfx::rgb;
    EXPECT_EQ(client::GradientLine(rgb(0, 100, 255), rgb(255, 100, 0), 0, 10), rgb(0, 100, 255));
    EXPECT_EQ(client::GradientLine(rgb(0, 100, 255), rgb(255, 100, 0), 10, 10), rgb(255, 100, 0));
    // Half of 255 is 127.5: red rises by 128 and blue falls by 128 to 127, so it is the change
    // that is rounded, not the resulting value, which would give 128 for both.
    EXPECT_EQ(client::GradientLine(rgb(0, 100, 255), rgb(255, 100, 0), 5, 10), rgb(128, 100, 127));
}

class NoticeTest : public VisitorFixture {
protected:
    void SetUp() override {
        VisitorFixture::SetUp();
        popup = new TMSNPopUp(nullptr);
        popup->Width = 200;
        popup->Height = 110;
        popup->Visitors = manager.get();
        popup->OnClick = [this](TMSNPopUp&, client::TVisitor* v) {
            clicked.push_back(v ? v->VisitorID : "none");
        };
    }
    void TearDown() override {
        // The component keeps a plain pointer to the manager and has no owner, so the test deletes
        // it, and does so before the base fixture goes.
        delete popup;
        VisitorFixture::TearDown();
    }
    void onDesk(const Desk& d) { desktop->setMonitors({{kScreen, d.work, true}}); }
    std::vector<TfrmMSNPopUp*> notices() const { return noticesOf(*popup); }
    void clickOn(platform::controls::Label& label, Qt::MouseButton button = Qt::LeftButton) {
        clickNoticeLabel(*app, label, button);
    }

    TMSNPopUp* popup = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(NoticeTest, NoticesStandBesideThePanelAndStackAwayFromIt) {
    for (const Desk& d : kDesks) {
        SCOPED_TRACE(d.name);
        onDesk(d);
        int shown = 0;
        // ShowPopUp() returns false once no further notice fits. The limit of 20 ends the loop
        // should it never refuse.
        while (popup->ShowPopUp() && shown < 20)
            ++shown;
        EXPECT_EQ(shown, d.stacked);
        const auto all = notices();
        ASSERT_GE(all.size(), 2u);
        clock->advance(d.steps * kStepMs);
        EXPECT_EQ(all[0]->boundsRect(), d.first);
        EXPECT_EQ(all[1]->boundsRect(), d.second);
        // Deleting a notice directly must free its place as well; otherwise the next desk would
        // start with a full stack.
        for (auto* n : all)
            delete n;
        EXPECT_EQ(popup->openCount(), 0);
    }
}

TEST_F(NoticeTest, APanelMovedToAnotherEdgeStartsTheStackAgain) {
    onDesk(kDesks[0]);
    while (popup->ShowPopUp())
        ;
    onDesk(kDesks[1]);
    // The bottom stack is full and still open, so this succeeds only because the changed edge
    // starts a new stack, at its first place.
    ASSERT_TRUE(popup->ShowPopUp());
    clock->advance(13 * kStepMs);
    EXPECT_EQ(notices().back()->boundsRect(), kDesks[1].first);
}

TEST_F(NoticeTest, ANoticeSlidesInStepByStep) {
    for (const Desk& d : kDesks) {
        SCOPED_TRACE(d.name);
        onDesk(d);
        ASSERT_TRUE(popup->ShowPopUp());
        TfrmMSNPopUp* n = notices().back();
        EXPECT_TRUE(n->visible());
        clock->advance(kStepMs);
        EXPECT_EQ(n->boundsRect(), d.firstStep);
        // Together with the step above this makes one step less than the whole slide, so at the
        // bottom 109 of the 110 pixels show.
        clock->advance((d.steps - 2) * kStepMs);
        EXPECT_NE(n->boundsRect(), d.first);
        clock->advance(kStepMs); // the last step
        EXPECT_EQ(n->boundsRect(), d.first);
        delete n;
    }
}

// A step is 1 to 50 pixels, whatever the speed asked.
TEST_F(NoticeTest, TheSlidingSpeedIsBounded) {
    onDesk(kDesks[0]);
    // Height after one step is 1 plus the speed in force: -3 and 0 count as 1 and give 2, while 51
    // and 200 count as 50 and give 51.
    const struct {
        int speed, firstHeight;
    } cases[] = {{-3, 2}, {0, 2}, {9, 10}, {50, 51}, {51, 51}, {200, 51}};
    for (const auto& c : cases) {
        popup->ScrollSpeed = c.speed;
        ASSERT_TRUE(popup->ShowPopUp());
        TfrmMSNPopUp* n = notices().back();
        clock->advance(kStepMs);
        EXPECT_EQ(n->boundsRect().height(), c.firstHeight) << c.speed;
        delete n;
    }
}

TEST_F(NoticeTest, TheTextHasTheComponentsCursor) {
    onDesk(kDesks[0]);
    ASSERT_TRUE(popup->ShowPopUp());
    EXPECT_EQ(notices().back()->textLabel().cursor(), platform::ui::Cursor::Default);
    popup->TextCursor = platform::ui::Cursor::IBeam;
    ASSERT_TRUE(popup->ShowPopUp());
    EXPECT_EQ(notices().back()->textLabel().cursor(), platform::ui::Cursor::IBeam);
}

TEST_F(NoticeTest, EveryNoticeTimesOutAndSlidesOut) {
    onDesk(kDesks[4]); // no panel found
    popup->ShowPopUp();
    popup->ShowPopUp();
    // The stay of 10000 ms counts from the end of the slide in, so at this moment the notice still
    // stands whole.
    clock->advance(13 * kStepMs + 10000);
    EXPECT_EQ(notices().front()->boundsRect(), kDesks[4].first);
    // Sliding out moves the far edge towards the panel by 9 pixels, here the top from 656 to 665,
    // while the bottom stays at 766.
    clock->advance(kStepMs);
    EXPECT_EQ(notices().front()->boundsRect(), (Rect{808, 665, 1008, 766}));
    // With the step above these are 13: twelve steps leave 110 - 108 = 2 pixels, and the
    // thirteenth takes them away.
    clock->advance(12 * kStepMs);
    EXPECT_EQ(popup->openCount(), 0);
    app->processMessages();
    EXPECT_TRUE(notices().empty());
    // All gone: the next one starts at the panel again.
    popup->ShowPopUp();
    clock->advance(13 * kStepMs);
    EXPECT_EQ(notices().front()->boundsRect(), kDesks[4].first);
}

TEST_F(NoticeTest, WithoutScrollingANoticeStandsAtOnceAndStillTimesOut) {
    onDesk(kDesks[0]);
    popup->AllowScroll = false;
    popup->CascadePopups = false;
    popup->ShowPopUp();
    popup->ShowPopUp();
    const auto all = notices();
    EXPECT_EQ(all[0]->boundsRect(), kDesks[0].first);
    EXPECT_EQ(all[1]->boundsRect(), kDesks[0].first); // no cascade
    // Besides the stay this allows the time of a whole slide out, so the check holds whether or
    // not the notice slides away.
    clock->advance(10000 + 13 * kStepMs);
    app->processMessages();
    EXPECT_TRUE(notices().empty());
}

TEST_F(NoticeTest, AClickOpensTheVisitorTheNoticeCarriesWhileItIsListed) {
    onDesk(kDesks[0]);
    add("v1");
    add("v2");
    // A notice without a visitor still reports its click, with a null visitor recorded as "none".
    // One whose visitor is gone closes without a report. The right button works on the title but
    // not on the text, and a click that is not taken leaves the notice open.
    const struct {
        const char* carried;
        bool removeFirst;
        Qt::MouseButton button;
        bool onText;
        std::vector<std::string> clicks;
        bool closed;
    } cases[] = {
        {"V1", false, Qt::LeftButton, true, {"v1"}, true},
        {"", false, Qt::LeftButton, true, {"none"}, true},
        {"v2", true, Qt::LeftButton, true, {}, true}, // its visitor was removed
        {"v1", false, Qt::RightButton, false, {"v1"}, true},
        {"v1", false, Qt::RightButton, true, {}, false}, // the text takes the left button only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.carried) + (c.onText ? " text" : " title"));
        clicked.clear();
        popup->Text = "text of the notice";
        ASSERT_TRUE(popup->ShowPopUp(c.carried));
        TfrmMSNPopUp* n = notices().back();
        clock->advance(13 * kStepMs);
        // Removed between showing and clicking, so the component has to look the visitor up at the
        // click and must not rely on what it found when the notice opened.
        if (c.removeFirst) manager->RemoveVisitor(c.carried);
        clickOn(c.onText ? n->textLabel() : n->titleLabel(), c.button);
        EXPECT_EQ(clicked, c.clicks);
        EXPECT_EQ(notices().empty(), c.closed);
        for (auto* left : notices())
            delete left;
    }
}

// A notice opens on the monitor of its component's window when it has one.
TEST_F(NoticeTest, ANoticeOpensOnTheMonitorOfItsWindow) {
    // The second monitor lies to the right and has its panel at the top, 30 pixels high. A notice
    // for the window at 1200 therefore stands at 30 + 2 = 32 from the top and at 2048 - 16 - 200 =
    // 1832 from the left, while one without a window goes to the first monitor.
    desktop->setMonitors({{kScreen, {0, 0, 1024, 728}, true}, {{1024, 0, 2048, 768}, {1024, 30, 2048, 768}}});
    platform::ui::Form window(nullptr);
    window.setBounds(1200, 200, 300, 200);
    for (const auto& [monitorOf, first] :
         {std::pair<const platform::ui::WinControl*, Rect>{nullptr, {808, 616, 1008, 726}},
          std::pair<const platform::ui::WinControl*, Rect>{&window, {1832, 32, 2032, 142}}}) {
        popup->DefaultMonitor = monitorOf;
        ASSERT_TRUE(popup->ShowPopUp());
        clock->advance(13 * kStepMs);
        EXPECT_EQ(notices().back()->boundsRect(), first);
        delete notices().back();
    }
}

// Long fields stay below the title and inside the notice, each cut to its
// width; the text takes the hover font while the pointer is over it.
TEST_F(NoticeTest, TheTextStandsBelowTheTitleInItsFontsAndLongLinesAreCut) {
    onDesk(kDesks[0]);
    popup->Font.color = platform::gfx::rgb(32, 32, 32);
    popup->HoverFont.name = popup->Font.name;
    popup->Text = "name: " + std::string(60, 'W') + "\r\nip: 1.2.3.4\r\narea: " + std::string(40, 'x') +
                  "\r\ntitle: short";
    ASSERT_TRUE(popup->ShowPopUp());
    TfrmMSNPopUp* n = notices().back();
    clock->advance(13 * kStepMs);
    platform::controls::Label& text = n->textLabel();
    const platform::controls::Label& title = n->titleLabel();
    EXPECT_GE(text.top(), title.top() + title.height());
    EXPECT_LE(text.top() + text.height(), 110);
    EXPECT_LE(text.left() + text.width(), 200);
    const std::vector<std::string> lines = text.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("name: WW") && lines[0].ends_with("...")) << lines[0];
    EXPECT_EQ(lines[1], "ip: 1.2.3.4");
    EXPECT_TRUE(lines[2].ends_with("...")) << lines[2];
    EXPECT_EQ(lines[3], "title: short");
    EXPECT_EQ(text.font(), popup->Font);
    EXPECT_EQ(title.font(), popup->TitleFont);

    // Mouse events go to the widget of the label's parent, so the points below are in the parent's
    // coordinates, like the label's own left and top.
    QWidget* panel = platform::ui::widgetOf(*text.parent());
    const QPoint over(text.left() + 4, text.top() + 4), away(2, n->height() - 4);
    // On an X server the real pointer's own crossing events may come in
    // between, so each move is repeated until it has been heard.
    const auto moveTo = [&](QPoint p, const platform::gfx::Font& expected) {
        return platform::ui::testing::waitUntil([&] {
            platform::ui::testing::sendMouse(panel, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
            app->processMessages();
            return text.font() == expected;
        });
    };
    EXPECT_TRUE(moveTo(over, popup->HoverFont)) << "the text took no hover font";
    EXPECT_TRUE(moveTo(away, popup->Font)) << "the text kept the hover font";
    delete n;
}

// A background picture takes the gradient's place.
TEST_F(NoticeTest, ABackgroundPictureReplacesTheGradient) {
    onDesk(kDesks[0]);
    // Without text and title nothing but the background is drawn at the middle pixel read below.
    popup->Text = "";
    popup->Title = "";
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture);
        popup->BackgroundImage = withPicture ? platform::gfx::Bitmap(8, 8) : platform::gfx::Bitmap();
        popup->BackgroundImage.fill(platform::gfx::rgb(10, 200, 30));
        // The bottom left pixel names the transparent colour.
        if (withPicture) popup->BackgroundImage.setPixel(0, 7, platform::gfx::clFuchsia);
        popup->BackgroundDrawMethod = client::BackgroundDrawMethod::Tile;
        ASSERT_TRUE(popup->ShowPopUp());
        TfrmMSNPopUp* n = notices().back();
        clock->advance(13 * kStepMs);
        const platform::gfx::Bitmap shot = n->grabImage();
        const platform::gfx::Color middle = shot.pixel(100, 55);
        EXPECT_EQ(middle == platform::gfx::rgb(10, 200, 30), withPicture);
        delete n;
    }
}

TEST(NoticePicture, LaysThePictureOutOverTheFaceByItsMethod) {
    using platform::gfx::rgb;
    const auto red = rgb(255, 0, 0), blue = rgb(0, 0, 255), key = rgb(255, 0, 255), face = rgb(0, 128, 0);
    // Red then blue, two columns each; the bottom left pixel names the transparent colour.
    platform::gfx::Bitmap picture(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            picture.setPixel(x, y, x < 2 ? red : blue);
    picture.setPixel(0, 1, key);
    // On the 8 x 4 face, ActualSize leaves everything beyond the 4 x 2 picture in the face colour.
    // Tile repeats it, so (4, 3) falls on picture pixel (0, 1), the transparent one, and shows the
    // face, while (5, 3) falls on (1, 1), red. Fit doubles it, so (1, 3) comes from (0, 1) and (2,
    // 3) from (1, 1).
    const struct {
        client::BackgroundDrawMethod method;
        std::vector<std::pair<platform::gfx::Point, platform::gfx::Color>> pixels;
    } cases[] = {
        {client::BackgroundDrawMethod::ActualSize,
         {{{0, 0}, red}, {{3, 0}, blue}, {{0, 1}, face}, {{5, 0}, face}}},
        {client::BackgroundDrawMethod::Tile, {{{4, 0}, red}, {{7, 2}, blue}, {{4, 3}, face}, {{5, 3}, red}}},
        {client::BackgroundDrawMethod::Fit, {{{1, 0}, red}, {{7, 3}, blue}, {{1, 3}, face}, {{2, 3}, red}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        const platform::gfx::Bitmap drawn = client::NoticePicture(picture, c.method, 8, 4, face);
        for (const auto& [at, colour] : c.pixels)
            EXPECT_EQ(drawn.pixel(at.x, at.y), colour) << at.x << "," << at.y;
    }
}

} // namespace

namespace {

std::string times(int n, const std::string& piece) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

TEST(MessagePreview, TakesTagsOutBeforeItCutsAndNeverHalvesACharacter) {
    const std::string ni = "\xC4\xE3"; // 你
    // The preview keeps at most 20 bytes of the text and adds three dots even to a short message.
    // The two-byte character fits ten times; after the single "a" the tenth would end at byte 21,
    // so nine remain and the text is 19 bytes long.
    const struct {
        std::string message, preview;
    } cases[] = {
        {"short", "short..."},
        // Cut first, this would leave "<font color=\"#FF0000" behind.
        {"<font color=\"#FF0000\">red</font> text", "red text..."},
        {"0123456789abcdefghijKLM", "0123456789abcdefghij..."},
        {times(11, ni), times(10, ni) + "..."},
        // One byte before them: nine characters fit, not nine and a half.
        {"a" + times(10, ni), "a" + times(9, ni) + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::MessagePreview(c.message), c.preview) << c.message;
}

} // namespace
