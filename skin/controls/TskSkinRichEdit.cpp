/*
 * Connects a rich edit to two external skinned scroll bars. checkBars copies the edit's scroll
 * state into whichever bars are set, while the vertical bar's buttons go the other way through
 * lineStep, which sends the edit a line scroll and then reads the state back.
 */
#include "TskSkinRichEdit.h"

using namespace platform::ui;
using platform::controls::ScrollBarKind;

namespace skin {

TskSkinRichEdit::TskSkinRichEdit(Component* owner)
    : ScrolledView(owner, "richedit", {WM_SIZE, WM_KEYDOWN, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEWHEEL},
                   [this] { checkBars(); }) {
    setScrollBars(platform::controls::ScrollStyle::Both);
}

void TskSkinRichEdit::SetVScrollBar(TskSkinScrollBar* bar) {
    ScrollBarLink::Handlers handlers;
    // The bar's "up" button is the one that raises the position, so it scrolls the text down.
    handlers.onUpButtonClick = [this](Component&) { lineStep(SB_LINEDOWN); };
    handlers.onDownButtonClick = [this](Component&) { lineStep(SB_LINEUP); };
    bars_.SetBar(ScrollBarKind::Vertical, bar, std::move(handlers));
    CheckScrollBars();
}

void TskSkinRichEdit::SetHScrollBar(TskSkinScrollBar* bar) {
    bars_.SetBar(ScrollBarKind::Horizontal, bar);
    CheckScrollBars();
}

void TskSkinRichEdit::lineStep(unsigned code) {
    const TskSkinScrollBar* bar = VScrollBar();
    // The last position is Max - PageSize + 1: for a Max of 99 and a page of 20 that is 80, where
    // no further step down is sent.
    const bool can =
        code == SB_LINEDOWN ? bar->Position() < bar->Max() - bar->PageSize() + 1 : bar->Position() != 0;
    if (can) perform(WM_VSCROLL, scrollWParam(code, 0));
    CheckScrollBars();
}

void TskSkinRichEdit::ApplySkinData() {
    LoadSkinParams();
    if (SkinSupport) {
        ApplyViewLook<TskDataSkinRichEdit>(*this, *this, Defaults(true));
    } else {
        platform::gfx::Font f = font();
        f.charset = ViewCharset(SkinData(), DefaultFont());
        setFont(f);
    }
    CheckScrollBars();
}

void TskSkinRichEdit::checkBars() {
    const bool hasText = !text().empty();
    for (ScrollBarKind kind : {ScrollBarKind::Vertical, ScrollBarKind::Horizontal}) {
        TskSkinScrollBar* bar = bars_.Bar(kind);
        if (!bar) continue;
        const auto info = bars_.Info(kind);
        const bool scrolls = info.min < info.max && info.page < info.max && hasText && info.page > 0;
        // A bar with nothing to scroll keeps its old range and is only disabled.
        if (scrolls) bar->SetRange(info.min, info.max, info.position, info.page);
        bar->setEnabled(scrolls);
    }
}

} // namespace skin
