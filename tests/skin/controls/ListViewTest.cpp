/*
 * Checks that a skinned list view and two separate scroll bars follow each other, and that header
 * sections and captions are drawn as expected. Three of the four tests build the list with both
 * bars attached, show it and let it settle before looking at anything. Moves are then made from
 * the bar or by a message to the list, and the other side is read. Header presses go straight to
 * the list's handlers, and the result is read from a grabbed image.
 */
#include "ScrolledControlsTest.h"

#include "skin/controls/TskSkinListView.h"
#include "skin/draw/SkinText.h"

#include "tests/support/message_spy/MessageSpy.h"

using namespace platform::ui;
using platform::controls::ColumnAlignment;
using platform::controls::ScrollBarKind;
using platform::controls::ViewStyle;
using platform::gfx::Bitmap;

namespace skin::test {
namespace {

class ListViewTest : public ScrolledControlsTest {
protected:
    // The columns take 200 of the 220 pixels, so in report style the horizontal bar has nothing to
    // scroll. The bars are controls of their own, two pixels outside the list.
    TskSkinListView* listWithBars(int items) {
        auto* list = place<TskSkinListView>(10, 10, 220, 150);
        list->addColumn("Name", 80);
        list->addColumn("Value", 120);
        for (int i = 0; i < items; ++i)
            list->addItem("item " + std::to_string(i), {"v"});
        vbar = verticalBar(232, 10, 200);
        hbar = place<TskSkinScrollBar>(10, 162, 220, 19);
        list->SetVScrollBar(vbar);
        list->SetHScrollBar(hbar);
        return list;
    }

