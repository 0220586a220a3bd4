#include "base/files/MD5.h"

#include "base/files/DigestBlocks.h"
#include "base/cipher/LittleEndian.h"

namespace {

uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

// Per step: the shift of the step's round and the sine-derived constant.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Index of the message word that step i of the block transform uses.
int WordIndex(int i) {
  switch (i / 16) {
    case 0: return i;
    case 1: return (5 * i + 1) % 16;
    case 2: return (3 * i + 5) % 16;
    default: return (7 * i) % 16;
  }
}

void Md5Transform(uint32_t state[4], const uint8_t block[64]) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) x[i] = Tesk::LoadU32(block + 4 * i);

  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int i = 0; i < 64; ++i) {
    const int round = i / 16;
    uint32_t f;
    switch (round) {
      case 0: f = F(b, c, d); break;
      case 1: f = G(b, c, d); break;
      case 2: f = H(b, c, d); break;
      default: f = I(b, c, d); break;
    }
    const uint32_t sum = a + f + x[WordIndex(i)] + kSine[i];
    a = d;
    d = c;
    c = b;
    b += RotateLeft(sum, kShift[round][i % 4]);
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

}  // namespace

void MD5Init(SMD5Context& context) {
  context.bits[0] = 0;
  context.bits[1] = 0;
  context.state[0] = 0x67452301;
  context.state[1] = 0xEFCDAB89;
  context.state[2] = 0x98BADCFE;
  context.state[3] = 0x10325476;
}

void MD5Update(SMD5Context& context, const uint8_t* data, int32_t length) {
  if (length <= 0) return;
  const size_t buffered = (context.bits[0] >> 3) & 63;

  // The bit count is the byte count times 8: done in 64 bits so that a
  // length of 2^29 bytes or more does not overflow before the carry.
  const uint64_t bits = (uint64_t(context.bits[1]) << 32 | context.bits[0]) + uint64_t(length) * 8;
  context.bits[0] = static_cast<uint32_t>(bits);
  context.bits[1] = static_cast<uint32_t>(bits >> 32);

  Kt::AddToBlocks(context.buffer, buffered, data, static_cast<size_t>(length),
                  [&](const uint8_t* block) { Md5Transform(context.state, block); });
}

void MD5Final(SMD5Context& context, uint8_t digest[16]) {
  uint8_t count[8];
  Tesk::StoreU32(count, context.bits[0]);
  Tesk::StoreU32(count + 4, context.bits[1]);

  static const uint8_t kPadding[64] = {0x80};
  const uint32_t used = (context.bits[0] >> 3) & 63;
  MD5Update(context, kPadding, static_cast<int32_t>(((55 - used) & 63) + 1));
  MD5Update(context, count, 8);

  for (int i = 0; i < 4; ++i) Tesk::StoreU32(digest + 4 * i, context.state[i]);
}
