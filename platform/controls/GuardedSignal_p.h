#pragma once

// Qt emits a widget's signals from its own event handling, outside the
// window procedure: what the control's handlers throw goes to the
// application's guard rather than through Qt, which would end the program.

#include "platform/ui/Application.h"

#include <QObject>

#include <type_traits>
#include <utility>

namespace platform::controls {

// CONTEXT is the control's callbacks object, so that the connection goes
// before the control's destruction begins.
template <class Sender, class Signal, class Handler>
void connectGuarded(Sender* sender, Signal signal, QObject* context, Handler handler) {
    QObject::connect(sender, signal, context, [handler = std::move(handler)](const auto&... args) {
        ui::Application::instance().guarded([&] {
            // A handler may leave out the signal's arguments.
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(args...);
            else
                handler();
        });
    });
}

} // namespace platform::controls
