/*
 * Plays small files written to a temporary folder and checks what play returns: true for a valid
 * wave file, false for a missing, malformed or too short one and for a folder. One
 * QCoreApplication is shared by the whole suite, since the player's backend needs it.
 */
#include "platform/sound/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class QtSoundPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QCoreApplication keeps references to argc and argv, so they must live as long as it
        // does.
        static int argc = 1;
        static char name[] = "platform_sound_test";
        static char* argv[] = {name, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }
    // The audio backend works on threads of its own; end it before the process does.
    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
    }
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("sound-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, const std::string& bytes) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    // A short silent 8 kHz mono 8-bit PCM file.
    static std::string silentWave() {
        // Wave files store numbers low byte first: 8000 is 0x1F40 and becomes 40 1F 00 00.
        auto le32 = [](std::uint32_t v) {
            return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        };
        auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
        // Unsigned 8-bit samples have their midpoint at 0x80, so this is silence; 800 samples at
        // 8000 a second last 0.1 s.
        std::string samples(800, '\x80');
        // In order: PCM format, one channel, samples per second, bytes per second, bytes per
        // frame, bits per sample.
        std::string fmt = le16(1) + le16(1) + le32(8000) + le32(8000) + le16(1) + le16(8);
        // The first size counts what follows it: 4 for "WAVE", 24 for the format chunk and 8 for
        // the data header make 36, plus the 800 samples.
        return "RIFF" + le32(36 + samples.size()) + "WAVE" + "fmt " + le32(16) + fmt + "data" +
               le32(samples.size()) + samples;
    }

    fs::path dir_;
    static inline QCoreApplication* app_ = nullptr;
};

TEST_F(QtSoundPlayerTest, StartsAWaveFile) {
    platform::sound::QtSoundPlayer player;
    EXPECT_TRUE(player.play(write("ok.wav", silentWave())));
    // A second sound replaces the first without complaint.
    EXPECT_TRUE(player.play(write("again.wav", silentWave())));
    // Let the backend take the sounds up before the player goes away.
    QDeadlineTimer settle(300);
    // Work that the backend queues for this thread runs only while events are processed, so a
    // plain sleep would not do.
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST_F(QtSoundPlayerTest, ReportsFilesItCannotPlay) {
    platform::sound::QtSoundPlayer player;
    EXPECT_FALSE(player.play(dir_ / "missing.wav"));
    EXPECT_FALSE(player.play(write("text.wav", "not a sound at all")));
    EXPECT_FALSE(player.play(write("short.wav", "RIFF")));
    EXPECT_FALSE(player.play(dir_));
}

} // namespace
