#pragma once

// The texts of the login dialog (GBK).

namespace client::texts::login {

// 登陆 Quorvo
inline constexpr const char* kLoginCaption = "\xB5\xC7\xC2\xBD Quorvo";
// 企业  I D
inline constexpr const char* kEprLabel = "\xC6\xF3\xD2\xB5  I D ";
// 用户  I D
inline constexpr const char* kUserLabel = "\xD3\xC3\xBB\xA7  I D ";
// 用户密码
inline constexpr const char* kPasswordLabel = "\xD3\xC3\xBB\xA7\xC3\xDC\xC2\xEB  ";
// 记住密码
inline constexpr const char* kAutoLogin = "\xBC\xC7\xD7\xA1\xC3\xDC\xC2\xEB";
// 高级设置
inline constexpr const char* kConfig = "\xB8\xDF\xBC\xB6\xC9\xE8\xD6\xC3";
// 登陆
inline constexpr const char* kLogin = "\xB5\xC7\xC2\xBD";
// 退出
inline constexpr const char* kExit = "\xCD\xCB\xB3\xF6";
// 企业ID不能为空.
inline constexpr const char* kNoEprId = "\xC6\xF3\xD2\xB5ID\xB2\xBB\xC4\xDC\xCE\xAA\xBF\xD5.";
// 用户ID不能为空.
inline constexpr const char* kNoUserId = "\xD3\xC3\xBB\xA7ID\xB2\xBB\xC4\xDC\xCE\xAA\xBF\xD5.";
// 用户密码.
inline constexpr const char* kNoPassword = "\xD3\xC3\xBB\xA7\xC3\xDC\xC2\xEB.";
// 连接服务器失败.
inline constexpr const char* kConnectFailed = "\xC1\xAC\xBD\xD3\xB7\xFE\xCE\xF1\xC6\xF7\xCA\xA7\xB0\xDC.";
// 代理服务器拒绝了用户名或密码.
inline constexpr const char* kProxyRefused = "\xB4\xFA\xC0\xED\xB7\xFE\xCE\xF1\xC6\xF7\xBE\xDC\xBE\xF8"
                                             "\xC1\xCB\xD3\xC3\xBB\xA7\xC3\xFB\xBB\xF2\xC3\xDC\xC2\xEB.";
// 登陆失败，请确认企业ID，用户ID及密码.
inline constexpr const char* kLoginRefused =
    "\xB5\xC7\xC2\xBD\xCA\xA7\xB0\xDC\xA3\xAC\xC7\xEB\xC8\xB7\xC8\xCF\xC6\xF3"
    "\xD2\xB5ID\xA3\xAC\xD3\xC3\xBB\xA7ID\xBC\xB0\xC3\xDC\xC2\xEB.";
// 登陆超时，请重试.
inline constexpr const char* kLoginTimedOut =
    "\xB5\xC7\xC2\xBD\xB3\xAC\xCA\xB1\xA3\xAC\xC7\xEB\xD6\xD8\xCA\xD4.";

} // namespace client::texts::login
