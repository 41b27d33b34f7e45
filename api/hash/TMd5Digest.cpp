/*
 * Computes the MD5 digest of a byte string and returns it as hexadecimal text. MD5Hex starts from
 * a fresh State, feeds it the whole 64-byte blocks straight from the input, then one or two padded
 * blocks built in a local buffer. Each call to processBlock mixes its block into the State left by
 * the one before, so blocks must go in order. Nothing outlives a call, so calls don't affect one
 * another.
 */
#include "api/hash/TMd5Digest.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace api {

namespace {

// The running digest. The initializers are the start values of MD5, so a default-constructed State
// is ready for the first block.
struct State {
    std::uint32_t a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;
};

// The four round functions of RFC 1321, in forms that need fewer operations.
inline std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    // Bitwise choice: where a bit of x is 1 the inner xor cancels z and leaves y, elsewhere z
    // stays.
    return z ^ (x & (y ^ z));
}
inline std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    // The same choice with z as the selector: x where its bit is 1, y where it is 0.
    return y ^ (z & (x ^ y));
}
inline std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return x ^ y ^ z;
}
inline std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return y ^ (x | ~z);
}

// One step: a = b + ((a + f(b, c, d) + word + constant) <<< shift).
template <std::uint32_t (*f)(std::uint32_t, std::uint32_t, std::uint32_t), int shift>
inline void step(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t word,
                 std::uint32_t constant) {
    // Unsigned addition wraps modulo 2^32, which the algorithm relies on; signed operands would
    // make the overflow undefined.
    a = b + std::rotl(a + f(b, c, d) + word + constant, shift);
}

std::uint32_t littleEndianWord(const unsigned char* p) {
    std::uint32_t w;
    // Copying the bytes works at any address, while a cast to a word pointer would need aligned
    // input.
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    return w;
}

