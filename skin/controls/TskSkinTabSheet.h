#pragma once

// The pages of the skinned page control. A page paints its background by
// tiling a piece of the page control's skin, for itself and for every
// child that asks its parent for a background.

#include "skin/window/ParentBackground.h"

#include "platform/controls/PageControl.h"

namespace skin {

class TskSkinCustomTabSheet : public platform::controls::TabSheet, public OwnBackgroundParent {
public:
    explicit TskSkinCustomTabSheet(platform::ui::Component* owner);

    // In the sheet's coordinates. The page control's "bgpictureindex"
    // picture tiled, else the client piece of its skin picture; the button
    // face without a skin; nothing where the piece or picture is empty.
    void PaintBackground(platform::ui::Canvas& canvas) override;

protected:
    void wndProc(platform::ui::Message& message) override;
};

class TskSkinTabSheet : public TskSkinCustomTabSheet {
public:
    using TskSkinCustomTabSheet::TskSkinCustomTabSheet;
};

} // namespace skin
