#pragma once
// SHA-512 and SHA-384 (FIPS 180-4) over a caller-owned context. SHA-384 is
// SHA-512 with other initial values and a shorter digest, so it adds bytes
// with Sha512Update.
#include <cstddef>
#include <cstdint>

namespace Kt {

struct Sha512Context {
  uint64_t state[8];
  uint64_t bitCount[2];  // message bits so far, 128 bits, low half first
  uint8_t buffer[128];   // bytes of the current, incomplete block
};

constexpr size_t kSha384DigestLength = 48;
constexpr size_t kSha512DigestLength = 64;
// Hexadecimal digits and the terminating zero.
constexpr size_t kSha384TextLength = 2 * kSha384DigestLength + 1;
constexpr size_t kSha512TextLength = 2 * kSha512DigestLength + 1;

void Sha512Init(Sha512Context& context);
void Sha512Update(Sha512Context& context, const uint8_t* data, size_t length);
void Sha512Final(Sha512Context& context, uint8_t digest[kSha512DigestLength]);
// Finishes into lower-case hexadecimal text; a null text writes nothing.
void Sha512End(Sha512Context& context, char* text);
void Sha512Data(const uint8_t* data, size_t length, char* text);

void Sha384Init(Sha512Context& context);
void Sha384Final(Sha512Context& context, uint8_t digest[kSha384DigestLength]);
void Sha384End(Sha512Context& context, char* text);
void Sha384Data(const uint8_t* data, size_t length, char* text);

}  // namespace Kt
