// The password edit as the operator meets it: typing, keys and paste, the
// mouse, what it shows, and that its clear text reaches no caption,
// widget, clipboard or selection.

#include "SkinnedControlTest.h"

#include "skin/controls/TskSkinPasswordEdit.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Caret.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace skin::test {

namespace {

// Drives a password edit with key events, window messages and the clipboard, then checks its text,
// selection, caret and painted pixels. Typed keys need a focused control, so focusedEdit places
// the edit, activates it, shows the form and waits for the focus; it also counts OnChange calls in
// changes. The tests about gaining focus first activate a second edit, so that the password edit
// starts without it. Text is held as GBK bytes, and positions and lengths count bytes, so a
// two-byte character counts as two.
const QString kMarker = "marker";

} // namespace

class PasswordEditTest : public SkinnedControlTest {
protected:
    // The local variable hides the member of the same name, so a test has to assign the result to
    // the member itself.
    TskSkinPasswordEdit* focusedEdit() {
        auto* edit = place<TskSkinPasswordEdit>(10, 10, 121, 21);
        edit->OnChange = [this](Component&) { ++changes; };
        form->setActiveControl(edit);
        show();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns a pointer.
        EXPECT_TRUE(waitUntil([&] { return edit->focused(); }));
        return edit;
    }
    TskSkinPasswordEdit* edit = nullptr;
    int changes = 0;
};

TEST_F(PasswordEditTest, ClearTextReachesNoCaptionWidgetClipboardOrSelection) {
    edit = focusedEdit();
    // A known text goes in first, so any copy or cut that reached the clipboard would show by
    // replacing it.
    QGuiApplication::clipboard()->setText(kMarker);
    // Not every platform has a mouse selection beside the clipboard, so that part runs only where
    // it exists.
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(kMarker, QClipboard::Selection);
    // The key code is the same for each letter; the edit takes the character from the event's
    // text.
    for (const char* c : {"s", "e", "c", "r", "e", "t"})
        typeKey(Qt::Key_A, c);
    EXPECT_EQ(edit->Text(), "secret");
    edit->SelectAll();
    // These shortcuts carry control characters as their text. Everything is selected at this
    // point, so a character inserted by mistake would replace "secret" and show in the check
    // below.
    typeKey(Qt::Key_C, "\x03", Qt::ControlModifier);
    typeKey(Qt::Key_X, "\x18", Qt::ControlModifier);
    typeKey(Qt::Key_Insert, QString(), Qt::ControlModifier);
    typeKey(Qt::Key_A, "\x01", Qt::ControlModifier);
    typeKey(Qt::Key_Z, "\x1a", Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "secret");
    EXPECT_EQ(edit->caption(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kMarker);
    if (QGuiApplication::clipboard()->supportsSelection()) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), kMarker);
    }
    // Goes through all the child widgets of the form, as a native line edit or a tool tip could
    // hold the text without the control itself showing it.
    for (QWidget* w : widgetOf(*form)->findChildren<QWidget*>()) {
        EXPECT_FALSE(w->windowTitle().contains("secret"));
        EXPECT_FALSE(w->toolTip().contains("secret"));
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            EXPECT_FALSE(line->text().contains("secret"));
        }
    }
}

TEST_F(PasswordEditTest,
       PastesWithCtrlVAndShiftInsertWithoutControlCharactersButRefusesWhatGbkCannotHoldOrWhatIsTooLong) {
    edit = focusedEdit();
    edit->MaxLength = 6;
    struct Paste {
        const char* name;
        QString clipboard;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::string after;
    };
    // The cases share one edit and build on each other. After "abcd" there is room for two bytes:
    // "efg" is refused whole and not cut, and one character outside GBK also keeps out the "e"
    // before it. The last text has five characters but fits, because the tab and the line break
    // are removed before the length is checked.
    for (const Paste& p :
         {Paste{"Ctrl+V", "ab", Qt::Key_V, Qt::ControlModifier, "ab"},
          Paste{"Shift+Insert", "cd", Qt::Key_Insert, Qt::ShiftModifier, "abcd"},
          Paste{"a character GBK cannot hold", QString::fromUtf8("e\xF0\x9F\x98\x80"), Qt::Key_V,
                Qt::ControlModifier, "abcd"},
          Paste{"longer than the room left", "efg", Qt::Key_V, Qt::ControlModifier, "abcd"},
          Paste{"Ctrl+Shift+V", "ef", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "abcd"},
          Paste{"a copied line without its break and tab", "e\tf\r\n", Qt::Key_V, Qt::ControlModifier,
                "abcdef"}}) {
        QGuiApplication::clipboard()->setText(p.clipboard);
        // The event has no text, so the shortcut must be recognised by its key and modifiers
        // alone.
        typeKey(p.key, QString(), p.modifiers);
        EXPECT_EQ(edit->Text(), p.after) << p.name;
    }
}

