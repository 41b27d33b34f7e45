#include "TskPopupListBox.h"

namespace skin {

TskPopupListBox::TskPopupListBox(platform::ui::Component* owner) : TskSkinListBox(owner) {
    hide();
    setPopup(true);
    ListBox().setTabStop(false);
}

void TskPopupListBox::ShowAt(platform::gfx::Point screen) {
    setBounds(screen.x, screen.y, width(), height());
    show();
    UpdateScrollBars();
}

} // namespace skin
