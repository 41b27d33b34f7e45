/*
 * Records the initial font before taking an answer, so a throwing call is recorded too.
 */
#include "ScriptedFontDialog.h"

#include "ScriptedAnswers.h"

namespace platform::dialogs {

std::optional<gfx::Font> ScriptedFontDialog::chooseFont(const gfx::Font& initial) {
    shown.push_back(initial);
    return nextScriptedAnswer(answers, "font dialog");
}

} // namespace platform::dialogs
