/*
 * Exercises the skinned memos by sending them window messages, key events and property calls, then
 * reading back text, scroll figures, colours and pixels. Controls are placed on the fixture's
 * form, and settle() runs before a check wherever the layout or a linked bar has to catch up
 * first. Links are checked both ways: a bar moves the memo, and wheel or typing in the memo moves
 * the bar. The later tests load small skin descriptions and compare the result with the unskinned
 * look, and the last one follows the context menu from opening until its deletion.
 */
#include "ScrolledControlsTest.h"

#include "skin/controls/TskSkinMemo.h"
#include "skin/controls/TskSkinMemo2.h"
#include "skin/popups/PopupMessages.h"
#include "skin/popups/TskSkinMenu.h"
#include "skin/popups/TskSkinMenuItem.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskSkinPopupWindow.h"
#include "tests/skin/popups/StandInSkinForm.h"

#include "platform/menus/MenuItem.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QWidget>

using namespace platform::ui;
using platform::controls::ScrollBarKind;
using platform::ui::testing::sendKey;

namespace skin::test {
namespace {

std::string lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "\r\n" : "") + std::string("line ") + std::to_string(i);
    return text;
}

class MemoTest : public ScrolledControlsTest {
protected:
    // Places the memo with a bar two pixels right of it (10 + 200 + 2 = 212) and one two pixels
    // below (10 + 100 + 2 = 112), then links both. The links exist before the caller sets a text,
    // so later text changes have to reach the bars by themselves.
    template <class M> M* memoWithBars() {
        auto* memo = place<M>(10, 10, 200, 100);
        vbar = verticalBar(212, 10, 200);
        hbar = place<TskSkinScrollBar>(10, 112, 200, 19);
        memo->SetVScrollBar(vbar);
        memo->SetHScrollBar(hbar);
        return memo;
    }
    static int topLine(const platform::controls::Memo& memo) {
        return memo.scrollInfo(ScrollBarKind::Vertical).position;
    }

    // Null until memoWithBars() has run; tests that place their own bar leave them so.
    TskSkinScrollBar *vbar = nullptr, *hbar = nullptr;
};

TEST_F(MemoTest, LinkedBarsFollowTheLinesAndScrollTheMemo) {
    TskSkinMemo* memo = memoWithBars<TskSkinMemo>();
    memo->setText("one line");
    showWith(memo);
    settle();
    // A single line fits, so the bar has no range and is disabled rather than hidden.
    EXPECT_FALSE(vbar->enabled());
    EXPECT_EQ(vbar->Max(), 0);
    EXPECT_FALSE(hbar->enabled());

    memo->setText(lines(100));
    settle();
    const auto info = memo->scrollInfo(ScrollBarKind::Vertical);
    EXPECT_TRUE(vbar->enabled());
    // Max is the index of the last line: 100 lines run from 0 to 99. The page size is not
    // subtracted from it but reported separately.
    EXPECT_EQ(vbar->Max(), 99);
    EXPECT_EQ(vbar->PageSize(), info.page);
    EXPECT_GT(info.page, 1);

    // From here the bar drives the memo; the wheel steps below go the other way.
    vbar->SetPosition(10);
    EXPECT_EQ(topLine(*memo), 10);

    // One notch, one line, whatever the pieces the wheel sends it in.
    memo->perform(WM_MOUSEWHEEL, makeWParam(0, -120));
    EXPECT_EQ(topLine(*memo), 11);
    // Four pieces of -30 add up to one notch of -120, so the top line goes from 11 to 12. This
    // holds only if the memo keeps the remainder between messages instead of rounding each piece
    // to nothing.
    for (int i = 0; i < 4; ++i)
        memo->perform(WM_MOUSEWHEEL, makeWParam(0, -30));
    EXPECT_EQ(topLine(*memo), 12);
    memo->perform(WM_MOUSEWHEEL, makeWParam(0, 120));
    settle();
    EXPECT_EQ(topLine(*memo), 11);
    EXPECT_EQ(vbar->Position(), 11);

    // Typing past the bottom scrolls the memo; the bar follows.
    memo->setText(lines(info.page));
    // The text now has exactly as many lines as the page measured earlier, so it just fits and the
    // bar goes back to disabled. The caret has to be at the end for Enter to add lines below the
    // visible part.
    memo->setCaretPosition(static_cast<int>(memo->text().size()));
    settle();
    EXPECT_FALSE(vbar->enabled());
    // Three new lines make page + 3, more than fits, and keeping the caret in view forces the
    // scroll.
    for (int i = 0; i < 3; ++i)
        sendKey(QApplication::focusWidget(), Qt::Key_Return, "\r");
    settle();
    EXPECT_TRUE(vbar->enabled());
    EXPECT_GT(vbar->Position(), 0);
    EXPECT_EQ(vbar->Position(), topLine(*memo));
}

