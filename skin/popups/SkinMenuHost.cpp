/*
 * Looks up a form skinner by its interface, so callers need not know the class that implements it.
 */
#include "SkinMenuHost.h"

#include "platform/ui/Component.h"

namespace skin {

SkinMenuHost* FindSkinForm(const platform::ui::Component* owner) {
    return platform::ui::findOwned<SkinMenuHost>(owner);
}

} // namespace skin
