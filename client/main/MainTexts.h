#pragma once

// The main window's own texts (GBK).

namespace client::texts {

// 联机状态
inline constexpr const char* kOnline = "\xC1\xAA\xBB\xFA\xD7\xB4\xCC\xAC";
// 连接断开,正在重连...
inline constexpr const char* kReconnecting =
    "\xC1\xAC\xBD\xD3\xB6\xCF\xBF\xAA,\xD5\xFD\xD4\xDA\xD6\xD8\xC1\xAC...";
inline constexpr const char* kVersionPanel = "Quorvant  (091021)";
// The application title and the main window's caption after a login, before the user ID.
inline constexpr const char* kSignedInTitle = "Quorvant6.0 - ";

} // namespace client::texts
