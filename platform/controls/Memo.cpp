/*
 * Runs a multi-line text control on a Qt text edit and keeps its caption as Windows text, with
 * lines parted by CR LF. A change in the document first reaches the mirror and the line numbers;
 * then textChanged() applies the case and length rules, and textAccepted() stores the caption and
 * calls onChange. WM_SETTEXT puts a new caption into the edit and follows the same path, with
 * settingText_ raised so the rules can tell it from typing. Positions are bytes to callers and are
 * converted on the way in and out. Memo scrolls vertically by laid-out lines, RichEdit in
 * ScrollingControl's units.
 */
#include "Memo_p.h"

#include "GuardedSignal_p.h"
#include "QtControl_p.h"
#include "ScrollingControl_p.h"
#include "TextRules_p.h"
#include "TextSync_p.h"
#include "platform/clipboard/ClipboardData_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/ui/Input_p.h"
#include "platform/ui/QtConvert_p.h"
#include "platform/ui/WinControl_p.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace platform::ui;

namespace platform::controls {

namespace {

// A laid-out line's top and bottom in document pixels.
QRectF lineRect(const QAbstractTextDocumentLayout& layout, const QTextBlock& block, int line) {
    // A line's rectangle is relative to its block, so the block's place in the document is added.
    return block.layout()->lineAt(line).rect().translated(layout.blockBoundingRect(block).topLeft());
}

// The document laid out, its line numbers counting wrapped lines.
const QAbstractTextDocumentLayout& laidOut(MemoPrivate& d) {
    // Callers go through here before they read lineCount() or firstLineNumber(), which would
    // otherwise not be brought up to date.
    d.lines.update(*d.edit->document());
    return *d.edit->document()->documentLayout();
}

// The line shown at the top when the view is scrolled to the pixel: the
// first whose bottom lies below it, the last line when none does.
int firstLineBelow(MemoPrivate& d, int pixel) {
    const QAbstractTextDocumentLayout& layout = laidOut(d);
    const QTextDocument& document = *d.edit->document();
    const int last = std::max(document.lineCount() - 1, 0);
    // The hit test finds a block near the pixel, so the search need not start at the top of a long
    // text. A miss gives -1, which becomes position 0.
    const int hit = layout.hitTest(QPointF(0, pixel), Qt::FuzzyHit);
    for (QTextBlock block = document.findBlock(std::max(hit, 0)); block.isValid(); block = block.next()) {
        const QTextLayout* text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i)
            if (static_cast<int>(lineRect(layout, block, i).bottom()) > pixel)
                return std::min(block.firstLineNumber() + i, last);
    }
    return last;
}

// The formatting rectangle is the viewport's place; Qt keeps that setter protected.
class FormattedTextEdit : public QTextEdit {
public:
    using QTextEdit::setViewportMargins;
};

} // namespace

// The edit must be made as a FormattedTextEdit, because placeText() casts it back to that type to
// reach the viewport margins.
Memo::Memo(Component* owner)
    : ScrollingControl(owner), d_(makeWindowPart<MemoPrivate>(*this, new FormattedTextEdit)) {
    d_->edit->setAcceptRichText(false);
    setHideSelection(true);
    ScrollingControlPrivate::setArea(*this, d_->edit);
    setTabStop(true);
    QTextDocument* document = d_->edit->document();
    // Before textChanged: the document reports what changed, then that it changed.
    QObject::connect(document, &QTextDocument::contentsChange, QtControlPrivate::callbacks(*this),
                     [this, document](int position, int, int added) {
                         d_->mirror.changed(*document, position, added);
                         d_->lines.changed(*document, position, added);
                     });
    connectGuarded(d_->edit, &QTextEdit::textChanged, QtControlPrivate::callbacks(*this),
                   [this] { textChanged(); });
}

void Memo::textChanged() {
    const TextRules rules{charCase_, maxLength_, false};
    // Without rules the whole text need not be fetched and checked at each keystroke.
    if (rules.charCase == CharCase::Normal && rules.maxLength == 0) return textAccepted();
    const QString now = d_->edit->toPlainText();
    // caption() still holds the text before this change, as textAccepted() has not run yet; the
    // rules get both old and new text, and whether the operator made the change.
    if (auto replacement = enforceRules(fromWindowsText(caption()), now, rules, !settingText_)) {
        // setPlainText() moves the caret to the start, so it is noted first and put back after. A
        // caret at 12 in a text cut to 10 characters lands at 10.
        const int caret = std::min(d_->edit->textCursor().position(), static_cast<int>(replacement->size()));
        d_->edit->setPlainText(*replacement); // comes back here, accepted
        QTextCursor cursor = d_->edit->textCursor();
        cursor.setPosition(caret);
        d_->edit->setTextCursor(cursor);
        return;
    }
    textAccepted();
}

