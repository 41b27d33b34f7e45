#pragma once

// A check box and a radio button. Both report every change of their check
// mark as a click; a radio button clears the radio buttons beside it on the
// same parent when it becomes checked.

#include "QtControl.h"

namespace platform::controls {

struct CheckableButtonPrivate;

class CheckableButton : public QtControl {
public:
    bool checked() const;
    void setChecked(bool checked);

protected:
    void wndProc(ui::Message& message) override;
    virtual void checkedChanged(bool checked);

private:
    friend class CheckBox;
    friend class RadioButton;
    CheckableButton(ui::Component* owner, bool radio);

    CheckableButtonPrivate* d_; // kept by the window
};

class CheckBox : public CheckableButton {
public:
    explicit CheckBox(ui::Component* owner);
};

class RadioButton : public CheckableButton {
public:
    explicit RadioButton(ui::Component* owner);

protected:
    void checkedChanged(bool checked) override;
};

} // namespace platform::controls
