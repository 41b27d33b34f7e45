#pragma once

// The combo box's drop-down list: a list box in a window of its own on the
// desktop, shown on top without taking the activation or the focus.

#include "TskSkinCustomListBox.h"

namespace skin {

class TskPopupListBox : public TskSkinListBox {
public:
    explicit TskPopupListBox(platform::ui::Component* owner);

    // At a screen point, at the list's present size.
    void ShowAt(platform::gfx::Point screen);
    void Hide() { hide(); }
};

} // namespace skin
