#pragma once

// Menu items and flat speed buttons of the main window, each with what a
// click does.

#include "client/forms/Skinned.h"

#include "platform/menus/MenuItem.h"
#include "skin/controls/TskSkinSpeedButton.h"

#include <functional>
#include <string>
#include <utility>

namespace client {

// Appended to `parent`; without `click` it only opens its sub-items.
inline platform::menus::MenuItem* NewMenuItem(platform::menus::MenuItem* parent, const std::string& caption,
                                              std::function<void()> click = {}) {
    auto* item = new platform::menus::MenuItem(parent, caption);
    if (click) item->onClick = [click = std::move(click)](platform::ui::Component&) { click(); };
    return item;
}

inline skin::TskSkinSpeedButton* PlaceToolButton(platform::ui::WinControl& parent, skin::TskSkinData& skin,
                                                 int left, int top, int width, int height,
                                                 const std::string& caption, std::function<void()> click) {
    auto* button = PlaceSkinned<skin::TskSkinSpeedButton>(parent, skin, left, top, width, height, caption);
    button->SetFlat(true);
    button->onClick = [click = std::move(click)](platform::ui::Component&) { click(); };
    return button;
}

} // namespace client
