#include "Memo.h"

#include "ScrollingControl_p.h"
#include "TextSync_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/ui/QtConvert_p.h"

#include <QTextEdit>

using namespace platform::ui;

namespace platform::controls {

Memo::Memo(Component* owner) : ScrollingControl(owner), edit_(new QTextEdit) {
    edit_->setAcceptRichText(false);
    setScrollArea(*this, edit_);
    setTabStop(true);
    QObject::connect(edit_, &QTextEdit::textChanged, edit_, [this] {
        const std::string text = toWindowsText(edit_->toPlainText());
        if (text != caption()) storeCaption(text.c_str());
        if (onChange) onChange(*this);
    });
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
    return edit_->isReadOnly();
}

void Memo::setReadOnly(bool readOnly) {
    edit_->setReadOnly(readOnly);
}

bool Memo::wordWrap() const {
    return edit_->lineWrapMode() != QTextEdit::NoWrap;
}

void Memo::setWordWrap(bool wordWrap) {
    edit_->setLineWrapMode(wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void Memo::selectAll() {
    edit_->selectAll();
}

void Memo::copyToClipboard() {
    edit_->copy();
}

void Memo::wndProc(Message& message) {
    ScrollingControl::wndProc(message);
    switch (message.msg) {
    case WM_SETTEXT:
        if (toWindowsText(edit_->toPlainText()) != caption()) edit_->setPlainText(fromWindowsText(caption()));
        break;
    case CM_FONTCHANGED:
        edit_->setFont(gfx::qtFontOf(font()));
        break;
    case WM_GETDLGCODE:
        message.result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS;
        break;
    }
}

RichEdit::RichEdit(Component* owner) : Memo(owner) {}

void RichEdit::setSelectionFont(const gfx::Font& font) {
    typingFont_ = font;
    QTextCharFormat format;
    format.setFont(gfx::qtFontOf(font));
    format.setForeground(toQColor(font.color));
    textEdit().mergeCurrentCharFormat(format);
}

gfx::Font RichEdit::selectionFont() const {
    const QTextCharFormat format = textEdit().currentCharFormat();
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
