// A child whose frame a WM_NCPAINT hook draws shows that frame from the
// first showing of its form on, and again when the form comes back.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace {

// A panel with a 2-pixel red frame drawn by its hook, as a skinned control draws its border.
class FramedChild : public WinControl {
public:
    explicit FramedChild(Form& form) : WinControl(&form) {
        hookWindowProc([this](Message& m, const WindowProc& next) {
            if (m.msg == WM_NCCALCSIZE) {
                Rect& r = fromParam<NcCalcSizeParams>(m.lParam)->rgrc[0];
                r = {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
                return;
            }
            if (m.msg == WM_NCPAINT) {
                WindowDC dc(*this);
                dc.canvas().fillRect({0, 0, width(), height()}, gfx::clRed);
                return;
            }
            next(m);
        });
        setParent(&form);
        setBounds(20, 20, 60, 40);
    }
};

} // namespace

class HookedFramePaintTest : public UiTest {};

TEST_F(HookedFramePaintTest, TheFrameIsPaintedWhenTheFormIsFirstShownAndWhenItComesBack) {
    Form form(nullptr);
    form.setBounds(10, 10, 200, 150);
    form.setColor(gfx::clWhite);
    FramedChild child(form);
    MessageSpy spy({WM_NCPAINT});
    form.show();
    app->processMessages();
    ASSERT_EQ(spy.messagesTo(child).size(), 1u);

    QImage grab = widgetOf(form)->grab().toImage();
    EXPECT_EQ(grab.pixelColor(20, 20), QColor(Qt::red)) << "the frame at first show";
    EXPECT_EQ(grab.pixelColor(79, 59), QColor(Qt::red));
    EXPECT_NE(grab.pixelColor(50, 40), QColor(Qt::red)) << "the client area is the child's own";

    // Minimized by the window manager and brought back: painted again.
    spy.clear();
    ASSERT_TRUE(minimizeAndRestore(form));
    EXPECT_GE(spy.messagesTo(child).size(), 1u);

    // Hidden and shown again.
    spy.clear();
    form.hide();
    form.show();
    EXPECT_EQ(spy.messagesTo(child).size(), 1u);
}
