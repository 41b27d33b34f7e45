#include "Edit.h"

#include "QtControl_p.h"
#include "TextRules_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/Input_p.h"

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
    RulesValidator(QLineEdit* line, const Edit& edit) : QValidator(line), edit_(edit) {}

    State validate(QString& input, int& position) const override {
        // The widget holds the changed text already; the caption the one before.
        const QString before = qt::toQString(edit_.text());
        const auto replacement =
            enforceRules(before, input, {edit_.charCase(), edit_.maxLength(), true}, true);
        if (!replacement) return Acceptable;
        if (*replacement == before && input != before) return Invalid;
        position = std::min(position, static_cast<int>(replacement->size()));
        input = *replacement;
        return Acceptable;
    }

private:
    const Edit& edit_;
};

} // namespace

Edit::Edit(Component* owner) : QtControl(owner), line_(new QLineEdit) {
    line_->setFrame(false);
    setColor(gfx::clWindow);
    setHideSelection(true);
    // The byte limit is ours; Qt's counts characters.
    line_->setMaxLength(32767);
    line_->setValidator(new RulesValidator(line_, *this));
    setQtWidget(*this, line_);
    setTabStop(true);
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { textChanged(); });
}

void Edit::textChanged() {
    // Text set by code: the operator's changes met the rules in the validator.
    const TextRules rules{charCase_, 0, true};
    if (auto replacement = enforceRules(qt::toQString(caption()), line_->text(), rules, false)) {
        const int caret = std::min(line_->cursorPosition(), static_cast<int>(replacement->size()));
        line_->setText(*replacement); // comes back here, accepted
        line_->setCursorPosition(caret);
        return;
    }
    const std::string gbk = qt::fromQString(line_->text());
    if (gbk != caption()) storeCaption(gbk.c_str());
    if (onChange) onChange(*this);
}

void Edit::keepSelection() {
    // The line edit drops its selection once it has lost the focus; the
    // selection stays, shown or hidden as HideSelection says.
    if (!line_->hasSelectedText()) return;
    const int start = line_->selectionStart();
    const int length = static_cast<int>(line_->selectedText().size());
    QTimer::singleShot(0, line_, [line = line_, start, length] { line->setSelection(start, length); });
}

bool Edit::readOnly() const {
    return line_->isReadOnly();
}

void Edit::setReadOnly(bool readOnly) {
    line_->setReadOnly(readOnly);
}

void Edit::setPasswordChar(char passwordChar) {
    passwordChar_ = passwordChar;
    line_->setEchoMode(passwordChar ? QLineEdit::Password : QLineEdit::Normal);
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
    line_->setAlignment(horizontal | Qt::AlignVCenter);
}

void Edit::setMargins(TextMargins margins) {
    margins_ = margins;
    line_->setTextMargins(margins.left, 0, margins.right, 0);
}

void Edit::selectAll() {
    line_->selectAll();
}

int Edit::selStart() const {
    const int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return byteOffsetOf(line_->text(), start);
}

int Edit::selLength() const {
    if (!line_->hasSelectedText()) return 0;
    const QString text = line_->text();
    return byteOffsetOf(text, line_->selectionEnd()) - byteOffsetOf(text, line_->selectionStart());
}

void Edit::setSelection(int start, int length) {
    const QString text = line_->text();
    const int from = indexOfByteOffset(text, start);
    line_->setSelection(from, indexOfByteOffset(text, start + length) - from);
}

int Edit::caretPosition() const {
    return byteOffsetOf(line_->text(), line_->cursorPosition());
}

void Edit::setCaretPosition(int position) {
    line_->setCursorPosition(indexOfByteOffset(line_->text(), position));
}

void Edit::scrollToCaret() {
    // The line edit scrolls its text to the caret whenever it paints.
    line_->update();
}

bool Edit::canUndo() const {
    return line_->isUndoAvailable();
}

void Edit::undo() {
    line_->undo();
}

void Edit::editCommand(unsigned msg) {
    Message m{msg};
    auto token = lifeToken();
    if (!dispatchInput(*this, m) || token.expired()) return;
    switch (msg) {
    case WM_CUT:
        line_->cut();
        break;
    case WM_COPY:
        line_->copy();
        break;
    case WM_PASTE:
        line_->paste();
        break;
    case WM_CLEAR:
        if (line_->hasSelectedText()) line_->del();
        break;
    case WM_UNDO:
        line_->undo();
        break;
    default:
        throw std::invalid_argument("Edit::editCommand: not an editing command: " + std::to_string(msg));
    }
}

void Edit::setTextShown(bool shown) {
    line_->setVisible(shown);
}

void Edit::wndProc(Message& message) {
    QtControl::wndProc(message);
    switch (message.msg) {
    case WM_SETTEXT:
        if (const QString qtText = qt::toQString(caption()); qtText != line_->text()) line_->setText(qtText);
        break;
    case WM_GETDLGCODE:
        message.result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        break;
    case WM_KILLFOCUS:
        keepSelection();
        break;
    }
}

} // namespace platform::controls
