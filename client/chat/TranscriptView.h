#pragma once

// The transcript shown in a browser view. A transcript only grows between
// two visitors or rewrites, so a longer one of the same visitor goes in as
// its new part alone and the cost of a line stays the same however long the
// chat is.

#include <string>
#include <string_view>

namespace platform::web {
class BrowserView;
}

namespace client {

class TranscriptView {
public:
    explicit TranscriptView(platform::web::BrowserView& view) : view_(view) {}

    // Shows `html` as the whole transcript of `visitorID` and scrolls to its end.
    void Show(std::string_view visitorID, const std::string& html);
    // Empties the view; the next Show writes the whole transcript.
    void Clear();

private:
    platform::web::BrowserView& view_;
    bool written_ = false;
    std::string visitor_;
    // What the view holds.
    std::string shown_;
};

} // namespace client
