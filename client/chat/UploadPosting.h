#pragma once

// What an upload's end tells: the visitor it was started for gets the link as
// a message and the operator a note in that visitor's transcript; an upload
// of the colleague page goes to all colleagues. Network text is escaped on
// its way into the HTML.

#include "ChatNotes.h"
#include "IHTTPFileReport.h"

#include <string>

namespace api {
class IVortaApi;
}

namespace client {

// "发送文件<a href=...> name </a> , 点击文件名查看." for an OK result.
std::string UploadLinkMessage(const TUploadResult& result);

// Sends the link with the signed-in operator's ids (SessionUser) and notes
// the outcome: to result.VisitorID in `transcript`, or, without a visitor,
// to all colleagues and in `colleagues`. The file is sent once its link is;
// a link that could not go out is noted as a failure, in red.
void PostUploadResult(const TUploadResult& result, api::IVortaApi& api, IChatTranscript& transcript,
                      IColleagueNotes& colleagues);

} // namespace client
