// A form's icon, menu reference, first position and opacity; bringing the
// application to the front; monitor and desktop areas; the cursor's shape.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/QtDesktop_p.h"
#include "platform/ui/WinControl_p.h"
#include "platform/ui/WindowAlpha.h"

#include <QBitmap>
#include <QCursor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

class FormPropertiesTest : public UiTest {};

TEST_F(FormPropertiesTest, TheIconBecomesTheWindowsAndTheMenuReferenceIsClearedWithItsMenu) {
    Form form(nullptr);
    gfx::Bitmap icon(16, 16);
    icon.fill(gfx::clRed);
    form.setIcon(icon);
    EXPECT_EQ(form.icon(), icon);
    // Read from the Qt widget and not from the form, so this shows that the icon was handed on to
    // the window.
    QImage shown = widgetOf(form)->windowIcon().pixmap(16, 16).toImage();
    EXPECT_EQ(shown.pixelColor(8, 8), QColor(Qt::red));

    auto* menu = new Component(&form);
    form.setMenu(menu);
    EXPECT_EQ(form.menu(), menu);
    // The form only refers to the menu here, so it has to forget it when the menu is deleted
    // elsewhere.
    delete menu;
    EXPECT_EQ(form.menu(), nullptr);
}

// Qt takes "[*]" in a window title for its modified mark; a visitor's name may hold it.
TEST_F(FormPropertiesTest, TheCaptionIsTheWindowTitleAsItStands) {
    Form form(nullptr);
    form.setCaption("[*]visitor [*][*] [*]");
    form.show();
    // A widget has no window handle until its native window exists, which is why the form is shown
    // first. The title is read there because that is the text Qt has passed on.
    ASSERT_TRUE(widgetOf(form)->windowHandle());
    EXPECT_EQ(widgetOf(form)->windowHandle()->title().toStdString(), "[*]visitor [*][*] [*]");
}

