/*
 * Checks where an image control draws its picture when it is left in the corner, centred,
 * stretched or transparent. Each case places a fresh control on the shown form, sets the options,
 * grabs the form's client area and compares one pixel with the picture's colour or the form's own.
 */
#include "ControlsTest.h"

#include "platform/controls/Image.h"
#include "platform/ui/QtConvert_p.h"

#include <QImage>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace {

using PictureTest = ControlsTest;

TEST_F(PictureTest, PlacesItsPictureAsTold) {
    // 10 x 10 red with a green key pixel at the bottom left, in a 20 x 20 control at (10, 10).
    gfx::Bitmap picture(10, 10);
    picture.fill(gfx::rgb(255, 0, 0));
    picture.setPixel(0, 9, gfx::rgb(0, 255, 0));
    const QColor red(255, 0, 0), green(0, 255, 0);
    struct Case {
        const char* name;
        bool stretch, center, transparent;
        QPoint point;
        std::optional<QColor> colour; // none: the form's own
    };
    // Points are in form coordinates. Unstretched, the picture covers 10 to 19; centred it moves
    // by (20 - 10) / 2 = 5 and covers 15 to 24. Stretching doubles every pixel, so the key pixel
    // reaches (10, 29).
    const Case cases[] = {
        {"corner", false, false, false, {10, 10}, red},
        {"corner", false, false, false, {25, 25}, {}},
        {"corner key", false, false, false, {10, 19}, green},
        {"centred", false, true, false, {15, 15}, red},
        {"centred", false, true, false, {12, 12}, {}},
        {"stretched", true, false, false, {29, 29}, red},
        {"stretched key", true, false, false, {10, 29}, green},
        {"transparent", false, false, true, {10, 19}, {}},
        {"transparent", false, false, true, {11, 18}, red},
    };
    showWith(nullptr);
    const QColor formColour = toQColor(form->color());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* image = place<Image>(10, 10, 20, 20);
        image->setPicture(picture);
        image->setStretch(c.stretch);
        image->setCenter(c.center);
        image->setTransparent(c.transparent);
        app->processMessages();
        const QImage grab = clientWidgetOf(*form)->grab().toImage();
        EXPECT_EQ(grab.pixelColor(c.point), c.colour.value_or(formColour));
        // The next case must find the bare form where its picture does not cover it.
        delete image;
    }
}

} // namespace