// The text is set before the bar is linked, so the bar's range can only come from the linking call
// itself. That is why no settle() stands between SetVScrollBar and the checks.
TEST_F(MemoTest, ABarIsInStepOnceLinkedAndLetGoWhenTheMemoGoes) {
    for (bool simple : {false, true}) {
        SCOPED_TRACE(simple ? "TskSkinMemo2" : "TskSkinMemo");
        SkinnedMemo* memo = simple ? static_cast<SkinnedMemo*>(place<TskSkinMemo2>(10, 10, 200, 100))
                                   : static_cast<SkinnedMemo*>(place<TskSkinMemo>(10, 10, 200, 100));
        memo->setText(lines(100));
        showWith(memo);
        settle();
        auto* bar = place<TskSkinScrollBar>(212, 10, 19, 100);
        memo->SetVScrollBar(bar);
        EXPECT_TRUE(bar->enabled());
        EXPECT_EQ(bar->Max(), 99);
        // The memo goes first while the bar lives on. Its OnChange must be empty by then, or
        // moving the bar would call into a deleted memo.
        delete memo;
        EXPECT_FALSE(bar->OnChange);
        delete bar;
    }
}

TEST_F(MemoTest, ReadOnlyMemoRefusesEveryChangeButCopies) {
    TskSkinMemo* memo = place<TskSkinMemo>(10, 10, 200, 100);
    memo->SetReadOnly(true);
    showWith(memo);
    // The name goes into the failure trace; send gets the widget that has the focus at that
    // moment.
    struct Input {
        const char* name;
        std::function<void(QWidget*)> send;
    };
    const Input inputs[] = {
        {"typing", [](QWidget* w) { sendKey(w, Qt::Key_A, "a"); }},
        {"Enter", [](QWidget* w) { sendKey(w, Qt::Key_Return, "\r"); }},
        {"Delete", [](QWidget* w) { sendKey(w, Qt::Key_Delete, QString()); }},
        {"Backspace", [](QWidget* w) { sendKey(w, Qt::Key_Backspace, "\b"); }},
        {"Ctrl+X", [](QWidget* w) { sendKey(w, Qt::Key_X, QString(), Qt::ControlModifier); }},
        {"Ctrl+V", [](QWidget* w) { sendKey(w, Qt::Key_V, QString(), Qt::ControlModifier); }},
        {"Shift+Insert", [](QWidget* w) { sendKey(w, Qt::Key_Insert, QString(), Qt::ShiftModifier); }},
        {"Shift+Delete", [](QWidget* w) { sendKey(w, Qt::Key_Delete, QString(), Qt::ShiftModifier); }},
        {"Ctrl+Z", [](QWidget* w) { sendKey(w, Qt::Key_Z, QString(), Qt::ControlModifier); }},
        {"Alt+Backspace", [](QWidget* w) { sendKey(w, Qt::Key_Backspace, QString(), Qt::AltModifier); }},
        {"Ctrl+Y", [](QWidget* w) { sendKey(w, Qt::Key_Y, QString(), Qt::ControlModifier); }},
        {"input method",
         [](QWidget* w) {
             // Committed text arrives as its own event and not as a key press, so blocking keys
             // alone would let it through.
             QInputMethodEvent commit;
             commit.setCommitString(QString::fromUtf8("中"));
             QApplication::sendEvent(w, &commit);
         }},
    };
    for (const Input& in : inputs) {
        SCOPED_TRACE(in.name);
        // Writing is allowed for the setup only. The typed "!" turns "hello" into "hello!" and
        // leaves a step that undo could take back; without it the undo keys would pass with
        // nothing to do. Selecting everything and putting "X" on the clipboard makes a cut, a
        // paste or typing show up in the text.
        memo->SetReadOnly(false);
        memo->setText("hello");
        sendKey(QApplication::focusWidget(), Qt::Key_End, QString(), Qt::ControlModifier);
        sendKey(QApplication::focusWidget(), Qt::Key_Exclam, "!");
        memo->SetReadOnly(true);
        memo->selectAll();
        QApplication::clipboard()->setText("X");
        in.send(QApplication::focusWidget());
        EXPECT_EQ(memo->text(), "hello!");
    }
    EXPECT_FALSE(memo->acceptTextDrops());
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ControlModifier}}) {
        // The clipboard is reset before each copy, so a key that copies nothing leaves "X" and
        // fails.
        QApplication::clipboard()->setText("X");
        memo->selectAll();
        sendKey(QApplication::focusWidget(), key, QString(), modifiers);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "hello!");
    }
}

