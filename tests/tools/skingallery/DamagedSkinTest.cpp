// Copies of the default skin with numbers no picture or control can hold:
// the gallery paints every family from each of them, ends on its own and
// stays within a modest memory budget.

#include "tests/support/temp_dir/TempDirTest.h"

#include "platform/ini/IniText.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::ini::IniText;

const std::string kMin = "-2147483648", kMax = "2147483647";

// A key set to a value. An empty section stands for every section, an empty
// key for every key holding a number list as long as the value. Colours are
// no sizes, and the lengths of the lists of pictures and descriptions are
// checked as the skin loads, so both are left alone.
struct Edit {
    std::string section, key, value;
};

// The memory a damage may add to the undamaged skin's peak: little, but for
// sizes at the value bound, which make controls that large.
constexpr long kSmallDamageKilobytes = 32 * 1024;
constexpr long kBoundDamageKilobytes = 250 * 1024;

struct Damage {
    const char* name;
    std::vector<Edit> edits;
    long budgetKilobytes = kSmallDamageKilobytes;
};

const Damage kDamages[] = {
    {"combo_item_offsets_at_int_min",
     {{"combobox", "itemleftoffset", kMin}, {"combobox", "itemrightoffset", kMin}}},
    {"combo_item_offsets_at_int_max",
     {{"combobox", "itemleftoffset", kMax}, {"combobox", "itemrightoffset", kMax}}},
    {"scroll_thumb_offsets_at_int_min",
     {{"vscrollbar", "thumboffset1", kMin}, {"vscrollbar", "thumboffset2", kMin}}},
    {"tab_offsets_at_int_min", {{"tab", "tableftoffset", kMin}, {"tab", "tabrightoffset", kMin}}},
    {"menu_divider_offsets_at_int_min",
     {{"menuitem", "dividerleftoffset", kMin}, {"menuitem", "dividerrightoffset", kMin}}},
    {"gauge_offsets_at_int_min", {{"gauge", "beginoffset", kMin}, {"gauge", "endoffset", kMin}}},
    {"vertical_gauge_begin_at_int_min", {{"vgauge", "beginoffset", kMin}}},
    {"expanded_panel_offsets_at_int_min",
     {{"expanel", "rollleftoffset", kMin},
      {"expanel", "rollrightoffset", kMin},
      {"expanel", "rolltopoffset", kMin},
      {"expanel", "rollbottomoffset", kMin}}},
    {"every_number_at_int_min", {{"", "", kMin}}},
    {"every_number_at_int_max", {{"", "", kMax}}, kBoundDamageKilobytes},
    {"every_point_at_int_max", {{"", "", kMax + "," + kMax}}},
    {"every_rect_far_outside_its_picture", {{"", "", kMax + "," + kMax + "," + kMax + "," + kMax}}},
    {"scroll_bar_rect_far_larger_than_its_picture", {{"hscrollbar", "skinrect", "0,0,20000,20000"}}},
    {"every_rect_far_larger_than_its_picture", {{"", "", "0,0,20000,20000"}}},
    {"every_rect_up_to_int_max", {{"", "", "0,0," + kMax + "," + kMax}}},
    {"every_point_far_past_its_picture", {{"", "", "20000,20000"}}},
    {"every_rect_past_its_picture", {{"", "", "5000,5000,5100,5100"}}},
    {"every_rect_negative", {{"", "", "-40,-40,-1,-1"}}},
    {"every_rect_zero", {{"", "", "0,0,0,0"}}},
};

bool isNumberList(const std::string& text, std::size_t fields) {
    if (text.empty() || static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1 != fields)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == '-'; });
}

void apply(IniText& ini, const Edit& edit) {
    if (!edit.key.empty()) {
        ini.writeString(edit.section, edit.key, edit.value);
        return;
    }
    const std::size_t fields =
        static_cast<std::size_t>(std::count(edit.value.begin(), edit.value.end(), ',')) + 1;
    for (const std::string& section : ini.sections()) {
        if (!edit.section.empty() && section != edit.section) continue;
        for (const std::string& key : ini.keys(section)) {
            if (key.ends_with("color") || key == "count" || section == "PICTURES") continue;
            if (isNumberList(ini.readString(section, key, ""), fields))
                ini.writeString(section, key, edit.value);
        }
    }
}

struct GalleryRun {
    bool ended = false; // on its own, before the deadline
    int status = 0;
    long peakKilobytes = 0;
};

// Runs the gallery on the skin folder, its screenshots into `shots`. A
// gallery still running after three minutes is stopped: nothing a skin says may
// keep it painting forever.
GalleryRun paintGallery(const fs::path& skinDir, const fs::path& shots) {
    std::vector<std::string> args = {SKINGALLERY_PROGRAM, "--skin", skinDir.string(), "--screenshots",
                                     shots.string()};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, SKINGALLERY_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return {};
    GalleryRun run;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (wait4(pid, &run.status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &run.status, 0, &usage);
            run.peakKilobytes = usage.ru_maxrss;
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    run.ended = true;
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

class DamagedSkinTest : public TempDirTest {};

TEST_F(DamagedSkinTest, EveryFamilyPaintsFromEachDamagedSkin) {
    // A skin's numbers may not add much to what the undamaged skin takes
    // (some 40 MB, about 110 MB under the sanitizers): a piece as large as a
    // control could be, or as the int limits, takes tens or hundreds of MB
    // more. The address sanitizer keeps freed memory a while, which would
    // hide that: here it gives it back at once.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + ":quarantine_size_mb=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    const GalleryRun undamaged = paintGallery(fs::u8path(QUORVO_DEFAULT_SKIN_DIR), dir_ / "undamaged-shots");
    ASSERT_TRUE(undamaged.ended && WIFEXITED(undamaged.status));
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        const fs::path skinDir = dir_ / damage.name;
        fs::copy(fs::u8path(QUORVO_DEFAULT_SKIN_DIR), skinDir, fs::copy_options::recursive);
        IniText ini = IniText::fromFile(skinDir / "skin.ini");
        for (const Edit& edit : damage.edits)
            apply(ini, edit);
        std::ofstream(skinDir / "skin.ini", std::ios::binary) << ini.text();

        const GalleryRun run = paintGallery(skinDir, dir_ / (std::string(damage.name) + "-shots"));
        ASSERT_TRUE(run.ended) << "still painting after three minutes";
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
        EXPECT_EQ(WEXITSTATUS(run.status), 0);
        EXPECT_LT(run.peakKilobytes, undamaged.peakKilobytes + damage.budgetKilobytes)
            << "peak of " << run.peakKilobytes << " KB";
        EXPECT_TRUE(fs::exists(dir_ / (std::string(damage.name) + "-shots") / "buttons.png"));
    }
}

} // namespace
