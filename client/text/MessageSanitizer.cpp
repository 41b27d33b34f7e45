#include "MessageSanitizer.h"

#include "HtmlEscape.h"

namespace client {

// Until markup is allowed through, all of it is shown as text.
std::string SanitizeMessageHtml(std::string_view html) {
    return EscapeHtml(html);
}

} // namespace client