TEST_F(FormPropertiesTest, AStayOnTopFormKeepsTheHintThroughFrameChanges) {
    Form form(nullptr);
    form.setFormStyle(FormStyle::StayOnTop);
    form.show();
    const auto onTop = [&] { return widgetOf(form)->windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    EXPECT_TRUE(onTop());
    // A new frame means new window flags, and Qt hides a widget whose flags are set. So the hint
    // has to be carried over and the form shown again, which the checks below look at.
    form.setOwnerDrawnFrame(true);
    form.setBorderStyle(BorderStyle::Dialog);
    EXPECT_TRUE(onTop());
    EXPECT_TRUE(widgetOf(form)->isVisible());
    form.setFormStyle(FormStyle::Normal);
    EXPECT_FALSE(onTop());
}

TEST_F(FormPropertiesTest, APositionPlacesTheFormWhenFirstShownOnly) {
    Form main(nullptr);
    main.setBounds(100, 100, 400, 300);
    Form* previous = app->mainForm();
    app->setMainForm(&main);
    main.show();
    struct Case {
        FormPosition position;
        Rect placed;
    };
    // Default leaves the form where its bounds put it. ScreenCenter gives (1024 - 200) / 2 = 412
    // and (768 - 100) / 2 = 334, counted on the whole screen and not the work area. MainFormCenter
    // gives 100 + (400 - 200) / 2 = 200 across and 100 + (300 - 100) / 2 = 200 down.
    const Case cases[] = {{FormPosition::Default, Rect::fromSize(5, 5, 200, 100)},
                          {FormPosition::ScreenCenter, Rect::fromSize(412, 334, 200, 100)}, // 1024 x 768
                          {FormPosition::MainFormCenter, Rect::fromSize(200, 200, 200, 100)}};
    for (const Case& c : cases) {
        Form form(nullptr);
        form.setBounds(5, 5, 200, 100);
        form.setPosition(c.position);
        form.show();
        EXPECT_EQ(form.boundsRect(), c.placed) << static_cast<int>(c.position);
        form.hide();
        // Moves the form away from the computed place. If the position were applied at each
        // showing, the next show would move it back.
        form.setBounds(5, 5, 200, 100);
        form.show();
        EXPECT_EQ(form.boundsRect(), Rect::fromSize(5, 5, 200, 100)) << "only the first showing";
    }
    // The main form of this test is a local, so the application must not keep pointing to it.
    app->setMainForm(previous);
}

TEST_F(FormPropertiesTest, OpacityFollowsWhatTheWindowSystemCanDo) {
    Form form(nullptr);
    EXPECT_FALSE(supportsLayeredAlpha());
    setWindowAlpha(form, 100);
    EXPECT_EQ(windowAlpha(form), 255) << "opaque where windows cannot be transparent";

    desktop->setSupportsWindowOpacity(true);
    EXPECT_TRUE(supportsLayeredAlpha());
    setWindowAlpha(form, 200);
    EXPECT_EQ(windowAlpha(form), 200);
    // Values above 255 are cut to 255 and do not wrap around; 300 would otherwise end up as 44 in
    // a byte.
    setWindowAlpha(form, 300);
    EXPECT_EQ(windowAlpha(form), 255);
}

TEST_F(FormPropertiesTest, BringingTheApplicationToTheFrontActivatesItsFormAgain) {
    Form form(nullptr);
    Form* previous = app->mainForm();
    app->setMainForm(&form);
    form.show();
    app->setActiveForm(nullptr, WA_INACTIVE); // another program took the activation
    EXPECT_FALSE(form.active());
    // Minimized as well as inactive, so bringToFront has to do both: restore the window and
    // activate the form.
    app->minimize();
    app->bringToFront();
    EXPECT_TRUE(form.active());
    EXPECT_FALSE(widgetOf(form)->isMinimized());
    app->setMainForm(previous);
}

TEST_F(FormPropertiesTest, MonitorAndDesktopAreasComeFromTheScreen) {
    Form form(nullptr);
    // The form spans -500 to -300 across, left of the only monitor. It still gets that monitor's
    // area, until the second monitor below is placed around it.
    form.setBounds(-500, 100, 200, 100);
    Screen& screen = app->screen();
    // One monitor: the desktop area either way.
    EXPECT_EQ(screen.desktopArea(true), (Rect{0, 0, 1024, 728}));
    // The flag chooses between the work area and the whole area: true leaves out the bottom 40
    // rows, 728 instead of 768.
    EXPECT_EQ(screen.desktopArea(false), (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(screen.monitorArea(form, true), (Rect{0, 0, 1024, 728}));

    // Each monitor has its whole area, its work area and whether it is the primary one. The second
    // lies to the left with negative coordinates, and its work area begins 30 rows down, so a
    // mix-up of the two areas or monitors would show.
    desktop->setMonitors(
        {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}, true}, {{-1024, 0, 0, 768}, {-1024, 30, 0, 768}, false}});
    EXPECT_EQ(screen.monitorArea(form, true), (Rect{-1024, 30, 0, 768}));
    EXPECT_EQ(screen.monitorArea(form, false), (Rect{-1024, 0, 0, 768}));
    EXPECT_EQ(screen.desktopArea(false), (Rect{0, 0, 1280, 1024})) << "the primary screen";
}

TEST_F(FormPropertiesTest, TheCursorsMaskAndHotSpotComeFromTheDesktop) {
    CursorShape shape;
    shape.hotSpot = {3, 4};
    shape.mask = gfx::Bitmap(32, 32);
    desktop->setCursorShape(shape);
    EXPECT_EQ(app->screen().cursorShape().hotSpot, (Point{3, 4}));
    EXPECT_EQ(app->screen().cursorShape().mask, shape.mask);

    // A picture cursor as the window system has it: a 4 x 6 block in a 16 x 16 picture.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    // The painter is a temporary and ends with this statement, so the picture is no longer being
    // painted on when the cursor is made from it.
    QPainter(&picture).fillRect(2, 1, 4, 6, Qt::blue);
    // The block covers columns 2 to 5 and rows 1 to 6. In the mask its pixels are black and the
    // transparent ones white, so (5,6) is the last black corner, while (5,7) and (6,3) lie just
    // outside.
    CursorShape fromQt = cursorShapeOf(QCursor(picture, 2, 1));
    EXPECT_EQ(fromQt.hotSpot, (Point{2, 1}));
    ASSERT_EQ(fromQt.mask.width(), 16);
    EXPECT_EQ(fromQt.mask.pixel(2, 1), gfx::clBlack);
    EXPECT_EQ(fromQt.mask.pixel(5, 6), gfx::clBlack);
    EXPECT_EQ(fromQt.mask.pixel(5, 7), gfx::clWhite);
    EXPECT_EQ(fromQt.mask.pixel(6, 3), gfx::clWhite);

    // A standard cursor carries no picture of its own, so the mask stays empty, and callers have
    // to be ready for that.
    CursorShape standard = cursorShapeOf(QCursor(Qt::ArrowCursor));
    EXPECT_TRUE(standard.mask.isEmpty()) << "drawn by the window system";
}
