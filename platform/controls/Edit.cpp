/*
 * Runs a QLineEdit as a control and keeps its Unicode text and the control's GBK caption in step.
 * What the operator types passes the validator, then the line's signal leads to textChanged(),
 * which stores the caption and calls onChange. A caption set by code arrives as WM_SETTEXT, goes
 * into the line and comes back through the same textChanged(). Positions are converted between
 * bytes and string indexes on each call, as a character may take one byte or two.
 */
#include "Edit_p.h"

#include "GuardedSignal_p.h"
#include "QtControl_p.h"
#include "TextRules_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/Input_p.h"
#include "platform/ui/WinControl_p.h"

#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include <stdexcept>
#include <string>

using namespace platform::ui;

namespace platform::controls {

namespace {

// Holds the operator's changes to the rules before they reach the text,
// so that a refused change leaves the undo history alone.
class RulesValidator : public QValidator {
public:
    // Keeps a reference and reads the rules at each check, so a new case or byte limit holds from
    // the next key without telling the validator.
    RulesValidator(QObject* parent, const Edit& edit) : QValidator(parent), edit_(edit) {}

    State validate(QString& input, int& position) const override {
        // The widget holds the changed text already; the caption the one before.
        const QString before = qt::toQString(edit_.text());
        const auto replacement =
            enforceRules(before, input, {edit_.charCase(), edit_.maxLength(), true}, true);
        // No replacement means the rules have nothing to alter, and the input stands as typed.
        if (!replacement) return Acceptable;
        // The rules gave back the old text, so nothing of the change is left: Invalid makes the
        // line keep what it had.
        if (*replacement == before && input != before) return Invalid;
        // The replacement may be shorter than the input: a caret at 8 in a text cut to 5 goes to
        // 5.
        position = std::min(position, static_cast<int>(replacement->size()));
        input = *replacement;
        return Acceptable;
    }

private:
    const Edit& edit_;
};

} // namespace

Edit::Edit(Component* owner) : QtControl(owner), d_(makeWindowPart<EditPrivate>(*this, new QLineEdit)) {
    d_->line->setFrame(false);
    setColor(gfx::clWindow);
    setHideSelection(true);
    // The byte limit is ours; Qt's counts characters.
    d_->line->setMaxLength(32767);
    // The line forgets the validator when it goes with the control's callbacks.
    d_->line->setValidator(new RulesValidator(QtControlPrivate::callbacks(*this), *this));
    QtControlPrivate::setWidget(*this, d_->line);
    setTabStop(true);
    connectGuarded(d_->line, &QLineEdit::textChanged, QtControlPrivate::callbacks(*this),
                   [this] { textChanged(); });
}

// Reached from the line's signal and straight from setCharCase(), where the text has not changed
// yet and no signal would come.
void Edit::textChanged() {
    // Text set by code: the operator's changes met the rules in the validator.
    const TextRules rules{charCase_, 0, true};
    // The limit is 0 here because maxLength() binds the operator only; code may set a longer text.
    if (auto replacement = enforceRules(qt::toQString(caption()), d_->line->text(), rules, false)) {
        const int caret = std::min(d_->line->cursorPosition(), static_cast<int>(replacement->size()));
        d_->line->setText(*replacement); // comes back here, accepted
        // setText() left the caret at the end. The nested call has stored the caption and called
        // onChange by now, hence the return without doing either again.
        d_->line->setCursorPosition(caret);
        return;
    }
    const std::string gbk = qt::fromQString(d_->line->text());
    // Text that came from the caption is equal already and is not stored a second time; onChange
    // is called in both cases.
    if (gbk != caption()) storeCaption(gbk.c_str());
    if (onChange) onChange(*this);
}

void Edit::keepSelection() {
    // The line edit drops its selection once it has lost the focus; the
    // selection stays, shown or hidden as HideSelection says.
    if (!d_->line->hasSelectedText()) return;
    const int start = d_->line->selectionStart();
    const int length = static_cast<int>(d_->line->selectedText().size());
    // A zero timer runs once the current event is done, after the line has dropped the selection.
    // With the line as its context, the call is cancelled if the line is destroyed first.
    QTimer::singleShot(0, d_->line, [line = d_->line, start, length] { line->setSelection(start, length); });
}

bool Edit::readOnly() const {
    return d_->line->isReadOnly();
}

void Edit::setReadOnly(bool readOnly) {
    d_->line->setReadOnly(readOnly);
}

void Edit::setPasswordChar(char passwordChar) {
    passwordChar_ = passwordChar;
    d_->line->setEchoMode(passwordChar ? QLineEdit::Password : QLineEdit::Normal);
}

void Edit::setCharCase(CharCase charCase) {
    charCase_ = charCase;
    textChanged();
}

void Edit::setAlignment(TextAlign alignment) {
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == TextAlign::Right    ? Qt::AlignRight
                                     : alignment == TextAlign::Center ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
    d_->line->setAlignment(horizontal | Qt::AlignVCenter);
}

void Edit::setMargins(TextMargins margins) {
    margins_ = margins;
    d_->line->setTextMargins(margins.left, 0, margins.right, 0);
}

void Edit::selectAll() {
    d_->line->selectAll();
}

int Edit::selStart() const {
    // Qt gives -1 as the start when nothing is selected, so the caret stands in.
    const int start = d_->line->hasSelectedText() ? d_->line->selectionStart() : d_->line->cursorPosition();
    return byteOffsetOf(d_->line->text(), start);
}

int Edit::selLength() const {
    if (!d_->line->hasSelectedText()) return 0;
    const QString text = d_->line->text();
    // Both ends are converted and then subtracted, since bytes per character vary: selecting the
    // last two characters of a one-byte, a two-byte and a one-byte character gives 4 - 1 = 3.
    return byteOffsetOf(text, d_->line->selectionEnd()) - byteOffsetOf(text, d_->line->selectionStart());
}

void Edit::setSelection(int start, int length) {
    const QString text = d_->line->text();
    const int from = indexOfByteOffset(text, start);
    // The end is converted as a position of its own, not the length: in that same text, start 1
    // and length 2 end at byte 3, which is index 2, so one character is selected.
    d_->line->setSelection(from, indexOfByteOffset(text, start + length) - from);
}

int Edit::caretPosition() const {
    return byteOffsetOf(d_->line->text(), d_->line->cursorPosition());
}

void Edit::setCaretPosition(int position) {
    d_->line->setCursorPosition(indexOfByteOffset(d_->line->text(), position));
}

void Edit::scrollToCaret() {
    // The line edit scrolls its text to the caret whenever it paints.
    d_->line->update();
}

bool Edit::canUndo() const {
    return d_->line->isUndoAvailable();
}

void Edit::undo() {
    d_->line->undo();
}

void Edit::editCommand(unsigned msg) {
    Message m{msg};
    // Taken before the dispatch, because a handler may destroy the control; after that neither d_
    // nor the line may be touched.
    auto token = lifeToken();
    if (!dispatchInput(*this, m) || token.expired()) return;
    switch (msg) {
    case WM_CUT:
        d_->line->cut();
        break;
    case WM_COPY:
        d_->line->copy();
        break;
    case WM_PASTE:
        d_->line->paste();
        break;
    case WM_CLEAR:
        // Without a selection del() would delete the character after the caret.
        if (d_->line->hasSelectedText()) d_->line->del();
        break;
    case WM_UNDO:
        d_->line->undo();
        break;
    default:
        throw std::invalid_argument("Edit::editCommand: not an editing command: " + std::to_string(msg));
    }
}

void Edit::setTextShown(bool shown) {
    d_->line->setVisible(shown);
}

void Edit::wndProc(Message& message) {
    // The inherited handling goes first: the cases below read the caption it has stored or replace
    // the result it has set.
    QtControl::wndProc(message);
    switch (message.msg) {
    case WM_SETTEXT:
        // setText() clears the undo history and moves the caret to the end, so a line that already
        // shows the caption is left alone.
        if (const QString qtText = qt::toQString(caption()); qtText != d_->line->text())
            d_->line->setText(qtText);
        break;
    case WM_GETDLGCODE:
        // Claims the arrow keys and typed characters from dialog navigation, but not Tab or Enter.
        message.result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        break;
    case WM_KILLFOCUS:
        keepSelection();
        break;
    }
}

} // namespace platform::controls
