#pragma once

// Plays a notification sound from a file without waiting for it to end.

#include <filesystem>

namespace platform::sound {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound and returns true, or returns false when the file cannot
    // be played. A new sound replaces the one still playing.
    virtual bool play(const std::filesystem::path& file) = 0;
};

} // namespace platform::sound
