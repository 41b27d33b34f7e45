#pragma once

// The main window's menus, tool buttons, service page titles and tray menu (GBK).

namespace client::texts::menu {

//  系统
inline constexpr const char* kMenuSystem = " \xCF\xB5\xCD\xB3 ";
// 退出
inline constexpr const char* kMenuExit = "\xCD\xCB\xB3\xF6";
//  管理
inline constexpr const char* kMenuManage = " \xB9\xDC\xC0\xED ";
// 客服帐号管理
inline constexpr const char* kMenuUserManage = "\xBF\xCD\xB7\xFE\xD5\xCA\xBA\xC5\xB9\xDC\xC0\xED";
// 客服分组管理
inline constexpr const char* kMenuGroupManage = "\xBF\xCD\xB7\xFE\xB7\xD6\xD7\xE9\xB9\xDC\xC0\xED";
// 链接管理
inline constexpr const char* kMenuLinkManage = "\xC1\xB4\xBD\xD3\xB9\xDC\xC0\xED";
// 查看聊天记录
inline constexpr const char* kMenuChatList = "\xB2\xE9\xBF\xB4\xC1\xC4\xCC\xEC\xBC\xC7\xC2\xBC";
// 查看留言信息
inline constexpr const char* kMenuLeaveMsg = "\xB2\xE9\xBF\xB4\xC1\xF4\xD1\xD4\xD0\xC5\xCF\xA2";
// 黑名单管理
inline constexpr const char* kMenuBlackList = "\xBA\xDA\xC3\xFB\xB5\xA5\xB9\xDC\xC0\xED";
//  分析
inline constexpr const char* kMenuAnalysis = " \xB7\xD6\xCE\xF6 ";
// 统计分析
inline constexpr const char* kMenuStat = "\xCD\xB3\xBC\xC6\xB7\xD6\xCE\xF6";
// 客服评分
inline constexpr const char* kMenuUserPoint = "\xBF\xCD\xB7\xFE\xC6\xC0\xB7\xD6";
//  设置
inline constexpr const char* kMenuSettings = " \xC9\xE8\xD6\xC3 ";
// 面板风格设置
inline constexpr const char* kMenuStyle = "\xC3\xE6\xB0\xE5\xB7\xE7\xB8\xF1\xC9\xE8\xD6\xC3";
// 风格代码
inline constexpr const char* kMenuStyleCode = "\xB7\xE7\xB8\xF1\xB4\xFA\xC2\xEB";
// 个人设置
inline constexpr const char* kMenuPersonal = "\xB8\xF6\xC8\xCB\xC9\xE8\xD6\xC3";
// 修改密码
inline constexpr const char* kMenuPassword = "\xD0\xDE\xB8\xC4\xC3\xDC\xC2\xEB";
// 页面过滤
inline constexpr const char* kMenuPageFilter = "\xD2\xB3\xC3\xE6\xB9\xFD\xC2\xCB";
// 工具
inline constexpr const char* kMenuTools = "\xB9\xA4\xBE\xDF";
// 群发短信
inline constexpr const char* kMenuSms = "\xC8\xBA\xB7\xA2\xB6\xCC\xD0\xC5";
// 名片管理
inline constexpr const char* kMenuCards = "\xC3\xFB\xC6\xAC\xB9\xDC\xC0\xED";
// 嵌入代码
inline constexpr const char* kMenuCodeMaker = "\xC7\xB6\xC8\xEB\xB4\xFA\xC2\xEB";
//  关于
inline constexpr const char* kMenuAbout = " \xB9\xD8\xD3\xDA ";
// 联系我们
inline constexpr const char* kMenuContact = "\xC1\xAA\xCF\xB5\xCE\xD2\xC3\xC7";
// 关于Quorvant
inline constexpr const char* kMenuAboutProduct = "\xB9\xD8\xD3\xDAQuorvant";
// 帮助
inline constexpr const char* kMenuHelp = "\xB0\xEF\xD6\xFA";
// 留言信息
inline constexpr const char* kBtnLeaveMsg = "\xC1\xF4\xD1\xD4\xD0\xC5\xCF\xA2";
// 聊天记录
inline constexpr const char* kBtnChatMsg = "\xC1\xC4\xCC\xEC\xBC\xC7\xC2\xBC";
// 名片管理
inline constexpr const char* kBtnCards = "\xC3\xFB\xC6\xAC\xB9\xDC\xC0\xED";
// 客服管理
inline constexpr const char* kBtnUserManage = "\xBF\xCD\xB7\xFE\xB9\xDC\xC0\xED";
// 黑名单
inline constexpr const char* kBtnBlackList = "\xBA\xDA\xC3\xFB\xB5\xA5";
// 嵌入工具
inline constexpr const char* kBtnCodeMaker = "\xC7\xB6\xC8\xEB\xB9\xA4\xBE\xDF";
// 系统设置
inline constexpr const char* kBtnSysConfig = "\xCF\xB5\xCD\xB3\xC9\xE8\xD6\xC3";
// 查看留言
inline constexpr const char* kPageLeaveMsg = "\xB2\xE9\xBF\xB4\xC1\xF4\xD1\xD4";
// 聊天记录
inline constexpr const char* kPageChatList = "\xC1\xC4\xCC\xEC\xBC\xC7\xC2\xBC";
// 名片管理
inline constexpr const char* kPageCards = "\xC3\xFB\xC6\xAC\xB9\xDC\xC0\xED";
// 客服管理
inline constexpr const char* kPageUserManage = "\xBF\xCD\xB7\xFE\xB9\xDC\xC0\xED";
// 客服分组管理
inline constexpr const char* kPageGroupManage = "\xBF\xCD\xB7\xFE\xB7\xD6\xD7\xE9\xB9\xDC\xC0\xED";
// 链接管理
inline constexpr const char* kPageLinkManage = "\xC1\xB4\xBD\xD3\xB9\xDC\xC0\xED";
// 网站面板风格设置
inline constexpr const char* kPageStyle = "\xCD\xF8\xD5\xBE\xC3\xE6\xB0\xE5\xB7\xE7\xB8\xF1\xC9\xE8\xD6\xC3";
// 个人设置
inline constexpr const char* kPagePersonal = "\xB8\xF6\xC8\xCB\xC9\xE8\xD6\xC3";
// 网站统计分析
inline constexpr const char* kPageStat = "\xCD\xF8\xD5\xBE\xCD\xB3\xBC\xC6\xB7\xD6\xCE\xF6";
// 客服评分
inline constexpr const char* kPageUserPoint = "\xBF\xCD\xB7\xFE\xC6\xC0\xB7\xD6";
// 黑名单管理
inline constexpr const char* kPageBlackList = "\xBA\xDA\xC3\xFB\xB5\xA5\xB9\xDC\xC0\xED";

// 显示窗口
inline constexpr const char* kTrayShow = "\xCF\xD4\xCA\xBE\xB4\xB0\xBF\xDA";
// 更换皮肤
inline constexpr const char* kTraySkins = "\xB8\xFC\xBB\xBB\xC6\xA4\xB7\xF4";
// 更改帐号登陆
inline constexpr const char* kTrayChangeID = "\xB8\xFC\xB8\xC4\xD5\xCA\xBA\xC5\xB5\xC7\xC2\xBD";
// 切换状态
inline constexpr const char* kTrayStatus = "\xC7\xD0\xBB\xBB\xD7\xB4\xCC\xAC";
// 在线
inline constexpr const char* kTrayOnline = "\xD4\xDA\xCF\xDF";
// 离开
inline constexpr const char* kTrayLeave = "\xC0\xEB\xBF\xAA";
// 退出
inline constexpr const char* kTrayExit = "\xCD\xCB\xB3\xF6";

} // namespace client::texts::menu
