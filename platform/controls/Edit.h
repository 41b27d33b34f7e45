#pragma once

// One line of text; its text is the control's caption (GBK). It never takes
// a line break: text set or pasted ends at its first one. Positions and
// lengths count GBK bytes.

#include "Bevels.h"
#include "QtControl.h"
#include "TextOptions.h"

namespace platform::controls {

struct EditPrivate;

class Edit : public QtControl {
public:
    explicit Edit(ui::Component* owner);

    const std::string& text() const { return caption(); }
    void setText(const std::string& text) { setCaption(text); }
    // Refuses typing, cutting and pasting; copying still works.
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    // Bytes the operator can type or paste up to, 0 for no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    // Non-zero: every character shows as this one.
    char passwordChar() const { return passwordChar_; }
    void setPasswordChar(char passwordChar);
    CharCase charCase() const { return charCase_; }
    // Folds the text now and whatever comes later.
    void setCharCase(CharCase charCase);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment);
    TextMargins margins() const { return margins_; }
    void setMargins(TextMargins margins);

    void selectAll();
    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);
    int caretPosition() const;
    void setCaretPosition(int position);
    // Scrolls the text sideways until the caret shows.
    void scrollToCaret();
    bool canUndo() const;
    void undo();
    bool hasSelection() const { return selLength() > 0; }
    // WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR (delete the selection) or WM_UNDO
    // through the window procedure, carried out when it reaches the default
    // handling, as the editing keys are: a handler may refuse it.
    void editCommand(unsigned msg);
    // Off: the text is not shown and the control paints it itself.
    void setTextShown(bool shown);

    // Every change of the text, by the operator or by code.
    ui::NotifyEvent onChange;

protected:
    void wndProc(ui::Message& message) override;

private:
    void textChanged();
    void keepSelection();

    EditPrivate* d_; // kept by the window
    int maxLength_ = 0;
    CharCase charCase_ = CharCase::Normal;
    char passwordChar_ = 0;
    TextAlign alignment_ = TextAlign::Left;
    TextMargins margins_;
};

} // namespace platform::controls
