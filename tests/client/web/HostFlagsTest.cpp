/*
 * Checks the two functions that turn sets of browser options into 32-bit flag words, with tables
 * of sets and the exact values expected. Two helpers build the full sets by walking the
 * enumerations, so the largest case covers each member. The host information word also depends on
 * two switches, which overrule the border and scroll bar members of the set.
 */
#include "client/web/HostFlags.h"

#include <gtest/gtest.h>

using namespace client;

namespace {

TDownloadControlOptions allDownloadOptions() {
    TDownloadControlOptions all;
    // Relies on the enumerators running from 0 without gaps and on DLCTL_OFFLINE being the last; a
    // member added after it would be left out.
    for (int i = 0; i <= static_cast<int>(TDownloadControlOption::DLCTL_OFFLINE); ++i)
        all.insert(static_cast<TDownloadControlOption>(i));
    return all;
}

TUserInterfaceOptions allUserInterfaceOptions() {
    TUserInterfaceOptions all;
    // NO3DOUTERBORDER must stay the last enumerator for this set to be complete.
    for (int i = 0; i <= static_cast<int>(TUserInterfaceOption::NO3DOUTERBORDER); ++i)
        all.insert(static_cast<TUserInterfaceOption>(i));
    return all;
}

TEST(HostFlags, DownloadControlValueIsTheSumOfTheMembers) {
    using enum TDownloadControlOption;
    // The values are unsigned because DLCTL_OFFLINE is the top bit, 0x80000000. As an example of
    // the sum, DLCTL_NO_SCRIPTS is 0x80 and DLCTL_SILENT 0x40000000, together 0x40000080.
    const struct {
        const char* name;
        TDownloadControlOptions options;
        std::uint32_t flags;
    } cases[] = {
        {"empty", {}, 0},
        {"the host's default", {DLCTL_DLIMAGES, DLCTL_VIDEOS, DLCTL_BGSOUNDS}, 0x70},
        {"no scripts, silent", {DLCTL_NO_SCRIPTS, DLCTL_SILENT}, 0x40000080},
        {"offline, the top bit", {DLCTL_OFFLINE}, 0x80000000},
        {"all nineteen", allDownloadOptions(), 0xF007FFF0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadControlFlags(c.options), c.flags) << c.name;
}

TEST(HostFlags, HostInformationIsTheSumWithBordersAndScrollBarsFromTheirSwitches) {
    using enum TUserInterfaceOption;
    // The switches decide alone: with both off, a set holding DIALOG and the three border and
    // scroll bar members gives just DIALOG's 0x1. With a switch on, its bit is set once: SCROLL_NO
    // and THEME give 0x8 + 0x40000 = 0x40008.
    const struct {
        const char* name;
        TUserInterfaceOptions options;
        bool hideBorders, hideScrollBars;
        std::uint32_t flags;
    } cases[] = {
        {"empty", {}, false, false, 0},
        {"both switches alone", {}, true, true, 0x20000C},
        {"borders only", {}, true, false, 0x200004},
        {"members", {DIALOG, FLAT_SCROLLBAR, NOPICS}, false, false, 0x100081},
        {"switches off take their members away",
         {DIALOG, NO3DBORDER, SCROLL_NO, NO3DOUTERBORDER},
         false,
         false,
         0x1},
        {"a switch on with its member present counts once", {SCROLL_NO, THEME}, false, true, 0x40008},
        {"all twenty-one", allUserInterfaceOptions(), true, true, 0x3F7FFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostInfoFlags(c.options, c.hideBorders, c.hideScrollBars), c.flags) << c.name;
}

} // namespace
