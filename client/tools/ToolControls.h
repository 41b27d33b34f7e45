#pragma once

// Pieces the tool dialogs share: their frame, scrolled views and memos with their
// skinned bars, and the box a failed database or file action ends in.

#include "client/forms/EscapeCloses.h"
#include "client/forms/Skinned.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/text/Gbk.h"
#include "skin/controls/TskSkinMemo.h"
#include "skin/controls/TskSkinScrollBar.h"

#include <exception>

namespace client {

// Name, caption, frame and place of a tool dialog; its close button only,
// which Esc stands for.
inline void DressDialog(platform::ui::Form& form, const char* name, const std::string& caption,
                        platform::ui::BorderStyle border = platform::ui::BorderStyle::Dialog,
                        platform::ui::FormPosition position = platform::ui::FormPosition::MainFormCenter) {
    form.setName(name);
    form.setCaption(caption);
    form.setBorderStyle(border);
    form.setBorderIcons(platform::ui::biSystemMenu);
    form.setPosition(position);
    CloseOnEscape(form);
}

// What a list's one column leaves of its width: room for the bar at its right.
inline constexpr int kColumnMargin = 24;

// The view fills a box at the place, with a skinned bar at the right and,
// when asked, one at the bottom.
template <class V>
V* PlaceWithBars(platform::ui::WinControl& parent, skin::TskSkinData& skin, int left, int top, int width,
                 int height, bool horizontalBar = true) {
    using platform::ui::Align;
    auto* box = Place<platform::ui::WinControl>(parent, left, top, width, height);
    auto* vbar = PlaceSkinned<skin::TskSkinScrollBar>(*box, skin, 0, 0, 19, height);
    vbar->SetKind(skin::sbVertical);
    vbar->setAlign(Align::Right);
    skin::TskSkinScrollBar* hbar = nullptr;
    if (horizontalBar) {
        hbar = PlaceSkinned<skin::TskSkinScrollBar>(*box, skin, 0, 0, width, 19);
        hbar->setAlign(Align::Bottom);
    }
    auto* view = PlaceSkinned<V>(*box, skin, 0, 0, width, height);
    view->setAlign(Align::Client);
    view->SetVScrollBar(vbar);
    if (hbar) view->SetHScrollBar(hbar);
    return view;
}

// A read-only memo with a bar at its right.
inline skin::TskSkinMemo* PlaceReadOnlyMemo(platform::ui::WinControl& parent, skin::TskSkinData& skin,
                                            int left, int top, int width, int height) {
    auto* memo = PlaceWithBars<skin::TskSkinMemo>(parent, skin, left, top, width, height, false);
    memo->SetReadOnly(true);
    memo->setWordWrap(true);
    return memo;
}

// What the run time would have said of an action that failed.
inline void ShowFailure(platform::dialogs::MessageBoxes& boxes, const std::exception& failure) {
    boxes.tip(platform::text::utf8ToGbk(failure.what()), platform::dialogs::MessageIcon::Error);
}

} // namespace client
