#pragma once

// A reference to another component that is cleared when it goes: the old
// one forgets `self`, the new one tells `self` when it is freed (the
// holder's notification clears the reference).

#include "platform/ui/Component.h"

namespace skin {

template <class T> void LinkComponent(platform::ui::Component& self, T*& link, T* target) {
    if (link) link->removeFreeNotification(&self);
    link = target;
    if (target) target->freeNotification(&self);
}

} // namespace skin
