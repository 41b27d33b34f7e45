#pragma once

// A font dialog answered by the test instead of the operator.

#include "platform/dialogs/FontDialog.h"

#include <deque>
#include <vector>

namespace platform::dialogs {

// Records the initial fonts and answers from `answers`, front first; a
// dialog without an answer throws std::logic_error.
class ScriptedFontDialog : public FontDialog {
public:
    std::vector<gfx::Font> shown;
    std::deque<std::optional<gfx::Font>> answers;

    std::optional<gfx::Font> chooseFont(const gfx::Font& initial) override;
};

} // namespace platform::dialogs
