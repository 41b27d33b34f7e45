#pragma once

// Message boxes answered by the test instead of the operator.

#include "platform/dialogs/MessageBoxes.h"

#include <deque>
#include <vector>

namespace platform::dialogs {

// Records every box and answers from `answers`, front first. A box with only
// Ok takes no answer; any other box without one, or an answer that is not
// among the box's buttons, throws std::logic_error.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    std::vector<MessageBox> shown;
    std::deque<MessageAnswer> answers;

    MessageAnswer show(const MessageBox& box) override;
};

} // namespace platform::dialogs
