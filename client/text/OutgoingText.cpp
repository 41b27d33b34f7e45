/*
 * Checks the trimmed text of a send box, maps a refusal to its message and turns outgoing text
 * into chat HTML.
 */
#include "OutgoingText.h"

#include "ChatText.h"
#include "HyperLinksDecorator.h"

namespace client {

SendCheck CheckSendText(std::string_view trimmedText) {
    if (trimmedText.empty()) return SendCheck::Empty;
    if (trimmedText.size() > kMaxSendBytes) return SendCheck::TooLong;
    return SendCheck::Ok;
}

std::string SendCheckText(SendCheck check) {
    switch (check) {
    case SendCheck::Empty:
        return kEnterMessage;
    case SendCheck::TooLong:
        return kMessageTooLong;
    case SendCheck::Ok:
        break;
    }
    return {};
}

bool IsSendKey(char key, bool enterSends) {
    return enterSends ? key == '\r' : key == '\n';
}

std::string DecorateOutgoing(std::string_view text) {
    // Addresses are linked while the text is as typed; linking last would also search the markup
    // that the face codes become.
    return FaceCodeToHTML(FilterScript(DecorateHyperLinks(text, LinkWhole)));
}

} // namespace client
