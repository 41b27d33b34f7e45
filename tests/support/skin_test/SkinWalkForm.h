#pragma once

// A form that walks its controls on the skin messages as a skinned form
// does: on SKIN_MSG_CHANGING every windowed control drawing from the sending
// skin forgets its description; on SKIN_MSG_CHANGE every control drawing
// from it applies the new skin. Tests of skinned controls put them on it;
// the programs use the form skinner. Needs skin_controls.

#include "skin/controls/TskSkinControl.h"

#include "platform/ui/Form.h"

namespace skin::test {

class SkinWalkForm : public platform::ui::Form {
public:
    explicit SkinWalkForm(platform::ui::Component* owner = nullptr) : Form(owner) {
        hookWindowProc([this](platform::ui::Message& m, const platform::ui::WindowProc& next) {
            if (m.msg == SKIN_MSG_CHANGING || m.msg == SKIN_MSG_CHANGE)
                walk(*this, m.msg, reinterpret_cast<const TskSkinData*>(m.wParam));
            next(m);
        });
    }

private:
    static void walk(platform::ui::WinControl& parent, unsigned msg, const TskSkinData* sender) {
        for (platform::ui::Control* c : parent.controls()) {
            auto* user = dynamic_cast<TskSkinDataUser*>(c);
            if (user && user->SkinData() == sender) {
                if (msg == SKIN_MSG_CHANGE)
                    user->ApplySkinData();
                else if (dynamic_cast<TskSkinControl*>(c))
                    user->ResetSkinIndex();
            }
            if (auto* w = dynamic_cast<platform::ui::WinControl*>(c)) walk(*w, msg, sender);
        }
    }
};

} // namespace skin::test
