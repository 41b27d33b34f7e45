#pragma once

// The visitor page's texts (GBK).

namespace client::texts::visitor {

// 新访客进入网站
inline constexpr const char* kNewVisitorTitle = "\xD0\xC2\xB7\xC3\xBF\xCD\xBD\xF8\xC8\xEB\xCD\xF8\xD5\xBE";
// 称呼:
inline constexpr const char* kNoticeName = "\xB3\xC6\xBA\xF4: ";
// 编号:
inline constexpr const char* kNoticeId = "\xB1\xE0\xBA\xC5: ";
// IP  :
inline constexpr const char* kNoticeIp = "IP  : ";
// 地址:
inline constexpr const char* kNoticeAddress = "\xB5\xD8\xD6\xB7: ";
// 标题：
inline constexpr const char* kNoticeTitle = "\xB1\xEA\xCC\xE2\xA3\xBA";
// 未知
inline constexpr const char* kUnknownIp = "\xCE\xB4\xD6\xAA";
// 有新的对话
inline constexpr const char* kNewChatTitle = "\xD3\xD0\xD0\xC2\xB5\xC4\xB6\xD4\xBB\xB0";
// ] 已经打开对话窗口.
inline constexpr const char* kChatOpened =
    "] \xD2\xD1\xBE\xAD\xB4\xF2\xBF\xAA\xB6\xD4\xBB\xB0\xB4\xB0\xBF\xDA.";
// 对方请求语音聊天,<a href="palumo://2&/">接受</a> 或 <a href="palumo://3&/">拒绝</a>.
inline constexpr const char* kVoiceRequest =
    "\xB6\xD4\xB7\xBD\xC7\xEB\xC7\xF3\xD3\xEF\xD2\xF4\xC1\xC4\xCC\xEC,<a "
    "href=\"palumo://2&/\">\xBD\xD3\xCA\xDC</a> \xBB\xF2 <a href=\"palumo://3&/\">\xBE\xDC\xBE\xF8</a>.";
// 对方接受语音聊天请求.
inline constexpr const char* kVoiceAccepted =
    "\xB6\xD4\xB7\xBD\xBD\xD3\xCA\xDC\xD3\xEF\xD2\xF4\xC1\xC4\xCC\xEC\xC7\xEB\xC7\xF3.";
// 对方拒绝语音聊天请求.
inline constexpr const char* kVoiceRefused =
    "\xB6\xD4\xB7\xBD\xBE\xDC\xBE\xF8\xD3\xEF\xD2\xF4\xC1\xC4\xCC\xEC\xC7\xEB\xC7\xF3.";
// <font color="#FF1F1F">该客户上次 (
inline constexpr const char* kLastChatBefore =
    "<font color=\"#FF1F1F\">\xB8\xC3\xBF\xCD\xBB\xA7\xC9\xCF\xB4\xCE (";
// ) 与 (
inline constexpr const char* kLastChatWith = ") \xD3\xEB (";
// ) 对话过...</font> <a href="palumo://1&
inline constexpr const char* kLastChatAfter = ") \xB6\xD4\xBB\xB0\xB9\xFD...</font> <a href=\"palumo://1&";
// ">[查看聊天记录]</a>
inline constexpr const char* kLastChatLink = "\">[\xB2\xE9\xBF\xB4\xC1\xC4\xCC\xEC\xBC\xC7\xC2\xBC]</a>";
// <font color="#3399FF">[
inline constexpr const char* kChatRequestBefore = "<font color=\"#3399FF\">[";
// ] 已经发送对话请求...</font>
inline constexpr const char* kChatRequestAfter =
    "] \xD2\xD1\xBE\xAD\xB7\xA2\xCB\xCD\xB6\xD4\xBB\xB0\xC7\xEB\xC7\xF3...</font>";
// 请求客户对话
inline constexpr const char* kMenuAskForChat = "\xC7\xEB\xC7\xF3\xBF\xCD\xBB\xA7\xB6\xD4\xBB\xB0";
// 直接打开对话窗口
inline constexpr const char* kMenuOpenChatWin =
    "\xD6\xB1\xBD\xD3\xB4\xF2\xBF\xAA\xB6\xD4\xBB\xB0\xB4\xB0\xBF\xDA";
// 关闭客户对话
inline constexpr const char* kMenuCloseChat = "\xB9\xD8\xB1\xD5\xBF\xCD\xBB\xA7\xB6\xD4\xBB\xB0";
// 清除下线访客
inline constexpr const char* kMenuRemoveVisitor = "\xC7\xE5\xB3\xFD\xCF\xC2\xCF\xDF\xB7\xC3\xBF\xCD";
// 加入黑名单
inline constexpr const char* kMenuAddBlack = "\xBC\xD3\xC8\xEB\xBA\xDA\xC3\xFB\xB5\xA5";
// 在地图中定位
inline constexpr const char* kMenuLocate = "\xD4\xDA\xB5\xD8\xCD\xBC\xD6\xD0\xB6\xA8\xCE\xBB";
// 移除
inline constexpr const char* kMenuRemoveChating = "\xD2\xC6\xB3\xFD";
// 该访客已经在对话洽谈中,不能请求对话.
inline constexpr const char* kAlreadyChatting =
    "\xB8\xC3\xB7\xC3\xBF\xCD\xD2\xD1\xBE\xAD\xD4\xDA\xB6\xD4\xBB\xB0\xC7\xA2\xCC\xB8\xD6\xD0,"
    "\xB2\xBB\xC4\xDC\xC7\xEB\xC7\xF3\xB6\xD4\xBB\xB0.";
// 已经发送对话请求,不能重复发送.
inline constexpr const char* kAlreadyInvited = "\xD2\xD1\xBE\xAD\xB7\xA2\xCB\xCD\xB6\xD4\xBB\xB0\xC7\xEB\xC7"
                                               "\xF3,\xB2\xBB\xC4\xDC\xD6\xD8\xB8\xB4\xB7\xA2\xCB\xCD.";
// 客户尚未下线,是否要关闭与客户对话的页面?
inline constexpr const char* kCloseVisitorQuestion = "\xBF\xCD\xBB\xA7\xC9\xD0\xCE\xB4\xCF\xC2\xCF\xDF,"
                                                     "\xCA\xC7\xB7\xF1\xD2\xAA\xB9\xD8\xB1\xD5\xD3\xEB\xBF"
                                                     "\xCD\xBB\xA7\xB6\xD4\xBB\xB0\xB5\xC4\xD2\xB3\xC3\xE6?";
// 请输入加入黑名单的理由
inline constexpr const char* kBlackReason =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xBC\xD3\xC8\xEB\xBA\xDA\xC3\xFB\xB5\xA5\xB5\xC4\xC0\xED\xD3\xC9";
// 添加黑名单成功
inline constexpr const char* kBlackAdded = "\xCC\xED\xBC\xD3\xBA\xDA\xC3\xFB\xB5\xA5\xB3\xC9\xB9\xA6";
// 清除所有下线访客
inline constexpr const char* kHintClearAll =
    "\xC7\xE5\xB3\xFD\xCB\xF9\xD3\xD0\xCF\xC2\xCF\xDF\xB7\xC3\xBF\xCD";
// 关闭选定的访客对话
inline constexpr const char* kHintClearSelect =
    "\xB9\xD8\xB1\xD5\xD1\xA1\xB6\xA8\xB5\xC4\xB7\xC3\xBF\xCD\xB6\xD4\xBB\xB0";
// 展开访客列表
inline constexpr const char* kHintExpand = "\xD5\xB9\xBF\xAA\xB7\xC3\xBF\xCD\xC1\xD0\xB1\xED";
// 收缩访客列表
inline constexpr const char* kHintShrink = "\xCA\xD5\xCB\xF5\xB7\xC3\xBF\xCD\xC1\xD0\xB1\xED";
// 在地图定位访客位置
inline constexpr const char* kHintGetAddress =
    "\xD4\xDA\xB5\xD8\xCD\xBC\xB6\xA8\xCE\xBB\xB7\xC3\xBF\xCD\xCE\xBB\xD6\xC3";
// 编号:
inline constexpr const char* kMapId = "\xB1\xE0\xBA\xC5:";
// 称呼:
inline constexpr const char* kMapName = "\xB3\xC6\xBA\xF4:";
// I P   :
inline constexpr const char* kMapIp = "I P   :";
// 地址:
inline constexpr const char* kMapAddress = "\xB5\xD8\xD6\xB7:";

} // namespace client::texts::visitor
