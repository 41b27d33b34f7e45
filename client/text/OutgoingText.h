#pragma once

// What the operator types into a send box on its way out, the same for a
// visitor's chat and for colleagues. Text is GBK.

#include <cstddef>
#include <string>
#include <string_view>

namespace client {

// Longest text a send box sends, in bytes (a Chinese character counts two).
inline constexpr std::size_t kMaxSendBytes = 500;

// 请输入信息...
inline constexpr const char* kEnterMessage = " \xC7\xEB\xCA\xE4\xC8\xEB\xD0\xC5\xCF\xA2... ";
// 字数不能超过500字...
inline constexpr const char* kMessageTooLong = " \xD7\xD6\xCA\xFD\xB2\xBB\xC4\xDC\xB3\xAC\xB9\xFD"
                                               "500\xD7\xD6... ";

enum class SendCheck { Ok, Empty, TooLong };

// The check of the trimmed text before anything goes out.
SendCheck CheckSendText(std::string_view trimmedText);

// The message box text for a refused check; empty for Ok.
std::string SendCheckText(SendCheck check);

// A key typed into a send box sends when it is the chosen one: CR (Enter)
// while "Enter sends" is chosen, LF (Ctrl+Enter) while it is not.
bool IsSendKey(char key, bool enterSends);

// Links made of addresses, script tags defused, face codes as images.
std::string DecorateOutgoing(std::string_view text);

} // namespace client
