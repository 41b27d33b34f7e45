/*
 * Turns the end of an upload into messages and notes. A failed upload produces only a note for the
 * operator; a successful one first sends the link through the API and then notes whether that send
 * worked. An empty VisitorID selects the colleague path at both stages, so the note lands either
 * in the visitor's transcript or in the colleague notes.
 */
#include "UploadPosting.h"

#include "UploadTexts.h"

#include "api/core/IVortaApi.h"
#include "client/core/Session.h"
#include "client/text/HtmlEscape.h"
#include "client/visitors/ChatHtml.h"

namespace client {

namespace {

constexpr std::int32_t kOwnLine = 2;
constexpr std::int32_t kFileToVisitor = 2;
constexpr std::int32_t kFileToColleagues = 2002;

// Serves a failed upload and also an upload that succeeded but whose link could not be sent. The
// reason is appended only when there is one, so the note never ends in a stray space.
std::string FailureNote(const TUploadResult& result) {
    std::string note = texts::upload::kFileFailedPrefix + EscapeHtml(result.FileName) + texts::upload::kFileFailedSuffix;
    if (!result.Error.empty()) note += " " + EscapeHtml(result.Error);
    return note;
}

} // namespace

std::string UploadLinkMessage(const TUploadResult& result) {
    return std::string(texts::upload::kLinkPrefix) + "<a href=\"" + EscapeHtml(result.URL) + "\" target=_blank> " +
           EscapeHtml(result.FileName) + " </a>" + texts::upload::kLinkSuffix;
}

void PostUploadResult(const TUploadResult& result, api::IVortaApi& api, IChatTranscript& transcript,
                      IColleagueNotes& colleagues) {
    const bool toVisitor = !result.VisitorID.empty();
    if (!result.OK) {
        if (toVisitor)
            transcript.AppendChat(result.VisitorID, FailureNote(result), kOwnLine);
        else
            colleagues.AppendEprInfo(texts::upload::kColleagueFileFailed + (" " + EscapeHtml(result.Error)));
        return;
    }
    // The file is sent once its link is.
    if (toVisitor) {
        // sendMsg returns true on failure, so this first branch writes the warning and the else
        // branch the success note.
        if (api.sendMsg(SessionUser.EprID, SessionUser.UserID, result.VisitorID, UploadLinkMessage(result),
                        kFileToVisitor))
            transcript.AppendChat(result.VisitorID, FailureNote(result), ckWarning);
        else
            transcript.AppendChat(result.VisitorID,
                                  texts::upload::kFileSentPrefix + EscapeHtml(result.FileName) +
                                      texts::upload::kFileSentSuffix,
                                  kOwnLine);
    } else {
        // The empty visitor id goes with the colleague message kind; true again means failure.
        const bool failed = api.sendMsg(SessionUser.EprID, SessionUser.UserID, {}, UploadLinkMessage(result),
                                        kFileToColleagues);
        colleagues.AppendEprInfo(failed ? WarningHtml(texts::upload::kColleagueFileFailed)
                                        : std::string(texts::upload::kColleagueFileSent));
    }
}

} // namespace client
