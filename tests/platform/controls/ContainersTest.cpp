/*
 * Checks the layout and painting of panels, group boxes, bevels, status bars, splitters, labels
 * and progress bars. Painting is tested by grabbing a widget into an image and comparing single
 * pixels with the named system colours, so the points depend on the bounds given to each control.
 * Layout is read back from the controls, and wrapped text is measured with captionSize in the
 * label's own font, which keeps the expected sizes independent of the installed fonts.
 */
#include "ControlsTest.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/Splitter.h"
#include "platform/controls/StatusBar.h"
#include "platform/ui/QtConvert_p.h"
#include "platform/ui/WinControl_p.h"

#include <QEvent>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

using ContainersTest = ControlsTest;

TEST_F(ContainersTest, PanelPaintsItsRaisedBevel) {
    auto* panel = place<Panel>(10, 10, 60, 30);
    showWith(nullptr);
    const QImage picture = widgetOf(*panel)->grab().toImage();
    EXPECT_EQ(picture.pixelColor(0, 0), toQColor(platform::gfx::clBtnHighlight));
    // The last pixel of the 60 by 30 panel, so the lower right edge carries the shadow.
    EXPECT_EQ(picture.pixelColor(59, 29), toQColor(platform::gfx::clBtnShadow));
    EXPECT_EQ(picture.pixelColor(5, 5), toQColor(panel->color()));
    panel->setBevelOuter(BevelCut::Lowered);
    const QImage lowered = widgetOf(*panel)->grab().toImage();
    // Lowered swaps the edges: the corner that was highlighted is now in shadow.
    EXPECT_EQ(lowered.pixelColor(0, 0), toQColor(platform::gfx::clBtnShadow));
}

TEST_F(ContainersTest, GroupBoxAndBevelDrawEtchedLines) {
    auto* group = place<GroupBox>(10, 10, 120, 80);
    group->setCaption("\xBB\xF9\xB1\xBE\xD0\xC5\xCF\xA2"); // 基本信息
    auto* line = place<Bevel>(10, 100, 120, 4);
    line->setShape(BevelShape::TopLine);
    showWith(nullptr);
    const QImage box = widgetOf(*group)->grab().toImage();
    // The bevel is looked up in the picture of the form's client area, so its points are form
    // coordinates: its line starts at y 100 with shadow, and y 101 is highlight. The points in the
    // group box picture count from the box's own corner.
    const QImage surface = clientWidgetOf(*form)->grab().toImage();
    // The caption interrupts the frame's top edge; the sides are shadow then highlight.
    EXPECT_EQ(box.pixelColor(0, 40), toQColor(platform::gfx::clBtnShadow));
    EXPECT_EQ(box.pixelColor(1, 40), toQColor(platform::gfx::clBtnHighlight));
    EXPECT_EQ(box.pixelColor(119, 79), toQColor(platform::gfx::clBtnHighlight));
    EXPECT_EQ(surface.pixelColor(50, 100), toQColor(platform::gfx::clBtnShadow));
    EXPECT_EQ(surface.pixelColor(50, 101), toQColor(platform::gfx::clBtnHighlight));
}

TEST_F(ContainersTest, StatusBarsLastPanelReachesTheRightEdge) {
    auto* status = place<StatusBar>(0, 0, 300, 19);
    status->addPanel("connected", 100);
    // The last panel's width of 50 gives way to the space that is left: it starts at 100, after
    // the first panel, and ends 2 pixels before the right edge.
    status->addPanel("Quorvant  (091021)", 50);
    EXPECT_EQ(status->align(), Align::Bottom);
    EXPECT_EQ(status->panelRect(0).left, 0);
    EXPECT_EQ(status->panelRect(1).left, 100);
    EXPECT_EQ(status->panelRect(1).right, status->clientWidth() - 2);
    status->setPanelText(0, "offline");
    EXPECT_EQ(status->panelText(0), "offline");
    // Two panels make 0 and 1 the valid indexes.
    EXPECT_THROW(status->panelText(2), std::out_of_range);
}

