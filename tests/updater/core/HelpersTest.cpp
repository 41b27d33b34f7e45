/*
 * Checks three small helpers of the updater: a dictionary of text values, the parsing and printing
 * of version numbers, and the naming of temporary files. Each test works in memory only. The namer
 * gets its clock from outside, so its names can be compared as fixed text.
 */
#include "updater/core/TDict.h"
#include "updater/core/TempNamer.h"
#include "updater/core/Version.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace updater;

namespace {

TEST(TDictTest, KeysIgnoreCaseAndMissingKeyReadsZero) {
    TDict dict;
    dict.SetValue("Vexa_Qorn", "2");
    // Differs from the first key only in case, so it replaces the value 2 instead of adding an
    // entry.
    dict.SetValue("VEXA_QORN", "3");
    dict.SetValue("other", "1.5");
    EXPECT_EQ(dict.GetValue("vexa_qorn"), "3");
    EXPECT_EQ(dict.GetValue("Other"), "1.5");
    EXPECT_EQ(dict.GetValue("absent"), "0");
}

TEST(VersionTest, ParsesWholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"1.5", 1.5},
                 {" 2 ", 2.0},
                 {"+3", 3.0},
                 {"-1", -1.0},
                 {"0", 0.0},
                 {"", std::nullopt},
                 {"1.5a", std::nullopt},
                 {"abc", std::nullopt},
                 {"1,5", std::nullopt},
                 {"nan", std::nullopt},
                 {"inf", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(parseVersion(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(formatVersion(2.0), "2");
    EXPECT_EQ(formatVersion(1.5), "1.5");
    // 0.1 has no exact binary form, so the printed text must keep enough digits to parse back to
    // the same double.
    EXPECT_EQ(parseVersion(formatVersion(0.1)), 0.1);
}

TEST(TempNamerTest, DigitsOnlyStampAndCounterKeepSameSecondNamesApart) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so month 11 is printed as 12.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 3;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 5;
    // Leaves it to mktime to decide whether daylight saving time applies.
    local.tm_isdst = -1;
    auto fixed = std::chrono::system_clock::from_time_t(std::mktime(&local));
    TempNamer names("/p/UpdateTemp", [fixed] { return fixed; });

    EXPECT_EQ(names.next("/p/a/x.dll"), "/p/UpdateTemp/20261203090705_1_x.dll");
    // The clock stands still and both files are called x.dll, so only the counter separates the
    // names.
    EXPECT_EQ(names.next("/p/b/x.dll"), "/p/UpdateTemp/20261203090705_2_x.dll");
}

} // namespace
