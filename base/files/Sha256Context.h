#pragma once
// SHA-256 (FIPS 180-4) over a caller-owned context.
#include <cstddef>
#include <cstdint>

namespace Kt {

struct Sha256Context {
  uint32_t state[8];
  uint64_t bitCount;   // message bits so far
  uint8_t buffer[64];  // bytes of the current, incomplete block
};

constexpr size_t kSha256DigestLength = 32;
// 64 hexadecimal digits and the terminating zero.
constexpr size_t kSha256TextLength = 2 * kSha256DigestLength + 1;

void Sha256Init(Sha256Context& context);
void Sha256Update(Sha256Context& context, const uint8_t* data, size_t length);
void Sha256Final(Sha256Context& context, uint8_t digest[kSha256DigestLength]);
// Finishes into lower-case hexadecimal text; a null text writes nothing.
void Sha256End(Sha256Context& context, char* text);
// Digest text of one buffer.
void Sha256Data(const uint8_t* data, size_t length, char* text);

// False when data or digest is null; otherwise the digest of the bytes.
bool SHA256Digest(const uint8_t* data, size_t length, uint8_t digest[kSha256DigestLength]);

}  // namespace Kt
