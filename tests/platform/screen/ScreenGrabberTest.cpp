/*
 * Checks a real screen copy against a window of known colour, and the test for copies that count
 * as refused. The first part needs a running QGuiApplication with a primary screen.
 */
#include "platform/screen/ScreenGrabber.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform::screen;

TEST(QtScreenGrabber, CopiesTheWholeScreenWithWhatIsShown) {
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    window.setPalette(palette);
    window.setGeometry(40, 30, 100, 80);
    window.show();
    // Until the window is exposed, the copy could still show what lies behind it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const platform::gfx::Bitmap screen = QtScreenGrabber().grab();
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_EQ(screen.width(), QGuiApplication::primaryScreen()->size().width());
    EXPECT_EQ(screen.height(), QGuiApplication::primaryScreen()->size().height());
    // The middle of the 100 by 80 window, well clear of its borders.
    const QPoint inside = window.mapToGlobal(QPoint(50, 40));
    EXPECT_EQ(screen.pixel(inside.x(), inside.y()), platform::gfx::clRed);
}

TEST(QtScreenGrabber, NothingOrBlackAllOverIsARefusedCopy) {
    platform::gfx::Bitmap black(30, 20);
    platform::gfx::Bitmap oneDot = black;
    // The last pixel, one step from black: the check has to reach the far corner and accept no
    // near-black as black.
    oneDot.setPixel(29, 19, platform::gfx::rgb(1, 0, 0));
    EXPECT_TRUE(isRefusedGrab(platform::gfx::Bitmap()));
    EXPECT_TRUE(isRefusedGrab(black));
    EXPECT_FALSE(isRefusedGrab(oneDot));
}
