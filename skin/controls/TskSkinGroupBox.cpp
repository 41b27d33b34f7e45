/*
 * Points the panel at its description, then turns caption mode on.
 */
#include "TskSkinGroupBox.h"

namespace skin {

TskSkinGroupBox::TskSkinGroupBox(platform::ui::Component* owner) : TskSkinPanel(owner) {
    SetSkinDataName("groupbox");
    SetCaptionMode(true);
}

} // namespace skin
