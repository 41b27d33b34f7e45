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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QImage screen = QtScreenGrabber().grab();
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(screen.format(), QImage::Format_RGB32);
    EXPECT_EQ(screen.size(), QGuiApplication::primaryScreen()->size());
    const QPoint inside = window.mapToGlobal(QPoint(50, 40));
    EXPECT_EQ(screen.pixel(inside), qRgb(255, 0, 0));
}
