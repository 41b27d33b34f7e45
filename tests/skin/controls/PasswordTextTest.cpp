// The password edit's text model: word steps, Shift selections, the length
// limit, scrolling and alignment, and two-byte characters kept whole.

#include "skin/controls/PasswordText.h"

#include <gtest/gtest.h>

using platform::controls::TextAlign;

namespace skin {

namespace {

// Ten cells of 10 pixels from x = 2.
constexpr PasswordLayout kLayout{2, 100, 10, TextAlign::Left};
// 中 in GBK.
const std::string kWide = "\xD6\xD0";

// The caret is a request, not a promise: SetCaretPosition moves it to the start of a two-byte
// character and may scroll. The text goes in first so that there is something to place the caret
// in.
PasswordText withText(const std::string& s, int caret = 0) {
    PasswordText t;
    t.setText(s);
    t.SetCaretPosition(caret, kLayout);
    return t;
}

} // namespace

TEST(PasswordText, WordSteps) {
    struct Case {
        const char* text;
        int from, next, prev;
    };
    // A step passes any spaces at the start, then a word, then the spaces after it. From the space
    // at 2 in "ab  cd ef" it therefore lands on 7 and not on "cd" at 4. With no further word it
    // stops at the end of the text.
    for (const Case& c : {Case{"ab cd", 0, 3, 0}, Case{"ab cd", 5, 5, 3}, Case{"ab cd", 3, 5, 0},
                          Case{"abc", 0, 3, 0}, Case{"ab  cd ef", 2, 7, 0}, Case{"", 0, 0, 0}}) {
        const PasswordText t = withText(c.text);
        EXPECT_EQ(t.NextWordPos(c.from), c.next) << c.text << " from " << c.from;
        EXPECT_EQ(t.PrevWordPos(c.from), c.prev) << c.text << " from " << c.from;
    }
}

TEST(PasswordText, ShiftMovesSelectFromTheStartToTheCaret) {
    struct Move {
        int to;
        int selStart, selLength;
    };
    PasswordText t = withText("abcdef", 2);
    for (const Move& m : {Move{4, 2, 2}, Move{5, 2, 3}, Move{1, 1, 1}, Move{0, 0, 2}, Move{2, 2, 0}}) {
        // The old caret has to be read before the move, since ExtendSelection uses it to tell
        // which end of the selection stays fixed. Here that end is 2 throughout: going from 5 to 1
        // crosses it and selects 1 to 2.
        const int old = t.caret();
        t.SetCaretPosition(m.to, kLayout);
        t.ExtendSelection(old);
        EXPECT_EQ(t.SelStart(), m.selStart) << "to " << m.to;
        EXPECT_EQ(t.SelLength(), m.selLength) << "to " << m.to;
    }
    // Shift+End after select-all leaves nothing selected.
    t.SelectAll();
    // The selection stays 0 to 6 while the caret goes to 0, so 6 is the fixed end. Moving the
    // caret to 6 brings both ends together.
    t.SetCaretPosition(0, kLayout);
    int old = t.caret();
    t.SetCaretPosition(t.length(), kLayout);
    t.ExtendSelection(old);
    EXPECT_EQ(t.SelLength(), 0);
}

TEST(PasswordText, MaxLengthRefusesAWholeInsertion) {
    struct Case {
        const char* name;
        std::string text;
        int selStart, selLength;
        std::string insert;
        std::string after;
    };
    for (const Case& c : std::vector<Case>{{"full", "abc", 1, 0, "x", "abc"},
                                           {"replacing two of three", "abc", 0, 2, "x", "xc"},
                                           {"paste longer than the room", "ab", 2, 0, "xy", "ab"},
                                           {"paste that fits", "a", 1, 0, "xy", "axy"}}) {
        PasswordText t = withText(c.text);
        t.SetSelStart(c.selStart, kLayout);
        t.SetSelLength(c.selLength);
        // The limit of 3 applies to the result: replacing two of three gives 3 - 2 + 1 = 2 and
        // fits, while "ab" and "xy" would make 4. The return value tells whether the text changed.
        const bool changed = t.InsertText(c.insert, 3, kLayout);
        EXPECT_EQ(t.text(), c.after) << c.name;
        EXPECT_EQ(changed, c.after != c.text) << c.name;
        EXPECT_EQ(t.SelLength(), 0) << c.name;
    }
}

TEST(PasswordText, TwoByteCharactersStayWhole) {
    // Four bytes with caret stops at 0, 1, 3 and 4.
    const std::string text = "a" + kWide + "b";
    PasswordText t = withText(text, 3);
    EXPECT_TRUE(t.DeleteLeft(kLayout));
    EXPECT_EQ(t.text(), "ab");
    EXPECT_EQ(t.caret(), 1);

    t = withText(text, 1);
    EXPECT_TRUE(t.DeleteRight(kLayout));
    EXPECT_EQ(t.text(), "ab");

    t = withText(text, 2); // inside the character: the caret goes to its start
    EXPECT_EQ(t.caret(), 1);
    EXPECT_EQ(t.CharRight(1), 3);
    EXPECT_EQ(t.CharLeft(3), 1);

    t = withText("", 0);
    EXPECT_FALSE(t.DeleteLeft(kLayout));
    EXPECT_FALSE(t.DeleteRight(kLayout));
}

TEST(PasswordText, ScrollsToTheCaretAndAlignsOnlyWhileTheTextFits) {
    PasswordText t = withText(std::string(15, 'x'), 15);
    // firstVisible counts from one: characters 6 to 15 fill the ten cells, with the caret at the
    // right edge.
    EXPECT_EQ(t.firstVisible(), 6);
    EXPECT_EQ(t.CharX(15, kLayout), 2 + 100);
    t.SetCaretPosition(3, kLayout);
    EXPECT_EQ(t.firstVisible(), 3);
    // Character 3 is now first, so position 2 is at the left edge; 25 pixels are two and a half
    // cells, which gives 4.
    EXPECT_EQ(t.PosFromX(2 + 25, kLayout), 4);

    const PasswordLayout centred{2, 100, 10, TextAlign::Center};
    PasswordText shortText = withText("abcd");
    // Four cells take 40 of 100 pixels, leaving (100 - 40) / 2 = 30 on each side.
    EXPECT_EQ(shortText.CharX(0, centred), 2 + 30);
    EXPECT_EQ(shortText.PosFromX(2 + 30 + 15, centred), 1);
    // Fifteen cells do not fit, so nothing is centred, and a position scrolled out on the left
    // gives the left edge.
    EXPECT_EQ(t.CharX(0, centred), 2);
}

} // namespace skin
