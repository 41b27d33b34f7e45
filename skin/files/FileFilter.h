#pragma once

// Filter texts of the file dialogs: description and mask pairs separated
// by "|", such as "Sound files|*.wav|*.mp3|*.mid" (which gives "Sound
// files" with "*.wav", and "*.mp3" with "*.mid").

#include <string>
#include <string_view>
#include <vector>

namespace skin {

struct FileFilterEntry {
    std::string description;
    std::string mask;
    bool operator==(const FileFilterEntry&) const = default;
};

// Two parts at a time; a description without a "|" after it takes the rest
// of the text as its mask, and a text without "|" gives no entry.
std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter);

} // namespace skin
