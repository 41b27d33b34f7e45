/*
 * Holds the captions, labels, list items and messages as GBK bytes in hexadecimal escapes, so they
 * do not depend on the encoding of the source file or the compiler's character set. The comment
 * above an escaped text is its readable form, and both have to change together. Blanks at the end
 * of a label are part of the text. A hexadecimal escape takes in every hexadecimal digit that
 * follows it, so a text that goes on with a digit or a letter from A to F needs a new literal
 * there.
 */
#pragma once

// The texts of the network settings dialog (GBK).

namespace client::texts::config {

// 通讯设置
inline constexpr const char* kConfigCaption = "\xCD\xA8\xD1\xB6\xC9\xE8\xD6\xC3";
// 网络设置
inline constexpr const char* kNetPage = "\xCD\xF8\xC2\xE7\xC9\xE8\xD6\xC3";
// 提示:  如果网络不需要代理则无需设置.
inline constexpr const char* kProxyHint =
    "\xCC\xE1\xCA\xBE:  "
    "\xC8\xE7\xB9\xFB\xCD\xF8\xC2\xE7\xB2\xBB\xD0\xE8\xD2\xAA\xB4\xFA\xC0\xED\xD4\xF2\xCE\xDE"
    "\xD0\xE8\xC9\xE8\xD6\xC3.  ";
// 服务器设置
inline constexpr const char* kServerGroup = "\xB7\xFE\xCE\xF1\xC6\xF7\xC9\xE8\xD6\xC3";
// 地址
inline constexpr const char* kServerAddr = "\xB5\xD8\xD6\xB7";
// 端口
inline constexpr const char* kPortLabel = "\xB6\xCB\xBF\xDA  ";
// 代理服务器设置
inline constexpr const char* kProxyGroup = "\xB4\xFA\xC0\xED\xB7\xFE\xCE\xF1\xC6\xF7\xC9\xE8\xD6\xC3";
// 类型
inline constexpr const char* kProxyTypeLabel = "\xC0\xE0\xD0\xCD   ";
// 地址
inline constexpr const char* kProxyAddr = "\xB5\xD8\xD6\xB7  ";
// 用户
inline constexpr const char* kProxyUser = "\xD3\xC3\xBB\xA7  ";
// 密码
inline constexpr const char* kProxyPassword = "\xC3\xDC\xC2\xEB  ";
// ASCII characters have the same bytes in GBK, so this item and the two after it need no escapes.
inline constexpr const char* kNoProxyTypeItem = "-------------";
inline constexpr const char* kSocks4Item = "Socks 4";
// SOCKS 5 can ask for a user name and a password, while SOCKS 4 carries a user id without a
// password.
inline constexpr const char* kSocks5Item = "Socks 5";
// 确定
inline constexpr const char* kOK = "\xC8\xB7\xB6\xA8";
// 取消
inline constexpr const char* kCancel = "\xC8\xA1\xCF\xFB";
// 请填写代理服务器端口
inline constexpr const char* kNoProxyPort =
    "\xC7\xEB\xCC\xEE\xD0\xB4\xB4\xFA\xC0\xED\xB7\xFE\xCE\xF1\xC6\xF7\xB6\xCB\xBF\xDA";
// 代理服务器端口只能是数字.
inline constexpr const char* kBadProxyPort =
    "\xB4\xFA\xC0\xED\xB7\xFE\xCE\xF1\xC6\xF7\xB6\xCB\xBF\xDA\xD6\xBB\xC4\xDC\xCA\xC7\xCA\xFD\xD7\xD6.";
// 请选择代理类型
inline constexpr const char* kNoProxyType = "\xC7\xEB\xD1\xA1\xD4\xF1\xB4\xFA\xC0\xED\xC0\xE0\xD0\xCD";
// 请填写服务器地址
inline constexpr const char* kNoServerAddr =
    "\xC7\xEB\xCC\xEE\xD0\xB4\xB7\xFE\xCE\xF1\xC6\xF7\xB5\xD8\xD6\xB7";
// 请填写服务器端口
inline constexpr const char* kNoServerPort =
    "\xC7\xEB\xCC\xEE\xD0\xB4\xB7\xFE\xCE\xF1\xC6\xF7\xB6\xCB\xBF\xDA";
// 服务器端口只能是数字.
inline constexpr const char* kBadServerPort =
    "\xB7\xFE\xCE\xF1\xC6\xF7\xB6\xCB\xBF\xDA\xD6\xBB\xC4\xDC\xCA\xC7\xCA\xFD\xD7\xD6.";
// 保存成功.
inline constexpr const char* kSaved = "\xB1\xA3\xB4\xE6\xB3\xC9\xB9\xA6.";

} // namespace client::texts::config