TEST_F(MemoTest, SkinBackgroundAndFrameLieUnderTheText) {
    TskSkinMemo* memo = place<TskSkinMemo>(10, 10, 200, 100);
    memo->setText("text");
    showWith(nullptr);
    settle();
    platform::gfx::Bitmap plain = memo->grabImage();
    // The unskinned frame is two rings, each one pixel wide, which is why the text rectangle is 2
    // in from every side: 200 by 100 gives 2,2,198,98.
    EXPECT_EQ(plain.pixel(0, 0), rgbOf(platform::gfx::clBtnShadow));
    EXPECT_EQ(plain.pixel(1, 1), rgbOf(platform::gfx::clBtnFace));
    EXPECT_EQ(plain.pixel(150, 80), rgbOf(platform::gfx::clWindow));
    EXPECT_EQ(memo->formattingRect(), (Rect{2, 2, 198, 98}));

    // A 20 by 20 picture: a dark frame round a green client piece.
    const platform::gfx::Color frame = platform::gfx::rgb(90, 0, 0), tile = platform::gfx::rgb(10, 200, 30);
    platform::gfx::Bitmap picture(20, 20);
    picture.fill(frame);
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x)
            picture.setPixel(x, y, tile);
    TestSkin described = newSkin("memo");
    described.addPicture(picture);
    // Right and bottom values are exclusive: the client piece 4 to 16 covers pixels 4 to 15, as
    // painted above, and leaves a frame of 4 on every side.
    described.control("memo", "memo",
                      {{"pictureindex", "0"},
                       {"skinrect", "0,0,20,20"},
                       {"lefttoppoint", "4,4"},
                       {"righttoppoint", "16,4"},
                       {"leftbottompoint", "4,16"},
                       {"rightbottompoint", "16,16"},
                       {"clientrect", "4,4,16,16"},
                       {"fontcolor", "255"}});
    std::unique_ptr<TskSkinData> data = described.load();
    memo->SetSkinData(data.get());
    settle();
    platform::gfx::Bitmap skinned = memo->grabImage();
    EXPECT_EQ(skinned.pixel(0, 0), frame);
    EXPECT_EQ(skinned.pixel(199, 99), frame);
    EXPECT_EQ(skinned.pixel(150, 80), tile);
    // The frame's 4 pixels and one more: 4 + 1 = 5 at left and top, 200 - 5 = 195 and 100 - 5 = 95
    // at the other ends.
    EXPECT_EQ(memo->formattingRect(), (Rect{5, 5, 195, 95}));
    EXPECT_EQ(memo->font().color, 255u);
    // The text lies over the background: some pixel of its first line is neither.
    bool text = false;
    // Scans the start of the first line and stops at the first pixel that is neither frame nor
    // tile, so the test doesn't depend on the font's exact shapes.
    for (int x = 5; x < 60 && !text; ++x)
        for (int y = 5; y < 20 && !text; ++y)
            text = skinned.pixel(x, y) != tile && skinned.pixel(x, y) != frame;
    EXPECT_TRUE(text);

    memo->setEnabled(false);
    EXPECT_EQ(memo->font().color, platform::gfx::clGrayText);

    // A plain memo of the same size supplies the expected rectangle, so no figure of the
    // platform's has to be written here.
    const Rect platformRect = place<platform::controls::Memo>(10, 120, 200, 100)->formattingRect();
    memo->SetBorderStyle(bsNone);
    EXPECT_EQ(memo->formattingRect(), platformRect)
        << "without the frame the text takes the platform's place";
}

