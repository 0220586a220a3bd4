/*
 * Computes SHA-512 and SHA-384 digests as bytes or as text. Both share one context type, one
 * transform and Sha512Update; they differ in the initial state and in how many bytes of the final
 * state are given out. The context does not record which of the two it serves, so the caller must
 * pair Init with the Final or End of the same digest. Finishing changes the state and buffer, so a
 * context needs Init again before another message.
 */
#include "base/files/Sha512Context.h"

#include <cstring>

#include "base/files/BigEndian.h"
#include "base/files/DigestBlocks.h"
#include "base/files/DigestText.h"

namespace Kt {
namespace {

constexpr uint64_t kInitial512[8] = {0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b,
                                     0xa54ff53a5f1d36f1, 0x510e527fade682d1, 0x9b05688c2b3e6c1f,
                                     0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};

constexpr uint64_t kInitial384[8] = {0xcbbb9d5dc1059ed8, 0x629a292a367cd507, 0x9159015a3070dd17,
                                     0x152fecd8f70e5939, 0x67332667ffc00b31, 0x8eb44a8768581511,
                                     0xdb0c2e0d64f98fa7, 0x47b5481dbefa4fa4};

constexpr uint64_t kSha512Round[80] = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
    0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
    0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
    0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
    0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
    0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
    0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
    0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
    0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
    0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817};

// n must lie between 1 and 63, since a shift by 64 is undefined.
uint64_t RotateRight64(uint64_t x, int n) { return (x >> n) | (x << (64 - n)); }

// Folds one 128-byte block into the state. The block is read as 16 big-endian words, whatever the
// machine's byte order, and stretched to one word for each of the 80 rounds.
void Sha512Transform(uint64_t state[8], const uint8_t block[128]) {
  uint64_t w[80];
  for (int i = 0; i < 16; ++i) w[i] = LoadBE64(block + 8 * i);
  for (int i = 16; i < 80; ++i) {
    const uint64_t s0 = RotateRight64(w[i - 15], 1) ^ RotateRight64(w[i - 15], 8) ^ (w[i - 15] >> 7);
    const uint64_t s1 = RotateRight64(w[i - 2], 19) ^ RotateRight64(w[i - 2], 61) ^ (w[i - 2] >> 6);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }

  uint64_t v[8];
  // The rounds work on a copy because the old state is needed again for the final addition.
  std::memcpy(v, state, sizeof(v));
  for (int i = 0; i < 80; ++i) {
    const uint64_t a = v[0];
    const uint64_t e = v[4];
    const uint64_t choose = (e & v[5]) ^ (~e & v[6]);
    const uint64_t majority = (a & v[1]) ^ (a & v[2]) ^ (v[1] & v[2]);
    // t1 and t2 must both be complete before the shift below, as they read the old v[1] to v[7].
    const uint64_t t1 = v[7] + (RotateRight64(e, 14) ^ RotateRight64(e, 18) ^ RotateRight64(e, 41)) + choose +
                        kSha512Round[i] + w[i];
    const uint64_t t2 = (RotateRight64(a, 28) ^ RotateRight64(a, 34) ^ RotateRight64(a, 39)) + majority;
    // Moves each working word up one slot. The old v[3] lands in v[4], where t1 is added, and v[0]
    // is then overwritten with the new value.
    std::memmove(v + 1, v, 7 * sizeof(uint64_t));
    v[4] += t1;
    v[0] = t1 + t2;
  }
  for (int i = 0; i < 8; ++i) state[i] += v[i];
}

// Pads the last block and writes the first digestLength bytes of the state.
void Finish(Sha512Context& context, uint8_t* digest, size_t digestLength) {
  const auto transform = [&](const uint8_t* block) { Sha512Transform(context.state, block); };
  // The length field takes 16 bytes here, so message and padding must end at byte 112. With 120
  // bytes buffered that is already passed, and the padding runs into a further block through
  // transform.
  PadToLengthField(context.buffer, (context.bitCount[0] >> 3) & 127, 16, transform);
  // The count is one 128-bit big-endian number, so the high half, kept second in the context, goes
  // first.
  StoreBE64(context.buffer + 112, context.bitCount[1]);
  StoreBE64(context.buffer + 120, context.bitCount[0]);
  transform(context.buffer);

  uint8_t full[kSha512DigestLength];
  for (int i = 0; i < 8; ++i) StoreBE64(full + 8 * i, context.state[i]);
  // A shorter digest is a prefix: 48 bytes are the first six state words. Going through full keeps
  // the write within a 48-byte caller buffer.
  std::memcpy(digest, full, digestLength);
}

void FinishText(Sha512Context& context, size_t digestLength, char* text) {
  // With a null text the context is left unfinished, not padded.
  if (text == nullptr) return;
  uint8_t digest[kSha512DigestLength];
  Finish(context, digest, digestLength);
  DigestText(digest, digestLength, text);
}

// Taking the array by reference keeps its length in the type, so sizeof(initial) is 64 bytes; for
// a pointer parameter it would be the pointer's size.
void Init(Sha512Context& context, const uint64_t (&initial)[8]) {
  std::memcpy(context.state, initial, sizeof(initial));
  context.bitCount[0] = 0;
  context.bitCount[1] = 0;
}

void DataText(const uint64_t (&initial)[8], size_t digestLength, const uint8_t* data, size_t length,
              char* text) {
  Sha512Context context;
  Init(context, initial);
  Sha512Update(context, data, length);
  FinishText(context, digestLength, text);
}

}  // namespace

void Sha512Init(Sha512Context& context) { Init(context, kInitial512); }

void Sha512Update(Sha512Context& context, const uint8_t* data, size_t length) {
  // The low half is enough, because a block's 1024 bits divide 2^64 and a wrap does not disturb
  // the remainder.
  const size_t buffered = (context.bitCount[0] >> 3) & 127;
  const uint64_t bits = uint64_t(length) << 3;
  context.bitCount[0] += bits;
  // The high half receives the bits that the shift by 3 pushed out, plus a carry when the low half
  // wrapped. A low half of 2^64 - 8 plus 16 bits becomes 8, which is below 16, so 1 is carried.
  context.bitCount[1] += (uint64_t(length) >> 61) + (context.bitCount[0] < bits ? 1 : 0);
  AddToBlocks(context.buffer, buffered, data, length,
              [&](const uint8_t* block) { Sha512Transform(context.state, block); });
}

void Sha512Final(Sha512Context& context, uint8_t digest[kSha512DigestLength]) {
  Finish(context, digest, kSha512DigestLength);
}

void Sha512End(Sha512Context& context, char* text) { FinishText(context, kSha512DigestLength, text); }

void Sha512Data(const uint8_t* data, size_t length, char* text) {
  DataText(kInitial512, kSha512DigestLength, data, length, text);
}

void Sha384Init(Sha512Context& context) { Init(context, kInitial384); }

void Sha384Final(Sha512Context& context, uint8_t digest[kSha384DigestLength]) {
  Finish(context, digest, kSha384DigestLength);
}

void Sha384End(Sha512Context& context, char* text) { FinishText(context, kSha384DigestLength, text); }

void Sha384Data(const uint8_t* data, size_t length, char* text) {
  DataText(kInitial384, kSha384DigestLength, data, length, text);
}

}  // namespace Kt
