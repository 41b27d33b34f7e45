#include "Memo_p.h"

#include "GuardedSignal_p.h"
#include "QtControl_p.h"
#include "ScrollingControl_p.h"
#include "TextRules_p.h"
#include "TextSync_p.h"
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

struct LineSpan {
    int top;
    int bottom;
};

// The lines as laid out (wrapped lines count), in document pixels.
std::vector<LineSpan> layoutLines(const QTextEdit& edit) {
    std::vector<LineSpan> lines;
    QTextDocument* document = edit.document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QTextLayout* text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QRectF line = text->lineAt(i).rect().translated(blockRect.topLeft());
            lines.push_back({static_cast<int>(line.top()), static_cast<int>(line.bottom())});
        }
    }
    return lines;
}

// The formatting rectangle is the viewport's place; Qt keeps that setter protected.
class FormattedTextEdit : public QTextEdit {
public:
    using QTextEdit::setViewportMargins;
};

} // namespace

Memo::Memo(Component* owner)
    : ScrollingControl(owner), d_(makeWindowPart<MemoPrivate>(*this, new FormattedTextEdit)) {
    d_->edit->setAcceptRichText(false);
    setHideSelection(true);
    ScrollingControlPrivate::setArea(*this, d_->edit);
    setTabStop(true);
    connectGuarded(d_->edit, &QTextEdit::textChanged, QtControlPrivate::callbacks(*this),
                   [this] { textChanged(); });
}

void Memo::textChanged() {
    const TextRules rules{charCase_, maxLength_, false};
    const QString now = d_->edit->toPlainText();
    if (auto replacement = enforceRules(fromWindowsText(caption()), now, rules, !settingText_)) {
        const int caret = std::min(d_->edit->textCursor().position(), static_cast<int>(replacement->size()));
        d_->edit->setPlainText(*replacement); // comes back here, accepted
        QTextCursor cursor = d_->edit->textCursor();
        cursor.setPosition(caret);
        d_->edit->setTextCursor(cursor);
        return;
    }
    const std::string text = toWindowsText(now);
    if (text != caption()) storeCaption(text.c_str());
    // Lines come and go without the pixel range changing.
    scrollContentChanged();
    if (onChange) onChange(*this);
}

std::vector<std::string> Memo::lines() const {
    std::vector<std::string> lines;
    const std::string& all = caption();
    if (all.empty()) return lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = all.find("\r\n", start);
        lines.push_back(all.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

void Memo::appendLine(const std::string& line) {
    setText(caption().empty() ? line : caption() + "\r\n" + line);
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
    textChanged();
}

void Memo::setAlignment(TextAlign alignment) {
    alignment_ = alignment;
    QTextOption option = d_->edit->document()->defaultTextOption();
    option.setAlignment(alignment == TextAlign::Right    ? Qt::AlignRight
                        : alignment == TextAlign::Center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft);
    d_->edit->document()->setDefaultTextOption(option);
}

Rect Memo::formattingRect() const {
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
    return byteOffsetOf(d_->edit->toPlainText(), d_->edit->textCursor().selectionStart());
}

int Memo::selLength() const {
    const QTextCursor cursor = d_->edit->textCursor();
    const QString text = d_->edit->toPlainText();
    return byteOffsetOf(text, cursor.selectionEnd()) - byteOffsetOf(text, cursor.selectionStart());
}

void Memo::setSelection(int start, int length) {
    const QString text = d_->edit->toPlainText();
    QTextCursor cursor = d_->edit->textCursor();
    cursor.setPosition(indexOfByteOffset(text, start));
    cursor.setPosition(indexOfByteOffset(text, start + length), QTextCursor::KeepAnchor);
    d_->edit->setTextCursor(cursor);
}

int Memo::caretPosition() const {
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
    if (msg < WM_CUT || msg > WM_UNDO)
        throw std::invalid_argument("Memo::editCommand: not an editing command: " + std::to_string(msg));
    Message m{msg};
    auto token = lifeToken();
    if (!dispatchInput(*this, m) || token.expired()) return;
    switch (msg) {
    case WM_CUT:
        d_->edit->cut();
        break;
    case WM_COPY:
        d_->edit->copy();
        break;
    case WM_PASTE:
        d_->edit->paste();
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
    const std::vector<LineSpan> lines = layoutLines(*d_->edit);
    const int pixel = ScrollingControlPrivate::bar(*this, bar)->value();
    const auto first =
        std::find_if(lines.begin(), lines.end(), [pixel](const LineSpan& l) { return l.bottom > pixel; });
    const int lineHeight = lines.empty() ? 1 : std::max(lines.front().bottom - lines.front().top, 1);
    const int count = static_cast<int>(lines.size());
    return {0, std::max(count - 1, 0), d_->edit->viewport()->height() / lineHeight,
            static_cast<int>(first == lines.end() ? std::max(count - 1, 0) : first - lines.begin())};
}

void Memo::scrollToUnit(ScrollBarKind bar, int position) {
    if (bar == ScrollBarKind::Horizontal) return ScrollingControl::scrollToUnit(bar, position);
    const std::vector<LineSpan> lines = layoutLines(*d_->edit);
    if (lines.empty()) return;
    const int line = std::clamp(position, 0, static_cast<int>(lines.size()) - 1);
    ScrollingControlPrivate::bar(*this, bar)
        ->setValue(line == 0 ? 0 : lines[static_cast<std::size_t>(line)].top);
}

int Memo::lineStep(ScrollBarKind bar) const {
    return bar == ScrollBarKind::Vertical ? 1 : ScrollingControl::lineStep(bar);
}

void Memo::wndProc(Message& message) {
    // Without WantReturns Enter types nothing; the form has it as a dialog key.
    if (message.msg == WM_CHAR && message.wParam == '\r' && !wantReturns_) return;
    ScrollingControl::wndProc(message);
    switch (message.msg) {
    case WM_SETTEXT:
        if (toWindowsText(d_->edit->toPlainText()) != caption()) {
            settingText_ = true;
            d_->edit->setPlainText(fromWindowsText(caption()));
            settingText_ = false;
        }
        break;
    case WM_SIZE:
        placeText();
        break;
    case WM_GETDLGCODE:
        message.result = DLGC_WANTARROWS | DLGC_WANTCHARS | (wantTabs_ ? DLGC_WANTTAB : 0) |
                         (wantReturns_ ? DLGC_WANTALLKEYS : 0);
        break;
    }
}

RichEdit::RichEdit(Component* owner) : Memo(owner) {}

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
    d_->edit->mergeCurrentCharFormat(format);
}

gfx::Font RichEdit::selectionFont() const {
    const QTextCharFormat format = d_->edit->currentCharFormat();
    const QFont qt = format.font();
    // Qt's family is the one that draws the text; the name stays the one asked for.
    gfx::Font chosen = typingFont_.value_or(font());
    if (qt.pixelSize() > 0) chosen.height = -qt.pixelSize();
    chosen.style = (qt.bold() ? gfx::fsBold : 0) | (qt.italic() ? gfx::fsItalic : 0) |
                   (qt.underline() ? gfx::fsUnderline : 0) | (qt.strikeOut() ? gfx::fsStrikeOut : 0);
    const QColor colour = format.foreground().color();
    chosen.color = gfx::rgb(colour.red(), colour.green(), colour.blue());
    return chosen;
}

} // namespace platform::controls
