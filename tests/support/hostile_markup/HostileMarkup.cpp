/*
 * Builds the messages by plain repetition, numbering the formatting elements so that no two tags
 * are equal.
 */
#include "HostileMarkup.h"

#include <algorithm>

namespace fixture {

std::string amplifyingMarkup(OpeningTag tag, int elements, int paragraphs) {
    std::string html = "<p>";
    for (int i = 0; i < elements; ++i)
        html += tag(i);
    for (int i = 0; i < paragraphs; ++i)
        html += "<p>x</p>";
    return html;
}

std::string boldWithId(int i) {
    const std::string number = std::to_string(i);
    // Padded to six digits, so 42 gives <b id=i000042> and each tag takes 14 bytes; the min keeps
    // the subtraction from wrapping for longer numbers.
    return "<b id=i" + std::string(6 - std::min<std::size_t>(number.size(), 6), '0') + number + ">";
}

std::string longFont(int i) {
    std::string face = "F" + std::to_string(i) + ",";
    face.resize(128, 'a');
    return "<font face=\"" + face + "\" color=\"#123456\" size=\"+7\">";
}

std::vector<AmplifyingMessage> amplifyingMessages() {
    // 3 + 180 * 14 + 180 * 8 = 3,963 bytes.
    return {{"bold_3_9KB", amplifyingMarkup(boldWithId, 180, 180)},
            {"bold_28_9KB", amplifyingMarkup(boldWithId, 1300, 1340)},
            {"font_160KB", amplifyingMarkup(longFont, 930, 1500)}};
}

std::string nestedMarkup(const std::string& open, int times) {
    std::string html;
    for (int i = 0; i < times; ++i)
        html += open;
    return html + "deep";
}

} // namespace fixture
