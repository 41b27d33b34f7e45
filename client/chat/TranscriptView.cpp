#include "TranscriptView.h"

#include "platform/web/BrowserView.h"

namespace client {

namespace {

// Each write in a block of its own: the engine then lays out only the new
// block, where one flow of every line would be laid out again at each line.
// Entries end in line breaks, so the blocks look as the one flow would.
std::string block(std::string_view html) {
    return "<div>" + std::string(html) + "</div>";
}

} // namespace

void TranscriptView::Show(std::string_view visitorID, const std::string& html) {
    const bool grows = written_ && visitor_ == visitorID && html.size() >= shown_.size() &&
                       html.compare(0, shown_.size(), shown_) == 0;
    if (!grows)
        view_.setBodyHtml(block(html));
    else if (html.size() > shown_.size())
        view_.appendHtml(block(std::string_view(html).substr(shown_.size())));
    written_ = true;
    visitor_ = visitorID;
    shown_ = html;
    view_.scrollToEnd();
}

void TranscriptView::Clear() {
    view_.setBodyHtml({});
    written_ = false;
    visitor_.clear();
    shown_.clear();
}

} // namespace client
