/*
 * Tests a map from text keys to untyped pointers that is organised by the CRC-32 of the key. The
 * helpers build keys that collide on purpose, in the low hash byte or in the whole hash, so that
 * adding, finding and removing run through crowded nodes. Other tests cover the key hash itself,
 * case folding that respects two-byte characters, and when the trie frees a value.
 */
#include "api/hash/TStringHashTrie.h"
#include "platform/text/Gbk.h"

#include <gtest/gtest.h>

#include <map>

using api::TStringHashTrie;

namespace {

// Small numbers serve as pointer values. They are only compared or converted back, so nothing may
// dereference them.
void* tag(std::intptr_t n) {
    return reinterpret_cast<void*>(n);
}

bool has(const TStringHashTrie& trie, const std::string& key, void* expected) {
    void* value = nullptr;
    return trie.find(key, value) && value == expected;
}

// Keys whose hashes share their low byte (the root slot), found by search.
std::vector<std::string> keysSharingLowByte(std::size_t count) {
    // With 256 possible low bytes, one group must fill up after at most 256 x (count - 1) + 1
    // keys, which is 9985 for 40. The count must be at least 1, because a group is tested only
    // after a key was added to it.
    std::map<std::uint32_t, std::vector<std::string>> byLowByte;
    for (int i = 0;; ++i) {
        std::string key = "KEY" + std::to_string(i);
        auto& group = byLowByte[TStringHashTrie::crc32(key) & 0xFF];
        group.push_back(key);
        if (group.size() == count) return group;
    }
}

// `prefix` plus four bytes chosen so that the CRC-32 state ends at `target`.
std::string forgeKey(const std::string& prefix, std::uint32_t target) {
    // The usual byte table of the reflected CRC-32, needed because the steps have to be run
    // backwards.
    std::uint32_t table[256];
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    // A forward step is table[i] ^ (crc >> 8), so the top byte of the new state comes from the
    // table entry alone. The 256 entries have distinct top bytes, so the search finds the one
    // index that was used. Undoing that step yields the state before it, except for its low byte.
    std::uint8_t index[4];
    std::uint32_t state = target;
    for (int k = 3; k >= 0; --k) {
        std::uint32_t j = 0;
        while ((table[j] >> 24) != (state >> 24))
            ++j;
        index[k] = static_cast<std::uint8_t>(j);
        state = (state ^ table[j]) << 8;
    }
    std::string key = prefix;
    std::uint32_t crc = TStringHashTrie::crc32(prefix);
    for (std::uint8_t i : index) {
        // The byte is picked so that its XOR with the running state gives the wanted index. After
        // four such steps the prefix's own state has been shifted out, so any prefix reaches the
        // target.
        auto byte = static_cast<std::uint8_t>((crc ^ i) & 0xFF);
        key += static_cast<char>(byte);
        crc = table[i] ^ (crc >> 8);
    }
    return key;
}

} // namespace

TEST(StringHashTrie, Crc32WithoutFinalInversion) {
    // The standard CRC-32 of "123456789" is 0xCBF43926; this key hash omits the final inversion.
    EXPECT_EQ(TStringHashTrie::crc32("123456789"), ~0xCBF43926u);
    EXPECT_EQ(TStringHashTrie::crc32(""), 0xFFFFFFFFu);
}

TEST(StringHashTrie, CaseFreeHashIsTheHashOfTheUpperCasedKey) {
    // The awkward keys hold trail bytes that look like letters, a lead byte at the very end, and a
    // lead byte followed by one that cannot be a trail byte. Both routes must agree on each.
    const std::string keys[] = {"",          "abc",       "4097",  "MiXeD-key_9",
                                "\x82\x61z", "a\xB0\x7A", "z\xD6", "\x81&q"};
    for (const std::string& key : keys)
        EXPECT_EQ(TStringHashTrie::crc32Upper(key), TStringHashTrie::crc32(platform::text::asciiUpper(key)))
            << key;
}

