/*
 * Pairs a rich edit with a separate skinned vertical bar on the form and checks that the two stay
 * in step both ways: the text's scroll range sets the bar, and the bar's position scrolls the
 * edit. The tests fill the edit, show the form and call settle() before they read the result,
 * because the widgets lay themselves out over several turns of the message loop. The last test
 * attaches the default skin and looks at colour and font instead.
 */
#include "ScrolledControlsTest.h"

#include "skin/controls/TskSkinRichEdit.h"

#include "tests/support/message_spy/MessageSpy.h"

using namespace platform::ui;
using platform::controls::ScrollBarKind;

namespace skin::test {
namespace {

class RichEditTest : public ScrolledControlsTest {
protected:
    // Places the bar two pixels right of the edit (10 + 200 = 210, bar at 212). The form is the
    // owner of both, so the tests free neither.
    TskSkinRichEdit* richWithBar() {
        auto* rich = place<TskSkinRichEdit>(10, 10, 200, 100);
        vbar = verticalBar(212, 10, 200);
        rich->SetVScrollBar(vbar);
        return rich;
    }
    TskSkinScrollBar* vbar = nullptr;
};

TEST_F(RichEditTest, BarIsEnabledOnlyWhileTheTextScrollsAndStaysVisible) {
    TskSkinRichEdit* rich = richWithBar();
    rich->setText("short");
    showWith(rich);
    settle();
    EXPECT_TRUE(vbar->visible());
    EXPECT_FALSE(vbar->enabled());

    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    rich->setText(text);
    settle();
    const auto info = rich->scrollInfo(ScrollBarKind::Vertical);
    EXPECT_TRUE(vbar->enabled());
    EXPECT_EQ(vbar->Max(), info.max);
    EXPECT_EQ(vbar->PageSize(), info.page);
    vbar->SetPosition(100);
    EXPECT_EQ(rich->scrollInfo(ScrollBarKind::Vertical).position, 100);

    // Pixel positions past 65,535 reach the edit whole.
    for (int i = 0; i < 8000; ++i)
        text += "more\r\n";
    rich->setText(text);
    settle();
    // Guards the next step: positions end at Max - PageSize + 1, so with less text 70000 would be
    // clamped. Cut to 16 bits, 70000 would arrive as 4464.
    ASSERT_GT(vbar->Max() - vbar->PageSize() + 1, 70000);
    vbar->SetPosition(70000);
    EXPECT_EQ(rich->scrollInfo(ScrollBarKind::Vertical).position, 70000);
}

TEST_F(RichEditTest, ButtonsStepByTheEditsLinesAndNotPastTheEnds) {
    TskSkinRichEdit* rich = richWithBar();
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    rich->setText(text);
    showWith(rich);
    settle();
    // Created after settle(), so messages sent during the layout are not counted as clicks.
    MessageSpy spy({WM_VSCROLL});
    const Rect up = vbar->PartRect(kIncreasePart), down = vbar->PartRect(kDecreasePart);
    const auto click = [this](const Rect& part) {
        vbar->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(part.left + 2, part.top + 2));
        vbar->perform(WM_LBUTTONUP, 0, makeLParam(part.left + 2, part.top + 2));
    };
    // At the top the decreasing button sends nothing.
    click(down);
    EXPECT_TRUE(spy.messagesTo(*rich).empty());
    click(up);
    EXPECT_EQ(spy.messagesTo(*rich).size(), 1u);
    EXPECT_GT(vbar->Position(), 0);
    EXPECT_EQ(vbar->Position(), rich->scrollInfo(ScrollBarKind::Vertical).position);

    // At the last page the increasing button sends nothing, and the bar stays in step.
    vbar->SetPosition(vbar->Max());
    // SetPosition(Max) is clamped to the last page and may itself scroll the edit; the count below
    // must cover the click alone.
    spy.clear();
    click(up);
    EXPECT_TRUE(spy.messagesTo(*rich).empty());
    EXPECT_EQ(vbar->Position(), rich->scrollInfo(ScrollBarKind::Vertical).position);
}

TEST_F(RichEditTest, FontAndColourFollowTheSkinOnlyWithSkinSupport) {
    TskSkinRichEdit* rich = richWithBar();
    const platform::gfx::Font before = rich->font();
    rich->SetSkinData(&DefaultSkin());
    EXPECT_EQ(rich->font(), before);
    // Attaching the skin left the font alone. With the flag set, ApplySkinData brings in the
    // description's colours.
    rich->SkinSupport = true;
    rich->ApplySkinData();
    const auto* d = rich->Description<TskDataSkinRichEdit>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(rich->color(), static_cast<platform::gfx::Color>(d->bgcolor));
    EXPECT_EQ(rich->font().color, static_cast<platform::gfx::Color>(d->fontcolor));
}

} // namespace
} // namespace skin::test
