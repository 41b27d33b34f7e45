#pragma once

// Several lines of text. Its text, the caption, has CR LF line breaks. The
// rich edit also types in a chosen font and colour, as the colleague send box does.

#include "ScrollingControl.h"

#include <optional>
#include <vector>

class QTextEdit;

namespace platform::controls {

class Memo : public ScrollingControl {
public:
    explicit Memo(ui::Component* owner);

    const std::string& text() const { return caption(); }
    void setText(const std::string& text) { setCaption(text); }
    std::vector<std::string> lines() const;
    void appendLine(const std::string& line);
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    bool wordWrap() const;
    void setWordWrap(bool wordWrap);
    void selectAll();
    void copyToClipboard();

    ui::NotifyEvent onChange;

protected:
    void wndProc(ui::Message& message) override;
    QTextEdit& textEdit() const { return *edit_; }

private:
    QTextEdit* edit_;
};

class RichEdit : public Memo {
public:
    explicit RichEdit(ui::Component* owner);

    // The selection, and what is typed from here on, takes the font and its colour.
    void setSelectionFont(const gfx::Font& font);
    gfx::Font selectionFont() const;

private:
    std::optional<gfx::Font> typingFont_;
};

} // namespace platform::controls