void Memo::textAccepted() {
    const std::string& text = d_->mirror.text();
    // The mirror already holds the new text here, since contentsChange comes before textChanged.
    // The caption is stored before onChange runs, so a handler reads the new text.
    if (text != caption()) storeCaption(text.c_str());
    // Lines come and go without the pixel range changing.
    scrollContentChanged();
    if (onChange) onChange(*this);
}

std::vector<std::string> Memo::lines() const {
    std::vector<std::string> lines;
    const std::string& all = caption();
    if (all.empty()) return lines;
    // A line break at the end gives an empty last line: "a", CR LF, "b", CR LF makes "a", "b" and
    // "". On the last line `end` is npos, and substr() cuts the oversized length to what is left.
    for (std::size_t start = 0;;) {
        const std::size_t end = all.find("\r\n", start);
        lines.push_back(all.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

void Memo::appendLine(const std::string& line) {
    // Inserting a block into an empty document would leave an empty line before the new one.
    if (caption().empty()) return setText(line);
    // Only the new line is converted and laid out. A view at the end stays at the end.
    const ScrollInfo before = scrollInfo(ScrollBarKind::Vertical);
    const bool atEnd = before.position >= before.max - before.page + 1;
    QTextCursor end(d_->edit->document());
    end.movePosition(QTextCursor::End);
    // Marks the change as not typed, for the rules that textChanged() applies when the edit block
    // ends.
    settingText_ = true;
    // Not the operator's to undo, as text set is not.
    d_->edit->document()->setUndoRedoEnabled(false);
    // The block joins the line break and the text into one change, so the text is checked and
    // onChange called once for both.
    end.beginEditBlock();
    end.insertBlock();
    end.insertText(fromWindowsText(line));
    end.endEditBlock();
    d_->edit->document()->setUndoRedoEnabled(true);
    settingText_ = false;
    if (atEnd) {
        const ScrollInfo after = scrollInfo(ScrollBarKind::Vertical);
        setScrollPosition(ScrollBarKind::Vertical, after.max - after.page + 1);
    }
    // The line went straight into the document without WM_SETTEXT, so the change of text is
    // announced here.
    perform(CM_TEXTCHANGED);
}

bool Memo::readOnly() const {
    return d_->edit->isReadOnly();
}

void Memo::setReadOnly(bool readOnly) {
    d_->edit->setReadOnly(readOnly);
    // Selecting and copying stay, by the mouse and by the keys.
    if (readOnly) d_->edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool Memo::wordWrap() const {
    return d_->edit->lineWrapMode() != QTextEdit::NoWrap;
}

void Memo::setWordWrap(bool wordWrap) {
    d_->edit->setLineWrapMode(wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void Memo::setCharCase(CharCase charCase) {
    charCase_ = charCase;
    // The text already there goes through the new rule at once instead of waiting for the next
    // edit.
    textChanged();
}

void Memo::setAlignment(TextAlign alignment) {
    alignment_ = alignment;
    // Starts from the current option so that only the alignment changes and its other settings
    // stay.
    QTextOption option = d_->edit->document()->defaultTextOption();
    option.setAlignment(alignment == TextAlign::Right    ? Qt::AlignRight
                        : alignment == TextAlign::Center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft);
    d_->edit->document()->setDefaultTextOption(option);
}

Rect Memo::formattingRect() const {
    // A rectangle that was set wins over the margins; setting an empty one brings the margins
    // back. In a client area 200 wide, margins of 3 and 5 put the text from 3 to 195.
    if (!formattingRect_.isEmpty()) return formattingRect_;
    const Rect client = clientRect();
    return {client.left + margins_.left, client.top, client.right - margins_.right, client.bottom};
}

void Memo::setFormattingRect(const Rect& clientArea) {
    formattingRect_ = clientArea;
    placeText();
}

void Memo::setMargins(TextMargins margins) {
    margins_ = margins;
    placeText();
}

void Memo::placeText() {
    // The band outside the rectangle is the client area's own: the widget leaves it unpainted.
    const Rect client = clientRect();
    const Rect text = formattingRect();
    // Qt's own document margin would otherwise be added inside the rectangle and shift the text.
    d_->edit->document()->setDocumentMargin(0);
    static_cast<FormattedTextEdit*>(d_->edit)->setViewportMargins(
        std::max(text.left - client.left, 0), std::max(text.top - client.top, 0),
        std::max(client.right - text.right, 0), std::max(client.bottom - text.bottom, 0));
}

void Memo::selectAll() {
    d_->edit->selectAll();
}

void Memo::copyToClipboard() {
    d_->edit->copy();
}

int Memo::selStart() const {
    // Qt counts positions in UTF-16 units while callers count bytes, so one letter outside ASCII
    // is enough to make the two differ.
    return byteOffsetOf(d_->edit->toPlainText(), d_->edit->textCursor().selectionStart());
}

int Memo::selLength() const {
    const QTextCursor cursor = d_->edit->textCursor();
    const QString text = d_->edit->toPlainText();
    // The length in bytes depends on which characters are selected, so both ends are converted and
    // then subtracted.
    return byteOffsetOf(text, cursor.selectionEnd()) - byteOffsetOf(text, cursor.selectionStart());
}

void Memo::setSelection(int start, int length) {
    const QString text = d_->edit->toPlainText();
    QTextCursor cursor = d_->edit->textCursor();
    cursor.setPosition(indexOfByteOffset(text, start));
    // The anchor stays at `start` and the caret ends up at the far end of the selection.
    cursor.setPosition(indexOfByteOffset(text, start + length), QTextCursor::KeepAnchor);
    d_->edit->setTextCursor(cursor);
}

int Memo::caretPosition() const {
    // With a selection this is its moving end, which may be the start or the end.
    return byteOffsetOf(d_->edit->toPlainText(), d_->edit->textCursor().position());
}

void Memo::setCaretPosition(int position) {
    QTextCursor cursor = d_->edit->textCursor();
    cursor.setPosition(indexOfByteOffset(d_->edit->toPlainText(), position));
    d_->edit->setTextCursor(cursor);
}

void Memo::scrollToCaret() {
    d_->edit->ensureCursorVisible();
}

bool Memo::canUndo() const {
    return d_->edit->document()->isUndoAvailable();
}

void Memo::undo() {
    d_->edit->undo();
}

void Memo::editCommand(unsigned msg) {
    // The five editing messages have consecutive numbers from WM_CUT to WM_UNDO, so two
    // comparisons cover them, and the default case below can only be WM_UNDO.
    if (msg < WM_CUT || msg > WM_UNDO)
        throw std::invalid_argument("Memo::editCommand: not an editing command: " + std::to_string(msg));
    Message m{msg};
    auto token = lifeToken();
    // The message is offered to handlers before the edit acts. One may refuse it or destroy the
    // memo, and after that no member may be touched.
    if (!dispatchInput(*this, m) || token.expired()) return;
    switch (msg) {
    case WM_CUT:
        d_->edit->cut();
        break;
    case WM_COPY:
        d_->edit->copy();
        break;
    case WM_PASTE:
        if (platform::clipboard::holdsData()) d_->edit->paste();
        break;
    case WM_CLEAR:
        d_->edit->textCursor().removeSelectedText();
        break;
    default:
        d_->edit->undo();
        break;
    }
}

ScrollInfo Memo::unitScrollInfo(ScrollBarKind bar) const {
    if (bar == ScrollBarKind::Horizontal) return ScrollingControl::unitScrollInfo(bar);
    // The document keeps the line numbers; only the lines at the top are looked at.
    const QAbstractTextDocumentLayout& layout = laidOut(*d_);
    const QTextDocument& document = *d_->edit->document();
    const int count = document.lineCount();
    const QTextBlock firstBlock = document.begin();
    // Stays 1 while the first block has no laid-out line, and is never less, as the page size is
    // divided by it.
    int lineHeight = 1;
    if (firstBlock.layout()->lineCount() > 0) {
        const QRectF line = lineRect(layout, firstBlock, 0);
        lineHeight = std::max(static_cast<int>(line.bottom()) - static_cast<int>(line.top()), 1);
    }
    const int last = std::max(count - 1, 0);
    // With 100 lines of 16 pixels and a viewport 320 high this gives the range 0 to 99 and a page
    // of 20. The height of the first line stands for all of them.
    return {0, last, d_->edit->viewport()->height() / lineHeight,
            firstLineBelow(*d_, ScrollingControlPrivate::bar(*this, bar)->value())};
}

void Memo::scrollToUnit(ScrollBarKind bar, int position) {
    if (bar == ScrollBarKind::Horizontal) return ScrollingControl::scrollToUnit(bar, position);
    const QAbstractTextDocumentLayout& layout = laidOut(*d_);
    const QTextDocument& document = *d_->edit->document();
    const int line = std::clamp(position, 0, std::max(document.lineCount() - 1, 0));
    const QTextBlock block = document.findBlockByLineNumber(line);
    if (!block.isValid() || block.layout()->lineCount() == 0) return;
    const int inBlock = std::clamp(line - block.firstLineNumber(), 0, block.layout()->lineCount() - 1);
    ScrollingControlPrivate::bar(*this, bar)
        ->setValue(line == 0 ? 0 : static_cast<int>(lineRect(layout, block, inBlock).top()));
}

int Memo::lineStep(ScrollBarKind bar) const {
    return bar == ScrollBarKind::Vertical ? 1 : ScrollingControl::lineStep(bar);
}

void Memo::wndProc(Message& message) {
    // Without WantReturns Enter types nothing; the form has it as a dialog key.
    if (message.msg == WM_CHAR && message.wParam == '\r' && !wantReturns_) return;
    // The base class goes first: the cases below need the caption already stored and replace its
    // answer to WM_GETDLGCODE.
    ScrollingControl::wndProc(message);
    switch (message.msg) {
    case WM_SETTEXT:
        // When the edit already shows this text, setting it again would only lose the caret and
        // the undo steps.
        if (d_->mirror.text() != caption()) {
            settingText_ = true;
            d_->edit->setPlainText(fromWindowsText(caption()));
            settingText_ = false;
        }
        break;
    case WM_SIZE:
        // The viewport margins are distances from the client edges, so a new size needs them
        // worked out again.
        placeText();
        break;
    case WM_GETDLGCODE:
        // Asked about a key (its code in wParam), a memo that takes returns
        // still leaves Esc to the form: it has no use for it.
        message.result = DLGC_WANTARROWS | DLGC_WANTCHARS | (wantTabs_ ? DLGC_WANTTAB : 0) |
                         (wantReturns_ && message.wParam != VK_ESCAPE ? DLGC_WANTALLKEYS : 0);
        break;
    }
}

RichEdit::RichEdit(Component* owner) : Memo(owner) {}

// This and the next two overrides skip Memo's counting by lines. They must stay together, since a
// range in one unit and a position in another would not match.
ScrollInfo RichEdit::unitScrollInfo(ScrollBarKind bar) const {
    return ScrollingControl::unitScrollInfo(bar);
}

void RichEdit::scrollToUnit(ScrollBarKind bar, int position) {
    ScrollingControl::scrollToUnit(bar, position);
}

int RichEdit::lineStep(ScrollBarKind bar) const {
    return ScrollingControl::lineStep(bar);
}

void RichEdit::setSelectionFont(const gfx::Font& font) {
    typingFont_ = font;
    QTextCharFormat format;
    format.setFont(gfx::qtFontOf(font));
    format.setForeground(toQColor(font.color));
    // Merging changes only the properties set here, in the selected text or, without a selection,
    // in what is typed next.
    d_->edit->mergeCurrentCharFormat(format);
}

gfx::Font RichEdit::selectionFont() const {
    const QTextCharFormat format = d_->edit->currentCharFormat();
    const QFont qt = format.font();
    // Qt's family is the one that draws the text; the name stays the one asked for.
    gfx::Font chosen = typingFont_.value_or(font());
    // A height in pixels is written as a negative number, so 16 pixels become -16. Qt gives -1 for
    // a font sized in points, and then the height asked for stays.
    if (qt.pixelSize() > 0) chosen.height = -qt.pixelSize();
    chosen.style = (qt.bold() ? gfx::fsBold : 0) | (qt.italic() ? gfx::fsItalic : 0) |
                   (qt.underline() ? gfx::fsUnderline : 0) | (qt.strikeOut() ? gfx::fsStrikeOut : 0);
    const QColor colour = format.foreground().color();
    chosen.color = gfx::rgb(colour.red(), colour.green(), colour.blue());
    return chosen;
}

} // namespace platform::controls
