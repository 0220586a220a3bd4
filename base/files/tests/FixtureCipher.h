#pragma once
// The cipher state of data/head.hex applied by hand, for building encoded
// fixtures of any content: key XOR only, K0 = 0x44332211 and the other keys
// 0, so word w takes K0 when its key pair (w / 8 mod 8, w mod 8) involves
// key 0 and passes unchanged otherwise.
#include <cstdint>
#include <vector>

#include "base/files/Checksum.h"
#include "testing/Fixture.h"

namespace fixture_cipher {

constexpr uint32_t kK0 = 0x44332211;

inline uint32_t KeyOfWord(size_t word) { return word / 8 % 8 == 0 || word % 8 == 0 ? kK0 : 0; }

// The 59-byte state of head.hex.
inline vtest::Bytes State() {
  vtest::Bytes head = vtest::Fixture("base/files/tests/data/head.hex");
  head.resize(59);
  return head;
}

// Enciphers data in place and returns its 63-byte head.
inline vtest::Bytes Encipher(vtest::Bytes& data) {
  const uint32_t before = Kt::Checksum32(data.data(), data.size());
  for (size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<uint8_t>(KeyOfWord(i / 4) >> (8 * (i % 4)));
  vtest::Bytes head = State();
  vtest::PutU32(head, before ^ Kt::Checksum32(data.data(), data.size()));
  return head;
}

// head + enciphered data.
inline vtest::Bytes Enciphered(vtest::Bytes data) {
  vtest::Bytes out = Encipher(data);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace fixture_cipher
