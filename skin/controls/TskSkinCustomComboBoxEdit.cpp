// The combo box's edit style: an inner edit over the text area that takes
// the focus and the typing, searches the list as the text changes and
// completes the typed text with the item found, at most every 200 ms.

#include "TskCustomEdit.h"
#include "TskSkinCustomComboBox.h"

#include "skin/data/ControlDescriptions.h"
#include "skin/data/TskSkinData.h"
#include "skin/draw/SkinText.h"

#include "platform/controls/ListBox.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <utility>

using namespace platform::ui;

namespace skin {

namespace {

// Typed characters closer together than this complete once.
constexpr std::int64_t kCompletionMs = 200;

} // namespace

void TskSkinCustomComboBox::SetStyle(TskSkinCustomComboBoxStyle style) {
    if (style == style_) return;
    style_ = style;
    if (style == skcbEditStyle) {
        CreateEditor();
        edit_->setTabStop(tabStop());
        // The edit takes over the tab stop, so the Tab key doesn't halt twice on one control.
        setTabStop(false);
        // Makes EditChange ignore the edit's change event, which would otherwise search the list
        // for text that nobody typed.
        copyingToEdit_ = true;
        edit_->setText(Text());
        copyingToEdit_ = false;
        if (focused()) edit_->setFocus();
    } else if (edit_) {
        // Taken out first, so that the focus it gives up stays here.
        TskCustomEdit* edit = std::exchange(edit_, nullptr);
        setTabStop(edit->tabStop());
        // Read before hiding, because a hidden window loses the focus.
        const bool hadFocus = edit->focused();
        edit->hide();
        delete edit;
        if (hadFocus && canFocus()) setFocus();
    }
    CalcRects();
    invalidate();
}

void TskSkinCustomComboBox::SetCharCase(platform::controls::CharCase value) {
    charCase_ = value;
    if (edit_) edit_->setCharCase(value);
}

void TskSkinCustomComboBox::SetHideSelection(bool value) {
    hideSelection_ = value;
    if (edit_) edit_->setHideSelection(value);
}

void TskSkinCustomComboBox::CreateEditor() {
    edit_ = new TskCustomEdit(this);
    edit_->setParent(this);
    edit_->setColor(DefaultColor);
    edit_->setCharCase(charCase_);
    edit_->setHideSelection(hideSelection_);
    // EditChange first brings the typed text into the caption, from which AutoCompleteEdit then
    // reads it. typed_ is cleared before completing, so the text that completion puts into the
    // edit doesn't start another round.
    edit_->onChange = [this](Component&) {
        EditChange();
        if (!typed_) return;
        typed_ = false;
        if (AutoComplete) AutoCompleteEdit();
    };
    edit_->hookWindowProc([this](Message& m, const WindowProc& next) { EditWndProc(m, next); });
    edit_->OnCancelMode = [this](Control* sender) {
        if (!isOwnPart(sender)) CloseUp(false);
    };
    // The edit has the focus, so its key events are passed on as the combo box's own. The key goes
    // by reference, which lets a handler change it for the edit.
    edit_->onKeyDown = [this](Control&, unsigned& key, ShiftState shift) {
        if (onKeyDown) onKeyDown(*this, key, shift);
    };
    edit_->onKeyUp = [this](Control&, unsigned& key, ShiftState shift) {
        if (onKeyUp) onKeyUp(*this, key, shift);
    };
    edit_->onKeyPress = [this](Control&, char& key) {
        if (onKeyPress) onKeyPress(*this, key);
    };
    // Comes before CalcRects, since placeEditor needs the final font's height.
    applyEditFont();
    edit_->show();
    CalcRects();
}

// Centres one line of text in the text area: with a top of 2, a height of 16 and text 13 high, the
// edit starts at 2 + 8 - 6 = 4.
void TskSkinCustomComboBox::placeEditor() {
    const int h = TextHeight(edit_->font());
    edit_->setBounds(TextRect.left, TextRect.top + TextRect.height() / 2 - h / 2, TextRect.width(), h);
}

// Picks the font by skin and UseSkinFont, then its colour: disabled comes first, then the active
// colour while focused or under the mouse, if the skin has an active picture. Without a skin an
// enabled edit keeps the font's own colour, so this must run again whenever one of these states
// changes.
void TskSkinCustomComboBox::applyEditFont() {
    if (!edit_) return;
    const bool skinned = SkinIndex != -1;
    platform::gfx::Font f = skinned && UseSkinFont ? textFont() : skinned ? DefaultFont() : font();
    if (!enabled()) {
        f.color = DisabledTextColor();
    } else if (skinned) {
        const bool hot = !ActiveSkinRect.isEmpty() && (edit_->focused() || MouseIn);
        f.color = hot ? SkinActiveFontColor : SkinFontColor;
    }
    edit_->setFont(f);
    edit_->SetEditTransparent(skinned);
    edit_->invalidate();
}

platform::gfx::Color TskSkinCustomComboBox::DisabledTextColor() const {
    // No skin, no "edit" entry or an entry of another type all end in a null pointer and so in the
    // system grey.
    const int index = SkinIndex != -1 && SkinData() ? SkinData()->GetControlIndex("edit") : -1;
    const auto* edit = index >= 0 ? dynamic_cast<const TskDataSkinEditControl*>(
                                        SkinData()->CtrlList[static_cast<std::size_t>(index)].get())
                                  : nullptr;
    return edit ? edit->disabledfontcolor : platform::gfx::clGrayText;
}

void TskSkinCustomComboBox::textChanged() {
    // Text that comes from the edit isn't written back into it, which would disturb the typing.
    if (edit_ && !EditChanging) {
        copyingToEdit_ = true;
        edit_->setText(Text());
        copyingToEdit_ = false;
    }
    auto token = lifeToken();
    if (OnChange) OnChange(*this);
    // Only typing calls Change here; SetItemIndex and CloseUp call it themselves.
    if (!token.expired() && EditChanging) Change();
}

void TskSkinCustomComboBox::EditChange() {
    // The combo box's own text copied in is no search.
    if (copyingToEdit_) return;
    EditChanging = true;
    const std::string& typed = edit_->text();
    if (!typed.empty()) {
        const int found = listBox_->ListBox().findString(-1, typed);
        if (found >= 0) {
            // With completion on the match is selected, otherwise it is only scrolled to the top.
            // Without a match the list stays as it is.
            if (AutoComplete)
                listBox_->SetItemIndex(found);
            else
                listBox_->SetTopIndex(found);
        }
    }
    auto token = lifeToken();
    // Leads to textChanged, which sees EditChanging and leaves the edit alone.
    setCaption(typed);
    if (!token.expired()) EditChanging = false;
}

void TskSkinCustomComboBox::AutoCompleteEdit() {
    const std::int64_t now = Application::instance().clock().nowMs();
    // The time moves on only when a completion is tried. After one at 1000 ms, a character at 1150
    // is skipped and one at 1250 completes.
    if (now - lastKeyTime_ <= kCompletionMs) return;
    lastKeyTime_ = now;
    // A copy, because SetItemIndex replaces the caption.
    const std::string typed = Text();
    if (typed.empty()) return;
    const int from = typed.size() == 1 ? ItemIndex() : -1;
    const int found = listBox_->ListBox().findString(from, typed);
    if (found < 0) return;
    auto token = lifeToken();
    SetItemIndex(found);
    if (token.expired() || !edit_) return;
    const int length = static_cast<int>(Text().size());
    // Selects the part that was added: "ap" completed to "apple" gives start 2 and length 3, so
    // the next key replaces "ple". The limit covers a handler that has set a shorter text.
    const int start = std::min(static_cast<int>(typed.size()), length);
    edit_->setSelection(start, length - start);
}

void TskSkinCustomComboBox::editStep(int by, bool withText) {
    const int index = ItemIndex(), next = index + by;
    // Steps beyond either end are ignored. With nothing selected, a step down takes the first
    // item.
    if (next < 0 || next >= ItemCount() || index < 0 && by < 0) return;
    listBox_->SetItemIndex(next);
    if (!withText) return;
    auto token = lifeToken();
    setCaption(listBox_->ListBox().itemText(next));
    if (token.expired() || !edit_) return;
    edit_->selectAll();
    if (onClick) onClick(*this);
}

// Handles the inner edit's messages ahead of its own procedure. Most go on to it through next; the
// up and down keys don't, so the caret stays put and the text selected by editStep stays selected.
void TskSkinCustomComboBox::EditWndProc(Message& m, const WindowProc& next) {
    const bool open = DroppedDown();
    switch (m.msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // Leaving the edit closes the list without taking the item.
        if (m.msg == WM_KILLFOCUS && open) CloseUp(false);
        auto token = lifeToken();
        next(m);
        if (token.expired()) return;
        applyEditFont();
        // The frame shows the focus of the edit too.
        invalidate();
        return;
    }
    case WM_KEYDOWN:
        // Each key press starts without the mark, and only a following WM_CHAR sets it, so a
        // change made by Delete isn't completed.
        typed_ = false;
        switch (m.wParam) {
        case VK_RETURN:
            if (open) CloseUp(true);
            break;
        case VK_ESCAPE:
            if (open) CloseUp(false);
            break;
        case VK_PRIOR:
            // The page keys move the selection only in an open list and leave the text alone until
            // the list is accepted.
            if (open) listBox_->SetItemIndex(std::max(ItemIndex() - dropDownCount_ - 1, 0));
            break;
        case VK_NEXT:
            if (open) listBox_->SetItemIndex(std::min(ItemIndex() + dropDownCount_ - 1, ItemCount() - 1));
            break;
        case VK_UP:
            editStep(-1, true);
            return;
        case VK_DOWN:
            editStep(1, true);
            return;
        default:
            break;
        }
        break;
    case WM_CHAR:
        // Typed keys and input-method text complete; Backspace does not
        // (and Delete brings no character).
        typed_ = m.wParam != VK_BACK && m.wParam >= 32;
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (open) CloseUp(false);
        break;
    case WM_MOUSEWHEEL:
        // With the list open the wheel moves only its selection; with it closed the edit's text
        // changes too.
        editStep(static_cast<std::int16_t>(hiWord(m.wParam)) <= 0 ? 1 : -1, !open);
        break;
    default:
        break;
    }
    next(m);
}

} // namespace skin
