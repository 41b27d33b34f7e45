/*
 * Records each box, then takes the next scripted answer and checks it against the buttons on
 * offer, so a script that has drifted from the dialogs throws.
 */
#include "ScriptedMessageBoxes.h"

#include "ScriptedAnswers.h"

#include <stdexcept>

namespace platform::dialogs {

namespace {

bool offers(MessageButtons buttons, MessageAnswer answer) {
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    }
    return false;
}

} // namespace

MessageAnswer ScriptedMessageBoxes::show(const MessageBox& box) {
    shown.push_back(box);
    // Returns before touching the queue, so scripts list answers only for boxes with a choice.
    if (box.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    const MessageAnswer answer = nextScriptedAnswer(answers, "message box: " + box.text);
    // For example, Yes for an OkCancel box throws, and that answer is already off the queue.
    if (!offers(box.buttons, answer))
        throw std::logic_error("the scripted answer is not a button of the message box: " + box.text);
    return answer;
}

} // namespace platform::dialogs
