#pragma once

// Placing a control of the client's forms: owned by the form, on its parent,
// at its place, drawing from the client's one skin.

#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/data/TskSkinData.h"
#include "skin/forms/TskSkinForm.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl.h"

#include <functional>
#include <string>
#include <utility>

namespace client {

template <class C>
C* Place(platform::ui::WinControl& parent, int left, int top, int width, int height,
         const std::string& caption = {}) {
    auto* control = new C(&parent);
    control->setParent(&parent);
    control->setBounds(left, top, width, height);
    if (!caption.empty()) control->setCaption(caption);
    return control;
}

template <class C>
C* PlaceSkinned(platform::ui::WinControl& parent, skin::TskSkinData& skin, int left, int top, int width,
                int height, const std::string& caption = {}) {
    C* control = Place<C>(parent, left, top, width, height, caption);
    control->SetSkinData(&skin);
    return control;
}

// A skinned control on `parent` taking one side (width or height `size`) or the rest.
template <class C>
C* PlaceAligned(platform::ui::WinControl& parent, skin::TskSkinData& skin, platform::ui::Align align,
                int size) {
    C* control = PlaceSkinned<C>(parent, skin, 0, 0, size, size);
    control->setAlign(align);
    return control;
}

inline skin::TskSkinButton* PlaceButton(platform::ui::WinControl& parent, skin::TskSkinData& skin, int left,
                                        int top, int width, int height, const std::string& caption,
                                        std::function<void()> click) {
    auto* button = PlaceSkinned<skin::TskSkinButton>(parent, skin, left, top, width, height, caption);
    button->onClick = [click = std::move(click)](platform::ui::Component&) { click(); };
    return button;
}

// A radio box of the group, drawn from the skin's radio box picture as a
// designed one is (the constructor names the check box's).
inline skin::TskSkinCheckRadioBox* PlaceRadio(platform::ui::WinControl& parent, skin::TskSkinData& skin,
                                              int left, int top, int width, int height,
                                              const std::string& caption, int group) {
    auto* box = Place<skin::TskSkinCheckRadioBox>(parent, left, top, width, height, caption);
    box->SetSkinDataName("radiobox");
    box->SetRadio(true);
    box->GroupIndex = group;
    box->SetSkinData(&skin);
    return box;
}

// The skinner that draws the form's frame from the client's skin, keeping
// the client area at its size through every frame; the last component the
// form gets, so that its controls are there when it applies the skin.
// The skinner's caption buttons are those of `icons` (close always), or none at all.
struct CaptionButtons {
    skin::TskBorderIcons icons = 0;
    bool hidden = false;
};

inline skin::TskSkinForm* SkinTheForm(platform::ui::Form& form, skin::TskSkinData& skin, int clientWidth,
                                      int clientHeight, CaptionButtons buttons) {
    auto* skinner = new skin::TskSkinForm(&form);
    skinner->SetBorderIcons(buttons.icons);
    skinner->HideCaptionButtons = buttons.hidden;
    skinner->ClientWidth = clientWidth;
    skinner->ClientHeight = clientHeight;
    skinner->SetSkinData(&skin);
    form.setClientSize(clientWidth, clientHeight);
    return skinner;
}

} // namespace client
