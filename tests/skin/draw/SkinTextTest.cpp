/*
 * Measures and draws text with real fonts, then checks the result by relations between sizes
 * instead of stored pictures. Drawing tests paint black text on a white bitmap and reduce it to
 * the rectangle of its non-white pixels, which is compared with the box asked for. Expected widths
 * and line heights come from the same text renderer, so the checks do not depend on exact font
 * metrics. The application object that fonts need is set up once, before the first test runs.
 */
#include "tests/support/skin_test/PixelArt.h"

#include "platform/gfx/TextRender.h"
#include "skin/draw/SkinText.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

using skin::Font;
using skin::Rect;

namespace {

// Fonts need the application object of the GUI library.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // QGuiApplication keeps references to argc and argv for its whole life, so they are static
        // and outlive this call. An application that already exists is left in use, since there
        // can be only one.
        static int argc = 1;
        static char name[] = "skin_text_test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Before the exit handlers run: Qt's own statics are gone by then.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};
// Registration happens during static initialisation, before the tests are started, so that SetUp
// runs ahead of them. GoogleTest takes ownership of the environment; it must not be deleted here.
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

Font font(const char* name, int height) {
    Font f;
    f.name = name;
    f.height = height;
    f.color = platform::gfx::clBlack;
    return f;
}

// The smallest rectangle holding every pixel that is not white.
Rect inkOf(const skintest::Bitmap& b) {
    // Starts inside out, so the first pixel found sets all four sides. Right and bottom are
    // exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}. A canvas with no ink keeps right and
    // bottom at 0, left of and above the other two sides.
    Rect ink{b.width(), b.height(), 0, 0};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != platform::gfx::clWhite)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
    return ink;
}

skintest::Bitmap whiteCanvas(int width, int height) {
    skintest::Bitmap b(width, height);
    b.fill(platform::gfx::clWhite);
    return b;
}

const std::string kChinese = "\xD6\xD0\xCE\xC4\xD7\xD6\xB7\xFB"; // 中文字符 in GBK

} // namespace

TEST(SkinText, PositiveHeightIsTheCellNegativeTheEm) {
    int previous = 0;
    for (int cell = 10; cell <= 30; ++cell) {
        int line = platform::gfx::lineHeight(font("Arial", cell));
        // A positive height limits the whole line, so the line may come out smaller than asked but
        // not larger, and it must not shrink as the cell grows.
        EXPECT_LE(line, cell);
        EXPECT_GE(line, previous);
        previous = line;
    }
    // A negative height sizes the em alone, so the line, with its room above and below, is taller
    // than 20.
    EXPECT_GT(platform::gfx::lineHeight(font("Arial", -20)), 20);
    EXPECT_GT(platform::gfx::lineHeight(font("Arial", 30)), platform::gfx::lineHeight(font("Arial", 15)));
}

TEST(SkinText, ArialMeasuresAsLiberationSansAndChineseFallsBack) {
    std::u16string text = u"Hello, World";
    EXPECT_EQ(platform::gfx::textWidth(font("Arial", -20), text),
              platform::gfx::textWidth(font("Liberation Sans", -20), text));
    // Four characters of about one em each would take 64 pixels at this size; the bound of 48
    // leaves room for the fallback font's own widths.
    EXPECT_GT(skin::TextWidth(font("Arial", -16), kChinese), 3 * 16);
    skintest::Bitmap canvas = whiteCanvas(100, 30);
    Rect r{0, 0, 100, 30};
    skin::DrawSkinText(canvas, font("Arial", -16), platform::gfx::gbkToWide(kChinese), r, skin::DT_LEFT);
    EXPECT_FALSE(inkOf(canvas).isEmpty());
}

TEST(SkinText, TextIsPlacedByTheTopOfItsLine) {
    Font f = font("Arial", -20);
    skintest::Bitmap canvas = whiteCanvas(60, 60);
    Rect r{5, 12, 60, 60};
    skin::DrawSkinText(canvas, f, u"Hg", r, skin::DT_LEFT);
    Rect ink = inkOf(canvas);
    EXPECT_GE(ink.top, 12);
    // The ink must lie within one line height below the rectangle's top, so the top is not taken
    // for the baseline.
    EXPECT_LE(ink.bottom, 12 + platform::gfx::lineHeight(f));
    EXPECT_GE(ink.left, 5);
}

