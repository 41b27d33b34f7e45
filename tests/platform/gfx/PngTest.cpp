/*
 * Saves a 3 by 2 bitmap as PNG, reads it back through QImage to compare size and pixels, then
 * checks that a failed save throws.
 */
#include "platform/gfx/Png.h"

#include "tests/support/temp_dir/TempDirTest.h"

#include <QImage>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform::gfx;

class PngTest : public TempDirTest {};

TEST_F(PngTest, WritesTheBitmapsPixelsAndFailsLoudly) {
    Bitmap bitmap(3, 2);
    bitmap.fill(clWhite);
    bitmap.setPixel(1, 1, rgb(10, 20, 30));
    auto file = dir_ / "shot.png";
    writePng(bitmap, file);
    QImage back(QString::fromStdString(file.string()), "PNG");
    ASSERT_EQ(back.size(), QSize(3, 2));
    EXPECT_EQ(back.pixel(1, 1), qRgb(10, 20, 30));
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 255, 255));

    EXPECT_THROW(writePng(bitmap, dir_ / "missing" / "shot.png"), std::runtime_error);
    // A default-constructed bitmap has no pixels, which must raise the same error type as the
    // missing folder.
    EXPECT_THROW(writePng(Bitmap{}, dir_ / "empty.png"), std::runtime_error);
}
