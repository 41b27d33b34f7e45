/*
 * Checks which sound file a tip plays and when it stays silent, using a fake player that records
 * the paths it is given. The files hold only "RIFF", as nothing here decodes them.
 */
#include "client/core/TipSound.h"
#include "AppDirFixture.h"
#include "tests/support/fake_sound/FakeSoundPlayer.h"

namespace {

class TipSoundTest : public AppDirFixture {
protected:
    platform::sound::FakeSoundPlayer player;
};

TEST_F(TipSoundTest, PlaysTheDefaultFilesBesideTheProgram) {
    auto online = write("Sound/online.wav", "RIFF");
    auto msg = write("Sound/msg.wav", "RIFF");
    EXPECT_TRUE(client::PlayTipSound(client::TipNewVisitor, player));
    EXPECT_TRUE(client::PlayTipSound(client::TipNewMsg, player));
    EXPECT_EQ(player.played, (std::vector<std::filesystem::path>{online, msg}));
}

TEST_F(TipSoundTest, PlaysTheFileSysCfgNames) {
    auto chosen = write("\xE5\xA3\xB0\xE9\x9F\xB3.wav", "RIFF"); // 声音.wav, UTF-8 on disk
    // The ini file holds the name in GBK while the disk has it in UTF-8, so the path must be
    // converted before the file can be found.
    write("SysCfg.ini",
          "[Sound]\nNewMsg=" + (dir_ / "\xC9\xF9\xD2\xF4.wav").string() + "\n"); // GBK in the file
    EXPECT_TRUE(client::PlayTipSound(client::TipNewMsg, player));
    EXPECT_EQ(player.played, std::vector<std::filesystem::path>{chosen});
}

TEST_F(TipSoundTest, NothingPlaysWhenItCannot) {
    write("Sound/online.wav", "RIFF");
    client::SoundTipsOn = false;
    EXPECT_FALSE(client::PlayTipSound(client::TipNewVisitor, player));
    // The switch is global, so it is turned on again to let the next refusals come from their own
    // causes and to leave later tests unaffected.
    client::SoundTipsOn = true;
    EXPECT_FALSE(client::PlayTipSound(3, player));
    EXPECT_FALSE(client::PlayTipSound(client::TipNewMsg, player)); // no msg.wav
    EXPECT_TRUE(player.played.empty());

    // The player is asked, which the recorded path shows, but its refusal becomes the result.
    player.succeeds = false;
    EXPECT_FALSE(client::PlayTipSound(client::TipNewVisitor, player));
    EXPECT_EQ(player.played.size(), 1u);
}

} // namespace
