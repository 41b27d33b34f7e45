#pragma once

// The texts of the translation's failures (GBK).

namespace client::texts::translation {

// 翻译失败: 网络连接中断或超时
inline constexpr const char* kTranslationBroken =
    "\xB7\xAD\xD2\xEB\xCA\xA7\xB0\xDC: "
    "\xCD\xF8\xC2\xE7\xC1\xAC\xBD\xD3\xD6\xD0\xB6\xCF\xBB\xF2\xB3\xAC\xCA\xB1";
// 翻译失败: 服务器返回 HTTP
inline constexpr const char* kTranslationHttpError =
    "\xB7\xAD\xD2\xEB\xCA\xA7\xB0\xDC: \xB7\xFE\xCE\xF1\xC6\xF7\xB7\xB5\xBB\xD8 HTTP ";

} // namespace client::texts::translation
