/*
 * Scans a caption character by character for its first single "&" and compares what follows with
 * the key.
 */
#include "Accelerator.h"

#include "platform/text/Gbk.h"

namespace skin {

bool IsAccel(unsigned char key, std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); i += platform::text::charWidthAt(caption, i)) {
        if (caption[i] != '&') continue;
        ++i;
        // "&&" marks no key, and the loop steps past its second half: "A&&B&C" answers to C.
        if (caption[i] == '&') continue;
        return platform::text::asciiUpper(std::string_view(caption).substr(i, 1)) ==
               platform::text::asciiUpper(std::string(1, static_cast<char>(key)));
    }
    return false;
}

} // namespace skin