TEST_F(ContainersTest, SplitterResizesTheControlBeforeItWithinLimits) {
    auto* left = place<Panel>(0, 0, 100, 100);
    left->setAlign(Align::Left);
    auto* splitter = place<Splitter>(100, 0, 4, 100);
    // The minimum holds on both sides of the splitter: for the panel before it and for the space
    // left after it.
    splitter->setMinSize(30);
    auto* rest = place<Panel>(200, 0, 100, 100);
    rest->setAlign(Align::Client);
    int moved = 0;
    splitter->onMoved = [&](Component&) { ++moved; };
    showWith(nullptr);
    ASSERT_EQ(splitter->left(), 100);
    EXPECT_EQ(splitter->resizedControl(), left);

    QWidget* surface = clientWidgetOf(*form);
    // Mouse events go to the form's client widget in its coordinates. The press must land on the 4
    // pixel wide splitter, so each drag starts one pixel inside its current left edge.
    const auto drag = [&](int fromX, int toX) {
        sendMouse(surface, QEvent::MouseButtonPress, {fromX, 50}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(surface, QEvent::MouseMove, {toX, 50}, Qt::NoButton, Qt::LeftButton);
        sendMouse(surface, QEvent::MouseButtonRelease, {toX, 50}, Qt::LeftButton, Qt::NoButton);
    };
    // A move of 50 widens the left panel from 100 to 150, and the rest begins after the splitter,
    // at 150 + 4 = 154.
    drag(101, 151);
    EXPECT_EQ(left->width(), 150);
    EXPECT_EQ(splitter->left(), 150);
    EXPECT_EQ(rest->left(), 154);
    // Moving by -151 would give a width of -1, so the minimum of 30 applies.
    drag(151, 0);
    EXPECT_EQ(left->width(), 30);
    // The splitter now stands at 30, which is why the press is at 31. The far target is cut back
    // to leave 30 pixels for the remaining panel.
    drag(31, 1000);
    EXPECT_EQ(left->width(), form->clientWidth() - splitter->width() - 30);
    EXPECT_EQ(moved, 3);
}

TEST_F(ContainersTest, LabelTakesTheSizeOfItsText) {
    auto* label = place<Label>(10, 10, 5, 5);
    label->setCaption("short");
    const int shortWidth = label->width();
    EXPECT_GT(shortWidth, 5);
    label->setCaption("a much longer caption");
    EXPECT_GT(label->width(), shortWidth);
    // From here the width must stay at that of the longer caption, although the new one is a
    // single letter.
    label->setAutoSize(false);
    label->setCaption("x");
    EXPECT_GT(label->width(), shortWidth);
}

TEST_F(ContainersTest, WrappedLabelBreaksAtBlanksOrBetweenCharacters) {
    auto* label = place<Label>(10, 10, 60, 10);
    label->setWordWrap(true);
    label->setCaption("aaa bbb ccc ddd eee");
    const auto lines = label->lines();
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(captionSize(line, label->font()).width, 60) << line;
        // A line does not include the blank it was broken at, so joining with one blank has to
        // restore the caption.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, "aaa bbb ccc ddd eee");
    // Wrapping keeps the given width and lets only the height follow the text.
    EXPECT_EQ(label->width(), 60);
    EXPECT_EQ(label->height(), static_cast<int>(lines.size()) * captionSize(" ", label->font()).height);

    // Chinese text has no blanks: whole two-byte characters per line.
    label->setCaption("\xC4\xE3\xD3\xD0\xD0\xC2\xB5\xC4\xC1\xF4\xD1\xD4\xD0\xC5\xCF\xA2"); // 你有新的留言信息
    std::string again;
    for (const auto& line : label->lines()) {
        // An odd number of bytes would mean that a two-byte character was cut in half.
        EXPECT_EQ(line.size() % 2, 0u);
        again += line;
    }
    EXPECT_EQ(again, label->caption());

    // Narrower, or in a bigger font, the same text takes more lines.
    const std::size_t wide = label->lines().size();
    label->setBounds(10, 10, 30, 10);
    const std::size_t narrow = label->lines().size();
    EXPECT_GT(narrow, wide);
    platform::gfx::Font big = label->font();
    // Doubling enlarges the font whether its height is positive or negative.
    big.height *= 2;
    label->setFont(big);
    EXPECT_GT(label->lines().size(), narrow);
}

// A label with a text look of its own: a bigger font, and each line
// recorded and drawn as a white bar.
class BarLabel : public Label {
public:
    using Label::Label;
    // Answered by textFont, so it has to be set before the caption is measured.
    platform::gfx::Font big;
    std::vector<std::string> drawn;

protected:
    platform::gfx::Font textFont() const override { return big; }
    void drawTextLine(platform::gfx::Bitmap& picture, const Rect& line, std::string_view text) override {
        // Copied into a string, since the view does not own its text.
        drawn.emplace_back(text);
        for (int x = line.left; x < line.right; ++x)
            picture.setPixel(x, line.top, platform::gfx::clWhite);
    }
};

TEST_F(ContainersTest, LabelTextLookCanBeReplaced) {
    auto* label = place<BarLabel>(10, 10, 5, 5);
    label->big = label->font();
    // Set before the caption, whose line break then gives a height of two lines in this font.
    label->big.height = -30;
    label->setCaption("one\ntwo");
    EXPECT_EQ(label->height(), 2 * captionSize(" ", label->big).height)
        << "measured in the label's text font";
    showWith(nullptr);
    const QImage picture = clientWidgetOf(*form)->grab().toImage();
    EXPECT_EQ(picture.pixelColor(label->left(), label->top()), toQColor(platform::gfx::clWhite));
    // The label may be painted more than once and each painting adds its lines again, so only the
    // first two are compared.
    ASSERT_GE(label->drawn.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(label->drawn.begin(), label->drawn.begin() + 2),
              (std::vector<std::string>{"one", "two"}));
}

TEST_F(ContainersTest, TransparentLabelLeavesTheBackgroundShowing) {
    auto* panel = place<Panel>(0, 0, 200, 100);
    panel->setColor(platform::gfx::clRed);
    panel->setBevelOuter(BevelCut::None);
    // Built by hand because place would make the form its parent, and the label has to lie on the
    // red panel.
    auto* label = new Label(form.get());
    label->setParent(panel);
    label->setBounds(10, 10, 5, 5);
    label->setCaption("notice");
    showWith(nullptr);
    // The label's top right pixel, in the panel's coordinates.
    const QPoint corner(label->left() + label->width() - 1, label->top());
    EXPECT_EQ(widgetOf(*panel)->grab().toImage().pixelColor(corner), toQColor(label->color()));
    label->setTransparent(true);
    EXPECT_EQ(widgetOf(*panel)->grab().toImage().pixelColor(corner), toQColor(platform::gfx::clRed));
}

TEST_F(ContainersTest, ProgressBarKeepsItsPositionInRange) {
    auto* gauge = place<ProgressBar>(10, 10, 100, 16);
    gauge->setRange(0, 50);
    gauge->setPosition(70);
    // 70 is cut to the upper limit of 50, and -3 below to the lower limit of 0.
    EXPECT_EQ(gauge->position(), 50);
    gauge->setPosition(-3);
    EXPECT_EQ(gauge->position(), 0);
}

} // namespace
