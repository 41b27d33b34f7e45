#pragma once

// The texts of the service pages window (GBK).

namespace client::texts::browser {

// 后退
inline constexpr const char* kBack = "\xBA\xF3\xCD\xCB";
// 前进
inline constexpr const char* kForward = "\xC7\xB0\xBD\xF8";
// 刷新
inline constexpr const char* kRefresh = "\xCB\xA2\xD0\xC2";
// 正在打开, 请稍候 . . .
inline constexpr const char* kOpening = "\xD5\xFD\xD4\xDA\xB4\xF2\xBF\xAA, \xC7\xEB\xC9\xD4\xBA\xF2 . . .";

} // namespace client::texts::browser
