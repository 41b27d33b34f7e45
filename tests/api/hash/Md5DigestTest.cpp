/*
 * Compares the hex digests of MD5Hex with known values, from the empty text up to one of 2^29
 * bytes. The lengths are chosen around the places where padding changes the number of 64-byte
 * blocks. Each test reuses one digest object for its texts, so state left over from an earlier
 * call would spoil a later result.
 */
#include "api/hash/TMd5Digest.h"

#include <gtest/gtest.h>

#include <string_view>
#include <sys/mman.h>

using api::TMd5Digest;

TEST(Md5Digest, TestSuiteOfRfc1321InLowerCaseHex) {
    const std::pair<std::string, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    TMd5Digest md5;
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(md5.MD5Hex(text), digest) << '"' << text << '"';
}

TEST(Md5Digest, BlockBoundariesAndGbkBytes) {
    TMd5Digest md5;
    // Padding adds one marker byte and an eight-byte length: 55 + 9 = 64 just fills a block, while
    // 56 + 9 = 65 spills into a second.
    EXPECT_EQ(md5.MD5Hex(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65"); // one block
    EXPECT_EQ(md5.MD5Hex(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218"); // two blocks
    EXPECT_EQ(md5.MD5Hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
    EXPECT_EQ(md5.MD5Hex("\xC4\xE3\xBA\xC3"), "b94ae3c6d892b29cf48d9bea819b27b9");
}

TEST(Md5Digest, LengthsAroundTheBlockAndPaddingBoundaries) {
    // The same edge one block later: 119 + 9 = 128 fills two blocks, and 120 needs a third.
    const std::pair<std::size_t, const char*> vectors[] = {
        {57, "652b906d60af96844ebd21b674f35e93"},  {63, "b06521f39153d618550606be297466d5"},
        {65, "c743a45e0d2e6a95cb859adae0248435"},  {119, "8a7bd0732ed6a28ce75f6dabc90e1613"},
        {120, "5f61c0ccad4cac44c75ff505e1f1e537"}, {127, "020406e1d05cdc2aa287641f7ae2cc39"},
        {128, "e510683b3f5ffe4093d021808bc6ff70"},
    };
    TMd5Digest md5;
    for (const auto& [length, digest] : vectors)
        EXPECT_EQ(md5.MD5Hex(std::string(length, 'a')), digest) << length << " bytes";
}

// 2^29 bytes are 2^32 bits: the bit count needs its high word. Zero pages
// mapped on demand, so the test costs no memory.
TEST(Md5Digest, BitCountBeyondThirtyTwoBits) {
    constexpr std::size_t kSize = std::size_t(1) << 29;
    void* zeros = ::mmap(nullptr, kSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // mmap reports failure with MAP_FAILED, not with null, and the view below must not be built on
    // that value.
    ASSERT_NE(zeros, MAP_FAILED);
    std::string_view text(static_cast<const char*>(zeros), kSize);
    TMd5Digest md5;
    // The low word of the bit count is 0 here and the high word is 1. A count cut to 32 bits would
    // write the length of an empty text.
    EXPECT_EQ(md5.MD5Hex(text), "aa559b4e3523a6c931f08f4df52d58f2");
    ::munmap(zeros, kSize);
}
