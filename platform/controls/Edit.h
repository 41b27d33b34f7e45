#pragma once

// One line of text; its text is the control's caption (GBK).

#include "platform/ui/WinControl.h"

class QLineEdit;

namespace platform::controls {

class Edit : public ui::WinControl {
public:
    explicit Edit(ui::Component* owner);

    const std::string& text() const { return caption(); }
    void setText(const std::string& text) { setCaption(text); }
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    // Characters, 0 for no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength);
    // Non-zero: every character shows as this one.
    char passwordChar() const { return passwordChar_; }
    void setPasswordChar(char passwordChar);
    void selectAll();

    // Every change of the text, by the operator or by code.
    ui::NotifyEvent onChange;

protected:
    void wndProc(ui::Message& message) override;

private:
    QLineEdit* line_;
    int maxLength_ = 0;
    char passwordChar_ = 0;
};

} // namespace platform::controls
