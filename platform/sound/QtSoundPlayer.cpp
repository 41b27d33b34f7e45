#include "QtSoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <fstream>
#include <string_view>

namespace platform::sound {

namespace {

// The sound effect loads asynchronously and reports nothing back, so the file
// is checked here: it must open and carry the RIFF WAVE header.
bool isWaveFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> header{};
    if (!in.read(header.data(), header.size())) return false;
    std::string_view h(header.data(), header.size());
    return h.substr(0, 4) == "RIFF" && h.substr(8, 4) == "WAVE";
}

} // namespace

struct QtSoundPlayerPrivate {
    QSoundEffect effect;
};

QtSoundPlayer::QtSoundPlayer() : d_(std::make_unique<QtSoundPlayerPrivate>()) {}

QtSoundPlayer::~QtSoundPlayer() = default;

bool QtSoundPlayer::play(const std::filesystem::path& file) {
    if (!isWaveFile(file)) return false;
    d_->effect.stop();
    d_->effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    d_->effect.play();
    return true;
}

} // namespace platform::sound
