#pragma once

// Plays WAV files through Qt Multimedia. Lives on a thread with a Qt event
// loop (the window thread), which loads and plays the sound in the background.

#include "SoundPlayer.h"

#include <memory>

namespace platform::sound {

struct QtSoundPlayerPrivate;

class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    // False when the file cannot be read or is not a RIFF WAVE file.
    bool play(const std::filesystem::path& file) override;

private:
    std::unique_ptr<QtSoundPlayerPrivate> d_;
};

} // namespace platform::sound