// The 64 steps written out: no per-step branch or table look-up.
void processBlock(State& s, const unsigned char* block) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = littleEndianWord(block + 4 * i);
    // The rounds work on copies because the values from before the block are needed again at the
    // end.
    std::uint32_t a = s.a, b = s.b, c = s.c, d = s.d;

    // Round one takes the words in order. The register arguments rotate by one place per step, so
    // each result feeds the next three steps, and after four steps the roles are back where they
    // began.
    step<F, 7>(a, b, c, d, x[0], 0xd76aa478);
    step<F, 12>(d, a, b, c, x[1], 0xe8c7b756);
    step<F, 17>(c, d, a, b, x[2], 0x242070db);
    step<F, 22>(b, c, d, a, x[3], 0xc1bdceee);
    step<F, 7>(a, b, c, d, x[4], 0xf57c0faf);
    step<F, 12>(d, a, b, c, x[5], 0x4787c62a);
    step<F, 17>(c, d, a, b, x[6], 0xa8304613);
    step<F, 22>(b, c, d, a, x[7], 0xfd469501);
    step<F, 7>(a, b, c, d, x[8], 0x698098d8);
    step<F, 12>(d, a, b, c, x[9], 0x8b44f7af);
    step<F, 17>(c, d, a, b, x[10], 0xffff5bb1);
    step<F, 22>(b, c, d, a, x[11], 0x895cd7be);
    step<F, 7>(a, b, c, d, x[12], 0x6b901122);
    step<F, 12>(d, a, b, c, x[13], 0xfd987193);
    step<F, 17>(c, d, a, b, x[14], 0xa679438e);
    step<F, 22>(b, c, d, a, x[15], 0x49b40821);

    // Round two starts at word 1 and goes on by 5 modulo 16: 1, 6, 11, then 16 which is word 0.
    step<G, 5>(a, b, c, d, x[1], 0xf61e2562);
    step<G, 9>(d, a, b, c, x[6], 0xc040b340);
    step<G, 14>(c, d, a, b, x[11], 0x265e5a51);
    step<G, 20>(b, c, d, a, x[0], 0xe9b6c7aa);
    step<G, 5>(a, b, c, d, x[5], 0xd62f105d);
    step<G, 9>(d, a, b, c, x[10], 0x02441453);
    step<G, 14>(c, d, a, b, x[15], 0xd8a1e681);
    step<G, 20>(b, c, d, a, x[4], 0xe7d3fbc8);
    step<G, 5>(a, b, c, d, x[9], 0x21e1cde6);
    step<G, 9>(d, a, b, c, x[14], 0xc33707d6);
    step<G, 14>(c, d, a, b, x[3], 0xf4d50d87);
    step<G, 20>(b, c, d, a, x[8], 0x455a14ed);
    step<G, 5>(a, b, c, d, x[13], 0xa9e3e905);
    step<G, 9>(d, a, b, c, x[2], 0xfcefa3f8);
    step<G, 14>(c, d, a, b, x[7], 0x676f02d9);
    step<G, 20>(b, c, d, a, x[12], 0x8d2a4c8a);

    // Round three starts at word 5 and goes on by 3 modulo 16: 5, 8, 11, 14, then 17 which is word
    // 1.
    step<H, 4>(a, b, c, d, x[5], 0xfffa3942);
    step<H, 11>(d, a, b, c, x[8], 0x8771f681);
    step<H, 16>(c, d, a, b, x[11], 0x6d9d6122);
    step<H, 23>(b, c, d, a, x[14], 0xfde5380c);
    step<H, 4>(a, b, c, d, x[1], 0xa4beea44);
    step<H, 11>(d, a, b, c, x[4], 0x4bdecfa9);
    step<H, 16>(c, d, a, b, x[7], 0xf6bb4b60);
    step<H, 23>(b, c, d, a, x[10], 0xbebfbc70);
    step<H, 4>(a, b, c, d, x[13], 0x289b7ec6);
    step<H, 11>(d, a, b, c, x[0], 0xeaa127fa);
    step<H, 16>(c, d, a, b, x[3], 0xd4ef3085);
    step<H, 23>(b, c, d, a, x[6], 0x04881d05);
    step<H, 4>(a, b, c, d, x[9], 0xd9d4d039);
    step<H, 11>(d, a, b, c, x[12], 0xe6db99e5);
    step<H, 16>(c, d, a, b, x[15], 0x1fa27cf8);
    step<H, 23>(b, c, d, a, x[2], 0xc4ac5665);

    // Round four starts at word 0 and goes on by 7 modulo 16: 0, 7, 14, then 21 which is word 5.
    step<I, 6>(a, b, c, d, x[0], 0xf4292244);
    step<I, 10>(d, a, b, c, x[7], 0x432aff97);
    step<I, 15>(c, d, a, b, x[14], 0xab9423a7);
    step<I, 21>(b, c, d, a, x[5], 0xfc93a039);
    step<I, 6>(a, b, c, d, x[12], 0x655b59c3);
    step<I, 10>(d, a, b, c, x[3], 0x8f0ccc92);
    step<I, 15>(c, d, a, b, x[10], 0xffeff47d);
    step<I, 21>(b, c, d, a, x[1], 0x85845dd1);
    step<I, 6>(a, b, c, d, x[8], 0x6fa87e4f);
    step<I, 10>(d, a, b, c, x[15], 0xfe2ce6e0);
    step<I, 15>(c, d, a, b, x[6], 0xa3014314);
    step<I, 21>(b, c, d, a, x[13], 0x4e0811a1);
    step<I, 6>(a, b, c, d, x[4], 0xf7537e82);
    step<I, 10>(d, a, b, c, x[11], 0xbd3af235);
    step<I, 15>(c, d, a, b, x[2], 0x2ad7d2bb);
    step<I, 21>(b, c, d, a, x[9], 0xeb86d391);

    // Adding the result to the old state, rather than replacing it, chains this block to all
    // earlier ones.
    s.a += a;
    s.b += b;
    s.c += c;
    s.d += d;
}

} // namespace

std::string TMd5Digest::MD5Hex(std::string_view text) const {
    State state;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t whole = text.size() / 64 * 64;
    for (std::size_t i = 0; i < whole; i += 64)
        processBlock(state, bytes + i);

    // The tail, the 0x80 marker and the 64-bit bit count fill one or two blocks.
    unsigned char tail[128] = {};
    // At most 63, so the marker always fits in the first tail block.
    std::size_t rest = text.size() - whole;
    std::memcpy(tail, bytes + whole, rest);
    tail[rest] = 0x80;
    // The marker and the count need 9 bytes. With rest 55 they end exactly at byte 63; with rest
    // 56 the count no longer fits and moves to the end of a second block.
    std::size_t tailSize = rest < 56 ? 64 : 128;
    // Widened before multiplying, so the bit count can't overflow a 32-bit size. It is stored low
    // byte first: for "abc" it is 24, so byte 56 is 0x18 and the next seven are 0.
    std::uint64_t bits = static_cast<std::uint64_t>(text.size()) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t i = 0; i < tailSize; i += 64)
        processBlock(state, tail + i);

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(32, '\0');
    std::size_t at = 0;
    for (std::uint32_t word : {state.a, state.b, state.c, state.d})
        for (int i = 0; i < 4; ++i) {
            // Low byte first, as the digest is defined: a word 0x67452301 prints as "01234567".
            auto byte = static_cast<unsigned char>(word >> (8 * i));
            hex[at++] = kHex[byte >> 4];
            hex[at++] = kHex[byte & 0xF];
        }
    return hex;
}

} // namespace api
