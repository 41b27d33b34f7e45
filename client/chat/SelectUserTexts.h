#pragma once

// The texts of the colleague picker (GBK).

namespace client::texts::selectuser {

// 选择用户
inline constexpr const char* kSelectUserCaption = "\xD1\xA1\xD4\xF1\xD3\xC3\xBB\xA7";
// 选择要转接对话的目标对象
inline constexpr const char* kSelectUserLabel =
    "\xD1\xA1\xD4\xF1\xD2\xAA\xD7\xAA\xBD\xD3\xB6\xD4\xBB\xB0\xB5\xC4\xC4\xBF\xB1\xEA\xB6\xD4\xCF\xF3   ";
// 确定
inline constexpr const char* kPickOK = "\xC8\xB7\xB6\xA8";
// 关闭
inline constexpr const char* kPickClose = "\xB9\xD8\xB1\xD5";
// 请选择转接对话的目标对象.
inline constexpr const char* kNoUserChosen =
    "\xC7\xEB\xD1\xA1\xD4\xF1\xD7\xAA\xBD\xD3\xB6\xD4\xBB\xB0\xB5\xC4\xC4\xBF\xB1\xEA\xB6\xD4\xCF\xF3.";
// 已经下线,无法转接.
inline constexpr const char* kUserWentOffline =
    " \xD2\xD1\xBE\xAD\xCF\xC2\xCF\xDF,\xCE\xDE\xB7\xA8\xD7\xAA\xBD\xD3.";

} // namespace client::texts::selectuser
