#pragma once

// Records the addresses it was asked to open instead of opening them.

#include "platform/launch/UrlOpener.h"

#include <string>
#include <vector>

namespace platform::launch {

class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;

protected:
    bool launch(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
};

} // namespace platform::launch
