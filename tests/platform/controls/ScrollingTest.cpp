/*
 * Checks how memos and rich edits scroll while their native bars are hidden, and what they report
 * about it. Scroll commands go in as WM_VSCROLL messages; the effect is read from scrollInfo, from
 * the Qt widget and from the CM_SCROLLCHANGED messages caught by a spy. A memo counts in lines, a
 * rich edit in pixels.
 */
#include "ControlsTest.h"

#include "platform/controls/Memo.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

class ScrollingTest : public ControlsTest {
protected:
    template <class C> C* filled(int lines) {
        auto* control = place<C>(5, 5, 200, 100);
        control->setNativeBarsVisible(false);
        std::string text;
        // The break stands between lines and not after the last one, so 100 lines end at index 99
        // without an empty line behind them.
        for (int i = 0; i < lines; ++i)
            text += (i ? "\r\n" : "") + std::string("line ") + std::to_string(i);
        control->setText(text);
        showWith(control);
        return control;
    }
    static int firstVisibleLine(const Memo& memo) {
        // Takes the text block under a point just inside the viewport's corner. A block is a whole
        // paragraph, so its number equals the line number as long as no line wraps.
        return qtWidget<QTextEdit>(memo)->cursorForPosition(QPoint(2, 2)).block().blockNumber();
    }
    // Collects, in order of arrival, what changed for one bar: wParam names the bar and lParam
    // holds the SIF_ flags.
    static std::vector<unsigned> changes(const MessageSpy& spy, unsigned bar) {
        std::vector<unsigned> flags;
        for (const auto& entry : spy.entries())
            if (entry.message.wParam == bar) flags.push_back(static_cast<unsigned>(entry.message.lParam));
        return flags;
    }
};

TEST_F(ScrollingTest, MemoWithHiddenBarsScrollsByLineCommands) {
    Memo* memo = filled<Memo>(100);
    EXPECT_FALSE(qtWidget<QTextEdit>(*memo)->verticalScrollBar()->isVisible());
    const ScrollInfo start = memo->scrollInfo(ScrollBarKind::Vertical);
    EXPECT_EQ(start.min, 0);
    EXPECT_EQ(start.max, 99); // the last line
    ASSERT_GT(start.page, 1);
    ASSERT_LT(start.page, 100);
    const int last = start.max - start.page + 1;

    struct Case {
        unsigned code;
        int thumb;
        int expected;
    };
    // The cases build on one another, each starting where the one before left the memo: 0, 1, 10,
    // 9 and so on. Reordering them changes the expected values. Commands past either end, and the
    // thumb position 5000, stop at 0 or at last.
    const Case cases[] = {
        {SB_LINEDOWN, 0, 1},
        {SB_THUMBPOSITION, 10, 10},
        {SB_LINEUP, 0, 9},
        {SB_PAGEDOWN, 0, 9 + start.page},
        {SB_THUMBTRACK, 40, 40},
        {SB_PAGEUP, 0, 40 - start.page},
        {SB_BOTTOM, 0, last},
        {SB_LINEDOWN, 0, last},
        {SB_TOP, 0, 0},
        {SB_LINEUP, 0, 0},
        {SB_THUMBPOSITION, 5000, last},
        {SB_ENDSCROLL, 0, last},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " thumb " << c.thumb);
        const int before = memo->scrollInfo(ScrollBarKind::Vertical).position;
        // A new spy for each case sees this command's reports alone.
        MessageSpy spy({CM_SCROLLCHANGED});
        int events = 0;
        memo->onScrollStateChange = [&](ScrollingControl& sender, ScrollBarKind bar) {
            events += &sender == memo && bar == ScrollBarKind::Vertical;
        };
        memo->perform(WM_VSCROLL, scrollWParam(c.code, c.thumb));
        EXPECT_EQ(events, before == c.expected ? 0 : 1);
        EXPECT_EQ(memo->scrollInfo(ScrollBarKind::Vertical).position, c.expected);
        EXPECT_EQ(firstVisibleLine(*memo), c.expected);
        // One report per move, none without.
        EXPECT_EQ(changes(spy, SB_VERT),
                  before == c.expected ? std::vector<unsigned>{} : std::vector<unsigned>{SIF_POS});
    }
}

TEST_F(ScrollingTest, RangeAndPageChangesAreReported) {
    Memo* memo = filled<Memo>(3);
    const ScrollInfo fits = memo->scrollInfo(ScrollBarKind::Vertical);
    EXPECT_EQ(fits.max, 2);
    EXPECT_GE(fits.page, fits.max + 1); // no bar needed

    MessageSpy spy({CM_SCROLLCHANGED});
    memo->appendLine("more");
    // Pending messages are processed before the spy is read. A fourth line raises the maximum from
    // 2 to 3, and that alone is reported.
    app->processMessages();
    EXPECT_EQ(changes(spy, SB_VERT), std::vector<unsigned>{SIF_RANGE});
    EXPECT_EQ(memo->scrollInfo(ScrollBarKind::Vertical).max, 3);

    spy.clear();
    // Doubling the height enlarges the page while the text, and with it the range, stays the same.
    memo->setBounds(5, 5, 200, 200);
    app->processMessages();
    const std::vector<unsigned> resized = changes(spy, SB_VERT);
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0], SIF_PAGE);
    EXPECT_GT(memo->scrollInfo(ScrollBarKind::Vertical).page, fits.page);
}

TEST_F(ScrollingTest, RichEditScrollsByPixelsWithWholeThirtyTwoBitPositions) {
    RichEdit* rich = filled<RichEdit>(5000);
    const ScrollInfo info = rich->scrollInfo(ScrollBarKind::Vertical);
    // Position 70000 must be within reach, or it would be held at the end. It is chosen above
    // 65535: cut to 16 bits it would arrive as 4464.
    ASSERT_GT(info.max - info.page + 1, 70000);
    EXPECT_EQ(info.page, qtWidget<QTextEdit>(*rich)->viewport()->height());
    rich->perform(WM_VSCROLL, scrollWParam(SB_THUMBPOSITION, 70000));
    EXPECT_EQ(rich->scrollInfo(ScrollBarKind::Vertical).position, 70000);
    EXPECT_EQ(qtWidget<QTextEdit>(*rich)->verticalScrollBar()->value(), 70000);
}

} // namespace
