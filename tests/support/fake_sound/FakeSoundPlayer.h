#pragma once

// Records what would have been played, for tests.

#include "platform/sound/SoundPlayer.h"

#include <vector>

namespace platform::sound {

class FakeSoundPlayer : public SoundPlayer {
public:
    bool play(const std::filesystem::path& file) override {
        played.push_back(file);
        return succeeds;
    }

    std::vector<std::filesystem::path> played;
    bool succeeds = true;
};

} // namespace platform::sound
