#include "api/core/ReplyCodes.h"

#include <gtest/gtest.h>

// Past its table, the set answers yes for every code: a frame then goes to
// the slower lookup under the lock, never past a request that waits for it.
TEST(ReplyCodes, HoldsWhatWasAddedAndEverythingOnceFull) {
    api::ReplyCodes codes;
    EXPECT_FALSE(codes.contains(0x1001));
    for (std::int32_t code = 0x1001; code < 0x1009; ++code)
        codes.add(code);
    EXPECT_TRUE(codes.contains(0x1001));
    EXPECT_TRUE(codes.contains(0x1008));
    EXPECT_FALSE(codes.contains(0x0005));
    codes.add(0x2001);
    EXPECT_TRUE(codes.contains(0x2001));
    EXPECT_TRUE(codes.contains(0x0005));
}
