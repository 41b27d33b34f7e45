#pragma once

// A panel with its caption bar, drawn from the "groupbox" description.

#include "TskSkinPanel.h"

namespace skin {

class TskSkinGroupBox : public TskSkinPanel {
public:
    explicit TskSkinGroupBox(platform::ui::Component* owner);
};

} // namespace skin