    // Null until listWithBars has run.
    TskSkinScrollBar *vbar = nullptr, *hbar = nullptr;
};

TEST_F(ListViewTest, ReportBarMovesTheListByRowsAndFollowsIt) {
    TskSkinListView* list = listWithBars(100);
    showWith(list);
    settle();
    ASSERT_TRUE(vbar->visible());
    EXPECT_FALSE(hbar->visible());
    EXPECT_EQ(vbar->PageSize(), list->itemsPerPage());
    EXPECT_EQ(vbar->LargeChange(), list->itemsPerPage());
    vbar->SetPosition(3);
    EXPECT_EQ(list->scrollInfo(ScrollBarKind::Vertical).position, 3);
    // Now the list moves first and the bar has to follow, which takes a settle. Going on from 20
    // to 18 shows that the bar's next move starts from the position it picked up.
    list->perform(WM_VSCROLL, scrollWParam(SB_THUMBPOSITION, 20));
    settle();
    EXPECT_EQ(vbar->Position(), 20);
    vbar->SetPosition(18);
    EXPECT_EQ(list->scrollInfo(ScrollBarKind::Vertical).position, 18);
}

TEST_F(ListViewTest, ListStyleMovesByColumnLineCommands) {
    TskSkinListView* list = listWithBars(200);
    list->setViewStyle(ViewStyle::List);
    showWith(list);
    settle();
    EXPECT_FALSE(vbar->visible());
    ASSERT_TRUE(hbar->visible());
    hbar->SetPosition(5);
    EXPECT_EQ(list->scrollInfo(ScrollBarKind::Horizontal).position, 5);
    // Starts listening after the first move, so only the way from 5 to 2 is logged: three columns,
    // one line command each. Messages to other controls are passed over.
    MessageSpy spy({WM_HSCROLL});
    hbar->SetPosition(2);
    std::vector<int> codes;
    for (const auto& e : spy.entries())
        if (e.target == list) codes.push_back(loWord(e.message.wParam));
    EXPECT_EQ(codes, (std::vector<int>{SB_LINELEFT, SB_LINELEFT, SB_LINELEFT}));
    EXPECT_EQ(list->scrollInfo(ScrollBarKind::Horizontal).position, 2);
}

TEST_F(ListViewTest, HeaderSectionsLookPressedOnlyOffADivider) {
    TskSkinListView* list = listWithBars(3);
    showWith(list);
    settle();
    const Rect name = list->sectionRect(0);
    ASSERT_GT(name.height(), 0);
    // Grabs a new image on each call, so it shows the header as the last press or release left it.
    const auto pixel = [list](int x, int y) { return list->grabImage().pixel(x, y); };
    EXPECT_EQ(pixel(name.left, name.top), rgbOf(platform::gfx::clBtnShadow));
    EXPECT_EQ(pixel(name.left + 2, name.top + 2), rgbOf(platform::gfx::clBtnFace));
    // The rest of the header after the last section.
    const Rect value = list->sectionRect(1);
    EXPECT_EQ(pixel(value.right + 3, value.top + 2), rgbOf(platform::gfx::clBtnFace));

    // The second value tells whether the press is on a divider; there the section keeps its normal
    // face.
    list->onHeaderPress(*list, {0, false});
    EXPECT_EQ(pixel(name.left + 2, name.top + 2), 0xB59385u);
    list->onHeaderRelease(*list, {0, false});
    list->onHeaderPress(*list, {0, true});
    EXPECT_EQ(pixel(name.left + 2, name.top + 2), rgbOf(platform::gfx::clBtnFace));
    list->onHeaderRelease(*list, {0, true});

    // Skinned from "resizebutton", or drawn by the owner.
    list->SetSkinData(&DefaultSkin());
    const auto look = LookUpListHeader(&DefaultSkin(), "resizebutton");
    ASSERT_NE(look.Picture, nullptr);
    EXPECT_EQ(pixel(name.left + name.width() / 2, name.top + 1),
              look.Picture->pixel(look.SkinRect.left + look.SkinRect.width() / 2, look.SkinRect.top + 1));
    std::vector<std::string> drawn;
    // The handler takes over even though a skin is set. It logs caption, "+" for pressed or "-"
    // for not, and width.
    list->OnDrawHeaderSection = [&](Canvas& canvas, const platform::controls::ListColumn& column,
                                    bool pressed, const Rect& r) {
        drawn.push_back(column.caption + (pressed ? "+" : "-") + std::to_string(r.width()));
        canvas.fillRect(r, platform::gfx::rgb(1, 2, 3));
    };
    // Grabbing the image is what runs the handler, so the log can be read only after this.
    EXPECT_EQ(pixel(name.left + 2, name.top + 2), platform::gfx::rgb(1, 2, 3));
    EXPECT_EQ(drawn.at(0), "Name-80");
    EXPECT_EQ(drawn.at(1), "Value-120");
}

TEST_F(ListViewTest, HeaderCaptionSitsByItsAlignmentAndShortensWithDots) {
    auto* list = place<TskSkinListView>(10, 10, 220, 150);
    const platform::gfx::Font font = list->font();
    constexpr int W = 120, H = 20;
    struct Case {
        const char* caption;
        ColumnAlignment alignment;
        std::string shown;
        int x;
    };
    const int tw = TextWidth(font, "Name");
    std::string longText(60, 'W');
    std::string shortened = longText;
    // Shortens in place, hence the copy; the cases still need the full text, which they point
    // into.
    ShortenTextToWidth(font, shortened, W - 10);
    const Case cases[] = {
        {"Name", ColumnAlignment::Left, "Name", 5},
        {"Name", ColumnAlignment::Right, "Name", W - 5 - tw - 10},
        // Centred in the rectangle, its left edge counted.
        {"Name", ColumnAlignment::Center, "Name", 5 + (W - 10) / 2 - tw / 2},
        {longText.c_str(), ColumnAlignment::Left, shortened, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Bitmap drawn(W, H), expected(W, H);
        drawn.fill(platform::gfx::clWhite);
        expected.fill(platform::gfx::clWhite);
        DrawHeaderCaption(drawn, *list, {c.caption, W, c.alignment, -1}, font);
        DrawTextLineVCenter(expected, font, c.shown, {c.x, 0, W - 5, H});
        EXPECT_TRUE(drawn == expected);
    }
}

} // namespace
} // namespace skin::test
