/*
 * Holds fixed texts as C strings, with the Chinese written as escaped GBK bytes so that they do
 * not depend on the encoding of the source. The readable form above a text must be changed
 * together with its bytes. A hex escape takes in every hex digit that follows, so a text that
 * continues with a letter from A to F is split into two literals, as kEnterSends is before its E.
 * Some texts are only parts of a sentence, such as kLeaveMsgBefore and kLeaveMsgAfter, and their
 * spaces count.
 */
#pragma once

// The main window's own texts (GBK).

namespace client::texts::mainwin {

// 联机状态
inline constexpr const char* kOnline = "\xC1\xAA\xBB\xFA\xD7\xB4\xCC\xAC";
// 连接断开,正在重连...
inline constexpr const char* kReconnecting =
    "\xC1\xAC\xBD\xD3\xB6\xCF\xBF\xAA,\xD5\xFD\xD4\xDA\xD6\xD8\xC1\xAC...";
// Plain ASCII has the same bytes in GBK, so this text needs neither escapes nor a readable form.
// The same holds for the title below it; the login dialog appends the user ID to that one
// directly, so its closing space is what keeps the two apart.
inline constexpr const char* kVersionPanel = "Quorvant  (091021)";
// The application title and the main window's caption after a login, before the user ID.
inline constexpr const char* kSignedInTitle = "Quorvant6.0 - ";

// 网站访客
inline constexpr const char* kVisitorPage = "\xCD\xF8\xD5\xBE\xB7\xC3\xBF\xCD";
// 内部交流
inline constexpr const char* kEprPage = "\xC4\xDA\xB2\xBF\xBD\xBB\xC1\xF7";
// 所有访客
inline constexpr const char* kAllVisitors = "\xCB\xF9\xD3\xD0\xB7\xC3\xBF\xCD";
// 洽谈访客
inline constexpr const char* kChattingVisitors = "\xC7\xA2\xCC\xB8\xB7\xC3\xBF\xCD";
// 访客
inline constexpr const char* kChatSheet = "\xB7\xC3\xBF\xCD";
// 公司成员
inline constexpr const char* kColleaguesPanel = "\xB9\xAB\xCB\xBE\xB3\xC9\xD4\xB1";
// 文件传送进度
inline constexpr const char* kUploadLabel = "\xCE\xC4\xBC\xFE\xB4\xAB\xCB\xCD\xBD\xF8\xB6\xC8 ";
// 表情
inline constexpr const char* kFace = "\xB1\xED\xC7\xE9";
// 截图
inline constexpr const char* kScreenImg = "\xBD\xD8\xCD\xBC";
// 发送给:
inline constexpr const char* kSendTo = "\xB7\xA2\xCB\xCD\xB8\xF8:  ";
// 所有人
inline constexpr const char* kEverybody = "\xCB\xF9\xD3\xD0\xC8\xCB";
// 字体
inline constexpr const char* kFont = "\xD7\xD6\xCC\xE5";
// 设置字体及颜色
inline constexpr const char* kFontHint = "\xC9\xE8\xD6\xC3\xD7\xD6\xCC\xE5\xBC\xB0\xD1\xD5\xC9\xAB";
// 快捷回复
inline constexpr const char* kQuickPhrase = "\xBF\xEC\xBD\xDD\xBB\xD8\xB8\xB4";
// 发送文件
inline constexpr const char* kSendFile = "\xB7\xA2\xCB\xCD\xCE\xC4\xBC\xFE";
// 清除
inline constexpr const char* kCleanScreen = "\xC7\xE5\xB3\xFD";
// 发送
inline constexpr const char* kSend = "\xB7\xA2\xCB\xCD";
// 按Enter发送
inline constexpr const char* kEnterSends = "\xB0\xB4"
                                           "Enter\xB7\xA2\xCB\xCD";
// 按Ctrl+Enter发送
inline constexpr const char* kCtrlEnterSends = "\xB0\xB4"
                                               "Ctrl+Enter\xB7\xA2\xCB\xCD";
// 是否要关闭Quorvo?
inline constexpr const char* kCloseQuestion = "\xCA\xC7\xB7\xF1\xD2\xAA\xB9\xD8\xB1\xD5Quorvo?";
// 是否要清除当前聊天屏幕内容?
inline constexpr const char* kCleanQuestion = "\xCA\xC7\xB7\xF1\xD2\xAA\xC7\xE5\xB3\xFD\xB5\xB1\xC7\xB0\xC1"
                                              "\xC4\xCC\xEC\xC6\xC1\xC4\xBB\xC4\xDA\xC8\xDD?";
// 消息发送失败,请重新发送.
inline constexpr const char* kSendFailed =
    "\xCF\xFB\xCF\xA2\xB7\xA2\xCB\xCD\xCA\xA7\xB0\xDC,\xC7\xEB\xD6\xD8\xD0\xC2\xB7\xA2\xCB\xCD.";
// 新的留言信息
inline constexpr const char* kNewLeaveMsgTitle = "\xD0\xC2\xB5\xC4\xC1\xF4\xD1\xD4\xD0\xC5\xCF\xA2";
// 你有
inline constexpr const char* kLeaveMsgBefore = "\xC4\xE3\xD3\xD0";
// 条未读的留言信息
inline constexpr const char* kLeaveMsgAfter =
    "\xCC\xF5\xCE\xB4\xB6\xC1\xB5\xC4\xC1\xF4\xD1\xD4\xD0\xC5\xCF\xA2";
//   说：
inline constexpr const char* kSaysNotice = "  \xCB\xB5\xA3\xBA";
//  说：
inline constexpr const char* kSaysHtml = " \xCB\xB5\xA3\xBA";
// 我对
inline constexpr const char* kIToBefore = "\xCE\xD2\xB6\xD4 ";

} // namespace client::texts::mainwin
