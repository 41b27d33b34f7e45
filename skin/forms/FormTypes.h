#pragma once

// The form skinner's enumerations and event types.

#include "platform/gfx/Geometry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

#include <functional>
#include <string>

namespace skin {

using platform::gfx::Point;
using platform::gfx::Rect;

enum TskBorderIcon : unsigned {
    biSystemMenu = 1u << 0,
    biMinimize = 1u << 1,
    biMaximize = 1u << 2,
    biRollUp = 1u << 3,
    biMinimizeToTray = 1u << 4
};
using TskBorderIcons = unsigned;
// A skinner's caption buttons until it is told otherwise.
constexpr TskBorderIcons kDefaultBorderIcons = biSystemMenu | biMinimize | biMaximize | biRollUp;

enum class TskPositionInMonitor { skpDefault, skpScreenCenter, skpDesktopCenter };

// The skinner's own window state; the form's system state stays normal.
enum class TskWindowState { Normal = 0, Minimized = 1, Maximized = 2 };

using platform::ui::MouseButton;
using TskNotifyEvent = std::function<void()>;
using TskMouseDownEvent =
    std::function<void(const std::string& IDName, int X, int Y, const Rect& ObjectRect, MouseButton Button)>;
using TskMouseUpEvent = TskMouseDownEvent;
using TskMouseMoveEvent =
    std::function<void(const std::string& IDName, int X, int Y, const Rect& ObjectRect)>;
using TskMouseEnterEvent = std::function<void(const std::string& IDName)>;
using TskMouseLeaveEvent = TskMouseEnterEvent;
using TskPaintEvent =
    std::function<void(const std::string& IDName, platform::ui::Canvas& Canvas, const Rect& ObjectRect)>;
using TskActivateCustomObjectEvent = std::function<void(const std::string& IDName, bool& ObjectVisible)>;

} // namespace skin
