#include "TranscriptView.h"

#include "platform/web/BrowserView.h"

namespace client {

void TranscriptView::Show(std::string_view visitorID, const std::string& html) {
    const bool grows = written_ && visitor_ == visitorID && html.size() >= shown_.size() &&
                       html.compare(0, shown_.size(), shown_) == 0;
    if (!grows)
        view_.setBodyHtml(html);
    else if (html.size() > shown_.size())
        view_.appendHtml(std::string_view(html).substr(shown_.size()));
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
