#pragma once
// Packs assembled in tests from hand-written pieces: the plain index of a
// data/pack_index_*.hex fixture, enciphered with the fixture state of
// FixtureCipher.h, behind a header scrambled with the table below.
#include <cstdint>
#include <string>
#include <vector>

#include "base/files/tests/FixtureCipher.h"
#include "testing/Fixture.h"

namespace pack_fixture {

using vtest::Bytes;

// The two scramble tables of the pack header XORed together, worked out by
// hand: K8 5A C3 96 3C A5 69 0F F0 ^ K4 27 81 E4 4B 27 81 E4 4B.
constexpr uint8_t kScramble[8] = {0x7D, 0x42, 0x72, 0x77, 0x82, 0xE8, 0xEB, 0xBB};

inline Bytes Scrambled(Bytes piece) {
  for (size_t i = 0; i < piece.size(); ++i) piece[i] ^= kScramble[i % 8];
  return piece;
}

inline void Append(Bytes& out, const Bytes& piece) { out.insert(out.end(), piece.begin(), piece.end()); }

// A zlib stream of one stored block (at most 65535 bytes).
inline Bytes ZlibStored(const Bytes& data) {
  Bytes out = {0x78, 0x01, 0x01};
  vtest::PutU16(out, static_cast<uint16_t>(data.size()));
  vtest::PutU16(out, static_cast<uint16_t>(~data.size()));
  Append(out, data);
  uint32_t a = 1;
  uint32_t b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  const uint32_t adler = b << 16 | a;
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
  return out;
}

// The data area the index fixtures describe: "hello" raw at 0, "hello, world"
// compressed at 5, "secret" encoded at 28.
inline Bytes DataArea() {
  Bytes data = {'h', 'e', 'l', 'l', 'o'};
  Append(data, vtest::Fixture("base/files/tests/data/zlib_stored.hex"));
  Append(data, fixture_cipher::Enciphered({'s', 'e', 'c', 'r', 'e', 't'}));
  return data;
}

struct Layout {
  bool newForm = true;
  uint64_t version = 1;
  bool compressIndex = false;
  uint32_t headLength = 63;  // a longer head is padded with zero bytes
};

// Header, enciphered index and data area of a pack.
inline Bytes Pack(const Bytes& plainIndex, const Bytes& data, const Layout& layout = {}) {
  Bytes index = layout.compressIndex ? ZlibStored(plainIndex) : plainIndex;
  Bytes head = fixture_cipher::Encipher(index);
  head.resize(layout.headLength, 0);

  Bytes pack;
  if (layout.newForm) {
    Bytes version;
    vtest::PutU32(version, 0xFDF2FCF3);
    vtest::PutU32(version, 0xFFF0FEF1);
    vtest::PutU32(version, 0x01000000);
    Append(pack, Scrambled(version));
  }
  Bytes identity(8, 0xA5);  // filler
  vtest::PutU64(identity, layout.version);
  vtest::PutU32(identity, layout.headLength);
  Append(pack, Scrambled(identity));
  Bytes indexBlock = head;
  indexBlock.push_back(layout.compressIndex ? 1 : 0);
  vtest::PutU32(indexBlock, static_cast<uint32_t>(plainIndex.size()));
  vtest::PutU32(indexBlock, static_cast<uint32_t>(index.size()));
  Append(pack, Scrambled(indexBlock));
  if (layout.newForm) pack.resize(pack.size() + 16, 0);
  Append(pack, index);
  Append(pack, data);
  return pack;
}

inline Bytes ShaIndex() { return vtest::Fixture("base/files/tests/data/pack_index_sha256.hex"); }
inline Bytes ChecksumIndex() { return vtest::Fixture("base/files/tests/data/pack_index_checksum.hex"); }

}  // namespace pack_fixture
