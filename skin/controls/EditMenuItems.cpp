/*
 * Builds the menu as a plain list from a snapshot of the edit's state, so nothing here touches the
 * edit or the clipboard. Read-only blocks the commands that change text, while Copy and Select All
 * do not depend on it.
 */
#include "EditMenuItems.h"

#include "skin/data/TskResourceStrData.h"

namespace skin {

namespace {

// A null skin or an empty resource string falls back to builtIn, whose bytes are in GBK.
std::string captionOf(const TskResourceStrData* strings, const char* key, const char* builtIn) {
    if (strings) {
        std::string text = strings->GetResStr(key);
        if (!text.empty()) return text;
    }
    return builtIn;
}

} // namespace

std::vector<EditMenuItem> EditMenuItems(const EditMenuState& state, const TskResourceStrData* strings) {
    const bool selection = state.selLength > 0;
    // An empty edit with selStart 0 counts as wholly selected (0 == 0), which disables Select All.
    const bool wholeSelected = state.selStart == 0 && state.selLength == state.textLength;
    const EditMenuItem separator{"-", true, EditMenuCommand::None};
    // 撤消, 剪切, 复制, 粘贴, 删除, 选定全部
    return {
        {captionOf(strings, "EDIT_UNDO", "\xB3\xB7\xCF\xFB"), state.canUndo && !state.readOnly,
         EditMenuCommand::Undo},
        separator,
        {captionOf(strings, "EDIT_CUT", "\xBC\xF4\xC7\xD0"), selection && !state.readOnly,
         EditMenuCommand::Cut},
        {captionOf(strings, "EDIT_COPY", "\xB8\xB4\xD6\xC6"), selection, EditMenuCommand::Copy},
        {captionOf(strings, "EDIT_PASTE", "\xD5\xB3\xCC\xF9"), state.clipboardHasText && !state.readOnly,
         EditMenuCommand::Paste},
        {captionOf(strings, "EDIT_DELETE", "\xC9\xBE\xB3\xFD"), selection && !state.readOnly,
         EditMenuCommand::Delete},
        separator,
        {captionOf(strings, "EDIT_SELECTALL", "\xD1\xA1\xB6\xA8\xC8\xAB\xB2\xBF"), !wholeSelected,
         EditMenuCommand::SelectAll},
    };
}

} // namespace skin
