/*
 * Computes SHA-256 digests as bytes or as text. Init sets the state, Update folds full blocks into
 * it and buffers the rest, and Final pads, folds in the last block and writes the state out. The
 * context is spent after that and needs Init before the next message.
 */
#include "base/files/Sha256Context.h"

#include <cstring>

#include "base/files/BigEndian.h"
#include "base/files/DigestBlocks.h"
#include "base/files/DigestText.h"

namespace Kt {
namespace {

constexpr uint32_t kInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr uint32_t kSha256Round[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31: at 0 the left shift would be by 32, which is undefined.
uint32_t RotateRight32(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void Sha256Transform(uint32_t state[8], const uint8_t block[64]) {
  uint32_t w[64];
  for (int i = 0; i < 16; ++i) w[i] = LoadBE32(block + 4 * i);
  // Each new word draws on words 2, 7, 15 and 16 places back, so the schedule has to be filled in
  // ascending order.
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = RotateRight32(w[i - 15], 7) ^ RotateRight32(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = RotateRight32(w[i - 2], 17) ^ RotateRight32(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }

  uint32_t v[8];
  std::memcpy(v, state, sizeof(v));
  for (int i = 0; i < 64; ++i) {
    const uint32_t a = v[0];
    const uint32_t e = v[4];
    const uint32_t choose = (e & v[5]) ^ (~e & v[6]);
    const uint32_t majority = (a & v[1]) ^ (a & v[2]) ^ (v[1] & v[2]);
    const uint32_t t1 = v[7] + (RotateRight32(e, 6) ^ RotateRight32(e, 11) ^ RotateRight32(e, 25)) + choose +
                        kSha256Round[i] + w[i];
    const uint32_t t2 = (RotateRight32(a, 2) ^ RotateRight32(a, 13) ^ RotateRight32(a, 22)) + majority;
    // The shift drops v[7], which t1 already contains. v[4] now holds the old v[3] and only needs
    // t1 added, while v[0] is stale and is replaced.
    std::memmove(v + 1, v, 7 * sizeof(uint32_t));
    v[4] += t1;
    v[0] = t1 + t2;
  }
  // Adding to the state, not replacing it, chains this block to the ones before.
  for (int i = 0; i < 8; ++i) state[i] += v[i];
}

}  // namespace

void Sha256Init(Sha256Context& context) {
  std::memcpy(context.state, kInitial, sizeof(kInitial));
  context.bitCount = 0;
}

void Sha256Update(Sha256Context& context, const uint8_t* data, size_t length) {
  // Taken before the count grows: after 70 bytes bitCount is 560, and 70 & 63 gives 6 buffered
  // bytes.
  const size_t buffered = (context.bitCount >> 3) & 63;
  context.bitCount += uint64_t(length) << 3;
  AddToBlocks(context.buffer, buffered, data, length,
              [&](const uint8_t* block) { Sha256Transform(context.state, block); });
}

void Sha256Final(Sha256Context& context, uint8_t digest[kSha256DigestLength]) {
  const auto transform = [&](const uint8_t* block) { Sha256Transform(context.state, block); };
  // Padding may need a block of its own, hence the transform argument: 60 buffered bytes leave no
  // room for the 8-byte length. The length field then fills bytes 56 to 63.
  PadToLengthField(context.buffer, (context.bitCount >> 3) & 63, 8, transform);
  StoreBE64(context.buffer + 56, context.bitCount);
  transform(context.buffer);

  for (int i = 0; i < 8; ++i) StoreBE32(digest + 4 * i, context.state[i]);
}

void Sha256End(Sha256Context& context, char* text) {
  // Returns before Sha256Final, so the context is still unfinished. Otherwise text needs room for
  // kSha256TextLength characters.
  if (text == nullptr) return;
  uint8_t digest[kSha256DigestLength];
  Sha256Final(context, digest);
  DigestText(digest, sizeof(digest), text);
}

void Sha256Data(const uint8_t* data, size_t length, char* text) {
  Sha256Context context;
  Sha256Init(context);
  Sha256Update(context, data, length);
  Sha256End(context, text);
}

bool SHA256Digest(const uint8_t* data, size_t length, uint8_t digest[kSha256DigestLength]) {
  if (data == nullptr || digest == nullptr) return false;
  Sha256Context context;
  Sha256Init(context);
  Sha256Update(context, data, length);
  Sha256Final(context, digest);
  return true;
}

}  // namespace Kt
