#pragma once

// Every key of the three settings files of the client, with the value a
// reader gets when the key is absent. Texts are GBK.

#include <string_view>

namespace client::cfg {

inline constexpr std::string_view SysCfgFile = "SysCfg.ini";
inline constexpr std::string_view LoginCfgFile = "LoginCfg.ini";
inline constexpr std::string_view ServerCfgFile = "ServerCfg.ini";

template <typename T> struct Key {
    std::string_view file;
    std::string_view section;
    std::string_view name;
    T def;
};

// A file path whose default lies under the program folder.
struct PathKey {
    std::string_view file;
    std::string_view section;
    std::string_view name;
    std::string_view defUnderAppDir;
};

inline constexpr Key<bool> AutoRun{SysCfgFile, "Common", "AutoRun", true};
inline constexpr Key<bool> SoundTips{SysCfgFile, "Common", "SoundTips", true};
inline constexpr Key<bool> TextTips{SysCfgFile, "Common", "TextTips", true};
// 您好,请问有什么可以帮到您?
inline constexpr Key<std::string_view> AskChatMsg{SysCfgFile, "Common", "AskChatMsg",
                                                  "\xC4\xFA\xBA\xC3\x2C\xC7\xEB\xCE\xCA\xD3\xD0\xCA\xB2\xC3"
                                                  "\xB4\xBF\xC9\xD2\xD4\xB0\xEF\xB5\xBD\xC4\xFA\x3F"};
// 您好，我现在暂时不在电脑旁，稍后给您回复。
inline constexpr Key<std::string_view> AutoReplyMsg{
    SysCfgFile, "Leave", "AutoReplyMsg",
    "\xC4\xFA\xBA\xC3\xA3\xAC\xCE\xD2\xCF\xD6\xD4\xDA\xD4\xDD\xCA\xB1\xB2\xBB\xD4\xDA\xB5\xE7\xC4\xD4\xC5\xD4"
    "\xA3\xAC\xC9\xD4\xBA\xF3\xB8\xF8\xC4\xFA\xBB\xD8\xB8\xB4\xA1\xA3"};
inline constexpr PathKey NewVisitorSound{SysCfgFile, "Sound", "NewVisitor", "Sound/online.wav"};
inline constexpr PathKey NewMsgSound{SysCfgFile, "Sound", "NewMsg", "Sound/msg.wav"};
// 默认风格
inline constexpr Key<std::string_view> SkinName{SysCfgFile, "Skin", "SkinName",
                                                "\xC4\xAC\xC8\xCF\xB7\xE7\xB8\xF1"};

inline constexpr Key<std::string_view> LoginEprID{LoginCfgFile, "Login", "EprID", ""};
inline constexpr Key<std::string_view> LoginUserName{LoginCfgFile, "Login", "UserName", ""};
inline constexpr Key<bool> AutoLogin{LoginCfgFile, "Login", "AutoLogin", false};
// The password scrambled with ScrambleStr and LoginPasswordKey.
inline constexpr Key<std::string_view> LoginUserPs{LoginCfgFile, "Login", "UserPs", ""};
inline constexpr std::string_view LoginPasswordKey = "MELKORA_STIVEN_3QJ";

inline constexpr Key<std::string_view> ProxyAddr{ServerCfgFile, "Net", "ProxyAddr", ""};
inline constexpr Key<int> ProxyPort{ServerCfgFile, "Net", "ProxyPort", 1080};
// "socks 4" or "socks 5", compared without regard to case; anything else is no proxy type.
inline constexpr Key<std::string_view> ProxyType{ServerCfgFile, "Net", "ProxyType", "--------"};
inline constexpr Key<std::string_view> ProxyUserName{ServerCfgFile, "Net", "UserName", ""};
inline constexpr Key<std::string_view> ProxyPassword{ServerCfgFile, "Net", "Password", ""};
// Empty for the login; the network settings dialog shows DefaultMessageServer instead.
inline constexpr Key<std::string_view> ServerIP{ServerCfgFile, "Server", "ServerIP", ""};
inline constexpr Key<int> ServerPort{ServerCfgFile, "Server", "ServerPort", 9001};

// Where the service's web servers are; a local installation or a test points
// them at its own server here.
inline constexpr Key<std::string_view> WebHost{ServerCfgFile, "Hosts", "WebHost", "www.quorvo.com"};
inline constexpr Key<std::string_view> ChatHost{ServerCfgFile, "Hosts", "ChatHost", "chat.quorvo.com"};
inline constexpr Key<std::string_view> SmsHost{ServerCfgFile, "Hosts", "SmsHost", "sms.quorvo.com"};
inline constexpr Key<std::string_view> TranslateHost{ServerCfgFile, "Hosts", "TranslateHost",
                                                     "translate.quorvo.com"};

} // namespace client::cfg
