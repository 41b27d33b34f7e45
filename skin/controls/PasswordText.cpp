/*
 * Holds the password as bytes and keeps caret, selection and scroll position in step with it. An
 * edit works out its byte range, changes the text and then goes through SetCaretPosition, which
 * snaps the caret to a character start, scrolls it into view and, when delta_ is 0, collapses the
 * selection onto it. For a Shift move the caret is moved first and ExtendSelection is then given
 * the old position. CharX and PosFromX turn positions into pixels and back using the same first
 * visible cell and alignment offset.
 */
#include "PasswordText.h"

#include "platform/text/Gbk.h"

#include <algorithm>

using platform::controls::TextAlign;

namespace skin {

// Caret, selection and scroll position are left alone, so the caller has to place them for the new
// text, as InsertText does. The comparison must come before the move.
bool PasswordText::setText(std::string text) {
    const bool changed = text != text_;
    text_ = std::move(text);
    return changed;
}

// The delta is signed: origin 5 with delta -3 selects from 2 to 5, so the start is 2.
int PasswordText::SelStart() const {
    if (delta_ > 0) return origin_;
    if (delta_ < 0) return origin_ + delta_;
    return caret_;
}

std::string PasswordText::SelText() const {
    // substr throws when the start lies past the end, hence the clamp; a count that runs too far
    // is cut by substr itself.
    const int start = std::clamp(SelStart(), 0, length());
    return text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(SelLength()));
}

void PasswordText::SetSelStart(int start, const PasswordLayout& layout) {
    if (start == origin_) return;
    // Cleared before SetCaretPosition, which then also moves the origin to the snapped caret.
    delta_ = 0;
    origin_ = start;
    SetCaretPosition(start, layout);
}

void PasswordText::SelectAll() {
    caret_ = length();
    origin_ = 0;
    delta_ = length();
}

// Walks from the beginning because a GBK trail byte can look like a lead byte when seen alone.
// With a one-byte character followed by a two-byte one, position 2 falls inside the second, so the
// walk stops at 1.
int PasswordText::boundaryAtOrBefore(int position) const {
    int start = 0;
    while (start < position) {
        const int next =
            start + static_cast<int>(platform::text::charWidthAt(text_, static_cast<std::size_t>(start)));
        if (next > position) break;
        start = next;
    }
    return start;
}

int PasswordText::CharLeft(int position) const {
    return position <= 0 ? 0 : boundaryAtOrBefore(position - 1);
}

// `position` must be a character start, or the width would be read from the middle of a character.
int PasswordText::CharRight(int position) const {
    if (position >= length()) return length();
    return position +
           static_cast<int>(platform::text::charWidthAt(text_, static_cast<std::size_t>(position)));
}

void PasswordText::SetCaretPosition(int position, const PasswordLayout& layout) {
    caret_ = boundaryAtOrBefore(std::clamp(position, 0, length()));
    ScrollToCaret(layout);
    if (delta_ == 0) origin_ = caret_;
}

// The origin becomes the caret and the delta points back to the far end. Moving from 2 to 5
// without a selection gives origin 5 and delta -3; moving on to 4 gives origin 4 and delta -2.
void PasswordText::ExtendSelection(int oldCaret) {
    delta_ -= caret_ - oldCaret;
    origin_ = caret_;
}

void PasswordText::ClearSelectionMarks() {
    delta_ = 0;
    origin_ = caret_;
}

// Skips the rest of the word and the spaces after it: in "ab cd" position 0 leads to 3. The loop
// stops before looking at the last byte, so the return adds 1 unless a space came just before it.
int PasswordText::NextWordPos(int p) const {
    bool passedNonSpace = false, lastSpace = false;
    while (p + 1 < length()) {
        const char c = text_[static_cast<std::size_t>(p)];
        if (c != ' ' && passedNonSpace && lastSpace) break;
        passedNonSpace = passedNonSpace || c != ' ';
        lastSpace = c == ' ';
        ++p;
    }
    // Never past the end, or a word selection would outrun the text.
    return std::min(lastSpace ? p : p + 1, length());
}

int PasswordText::PrevWordPos(int p) const {
    bool passedNonSpace = false;
    while (p > 0) {
        const char c = text_[static_cast<std::size_t>(p - 1)];
        if (c == ' ' && passedNonSpace) break;
        passedNonSpace = passedNonSpace || c != ' ';
        --p;
    }
    return p;
}

void PasswordText::replace(int start, int count, std::string_view s) {
    text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(count), s);
}

bool PasswordText::InsertText(std::string_view s, int maxLength, const PasswordLayout& layout) {
    const int start = SelStart();
    // The result is built in a copy, so a refusal leaves the text untouched. The limit counts
    // bytes, so a two-byte character uses 2 of it.
    std::string fresh = text_;
    fresh.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelLength()), s);
    if (maxLength > 0 && static_cast<int>(fresh.size()) > maxLength) {
        ClearSelectionMarks();
        return false;
    }
    const bool changed = setText(std::move(fresh));
    delta_ = 0;
    SetCaretPosition(start + static_cast<int>(s.size()), layout);
    return changed;
}

bool PasswordText::ClearSelection(const PasswordLayout& layout) {
    // Start and count both depend on delta_, so they are read before it is cleared.
    const int start = SelStart();
    const int count = SelLength();
    replace(start, count, {});
    delta_ = 0;
    SetCaretPosition(start, layout);
    return count > 0;
}

bool PasswordText::DeleteLeft(const PasswordLayout& layout) {
    if (caret_ <= 0) return false;
    const int start = CharLeft(caret_);
    replace(start, caret_ - start, {});
    SetCaretPosition(start, layout);
    return true;
}

bool PasswordText::DeleteRight(const PasswordLayout& layout) {
    if (caret_ >= length()) return false;
    replace(caret_, CharRight(caret_) - caret_, {});
    SetCaretPosition(caret_, layout);
    return true;
}

int PasswordText::alignmentOffset(const PasswordLayout& layout) const {
    const int free = layout.width - length() * layout.cellWidth;
    if (free <= 0) return 0;
    switch (layout.alignment) {
    case TextAlign::Right:
        return free;
    case TextAlign::Center:
        return free / 2;
    default:
        return 0;
    }
}

// With 10 pixel cells and first visible cell 3, position 4 lies 10 * (4 - 3 + 1) = 20 pixels past
// the text's left edge.
int PasswordText::CharX(int position, const PasswordLayout& layout) const {
    int x = layout.left;
    if (position > 0) x += layout.cellWidth * (std::min(position, length()) - firstVisible_ + 1);
    return x + alignmentOffset(layout);
}

int PasswordText::PosFromX(int x, const PasswordLayout& layout) const {
    if (text_.empty()) return firstVisible_ - 1;
    x -= alignmentOffset(layout);
    const int p = firstVisible_ - 1 + (x - layout.left) / layout.cellWidth;
    return std::clamp(p, 0, length());
}

// Scrolls right one cell at a time until the caret fits: width 50, cells of 10 and caret 8 move
// the first cell from 1 to 4. When the caret is left of the view, the character before it becomes
// the first visible one.
void PasswordText::ScrollToCaret(const PasswordLayout& layout) {
    if (firstVisible_ < caret_ + 1) {
        while (layout.width < layout.cellWidth * (caret_ - firstVisible_ + 1) && firstVisible_ < length())
            ++firstVisible_;
    } else {
        firstVisible_ = caret_ == 0 ? 1 : caret_;
    }
}

} // namespace skin
