// The screen capture: the selector's cut, the JPEG it sends, the bitmap it
// saves, and what it tells when the screen or the file fails it. Under an X
// server the real screen is taken.

#include "client/chat/CaptureTexts.h"
#include "client/chat/CatchScreen.h"
#include "client/chat/CatchScreenShow.h"

#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/gfx/Bmp.h"
#include "platform/screen/ScreenGrabber.h"
#include "platform/text/Gbk.h"
#include "platform/ui/ScrollBox.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "tests/client/forms/ClientFixture.h"
#include "tests/support/screenshots/Screenshots.h"
#include "tests/support/scripted_dialogs/ScriptedFileDialogs.h"
#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include <QGuiApplication>

#include <cstdio>
#include <jpeglib.h>

using client::TCatchScreenForm;
using platform::gfx::Bitmap;
using platform::gfx::rgb;
namespace texts = client::texts;

namespace {

// The first three fields describe the file as it is stored; the picture is already converted to
// RGB. The defaults stay when the file cannot be opened, so a test that looks for three components
// fails instead of crashing.
struct DecodedJpeg {
    bool baseline = false;
    int components = 0;
    J_COLOR_SPACE colorSpace = JCS_UNKNOWN;
    Bitmap picture;
};

// Reads the header, notes how the file is coded, then unpacks it row by row into a bitmap. The
// libjpeg calls depend on their order: the header fills in the fields read and changed before
// decompression starts.
DecodedJpeg Decode(const std::filesystem::path& file) {
    DecodedJpeg out;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return out;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before the decompressor is created, since creating it
    // can already report an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    out.baseline = !info.progressive_mode && !info.arith_code;
    out.components = info.num_components;
    out.colorSpace = info.jpeg_color_space;
    // This must stand between reading the header, which sets a default output space, and starting,
    // which fixes it. The file's own colour space was noted above and is not changed by it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is settled by jpeg_start_decompress, so the bitmap and the row buffer are
    // made after it.
    out.picture = Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    std::vector<JSAMPLE> row(info.output_width * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on to the next
        // row.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < out.picture.width(); ++x)
            out.picture.setPixel(x, y, rgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    return out;
}

// The mean difference of the colour channels of two pictures of one size:
// JPEG moves single pixels at sharp colour edges far, the whole little.
double MeanDifference(const Bitmap& a, const Bitmap& b) {
    // Both loops run over the size of the first picture, so the callers assert the second one's
    // width and height beforehand.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const auto p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(platform::gfx::redOf(p) - platform::gfx::redOf(q)) +
                   std::abs(platform::gfx::greenOf(p) - platform::gfx::greenOf(q)) +
                   std::abs(platform::gfx::blueOf(p) - platform::gfx::blueOf(q));
        }
    // Three channels for each pixel: in a picture of 2 × 1, a single channel that is off by 30
    // gives 30 / 6 = 5.
    return sum / (3.0 * a.width() * a.height());
}

// A screen of four colour blocks of 100 × 80.
Bitmap FourBlocks() {
    // Red lies top left, green bottom left, blue top right and yellow bottom right. They meet at
    // (100, 80), so a cut around that point holds all four, and a shifted or mirrored cut shows in
    // its corner colours.
    Bitmap screen(200, 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x)
            screen.setPixel(x, y,
                            x < 100 ? (y < 80 ? rgb(200, 30, 30) : rgb(30, 200, 30))
                                    : (y < 80 ? rgb(30, 30, 200) : rgb(230, 230, 40)));
    return screen;
}

class CaptureTest : public ClientFixture {
protected:
    // May be called again within a test: the new form then takes the place of the old one, which
    // is destroyed with its picture and button states.
    TCatchScreenForm& capture(platform::screen::ScreenGrabber& grabber) {
        form = std::make_unique<TCatchScreenForm>(app, context(), grabber, fileDialogs);
        form->show();
        return *form;
    }
    // Starts a capture and lets the selector's wait run out.
    void startCapture() {
        // The hiding is checked before the clock moves, so it has to come from the click itself
        // and not from the end of the wait.
        form->SreenSpeedBtnClick();
        EXPECT_FALSE(form->visible());
        clock->advance(500);
        app->processMessages();
    }
    // A cut takes two presses: the first sets the start point, the second the opposite corner. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void select(platform::ui::Point from, platform::ui::Point to) {
        ASSERT_TRUE(form->Selector->visible());
        form->Selector->ChildImageMouseMove(from.x, from.y);
        form->Selector->ChildImageMouseDown(from.x, from.y);
        form->Selector->ChildImageMouseMove(to.x, to.y);
        form->Selector->ChildImageMouseDown(to.x, to.y);
    }
    void closeForms() override { form.reset(); }

    // Declared before the form that is given a reference to it, so it is destroyed after the form.
    platform::dialogs::ScriptedFileDialogs fileDialogs;
    std::unique_ptr<TCatchScreenForm> form;
};

TEST_F(CaptureTest, EitherDragGivesTheSamePictureAndSendingWritesTheJpeg) {
    platform::screen::FixedScreenGrabber grabber(FourBlocks());
    capture(grabber);
    EXPECT_FALSE(form->btnSendImg->enabled());
    EXPECT_FALSE(form->btnSaveImg->enabled());

    startCapture();
    EXPECT_EQ(desktop->beeps(), 1) << "the selector beeps as it shows";
    // Dragged from bottom right to top left; the cut is still 150 - 50 = 100 wide and 120 - 40 =
    // 80 high.
    select({150, 120}, {50, 40});
    EXPECT_FALSE(form->Selector->visible());
    EXPECT_TRUE(form->visible());
    EXPECT_TRUE(form->btnSendImg->enabled());
    const Bitmap backwards = form->ShowImage->picture();

    startCapture();
    // A press on the start point's row cuts nothing; the next one does.
    form->Selector->ChildImageMouseDown(50, 40);
    // Start and end share row 40, so the height would be 0. The selector stays open and keeps its
    // start point: the next press at (150, 120) still gives the cut from (50, 40).
    form->Selector->ChildImageMouseDown(150, 40);
    EXPECT_TRUE(form->Selector->visible());
    form->Selector->ChildImageMouseDown(150, 120);
    const Bitmap forwards = form->ShowImage->picture();
    EXPECT_EQ(forwards, backwards);
    ASSERT_EQ(forwards.width(), 100);
    ASSERT_EQ(forwards.height(), 80);
    // Pixel (0, 0) is the screen's (50, 40), in the red block; pixel (99, 79) is the screen's
    // (149, 119), in the yellow one. The end point itself is not part of the cut.
    EXPECT_EQ(forwards.pixel(0, 0), rgb(200, 30, 30));
    EXPECT_EQ(forwards.pixel(99, 79), rgb(230, 230, 40));
    EXPECT_EQ(form->ShowImage->width(), 100);

    // Sent twice: the second capture replaces the first.
    std::filesystem::create_directories(client::CaptureFilePath().parent_path());
    for (int i = 0; i < 2; ++i) {
        // Reset in each round, so that the mrOk of the first send cannot pass for the result of
        // the second.
        form->setModalResult(platform::ui::mrNone);
        form->btnSendImgClick();
        EXPECT_EQ(form->modalResult(), platform::ui::mrOk);
        EXPECT_EQ(form->GetImageFile(), dir / platform::text::gbkToUtf8(texts::capture::kCaptureFileName));
    }
    const DecodedJpeg jpeg = Decode(form->GetImageFile());
    EXPECT_TRUE(jpeg.baseline);
    EXPECT_EQ(jpeg.components, 3);
    EXPECT_EQ(jpeg.colorSpace, JCS_YCbCr);
    ASSERT_EQ(jpeg.picture.width(), 100);
    ASSERT_EQ(jpeg.picture.height(), 80);
    // JPEG loses detail, so the pictures cannot be compared for equality; a mean of less than 4
    // steps out of 255 for a channel is accepted.
    EXPECT_LT(MeanDifference(jpeg.picture, forwards), 4.0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CaptureTest, FailuresAreToldAndNothingIsSent) {
    // An empty bitmap plays the screen that could not be read. The braces matter: with parentheses
    // around Bitmap() the line would declare a function.
    platform::screen::FixedScreenGrabber blind{Bitmap()};
    capture(blind);
    startCapture();
    EXPECT_FALSE(form->Selector->visible());
    EXPECT_TRUE(form->visible()) << "the capture window comes back";
    // The beep belongs to the selector's appearance, and the selector never appeared.
    EXPECT_EQ(desktop->beeps(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, texts::capture::kScreenUnreadable);
    EXPECT_FALSE(form->btnSendImg->enabled());

    platform::screen::FixedScreenGrabber grabber(FourBlocks());
    capture(grabber);
    startCapture();
    select({0, 0}, {20, 10});
    // The capture file's name is taken by a folder: the JPEG cannot be written.
    std::filesystem::create_directories(client::CaptureFilePath() / "in the way");
    // The message about the unreadable screen is still in the list; without clearing it the count
    // of one below would not hold.
    boxes.shown.clear();
    form->btnSendImgClick();
    EXPECT_EQ(form->modalResult(), platform::ui::mrNone);
    EXPECT_TRUE(form->GetImageFile().empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Finding the text at position 0 means that the message begins with it; more may follow.
    EXPECT_EQ(boxes.shown[0].text.rfind(texts::capture::kCaptureNotWritten, 0), 0u);
}

TEST_F(CaptureTest, SavingWritesTheBitmapWhereTheOperatorChose) {
    platform::screen::FixedScreenGrabber grabber(FourBlocks());
    capture(grabber);
    startCapture();
    // A cut of 20 × 20 around the point where the blocks meet: ten pixels of each neighbour in
    // both directions, so swapped rows or channels in the saved file would show.
    select({90, 70}, {110, 90});
    // The first click is answered with a path, the second with no choice, as when the dialog is
    // cancelled. Both clicks must open the dialog.
    fileDialogs.answers = {dir / "saved.bmp", std::nullopt};
    form->btnSaveImgClick();
    form->btnSaveImgClick();
    ASSERT_EQ(fileDialogs.shown.size(), 2u);
    EXPECT_EQ(fileDialogs.shown[0].filter, "BMP Image File (*.bmp)|*.bmp");
    EXPECT_EQ(fileDialogs.shown[0].defaultExtension, "bmp");
    // The bitmap file keeps pixels exactly, so equality is asked here, unlike for the JPEG. It
    // also shows that the cancelled second save left the first file in place.
    EXPECT_EQ(platform::gfx::loadBmpFile(dir / "saved.bmp"), form->ShowImage->picture());
    EXPECT_EQ(form->modalResult(), platform::ui::mrNone);
}

// The rectangle being dragged shows over dark and light parts of the screen
// alike: every pixel of its outline, and only those, turned to its inverse.
TEST_F(CaptureTest, TheSelectionRectangleShowsOverBlackAndOverWhite) {
    Bitmap screen(200, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            screen.setPixel(x, y, x < 100 ? platform::gfx::clBlack : platform::gfx::clWhite);
    platform::screen::FixedScreenGrabber grabber(screen);
    capture(grabber);
    startCapture();
    // One press and one move, with no second press: the selector is still open and draws the
    // rectangle from (20, 20) to (180, 80).
    form->Selector->ChildImageMouseDown(20, 20);
    form->Selector->ChildImageMouseMove(180, 80);
    const Bitmap shown = platform::ui::testing::shootForm(*form->Selector, "capture-selection");
    // The selector may be larger than the grabbed screen; only the part that shows the screen is
    // compared.
    ASSERT_GE(shown.width(), 200);
    ASSERT_GE(shown.height(), 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool outline = ((x == 20 || x == 180) && y >= 20 && y <= 80) ||
                                 ((y == 20 || y == 80) && x >= 20 && x <= 180);
            const bool inverted = shown.pixel(x, y) != screen.pixel(x, y);
            // A corner belongs to two edges. If it were inverted once for each edge it would have
            // its old colour again, and this check would fail there.
            ASSERT_EQ(inverted, outline) << x << "," << y;
            if (outline) {
                ASSERT_EQ(shown.pixel(x, y), x < 100 ? platform::gfx::clWhite : platform::gfx::clBlack)
                    << x << "," << y;
            }
        }
}

// Under an X server: a form of known colours on the screen, taken through
// the layer, cut and sent.
TEST_F(CaptureTest, TheRealScreenIsTakenCutAndSent) {
    // Only the xcb platform puts the form on an X screen that the grabber can then read.
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    platform::ui::Form target(nullptr);
    target.setBorderStyle(platform::ui::BorderStyle::None);
    target.setBounds(40, 40, 200, 160);
    auto* image = new platform::controls::Image(&target);
    image->setParent(&target);
    image->setAlign(platform::ui::Align::Client);
    image->setPicture(FourBlocks());
    target.show();
    // The form has to be painted on the screen before the capture starts, or its colours would not
    // be in the picture.
    ASSERT_TRUE(platform::ui::testing::waitUntilExposed(target));
    app->processMessages();

    platform::screen::QtScreenGrabber grabber;
    capture(grabber);
    startCapture();
    ASSERT_TRUE(form->Selector->visible()) << "the screen could be read";
    // The selector's points are used as screen points, so the form's place is asked for instead of
    // assuming that the window stands exactly at (40, 40).
    const platform::ui::Point origin = target.clientToScreen({0, 0});
    // Dragged backwards again: 120 - 10 = 110 wide and 100 - 10 = 90 high, lying wholly inside the
    // form.
    select({origin.x + 120, origin.y + 100}, {origin.x + 10, origin.y + 10});
    const Bitmap picture = form->ShowImage->picture();
    ASSERT_EQ(picture.width(), 110);
    ASSERT_EQ(picture.height(), 90);

    form->btnSendImgClick();
    const DecodedJpeg jpeg = Decode(form->GetImageFile());
    EXPECT_TRUE(jpeg.baseline);
    EXPECT_EQ(jpeg.components, 3);
    ASSERT_EQ(jpeg.picture.width(), 110);
    ASSERT_EQ(jpeg.picture.height(), 90);
    EXPECT_LT(MeanDifference(jpeg.picture, picture), 4.0);
    // The blocks as the form shows them: red top left, yellow bottom right.
    const auto near = [](platform::gfx::Color c, platform::gfx::Color want) {
        return std::abs(platform::gfx::redOf(c) - platform::gfx::redOf(want)) < 24 &&
               std::abs(platform::gfx::greenOf(c) - platform::gfx::greenOf(want)) < 24 &&
               std::abs(platform::gfx::blueOf(c) - platform::gfx::blueOf(want)) < 24;
    };
    // The cut begins at (10, 10) of the form, so these are the form's points (30, 30) and (110,
    // 90). The blocks meet at (90, 70) of the picture.
    EXPECT_TRUE(near(jpeg.picture.pixel(20, 20), rgb(200, 30, 30)));
    EXPECT_TRUE(near(jpeg.picture.pixel(100, 80), rgb(230, 230, 40)));
}

// Under an X server: the operator pages through a capture larger than the
// picture area with the scroll bars until its bottom-right corner shows.
TEST_F(CaptureTest, ALargerCaptureScrollsToItsBottomRightCorner) {
    auto input = testing_x::XInput::openForTest();
    if (!input) return;
    auto windows = testing_x::XWindows::open();
    ASSERT_TRUE(windows);
    const platform::gfx::Color corner = rgb(250, 20, 160);
    Bitmap screen(1000, 800);
    screen.fill(rgb(40, 40, 40));
    // A block of 30 × 30 in a colour found nowhere else on this screen, so seeing it proves that
    // the corner was reached.
    for (int y = 770; y < 800; ++y)
        for (int x = 970; x < 1000; ++x)
            screen.setPixel(x, y, corner);
    platform::screen::FixedScreenGrabber grabber(screen);
    capture(grabber);
    startCapture();
    // The end point is left out of the cut, so (1000, 800) takes the whole screen.
    select({0, 0}, {1000, 800});
    ASSERT_TRUE(platform::ui::testing::waitUntilActive(*form));

    platform::ui::ScrollBox& box = *form->ScrollBox;
    ASSERT_TRUE(box.horizontalBarShown() && box.verticalBarShown());
    const platform::ui::Point origin = box.clientToScreen({0, 0});
    const int width = box.clientRect().width(), height = box.clientRect().height();
    // What the box is wider than its client area: the thickness of the vertical bar. It serves for
    // both bars and for the length of their arrows.
    const int extent = box.width() - width;
    // In each bar's trough, just before its end arrow.
    const platform::ui::Point down{origin.x + width + extent / 2, origin.y + height - extent - 3};
    const platform::ui::Point right{origin.x + width - extent - 3, origin.y + height + extent / 2};
    // The furthest scroll position is the picture's size less the part that is visible at once.
    const platform::ui::Point end{1000 - width, 800 - height};
    // The bound of eight rounds keeps the test from running forever if the clicks do not scroll.
    for (int page = 0; page < 8 && box.scrollPosition() != end; ++page) {
        input->click(down.x, down.y);
        input->click(right.x, right.y);
        // The condition never holds, so this is a plain pause that gives the clicks time to take
        // effect before the position is read again.
        platform::ui::testing::waitUntil([] { return false; }, 100);
    }
    EXPECT_EQ(box.scrollPosition(), end);
    EXPECT_TRUE(platform::ui::testing::waitUntil([&] {
        // Three pixels inside the visible corner, well within the coloured block. 0xFA14A0 is
        // rgb(250, 20, 160) written in hex; the wait allows for painting that comes after the
        // scroll.
        const auto shown = windows->image(origin.x + width - 3, origin.y + height - 3, 1, 1);
        return shown.size() == 1 && shown[0] == 0xFA14A0;
    })) << "the corner is on the screen";
}

} // namespace
