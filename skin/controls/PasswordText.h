#pragma once

// The clear text of the password edit with its caret, selection and scroll
// position. Each byte is one glyph cell, but the caret, the selection ends
// and the deletions never fall inside a two-byte character.
//
// The selection is an origin and a signed delta from it; the first visible
// character is a 1-based index.

#include "platform/controls/Bevels.h"

#include <string>
#include <string_view>

namespace skin {

// Where the glyph cells lie: the edit rectangle's left edge and width, the
// cell width and the alignment of a text that fits.
struct PasswordLayout {
    int left = 0;
    int width = 0;
    int cellWidth = 1;
    platform::controls::TextAlign alignment = platform::controls::TextAlign::Left;
};

class PasswordText {
public:
    const std::string& text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }
    // Replaces the text; true when it differs from the text held before.
    bool setText(std::string text);

    int caret() const { return caret_; }
    int origin() const { return origin_; }
    int delta() const { return delta_; }
    int firstVisible() const { return firstVisible_; }

    int SelStart() const;
    int SelLength() const { return delta_ < 0 ? -delta_ : delta_; }
    std::string SelText() const;
    // The setters as the control's properties have them.
    void SetSelStart(int start, const PasswordLayout& layout);
    void SetSelLength(int length) { delta_ = length; }
    void SelectAll();

    // The caret clamped to the text and to a character boundary, then
    // scrolled into view; without a selection the origin follows it.
    void SetCaretPosition(int position, const PasswordLayout& layout);
    // After a caret move from `oldCaret` with Shift: the selection runs
    // from its far end to the caret.
    void ExtendSelection(int oldCaret);
    void ClearSelectionMarks();
    // The positions one character left and right of `position`.
    int CharLeft(int position) const;
    int CharRight(int position) const;
    int NextWordPos(int position) const;
    int PrevWordPos(int position) const;

    // Deletes the selection and inserts `s` at its start; refused whole when
    // the result would be longer than a positive maxLength (the selection is
    // cleared then). True when the text changed.
    bool InsertText(std::string_view s, int maxLength, const PasswordLayout& layout);
    // Deletes the selected characters.
    bool ClearSelection(const PasswordLayout& layout);
    // Without a selection: the character left of, or right of, the caret.
    bool DeleteLeft(const PasswordLayout& layout);
    bool DeleteRight(const PasswordLayout& layout);

    int CharX(int position, const PasswordLayout& layout) const;
    int PosFromX(int x, const PasswordLayout& layout) const;
    void ScrollToCaret(const PasswordLayout& layout);

private:
    int alignmentOffset(const PasswordLayout& layout) const;
    // The start of the character that holds `position`.
    int boundaryAtOrBefore(int position) const;
    void replace(int start, int count, std::string_view s);

    std::string text_;
    int caret_ = 0;
    int origin_ = 0;
    int delta_ = 0;
    int firstVisible_ = 1;
};

} // namespace skin
