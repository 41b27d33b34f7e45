#pragma once

// The answer queue shared by the scripted dialogs of tests.

#include <deque>
#include <stdexcept>
#include <string>

namespace platform::dialogs {

template <class Answer> Answer nextScriptedAnswer(std::deque<Answer>& answers, const std::string& dialog) {
    if (answers.empty()) throw std::logic_error("no answer scripted for the " + dialog);
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace platform::dialogs
