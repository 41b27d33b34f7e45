#pragma once

// The items of an edit's context menu: their captions from the skin's
// resource strings (the built-in texts without them), and whether each may
// be chosen in the edit's present state.

#include <string>
#include <vector>

namespace skin {

class TskResourceStrData;

enum class EditMenuCommand { None, Undo, Cut, Copy, Paste, Delete, SelectAll };

struct EditMenuState {
    bool canUndo = false;
    int selStart = 0;
    int selLength = 0;
    int textLength = 0;
    bool readOnly = false;
    bool clipboardHasText = false;
};

struct EditMenuItem {
    std::string caption; // "-" for a separator
    bool enabled = true;
    EditMenuCommand command = EditMenuCommand::None;
};

std::vector<EditMenuItem> EditMenuItems(const EditMenuState& state, const TskResourceStrData* strings);

} // namespace skin