TEST(StringHashTrie, EmptyTrieFindsNothingAndDeletesNothing) {
    TStringHashTrie trie;
    void* value = nullptr;
    EXPECT_FALSE(trie.find("x", value));
    trie.remove("x");
    EXPECT_FALSE(trie.find("x", value));
}

TEST(StringHashTrie, CaseFoldsOnlyAsciiLettersOfSingleByteCharacters) {
    TStringHashTrie trie;
    trie.add("abc", tag(1));
    trie.add("ABC", tag(2)); // the same key: replaces
    EXPECT_TRUE(has(trie, "aBc", tag(2)));

    // 0x81 0x61 is one two-byte character; its trail byte is not a letter.
    trie.add("\x81\x61", tag(3));
    void* value = nullptr;
    EXPECT_FALSE(trie.find("\x81\x41", value));

    TStringHashTrie sensitive(true);
    sensitive.add("abc", tag(1));
    EXPECT_FALSE(sensitive.find("ABC", value));
}

TEST(StringHashTrie, ChainsSplitAndEveryKeyStaysReachable) {
    TStringHashTrie trie;
    auto keys = keysSharingLowByte(40);
    for (std::size_t i = 0; i < keys.size(); ++i)
        trie.add(keys[i], tag(static_cast<std::intptr_t>(i + 1)));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(has(trie, keys[i], tag(static_cast<std::intptr_t>(i + 1)))) << keys[i];

    // Keys at even positions go, and those at odd positions must survive the changes to the nodes
    // they share.
    for (std::size_t i = 0; i < keys.size(); i += 2)
        trie.remove(keys[i]);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        void* value = nullptr;
        EXPECT_EQ(trie.find(keys[i], value), i % 2 == 1) << keys[i];
    }
    // Half of these keys are gone already, so this also covers removing an absent key from a
    // filled trie.
    for (const auto& key : keys)
        trie.remove(key);
    trie.add(keys[0], tag(9)); // the emptied nodes are gone; the trie still works
    EXPECT_TRUE(has(trie, keys[0], tag(9)));
}

TEST(StringHashTrie, KeysWithOneFullHashShareALongChainAtTheDeepestLevel) {
    // The trie is case-sensitive because the keys are forged for the plain hash. Folding "visitor"
    // to upper case would change it and the collision would be lost.
    TStringHashTrie trie(true);
    std::vector<std::string> keys;
    for (int i = 0; i < 30; ++i)
        keys.push_back(forgeKey("visitor" + std::to_string(i), 0x12345678u));
    for (const auto& key : keys)
        ASSERT_EQ(TStringHashTrie::crc32(key), 0x12345678u);
    for (std::size_t i = 0; i < keys.size(); ++i)
        trie.add(keys[i], tag(static_cast<std::intptr_t>(i + 1)));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(has(trie, keys[i], tag(static_cast<std::intptr_t>(i + 1))));
    // With equal hashes only the text tells keys apart, so the removal must take out this one
    // entry and leave its neighbours.
    trie.remove(keys[7]);
    void* value = nullptr;
    EXPECT_FALSE(trie.find(keys[7], value));
    EXPECT_TRUE(has(trie, keys[8], tag(9)));
}

TEST(StringHashTrie, FreesValuesOnDeleteAndDestructionButNotOnReplace) {
    std::vector<std::intptr_t> freed;
    {
        // The list of freed values is declared outside this block because the trie's destructor
        // still calls the lambda that writes to it.
        TStringHashTrie trie(false, [&](void* v) { freed.push_back(reinterpret_cast<std::intptr_t>(v)); });
        trie.add("a", tag(1));
        trie.add("a", tag(2));
        trie.add("b", tag(3));
        trie.remove("a");
        // Value 1 is missing: replacing it handed nothing to the callback, so a caller that
        // replaces a value still has to free the old one.
        EXPECT_EQ(freed, std::vector<std::intptr_t>{2});
    }
    EXPECT_EQ(freed, (std::vector<std::intptr_t>{2, 3}));
}
