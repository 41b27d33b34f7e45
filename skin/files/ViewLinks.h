#pragma once

// Two shell views linked both ways: setting one side's link clears the old
// view's link back, gives the new view this side's root and links it back.
// The early return on an unchanged link ends the round trip.

#include "ShellNamespace.h"

namespace skin {

template <class Self, class Other>
void RelinkView(Self& self, Other*& link, Other* other, const TRoot& root, void (Other::*linkBack)(Self*)) {
    if (other == link) return;
    Other* old = link;
    link = nullptr;
    if (old) {
        old->removeFreeNotification(&self);
        (old->*linkBack)(nullptr);
    }
    link = other;
    if (!other) return;
    other->freeNotification(&self);
    other->SetRoot(root);
    (other->*linkBack)(&self);
}

} // namespace skin
