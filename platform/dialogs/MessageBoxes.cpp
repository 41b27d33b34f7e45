/*
 * Fills in title, icon and buttons for the common boxes and leaves the showing to the virtual
 * show(), whichever implementation is behind it.
 */
#include "MessageBoxes.h"

namespace platform::dialogs {

void MessageBoxes::tip(std::string_view text, MessageIcon icon) {
    show({kTipTitle, std::string(text), icon, MessageButtons::Ok});
}

// A box closed without a button gives false.
bool MessageBoxes::confirm(std::string_view text) {
    return show({kConfirmTitle, std::string(text), MessageIcon::Question, MessageButtons::OkCancel}) ==
           MessageAnswer::Ok;
}

bool MessageBoxes::ask(std::string_view text) {
    return show({kQuestionTitle, std::string(text), MessageIcon::Question, MessageButtons::OkCancel}) ==
           MessageAnswer::Ok;
}

} // namespace platform::dialogs
