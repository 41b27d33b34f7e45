#pragma once

// The texts of the screen capture windows (GBK).

namespace client::texts::capture {

// 屏幕截图
inline constexpr const char* kCaptureCaption = "\xC6\xC1\xC4\xBB\xBD\xD8\xCD\xBC";
// 开始截图
inline constexpr const char* kStartCapture = "\xBF\xAA\xCA\xBC\xBD\xD8\xCD\xBC";
// 保存图片
inline constexpr const char* kSavePicture = "\xB1\xA3\xB4\xE6\xCD\xBC\xC6\xAC";
// 关闭
inline constexpr const char* kClose = "\xB9\xD8\xB1\xD5";
// 全屏截图
inline constexpr const char* kFullScreenCapture = "\xC8\xAB\xC6\xC1\xBD\xD8\xCD\xBC";
// 保存截图
inline constexpr const char* kSaveCapture = "\xB1\xA3\xB4\xE6\xBD\xD8\xCD\xBC";
// 发送截图
inline constexpr const char* kSendCapture = "\xB7\xA2\xCB\xCD\xBD\xD8\xCD\xBC";
// 区域抓图窗口
inline constexpr const char* kSelectorCaption = "\xC7\xF8\xD3\xF2\xD7\xA5\xCD\xBC\xB4\xB0\xBF\xDA";
// 程序内部错误
inline constexpr const char* kInternalError = "\xB3\xCC\xD0\xF2\xC4\xDA\xB2\xBF\xB4\xED\xCE\xF3";
// 屏幕截图.jpg
inline constexpr const char* kCaptureFileName = "\xC6\xC1\xC4\xBB\xBD\xD8\xCD\xBC.jpg";
// 无法读取屏幕画面, 请在 X11 桌面下截图.
inline constexpr const char* kScreenUnreadable =
    "\xCE\xDE\xB7\xA8\xB6\xC1\xC8\xA1\xC6\xC1\xC4\xBB\xBB\xAD\xC3\xE6, \xC7\xEB\xD4\xDA X11 "
    "\xD7\xC0\xC3\xE6\xCF\xC2\xBD\xD8\xCD\xBC.";
// 截图文件无法写入:
inline constexpr const char* kCaptureNotWritten =
    "\xBD\xD8\xCD\xBC\xCE\xC4\xBC\xFE\xCE\xDE\xB7\xA8\xD0\xB4\xC8\xEB: ";

} // namespace client::texts::capture
