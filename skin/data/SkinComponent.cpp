/*
 * Keeps a list of targets it doesn't own, without duplicates, and tells them from the destructor
 * that the component is going. A target that dies first must remove itself.
 */
#include "SkinComponent.h"

#include <algorithm>

namespace skin {

SkinComponent::~SkinComponent() {
    // Iterates over a copy, since a target may call removeFreeNotification from componentRemoved
    // and change targets_ during the loop.
    const auto targets = targets_;
    for (auto* target : targets)
        target->componentRemoved(this);
}

void SkinComponent::addFreeNotification(FreeNotificationTarget* target) {
    if (std::find(targets_.begin(), targets_.end(), target) == targets_.end()) targets_.push_back(target);
}

void SkinComponent::removeFreeNotification(FreeNotificationTarget* target) {
    std::erase(targets_, target);
}

} // namespace skin
