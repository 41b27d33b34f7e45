/*
 * Checks the bridge between the platform's bitmaps and regions and their Qt counterparts. A
 * mutable bitmap lends its pixel memory to a QImage, so painting on the view changes the bitmap,
 * while a view of a const bitmap can be written without touching it. The other direction and the
 * masked image decide which pixels end up opaque.
 */
#include "platform/gfx/QtBitmap_p.h"
#include "platform/gfx/QtRegion_p.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace platform::gfx;

TEST(QtBitmapView, PaintsIntoTheBitmapsOwnPixels) {
    Bitmap bitmap(4, 3);
    QImage view = qtImageView(bitmap);
    ASSERT_EQ(view.format(), QImage::Format_RGB32);
    EXPECT_EQ(view.size(), QSize(4, 3));
    {
        // The inner scope ends the painter before the pixels are read back.
        QPainter painter(&view);
        painter.fillRect(1, 2, 2, 1, QColor(10, 20, 30));
    }
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(bitmap.row(0))); // no copy was made
    EXPECT_EQ(bitmap.pixel(1, 2), rgb(10, 20, 30));
    EXPECT_EQ(bitmap.pixel(2, 2), rgb(10, 20, 30));
    EXPECT_EQ(bitmap.pixel(3, 2), clBlack);
    // Rows hold 32-bit words whose top byte is alpha, and painted pixels must keep it at 0xFF.
    EXPECT_EQ(bitmap.row(2)[1] >> 24, 0xFFu);

    // The read-only view sees the pixels and leaves them alone when written.
    const Bitmap& readOnly = bitmap;
    QImage copy = qtImageView(readOnly);
    EXPECT_EQ(copy.pixel(1, 2), qRgb(10, 20, 30));
    // Writing makes the QImage detach to memory of its own.
    copy.setPixel(0, 0, qRgb(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(0, 0), clBlack);

    EXPECT_TRUE(qtImageView(Bitmap()).isNull());
}

TEST(QtBitmapView, BitmapFromAnImageIsOpaque) {
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(1, 2, 3, 255));
    argb.setPixel(1, 0, qRgba(200, 100, 50, 0));
    Bitmap bitmap = bitmapFromQtImage(argb);
    ASSERT_EQ(bitmap.width(), 2);
    EXPECT_EQ(bitmap.pixel(0, 0), rgb(1, 2, 3));
    EXPECT_EQ(bitmap.row(0)[1] >> 24, 0xFFu);
    EXPECT_TRUE(bitmapFromQtImage(QImage()).isEmpty());
}

TEST(QtBitmapView, AMaskedImageLeavesOutItsTransparentColourOnly) {
    Bitmap bitmap(3, 1);
    bitmap.setPixel(0, 0, clFuchsia);
    // One step of blue away from clFuchsia: the mask must match exactly.
    bitmap.setPixel(1, 0, rgb(255, 0, 254));
    bitmap.setPixel(2, 0, rgb(212, 208, 200));
    QImage masked = maskedImage(bitmap, clFuchsia);
    ASSERT_EQ(masked.format(), QImage::Format_ARGB32);
    EXPECT_EQ(masked.pixel(0, 0), 0u);
    EXPECT_EQ(masked.pixel(1, 0), qRgba(255, 0, 254, 255));
    // A system colour stands for its value.
    EXPECT_EQ(maskedImage(bitmap, clBtnFace).pixel(2, 0), 0u);
    EXPECT_EQ(maskedImage(bitmap, clNone).pixel(0, 0), qRgba(255, 0, 255, 255));
}

TEST(QtRegion, TheShapeIsTheQtRegion) {
    const Rect a{0, 0, 4, 2}, b{2, 1, 6, 5};
    Region region = Region(a).united(Region(b));
    // Rect holds edges with right and bottom exclusive, QRegion takes width and height, so {2, 1,
    // 6, 5} becomes (2, 1, 4, 4).
    QRegion expected = QRegion(0, 0, 4, 2).united(QRegion(2, 1, 4, 4));
    EXPECT_EQ(qtRegionOf(region), expected);
    EXPECT_EQ(region, Region::fromRects(std::vector<Rect>{b, a}));
    EXPECT_EQ(qtRegionOf(region.translated(1, 1)), expected.translated(1, 1));

    EXPECT_TRUE(Region(Rect{3, 3, 3, 9}).isEmpty());
    EXPECT_TRUE(qtRegionOf(Region()).isEmpty());
    EXPECT_EQ(Region().united(region), region);
    // A shape that covers nothing is stored as a null pointer, the same as no shape at all.
    EXPECT_EQ(regionFromShape({QRegion(0, 0, 2, 2).subtracted(QRegion(0, 0, 2, 2))}).shape(), nullptr);
}
