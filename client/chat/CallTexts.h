#pragma once

// The texts of the voice-call window (GBK).

namespace client::texts::call {

// 语音聊天
inline constexpr const char* kCallCaption = "\xD3\xEF\xD2\xF4\xC1\xC4\xCC\xEC";
// 已经关闭语音对话!
inline constexpr const char* kCallEnded = "\xD2\xD1\xBE\xAD\xB9\xD8\xB1\xD5\xD3\xEF\xD2\xF4\xB6\xD4\xBB\xB0!";

} // namespace client::texts::call
