#pragma once

// Where the chat's helpers leave notes for the operator: a visitor's
// transcript and the colleague page. The chat panel and the main window
// give them these. Texts are GBK HTML.

#include <cstdint>
#include <string>

namespace client {

class IChatTranscript {
public:
    virtual ~IChatTranscript() = default;
    // Appends to the transcript of that visitor, shown or not; type 2 is the operator's own line.
    virtual void AppendChat(const std::string& visitorId, const std::string& html, std::int32_t msgType) = 0;
};

class IColleagueNotes {
public:
    virtual ~IColleagueNotes() = default;
    // A note on the colleague page.
    virtual void AppendEprInfo(const std::string& html) = 0;
};

} // namespace client