TEST_F(PasswordEditTest, TypedTwoByteCharacterStaysWholeUnderBackspaceAndFoldingTouchesAsciiOnly) {
    edit = focusedEdit();
    edit->SetCharCase(platform::controls::CharCase::Upper);
    // The bytes arrive one message at a time, so the edit has to join the two halves of the
    // character. The loop variable is unsigned to keep bytes above 127 from turning negative.
    for (unsigned char c : std::string("a\xD6\xD0z"))
        edit->perform(WM_CHAR, c, 1);
    EXPECT_EQ(edit->Text(), "A\xD6\xD0Z");
    typeKey(Qt::Key_End, QString());
    typeKey(Qt::Key_Left, QString());
    // The text has four bytes. End goes to 4 and Left to 3; the next Left passes both bytes of the
    // wide character and stops at 1.
    EXPECT_EQ(edit->CaretPosition(), 3);
    typeKey(Qt::Key_Left, QString(), Qt::ShiftModifier);
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 2);
    typeKey(Qt::Key_Right, QString());
    // Right has moved the caret from 1 to 3, behind the wide character, and Backspace takes both
    // of its bytes.
    typeKey(Qt::Key_Backspace, "\b");
    EXPECT_EQ(edit->Text(), "AZ");
    EXPECT_EQ(edit->CaretPosition(), 1);
    changes = 0;
    edit->SetText("az");
    edit->SetText("az");
    // Each SetText fires OnChange, even when the text stays the same.
    EXPECT_EQ(changes, 2);
}

TEST_F(PasswordEditTest, FocusSelectsAllAndTheMouseSetsTheCaretOrSelectsAWord) {
    auto* other = place<platform::controls::Edit>(10, 40, 50, 20);
    edit = place<TskSkinPasswordEdit>(10, 10, 121, 21);
    edit->SetText("ab cd");
    form->setActiveControl(other);
    show();
    edit->setFocus();
    ASSERT_TRUE(waitUntil([&] { return edit->focused(); }));
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 5);
    EXPECT_EQ(edit->CaretPosition(), 0);
    EXPECT_EQ(app->caret().owner(), edit);

    // Cells are 21 - 4 = 17 high, 17 div 2 + 3 = 11 wide, from x = 2.
    edit->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(2 + 11 * 4 + 3, 8));
    // x = 2 + 44 + 3 = 49 is three pixels into the fifth cell, which is nearer to its left side,
    // so the caret goes to 4.
    edit->perform(WM_LBUTTONUP, 0, makeLParam(2 + 11 * 4 + 3, 8));
    EXPECT_EQ(edit->CaretPosition(), 4);
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_EQ(app->caret().pos(), (Point{2 + 11 * 4, 2}));
    edit->perform(WM_LBUTTONDBLCLK, MK_LBUTTON, makeLParam(2 + 11 * 4 + 3, 8));
    // The double click falls on "cd", bytes 3 to 5, and leaves the caret behind the word.
    EXPECT_EQ(edit->SelStart(), 3);
    EXPECT_EQ(edit->SelLength(), 2);
    EXPECT_EQ(edit->CaretPosition(), 5);

    form->setActiveControl(other);
    ASSERT_TRUE(waitUntil([&] { return !edit->focused(); }));
    // The caret belongs to one control at a time, so an edit that loses the focus has to give it
    // up.
    EXPECT_EQ(app->caret().owner(), nullptr);
}

TEST_F(PasswordEditTest, DrawsOneGlyphPerByteInItsColourAndTheSelectionHighlighted) {
    auto* other = place<platform::controls::Edit>(10, 40, 50, 20);
    edit = place<TskSkinPasswordEdit>(10, 10, 121, 21);
    edit->SetPasswordKind(TskPasswordKind::pkRect);
    edit->SetText("abc");
    form->setActiveControl(other);
    show();
    // Cells of 11 from x = 2, rows 2..18; boxes 2 in from the sides.
    gfx::Bitmap image = paintOf(*edit);
    const gfx::Color text = edit->DefaultFont().color;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(image.pixel(2 + 11 * i + 5, 10), gfx::colorToRGB(text)) << i;
    EXPECT_EQ(image.pixel(2 + 11 * 3 + 5, 10), gfx::colorToRGB(gfx::clWindow));
    // One pixel into the second cell is still the gap beside the box, so the background must show.
    EXPECT_EQ(image.pixel(2 + 11 + 1, 10), gfx::colorToRGB(gfx::clWindow));

    edit->setFocus();
    ASSERT_TRUE(waitUntil([&] { return edit->focused(); }));
    image = paintOf(*edit);
    // Taking the focus selects everything, so the gap shows the highlight and the box its text
    // colour.
    EXPECT_EQ(image.pixel(2 + 1, 10), gfx::colorToRGB(gfx::clHighlight));
    EXPECT_EQ(image.pixel(2 + 5, 10), gfx::colorToRGB(gfx::clHighlightText));

    loadDefaultSkin();
    const auto& d = description<TskDataSkinEditControl>("edit");
    edit->SetSkinData(&skin);
    // Without this the glyphs would still be painted as selected and not in the skin's font
    // colour.
    edit->SetSelLength(0);
    image = paintOf(*edit);
    const Rect r = edit->GetEditRect();
    // The skin may give the text another rectangle, so the cell width is worked out again from its
    // height and not taken as 11.
    const int cw = r.height() / 2 + 3;
    EXPECT_EQ(image.pixel(r.left + cw / 2, r.top + r.height() / 2), gfx::colorToRGB(d.activefontcolor));
}

} // namespace skin::test
