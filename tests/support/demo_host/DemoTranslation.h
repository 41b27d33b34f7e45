#pragma once

// The demo web host's translation service: canned Chinese and English for
// the lines of the demo, any other text back as it came.

#include <string>
#include <string_view>

namespace fixture {

// The reply to a translation request of UTF-8 `text` for the language pair
// ("zh-CN|en", "en|zh-CN", ...), in the service's format: the translation
// as a JSON string between the first "\":\"" and the first "\"},".
std::string translationReply(std::string_view languagePair, std::string_view text);

} // namespace fixture