TEST(SkinText, CalculatedRectangleAndAlignment) {
    Font f = font("Arial", 16);
    const int line = platform::gfx::lineHeight(f);
    // A single ampersand marks a shortcut key and takes no width, while a doubled one is measured
    // as one ampersand.
    EXPECT_EQ(skin::MeasureWideTextWidth(f, u"&File"), platform::gfx::textWidth(f, u"File"));
    EXPECT_EQ(skin::MeasureWideTextWidth(f, u"a&&b"), platform::gfx::textWidth(f, u"a&b"));
    // A CR LF pair counts as one line break, the same as a lone LF, which makes three lines here.
    EXPECT_EQ(skin::MeasureWideTextHeight(f, u"one\r\ntwo\nthree"), 3 * line);
    Rect single{};
    // With DT_CALCRECT the call only measures, so a default-made bitmap will do. DT_SINGLELINE
    // keeps the line feed from starting a second line.
    EXPECT_EQ(skin::DrawSkinText(*std::make_unique<skintest::Bitmap>(), f, u"one\ntwo", single,
                                 skin::DT_CALCRECT | skin::DT_SINGLELINE),
              line);

    skintest::Bitmap canvas = whiteCanvas(200, 40);
    Rect box{0, 0, 200, 40};
    int height =
        skin::DrawSkinText(canvas, f, u"Mm", box, skin::DT_RIGHT | skin::DT_VCENTER | skin::DT_SINGLELINE);
    Rect ink = inkOf(canvas);
    EXPECT_LE(ink.right, 200);
    // Two pixels of slack allow for glyphs whose ink reaches slightly outside their measured
    // width.
    EXPECT_GT(ink.left, 200 - platform::gfx::textWidth(f, u"Mm") - 2);
    EXPECT_GE(ink.top, (40 - line) / 2);
    // The returned height runs from the top of the box to the bottom of the text, not just over
    // the line: a 16-pixel line would give 12 + 16 = 28.
    EXPECT_EQ(height, (40 - line) / 2 + line);
}

TEST(SkinText, DrawingStaysInsideTheRectangle) {
    Font f = font("Arial", -24);
    skintest::Bitmap canvas = whiteCanvas(100, 50);
    skin::DrawTextLeftVCenter(canvas, f, "Wide text that does not fit", {10, 10, 40, 30});
    Rect ink = inkOf(canvas);
    // The left bound lies two pixels inside the rectangle's edge at 10; the other three sides are
    // held to the rectangle itself.
    EXPECT_GE(ink.left, 12);
    EXPECT_LE(ink.right, 40);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 30);
}

TEST(SkinText, ShorteningKeepsTheLongestFittingFront) {
    Font f = font("Arial", -14);
    const int dots = platform::gfx::textWidth(f, u"...");
    std::u16string text = u"Visitor from Hangzhou";
    std::u16string fits = text;
    skin::ShortenWideTextToWidth(f, fits, 1000);
    EXPECT_EQ(fits, text);
    std::u16string tiny = text;
    // Even when the dots alone are too wide they are still returned, so the result can exceed the
    // limit.
    skin::ShortenWideTextToWidth(f, tiny, dots - 1);
    EXPECT_EQ(tiny, u"...");
    // The limit is exactly the width of the expected front plus the dots, so one more letter would
    // not fit and one fewer would be too short.
    const int limit = platform::gfx::textWidth(f, u"Visitor fr") + dots;
    std::u16string cut = text;
    skin::ShortenWideTextToWidth(f, cut, limit);
    EXPECT_EQ(cut, u"Visitor fr...");
}

TEST(SkinText, ShorteningGbkTextRemovesWholeCharacters) {
    Font f = font("Arial", -14);
    // The limit stays below the width of the Chinese part alone, so the text with its leading "a"
    // is too wide in each round and has to be shortened.
    for (int limit = 0; limit < skin::TextWidth(f, kChinese); limit += 3) {
        std::string text = "a" + kChinese;
        skin::ShortenTextToWidth(f, text, limit);
        // Stops the test before size() - 3 could wrap around on a shorter text.
        ASSERT_GE(text.size(), 3u);
        std::string front = text.substr(0, text.size() - 3);
        EXPECT_EQ(text.substr(text.size() - 3), "...");
        // "a" and then two-byte characters: an odd length up to a whole character.
        EXPECT_TRUE(front.empty() || front.size() % 2 == 1) << front.size();
        EXPECT_EQ(front, ("a" + kChinese).substr(0, front.size()));
    }
}
