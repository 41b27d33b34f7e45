#pragma once

// The texts of uploads and their notes (GBK).

namespace client::texts::upload {

// 文件不存在
inline constexpr const char* kFileMissing = "\xCE\xC4\xBC\xFE\xB2\xBB\xB4\xE6\xD4\xDA";
// 文件大小不能超过5M
inline constexpr const char* kFileTooLarge =
    "\xCE\xC4\xBC\xFE\xB4\xF3\xD0\xA1\xB2\xBB\xC4\xDC\xB3\xAC\xB9\xFD"
    "5M";
// 上传失败
inline constexpr const char* kUploadFailed = "\xC9\xCF\xB4\xAB\xCA\xA7\xB0\xDC";
// 上传失败: 网络连接中断或超时
inline constexpr const char* kUploadBroken =
    "\xC9\xCF\xB4\xAB\xCA\xA7\xB0\xDC: "
    "\xCD\xF8\xC2\xE7\xC1\xAC\xBD\xD3\xD6\xD0\xB6\xCF\xBB\xF2\xB3\xAC\xCA\xB1";
// 上传失败: 服务器返回 HTTP
inline constexpr const char* kUploadHttpError =
    "\xC9\xCF\xB4\xAB\xCA\xA7\xB0\xDC: \xB7\xFE\xCE\xF1\xC6\xF7\xB7\xB5\xBB\xD8 HTTP ";
// 上传失败: 服务器没有返回有效的文件链接
inline constexpr const char* kUploadNoLink = "\xC9\xCF\xB4\xAB\xCA\xA7\xB0\xDC: "
                                             "\xB7\xFE\xCE\xF1\xC6\xF7\xC3\xBB\xD3\xD0\xB7\xB5\xBB\xD8\xD3"
                                             "\xD0\xD0\xA7\xB5\xC4\xCE\xC4\xBC\xFE\xC1\xB4\xBD\xD3";
// 文件
inline constexpr const char* kFileSentPrefix = "\xCE\xC4\xBC\xFE ";
//  发送完成!
inline constexpr const char* kFileSentSuffix = " \xB7\xA2\xCB\xCD\xCD\xEA\xB3\xC9!";
// 发送文件
inline constexpr const char* kFileFailedPrefix = "\xB7\xA2\xCB\xCD\xCE\xC4\xBC\xFE ";
//  失败!
inline constexpr const char* kFileFailedSuffix = " \xCA\xA7\xB0\xDC!";
// 发送文件
inline constexpr const char* kLinkPrefix = "\xB7\xA2\xCB\xCD\xCE\xC4\xBC\xFE";
//  , 点击文件名查看.
inline constexpr const char* kLinkSuffix = " , \xB5\xE3\xBB\xF7\xCE\xC4\xBC\xFE\xC3\xFB\xB2\xE9\xBF\xB4.";
// 文件发送完成!
inline constexpr const char* kColleagueFileSent = "\xCE\xC4\xBC\xFE\xB7\xA2\xCB\xCD\xCD\xEA\xB3\xC9!";
// 发送文件失败!
inline constexpr const char* kColleagueFileFailed = "\xB7\xA2\xCB\xCD\xCE\xC4\xBC\xFE\xCA\xA7\xB0\xDC!";

} // namespace client::texts::upload
