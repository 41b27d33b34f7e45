#include "NoticeText.h"

#include "client/text/ChatText.h"
#include "client/text/TextCut.h"

namespace client {

std::string MessagePreview(std::string_view messageHtml, std::size_t bytes) {
    return LeftString(StripHTMLTags(messageHtml), bytes) + "...";
}

} // namespace client
