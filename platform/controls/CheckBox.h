#pragma once

// A check box and a radio button. Both report every change of their check
// mark as a click; a radio button clears the radio buttons beside it on the
// same parent when it becomes checked.

#include "platform/ui/WinControl.h"

class QAbstractButton;

namespace platform::ui {

class CheckableButton : public WinControl {
public:
    bool checked() const;
    void setChecked(bool checked);

protected:
    CheckableButton(Component* owner, QAbstractButton* button);
    void wndProc(Message& message) override;
    virtual void checkedChanged(bool checked);

private:
    QAbstractButton* button_;
};

class CheckBox : public CheckableButton {
public:
    explicit CheckBox(Component* owner);
};

class RadioButton : public CheckableButton {
public:
    explicit RadioButton(Component* owner);

protected:
    void checkedChanged(bool checked) override;
};

} // namespace platform::ui
