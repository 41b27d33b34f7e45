/*
 * Fills format strings from a clock passed in as a callable, so the expected texts are exact; the
 * machine's own clock is checked only for a plausible year and four year digits.
 */
#include "client/text/FormatNow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatNowTest, FormatsTheClocksTime) {
    const client::LocalDateTime time{2026, 3, 7, 9, 5, 4};
    auto clock = [&] { return time; };
    // In the first row mm gives the month, 03, before hh and the minute, 05, after it.
    struct Case {
        std::string format, text;
    } cases[] = {
        {"yy-mm-dd hh:mm:ss", "26-03-07 09:05:04"},
        {"tt", "09:05:04"},
        {"yyyy/m/d h:nn t", "2026/3/7 9:05 09:05"},
        {"YY-MM-DD HH:NN", "26-03-07 09:05"},
        {"[x] mm", "[x] 03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::FormatNow(c.format, clock), c.text) << c.format;
}

TEST(FormatNowTest, SystemClockGivesAPlausibleTime) {
    client::LocalDateTime now = client::SystemLocalTime();
    EXPECT_GE(now.year, 2024);
    EXPECT_EQ(client::FormatNow("yyyy").size(), 4u);
}

} // namespace
