/*
 * Turns bytes into hexadecimal text in two ways. ScrambleStr chains them: each output byte depends
 * on the output byte before it, the text byte and the next key byte, and a leading start byte
 * gives decoding the beginning of the chain. MakeSessionCode has neither chain nor start byte, so
 * a byte's result depends on its value and position alone.
 */
#include "Scramble.h"

#include "client/core/Hex.h"

#include <array>
#include <chrono>
#include <optional>
#include <random>

namespace client {

namespace {

// The value of one or two hexadecimal digits.
std::optional<unsigned> hexValue(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    unsigned value = 0;
    for (char c : digits) {
        int d = HexDigitValue(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
    }
    return value;
}

// Cycles through the key's bytes, first byte first.
class KeyStream {
public:
    explicit KeyStream(std::string_view key) : key_(key.empty() ? kScrambleDefaultKey : key) {}
    unsigned next() { return static_cast<unsigned char>(key_[pos_++ % key_.size()]); }

private:
    std::string_view key_;
    std::size_t pos_ = 0;
};

std::string encode(std::string_view text, KeyStream keys, unsigned start) {
    std::string out;
    unsigned s = start & 0xFF;
    AppendHexByte(out, static_cast<unsigned char>(s));
    for (char c : text) {
        // 255, not 256: stored passwords depend on it.
        s = ((s + static_cast<unsigned char>(c)) % 255) ^ keys.next();
        AppendHexByte(out, static_cast<unsigned char>(s));
    }
    return out;
}

std::string decode(std::string_view text, KeyStream keys) {
    auto first = hexValue(text.substr(0, 2));
    // An empty text encodes to the start byte alone, so two digits decode to "", the same result
    // as for text that is not hexadecimal.
    if (!first || text.size() <= 2) return {};
    unsigned p = *first;
    std::string out;
    for (std::size_t i = 2; i < text.size(); i += 2) {
        auto v = hexValue(text.substr(i, 2));
        if (!v) return {};
        unsigned x = *v ^ keys.next();
        // Undoes the sum modulo 255. With p = 10 and x = 75 the byte was 65; with p = 200 and x =
        // 45 the sum had wrapped, and 45 + 255 - 200 gives 100.
        out += static_cast<char>(p < x ? x - p : x + 255 - p);
        p = *v;
    }
    return out;
}

} // namespace

int ClockSeededRandomByte() {
    // Each thread seeds a generator of its own at its first call, so calls from several threads
    // need no lock.
    thread_local std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ std::random_device{}()));
    return std::uniform_int_distribution<int>(0, 255)(generator);
}

std::string ScrambleStr(std::string_view text, std::string_view key, bool encodeIt,
                        const RandomByte& random) {
    KeyStream keys(key);
    return encodeIt ? encode(text, keys, static_cast<unsigned>(random())) : decode(text, keys);
}

std::string MakeSessionCode(std::string_view text) {
    static constexpr std::array<unsigned char, 32> kTable = {
        0x5A, 0x13, 0xC7, 0x88, 0x02, 0xE4, 0x39, 0x71, 0xAF, 0x0D, 0x66, 0xB2, 0x1E, 0x94, 0xF0, 0x27,
        0x8C, 0x43, 0xD9, 0x05, 0x7B, 0xE1, 0x36, 0xAA, 0x50, 0x9F, 0x2D, 0xC4, 0x6E, 0x18, 0xB7, 0xF3};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        AppendHexByte(out, static_cast<unsigned char>(text[i]) ^ kTable[i % kTable.size()]);
    return out;
}

} // namespace client
