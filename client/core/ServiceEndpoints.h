#pragma once

// The service's web servers and the paths the client asks them for. The
// parameters of each request are built where the request is made.

#include <string>
#include <string_view>

namespace client {

enum class ServiceHost { Web, Chat, Sms, Translate };

// The message server the network settings dialog offers when none is set.
inline constexpr std::string_view DefaultMessageServer = "msg.quorvo.com";

namespace endpoint {
// On the web host.
inline constexpr std::string_view SubPageLoader = "/v2/kvAdmin/subPageLoader.jsp";
inline constexpr std::string_view LeftPageLoader = "/v2/kvAdmin/leftPageLoader.jsp";
inline constexpr std::string_view Manual = "/manual/index.htm";
inline constexpr std::string_view HomePage = "/index.html?eprId=";
inline constexpr std::string_view Upload = "/v2/uploadFile.jsp";
// On the chat host.
inline constexpr std::string_view Contact = "/chat/contact.jsp?eprId=";
inline constexpr std::string_view ClientCall = "/chat/clientCall.htm";
inline constexpr std::string_view Faces = "/chat/face/";
inline constexpr std::string_view ChatJs = "/v2/chatJs/";
// On the SMS host.
inline constexpr std::string_view SmsLogin = "/client/login.jsp";
// On the translation host.
inline constexpr std::string_view Translate = "/ajax/services/language/translate";
} // namespace endpoint

// The host as "ServerCfg.ini" names it, else the service's own.
std::string ServiceHostName(ServiceHost host);

// "http://" + host + pathAndQuery.
std::string ServiceURL(ServiceHost host, std::string_view pathAndQuery);

} // namespace client