TEST_F(MemoTest, HoverAndFocusColoursFollowTheDescription) {
    // The colours 1 to 4 are all different, so a wrong value tells which key it came from. The
    // data is declared outside the loop and outlives the memos that use it.
    std::unique_ptr<TskSkinData> data =
        newSkin("colours")
            .control("memo", "memo",
                     {{"fontcolor", "1"}, {"activefontcolor", "2"}, {"bgcolor", "3"}, {"activebgcolor", "4"}})
            .load();
    // Which memo, and the colour it shows at rest and under the pointer.
    const struct {
        const char* what;
        int kind; // 0: TskSkinMemo2, 1: TskSkinMemo painting its background, 2: without
        // Only the memo that paints its background keeps 3 under the pointer; the other two change
        // to 4. The font colour changes from 1 to 2 in all three.
        platform::gfx::Color rest, hover;
    } cases[] = {{"simple memo", 0, 3, 4}, {"background painted", 1, 3, 3}, {"background left", 2, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SkinnedMemo* memo = nullptr;
        if (c.kind == 0) {
            memo = place<TskSkinMemo2>(10, 10, 200, 100);
        } else {
            auto* painted = place<TskSkinMemo>(10, 10, 200, 100);
            painted->SetBitMapBG(c.kind == 1);
            memo = painted;
        }
        memo->SetSkinData(data.get());
        EXPECT_EQ(memo->color(), 3u);
        EXPECT_EQ(memo->font().color, 1u);
        memo->perform(CM_MOUSEENTER);
        EXPECT_EQ(memo->font().color, 2u);
        EXPECT_EQ(memo->color(), c.hover);
        memo->perform(CM_MOUSELEAVE);
        EXPECT_EQ(memo->font().color, 1u);
        EXPECT_EQ(memo->color(), c.rest);
        delete memo;
    }
}

TEST_F(MemoTest, ContextMenuFollowsTheMemosStateAndGoesAfterItsCommand) {
    auto* host = new skin::testing::StandInSkinForm(*form);
    host->skinData = &DefaultSkin();
    TskSkinMemo* memo = place<TskSkinMemo>(10, 10, 200, 100);
    memo->setText("hello world");
    showWith(memo);
    // Writes one character per item: '-' for a separator, 'y' for enabled, 'n' for disabled.
    // Separators keep their place, so a string's index is also the item's index.
    const auto enabledItems = [memo] {
        std::string flags;
        for (int i = 0; i < memo->SysPopupMenu()->items().count(); ++i) {
            const auto* item = memo->SysPopupMenu()->items().item(i);
            flags += item->caption() == "-" ? '-' : item->enabled() ? 'y' : 'n';
        }
        return flags;
    };
    // Gives Paste something to offer; otherwise its flag would not depend on the memo alone.
    QApplication::clipboard()->setText("X");
    // Undo, cut, copy, paste, delete, select all.
    const struct {
        // The text has 11 characters, so a selection of 11 turns Select all off, and an empty one
        // turns off cut, copy and delete. Read-only leaves just copy and select all: "n-nynn-y".
        bool readOnly;
        int selStart, selLength;
        const char* flags;
    } cases[] = {
        {false, 0, 5, "n-yyyy-y"},
        {false, 0, 0, "n-nnyn-y"},
        {false, 0, 11, "n-yyyy-n"},
        {true, 0, 5, "n-nynn-y"},
    };
    for (const auto& c : cases) {
        memo->SetReadOnly(c.readOnly);
        memo->setSelection(c.selStart, c.selLength);
        // Minus one for both coordinates is how Windows reports a menu asked for by keyboard,
        // without a pointer position.
        memo->perform(WM_CONTEXTMENU, 0, makeLParam(-1, -1));
        ASSERT_NE(memo->SysPopupMenu(), nullptr);
        EXPECT_EQ(enabledItems(), c.flags);
        host->SkinMenu().CloseAll();
    }

    // Delete runs through the memo's window procedure; the menu goes once that is over.
    memo->SetReadOnly(false);
    // Six characters from index 5 are " world", so deleting them leaves "hello".
    memo->setSelection(5, 6);
    memo->perform(WM_CONTEXTMENU, 0, makeLParam(-1, -1));
    ASSERT_TRUE(host->SkinMenu().IsOpen());
    auto* window = host->SkinMenu().OpenWindows().at(0);
    // Index 5 is Delete, counting the separator at 1: undo, separator, cut, copy, paste, delete.
    TskSkinMenuItem* remove = window->MenuItems().at(5).get();
    // A weak reference watches the menu without keeping it alive.
    std::weak_ptr<platform::ui::Component*> menuAlive = memo->SysPopupMenu()->lifeToken();
    host->SkinMenu().ItemClick(*window, *remove, true, false);
    EXPECT_EQ(memo->text(), "hello");
    // The memo has already let go of the menu, but the object must outlast the click that is still
    // running through it. It is destroyed only when the message queue is next processed.
    EXPECT_EQ(memo->SysPopupMenu(), nullptr);
    EXPECT_FALSE(menuAlive.expired());
    app->processMessages();
    EXPECT_TRUE(menuAlive.expired());
}

} // namespace
} // namespace skin::test
