/*
 * Computes the MD5 digest of a byte string as 32 lowercase hex digits. md5Hex feeds the whole
 * 64-byte blocks straight from the input, then builds the padded tail in a local buffer and feeds
 * that too. Each block is folded into four running words, so blocks must go in input order, and
 * the words form the digest only after the last tail block.
 */
#include "platform/net/Md5.h"

#include <cstdint>
#include <cstring>

namespace qm {

namespace {

// The digest is computed here rather than by a crypto library: it is the only hash the
// game needs, and that library alone cost a shared-library load at every start.
struct Md5 {
    uint32_t a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;

    // n must be 1 to 31, as a shift by 32 is undefined; the table S holds 4 to 23.
    static uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

    void block(const unsigned char* p) {
        static const uint32_t K[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
            0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
            0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
            0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
            0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
            0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
            0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
            0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
            0xeb86d391};
        static const int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        uint32_t m[16];
        // Words are assembled low byte first, so neither the machine's byte order nor the
        // alignment of p matters.
        for (int i = 0; i < 16; ++i)
            m[i] = uint32_t(p[4 * i]) | uint32_t(p[4 * i + 1]) << 8 | uint32_t(p[4 * i + 2]) << 16 |
                   uint32_t(p[4 * i + 3]) << 24;
        uint32_t A = a, B = b, C = c, D = d;
        for (int i = 0; i < 64; ++i) {
            uint32_t f;
            int g;
            if (i < 16) {
                f = (B & C) | (~B & D);
                g = i;
            } else if (i < 32) {
                f = (D & B) | (~D & C);
                // Selects the message word for the step: i = 16 gives 81 % 16 = 1, i = 17 gives 86
                // % 16 = 6.
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = B ^ C ^ D;
                g = (3 * i + 5) % 16;
            } else {
                f = C ^ (B | ~D);
                g = (7 * i) % 16;
            }
            uint32_t next = B + rotl(A + f + K[i] + m[g], S[i]);
            A = D;
            D = C;
            C = B;
            B = next;
        }
        // Adding to the state from before the rounds chains this block to the next; the sums wrap
        // modulo 2^32.
        a += A;
        b += B;
        c += C;
        d += D;
    }
};

}  // namespace

std::string md5Hex(std::string_view bytes) {
    Md5 h;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    size_t whole = n / 64 * 64;
    for (size_t i = 0; i < whole; i += 64) h.block(p + i);
    // The tail, a 1 bit, zeros, and the length in bits: one or two more blocks.
    unsigned char tail[128] = {0};
    size_t rest = n - whole;
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (rest) std::memcpy(tail, p + whole, rest);
    tail[rest] = 0x80;
    // The marker and the length take 9 bytes: a rest of 55 just fills 64, a rest of 56 needs a
    // second block.
    size_t end = rest < 56 ? 64 : 128;
    uint64_t bits = uint64_t(n) * 8;
    for (int i = 0; i < 8; ++i) tail[end - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    for (size_t i = 0; i < end; i += 64) h.block(tail + i);

    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint32_t w : {h.a, h.b, h.c, h.d})
        for (int i = 0; i < 4; ++i) {
            // The low byte is printed first: a word 0x67452301 comes out as 01234567.
            unsigned v = (w >> (8 * i)) & 0xff;
            out += hex[v >> 4];
            out += hex[v & 15];
        }
    return out;
}

}  // namespace qm
