/*
 * Resolves description names to indexes and keeps removal notices on the component currently held.
 */
#include "SkinLookup.h"

namespace skin {

int LookUpControl(const TskSkinData* skin, std::string_view name) {
    if (!skin || skin->Empty) return -1;
    return skin->GetControlIndex(name);
}

void WatchComponent(platform::ui::Component* self, platform::ui::Component* before,
                    platform::ui::Component* after) {
    if (before == after) return;
    // Either side may be null, when a reference is first set or cleared.
    if (before) before->removeFreeNotification(self);
    if (after) after->freeNotification(self);
}

} // namespace skin
