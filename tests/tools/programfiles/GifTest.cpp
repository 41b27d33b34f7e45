// GIF pictures read back by the platform's image decoders, pixel for pixel,
// across palette sizes and past the point where the LZW table starts anew.

#include "tools/programfiles/Gif.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace {

using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::rgb;

QImage decode(const std::string& bytes) {
    return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "GIF");
}

// A picture of `colours` colours in a scattered order, which keeps the
// compressor from finding long runs.
Bitmap scattered(int width, int height, int colours) {
    Bitmap picture(width, height);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = static_cast<int>(random() % static_cast<unsigned>(colours));
            picture.setPixel(x, y, rgb(i, 255 - i, (i * 37) & 0xFF));
        }
    return picture;
}

struct RoundTrip {
    const char* what;
    int width, height, colours;
};

TEST(Gif, DecodesToTheSamePixels) {
    const RoundTrip cases[] = {
        {"one colour, one pixel", 1, 1, 1},
        {"two colours", 17, 5, 2},
        {"five colours, a table of eight", 20, 20, 5},
        {"a full palette filling the code table many times", 300, 200, 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bitmap picture = scattered(c.width, c.height, c.colours);
        const QImage image = decode(programfiles::encodeGif(picture));
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.width(), c.width);
        ASSERT_EQ(image.height(), c.height);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const QRgb got = image.pixel(x, y);
                const Color want = picture.pixel(x, y);
                wrong += rgb(qRed(got), qGreen(got), qBlue(got)) != want;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Gif, RefusesWhatItCannotHold) {
    EXPECT_THROW(programfiles::encodeGif(Bitmap()), std::invalid_argument);
    Bitmap tooColourful(257, 1);
    for (int x = 0; x < 257; ++x)
        tooColourful.setPixel(x, 0, rgb(x & 0xFF, x >> 8, 0));
    EXPECT_THROW(programfiles::encodeGif(tooColourful), std::invalid_argument);
}

} // namespace
