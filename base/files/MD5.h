#pragma once
// MD5 message digest (RFC 1321) as three plain functions over a context.
#include <cstdint>

struct SMD5Context {
  uint32_t bits[2];     // message bits so far, modulo 2^64, low word first
  uint32_t state[4];    // A, B, C, D
  uint8_t buffer[64];   // bytes of the current, incomplete block
};

void MD5Init(SMD5Context& context);
// A length of 0 or less adds nothing.
void MD5Update(SMD5Context& context, const uint8_t* data, int32_t length);
// Writes the 16-byte digest; the context is left as it is.
void MD5Final(SMD5Context& context, uint8_t digest[16]);
