#pragma once

// What the chat panel gives the chat's helpers, kept for the test: the notes
// of each visitor's transcript, the colleague page's notes, the send box,
// and the workers of its threads. Upload results go where the panel sends
// them, through PostUploadResult.

#include "client/chat/ChatNotes.h"
#include "client/chat/IHTTPFileReport.h"
#include "client/chat/TranslationThread.h"
#include "client/chat/UploadPosting.h"
#include "client/chat/WindowWorkers.h"

#include "api/core/IVortaApi.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ChatPanelStandIn : client::IHTTPUploadReport,
                          client::IChatTranscript,
                          client::IColleagueNotes,
                          client::ITranslationTarget {
    ChatPanelStandIn(platform::ui::Application& app, api::IVortaApi& api) : api(api), workers(app) {}

    void WMUploadDone(const client::TUploadResult& result) override {
        client::PostUploadResult(result, api, *this, *this);
    }
    void AppendChat(const std::string& visitorId, const std::string& html, std::int32_t msgType) override {
        transcript.emplace_back(visitorId, html);
        kinds.push_back(msgType);
    }
    void AppendEprInfo(const std::string& html) override { colleagueNotes.push_back(html); }
    void TranslationDone(const std::string& text) override { sendBox = text; }
    void TranslationFailed(const std::string& message) override { failures.push_back(message); }

    api::IVortaApi& api;
    std::string shownVisitor;
    std::vector<std::pair<std::string, std::string>> transcript;
    std::vector<std::int32_t> kinds; // of each transcript line
    std::vector<std::string> colleagueNotes;
    std::string sendBox = "unsent text";
    std::vector<std::string> failures;
    client::WindowWorkers workers; // last: its end stops the threads before the rest goes
};

// The fields of a message frame (command 5): enterprise, sender, receiver, text, type.
struct SentMessage {
    std::string eprId, srcId, destId, msg;
    std::int32_t type = 0;
};

inline SentMessage ReadMessageFrame(const fixture::ClientFrame& frame) {
    std::size_t at = 0;
    const auto int32 = [&] {
        std::uint32_t v = 0;
        for (int i = 0; i < 4 && at < frame.body.size(); ++i)
            v = (v << 8) | frame.body[at++];
        return static_cast<std::int32_t>(v);
    };
    const auto text = [&] {
        const auto length = static_cast<std::size_t>(int32());
        std::string s(frame.body.begin() + static_cast<std::ptrdiff_t>(at),
                      frame.body.begin() +
                          static_cast<std::ptrdiff_t>(std::min(at + length, frame.body.size())));
        at += length;
        return s;
    };
    SentMessage m;
    m.eprId = text();
    m.srcId = text();
    m.destId = text();
    m.msg = text();
    m.type = int32();
    return m;
}
