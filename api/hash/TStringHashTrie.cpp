/*
 * Supplies the text-key side of the hash trie: a table-driven CRC-32 as the hash, key comparison,
 * and release of values through a callback. One flag picks both the hash and the comparison, which
 * must agree: keys that compare equal have to hash alike, or a lookup would walk to a different
 * slot.
 */
#include "api/hash/TStringHashTrie.h"

#include "platform/text/Gbk.h"

#include <array>

namespace api {

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Eight shifts, one per bit of the index. Index 128 shifts down to 1 in seven rounds, and
        // the eighth yields 0xEDB88320.
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr auto kCrcTable = makeCrcTable();

std::uint32_t crcStep(std::uint32_t crc, unsigned b) {
    return kCrcTable[(b ^ crc) & 0xFF] ^ (crc >> 8);
}

} // namespace

TStringHashTrie::TStringHashTrie(bool caseSensitive, std::function<void(void*)> freeValue)
    : caseSensitive_(caseSensitive), freeValue_(std::move(freeValue)) {}

TStringHashTrie::~TStringHashTrie() {
    // Has to happen here: after this body freeValue_ is destroyed, and the base destructor can no
    // longer reach the overrides.
    clear();
}

std::uint32_t TStringHashTrie::crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = crcStep(crc, b);
    return crc;
}

// The CRC of the upper-cased key, folded byte by byte as it is hashed.
std::uint32_t TStringHashTrie::crc32Upper(std::string_view key) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < key.size();) {
        if (platform::text::charWidthAt(key, i) == 2) {
            // The second byte of a GBK character can fall in the range of 'a' to 'z'; folding it
            // would turn it into another character, so both bytes go in unchanged.
            crc = crcStep(crcStep(crc, static_cast<unsigned char>(key[i])),
                          static_cast<unsigned char>(key[i + 1]));
            i += 2;
        } else {
            auto b = static_cast<unsigned char>(key[i++]);
            crc = crcStep(crc, b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b);
        }
    }
    return crc;
}

std::uint32_t TStringHashTrie::hashOf(std::string_view key) const {
    return caseSensitive_ ? crc32(key) : crc32Upper(key);
}

void TStringHashTrie::releaseValue(void* value) {
    // Calling an empty std::function throws, so without a callback the value is left to its owner.
    if (freeValue_) freeValue_(value);
}

bool TStringHashTrie::sameKey(std::string_view a, std::string_view b) const {
    return caseSensitive_ ? a == b : platform::text::equalsNoCase(a, b);
}

} // namespace api
