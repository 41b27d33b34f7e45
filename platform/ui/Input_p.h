#pragma once

// Input from the window system, already in the layer's terms, and the
// routing that turns it into window messages: hit test, cursor, activation,
// capture, double clicks, message filters, short cuts and dialog keys.

#include "Control.h"

#include <string>

namespace platform::ui {

class WinControl;

struct MouseInput {
    enum class Kind { Move, Press, Release } kind = Kind::Move;
    MouseButton button = MouseButton::Left;
    unsigned keys = 0; // MK_ flags held after the event
    Point windowPoint; // in the receiving window's coordinates
};

struct WheelInput {
    int delta = 0; // 120 per notch, positive away from the user
    unsigned keys = 0;
    Point windowPoint;
};

struct KeyInput {
    bool press = true;
    unsigned vk = 0;
    std::string chars; // GBK bytes the key typed
    bool alt = false;
    bool autoRepeat = false;
};

// Each returns true when the message reached the window's default handling,
// so the widget under the window may see the event too.
bool routeMouse(WinControl& receiver, const MouseInput& input);
bool routeWheel(WinControl& receiver, const WheelInput& input);
bool routeKey(WinControl& target, const KeyInput& input);
// The pointer left the window.
void routeMouseLeave(WinControl& receiver);

} // namespace platform::ui

namespace platform::ui {

// Dispatches an input message to the window; true when it reached the
// window's default handling, which reports itself through noteDefaultReached.
bool dispatchInput(WinControl& target, Message& message);
void noteDefaultReached(const WinControl& window);

} // namespace platform::ui
