#pragma once

// Several lines of text. Its text, the caption, has CR LF line breaks;
// positions and lengths count GBK bytes, a line break two. The memo scrolls
// vertically by lines (its scroll information counts lines: the position is
// the first visible line, the page the lines that fit, the maximum the last
// line) and horizontally by pixels. The rich edit also types in a chosen
// font and colour, as the colleague send box does, and scrolls by pixels.

#include "Bevels.h"
#include "ScrollingControl.h"
#include "TextOptions.h"

#include <optional>
#include <vector>

namespace platform::controls {

struct MemoPrivate;

class Memo : public ScrollingControl {
public:
    explicit Memo(ui::Component* owner);

    const std::string& text() const { return caption(); }
    void setText(const std::string& text) { setCaption(text); }
    std::vector<std::string> lines() const;
    void appendLine(const std::string& line);
    // Refuses typing, cutting and pasting; copying still works.
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    bool wordWrap() const;
    void setWordWrap(bool wordWrap);
    // Bytes the operator can type or paste up to, 0 for no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase charCase);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment);
    // Tab and Enter type into the memo; without them they are the form's.
    bool wantTabs() const { return wantTabs_; }
    void setWantTabs(bool want) { wantTabs_ = want; }
    bool wantReturns() const { return wantReturns_; }
    void setWantReturns(bool want) { wantReturns_ = want; }
    // Where the text lies in the client area; the rest shows what the
    // control paints there. Empty: the whole client area less the margins.
    ui::Rect formattingRect() const;
    void setFormattingRect(const ui::Rect& clientArea);
    TextMargins margins() const { return margins_; }
    void setMargins(TextMargins margins);

    void selectAll();
    void copyToClipboard();
    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);
    int caretPosition() const;
    void setCaretPosition(int position);
    void scrollToCaret();
    bool canUndo() const;
    void undo();
    // WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR (delete the selection) or WM_UNDO
    // through the window procedure, carried out when it reaches the default
    // handling, as the editing keys are: a handler may refuse it.
    void editCommand(unsigned msg);

    ui::NotifyEvent onChange;

protected:
    void wndProc(ui::Message& message) override;
    ScrollInfo unitScrollInfo(ScrollBarKind bar) const override;
    void scrollToUnit(ScrollBarKind bar, int position) override;
    int lineStep(ScrollBarKind bar) const override;

private:
    friend class RichEdit;
    void textChanged();
    // The widget's text is the caption now: stored, reported, announced.
    void textAccepted();
    void placeText();

    MemoPrivate* d_; // kept by the window
    int maxLength_ = 0;
    CharCase charCase_ = CharCase::Normal;
    TextAlign alignment_ = TextAlign::Left;
    TextMargins margins_;
    ui::Rect formattingRect_;
    bool wantTabs_ = false;
    bool wantReturns_ = true;
    bool settingText_ = false;
};

class RichEdit : public Memo {
public:
    explicit RichEdit(ui::Component* owner);

    // The selection, and what is typed from here on, takes the font and its colour.
    void setSelectionFont(const gfx::Font& font);
    gfx::Font selectionFont() const;

protected:
    ScrollInfo unitScrollInfo(ScrollBarKind bar) const override;
    void scrollToUnit(ScrollBarKind bar, int position) override;
    int lineStep(ScrollBarKind bar) const override;

private:
    std::optional<gfx::Font> typingFont_;
};

} // namespace platform::controls
