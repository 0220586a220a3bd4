#pragma once
// Dump files written the way the encoded-file form describes them, without
// our writer: two 63-byte heads carrying a cipher state whose only key word
// is K0 = 0x44332211 (key XOR only), a size block, and the payload stored
// raw.
#include <cstdint>

#include "testing/Fixture.h"

namespace dumptest {

inline vtest::Bytes CipherHead(uint32_t check) {
  vtest::Bytes head = vtest::HexBytes("00 00 47 00 21 22 00 00 00 00 00 00 00 00 00 00 00 00 00 11 22 33 44");
  head.resize(59, 0);
  vtest::PutU32(head, check);
  return head;
}

// The key stream of that state: word w takes the key of the pair
// ((w / 8) mod 8, w mod 8), which is K0 when either index is 0 and zero
// otherwise (two equal words XORed, or two zero words); the bytes after the
// last whole word take the next word's key.
inline uint8_t KeyByte(size_t i) {
  const size_t word = i / 4;
  const bool k0 = word / 8 % 8 == 0 || word % 8 == 0;
  const uint8_t key[4] = {0x11, 0x22, 0x33, 0x44};
  return k0 ? key[i % 4] : 0;
}

// The check of XORing n bytes with the key stream: Checksum32 of the bytes
// it changes, the n mod 4 leading bytes forming the high bytes of a first
// word, then whole little-endian words.
inline uint32_t KeyCheck(size_t n) {
  const size_t lead = n % 4;
  uint32_t check = 0;
  for (size_t i = 0; i < lead; ++i) check ^= uint32_t(KeyByte(i)) << (8 * (4 - lead + i));
  for (size_t i = lead; i < n; i += 4) {
    for (size_t b = 0; b < 4; ++b) check ^= uint32_t(KeyByte(i + b)) << (8 * b);
  }
  return check;
}

inline void AppendEnciphered(vtest::Bytes& out, const vtest::Bytes& plain) {
  for (size_t i = 0; i < plain.size(); ++i) out.push_back(plain[i] ^ KeyByte(i));
}

// An encoded file whose content is the payload; contentSize gives the size
// block another content size where a test wants one.
inline vtest::Bytes EncodedFile(const vtest::Bytes& payload, uint32_t contentSize) {
  vtest::Bytes sizes;
  vtest::PutU32(sizes, contentSize);
  vtest::PutU32(sizes, static_cast<uint32_t>(payload.size()));
  sizes.push_back(0);
  vtest::Bytes file = CipherHead(KeyCheck(sizes.size()));
  AppendEnciphered(file, sizes);
  const vtest::Bytes head2 = CipherHead(KeyCheck(payload.size()));
  file.insert(file.end(), head2.begin(), head2.end());
  AppendEnciphered(file, payload);
  return file;
}

inline vtest::Bytes EncodedFile(const vtest::Bytes& payload) {
  return EncodedFile(payload, static_cast<uint32_t>(payload.size()));
}

}  // namespace dumptest
