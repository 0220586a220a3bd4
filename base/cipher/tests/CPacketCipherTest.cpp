#include "base/cipher/CPacketCipher.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/cipher/CipherModes.h"
#include "base/cipher/tests/CipherTestData.h"
#include "testing/Fixture.h"

namespace {

using Tesk::CPacketCipher;
using vtest::Bytes;

constexpr size_t kBlock = CPacketCipher::kKeyBlockSize;

// Mode 0x2112 and the keys written out in the fixture's comments.
Bytes FixtureBlock() { return vtest::Fixture("base/cipher/tests/data/key_block.hex"); }

void XorWord(Bytes& block, size_t at, uint16_t delta) {
  block[at] ^= static_cast<uint8_t>(delta);
  block[at + 1] ^= static_cast<uint8_t>(delta >> 8);
}

// The fixture with another mode word, still correctly sealed: the check is the
// XOR of the plain words, so it changes with each half of the mode word.
Bytes WithMode(uint32_t mode) {
  Bytes block = FixtureBlock();
  const uint32_t delta = mode ^ 0x2112;
  for (size_t half = 0; half < 2; ++half) {
    const auto halfDelta = static_cast<uint16_t>(delta >> (16 * half));
    XorWord(block, 2, halfDelta);
    XorWord(block, 4 + 2 * half, halfDelta);
  }
  return block;
}

// Bytes 2-58 of a block with the mask taken off: equal for any two exports of
// the same state.
Bytes Unmasked(const Bytes& block) {
  Bytes plain(block.begin() + 2, block.end());
  for (size_t i = 0; i + 1 < plain.size(); ++i) plain[i] ^= block[i % 2];
  return plain;
}

void ImportOk(CPacketCipher& cipher, const Bytes& block) {
  ASSERT_EQ(cipher.Import(block.data(), block.size()), CPacketCipher::kImportDone);
}

Bytes Encoded(CPacketCipher& cipher, Bytes data, uint32_t* check) {
  EXPECT_TRUE(cipher.Encode(data.data(), data.size(), check));
  return data;
}

Bytes Decoded(CPacketCipher& cipher, Bytes data, uint32_t* check) {
  EXPECT_TRUE(cipher.Decode(data.data(), data.size(), check));
  return data;
}

Bytes Counting(size_t n) {
  Bytes data(n);
  for (size_t i = 0; i < n; ++i) data[i] = static_cast<uint8_t>(i);
  return data;
}

// Successive bodies 00 01 02 ... enciphered by the fixture's keys.
struct KnownCase {
  uint16_t mode;
  size_t len;
  std::vector<const char*> bodies;  // expected ciphertext of each body in turn
  std::vector<uint32_t> checks;
};

const KnownCase kKnownCases[] = {
    // Key XOR only: K0, then K0^K1 (0x44444444), the tail bytes K0^K2 (0x88...).
    {0x2221, 11, {"3C 2C 1C 0C 40 41 42 43 80 81 82", "3C 2C 1C 0C 40 41 42 43 80 81 82"}, {0x0077FFFF, 0x0077FFFF}},
    // Three bytes: key XOR, forward chain, backward chain on what exists.
    {0x2112, 3, {"E2 E4 A2"}, {0x001DF8FF}},
    // Five words: chains without the swap, then with it.
    {0x2122, 23, {"2A C4 E2 2A C2 2B 4C 87 6A 85 A0 69 42 AA CE 04 AA 44 62 AA 2A A5 E0"}, {0xEF5DF9EC}},
    {0x2112,
     23,
     {"AA 44 62 AA C2 2B 4C 87 2A C4 E2 2A 6A 85 A0 69 42 AA CE 04 2A A5 E0",
      "97 44 24 4D 0C F6 F7 36 4C FA 77 85 21 D5 5B EC AE 89 64 86 78 F9 D9"},
     {0x3E20956C, 0x1558B260}},
};

TEST(CPacketCipher, EnciphersKnownBodies) {
  for (const KnownCase& c : kKnownCases) {
    SCOPED_TRACE(c.mode);
    CPacketCipher sender;
    CPacketCipher receiver;
    ImportOk(sender, WithMode(c.mode));
    ImportOk(receiver, WithMode(c.mode));
    for (size_t n = 0; n < c.bodies.size(); ++n) {
      uint32_t check = 0;
      const Bytes sent = Encoded(sender, Counting(c.len), &check);
      EXPECT_EQ(sent, vtest::HexBytes(c.bodies[n]));
      EXPECT_EQ(check, c.checks[n]);
      EXPECT_EQ(Decoded(receiver, sent, &check), Counting(c.len));
      EXPECT_EQ(check, c.checks[n]);
    }
  }
}

// The first bytes of the seed-5 pseudo-random input, 36 15 DF 81 0C C6 77 F1
// 50 80 FA A1 DD 44 AA D3 BB, enciphered as one first body: every tail
// length, one and two whole words, and the shortest bodies the swap touches.
struct PinnedBody {
  uint16_t mode;
  const char* cipher;
  uint32_t check;
};

const PinnedBody kPinnedBodies[] = {
    {0x2112, "D2", 0x00000000},
    {0x2112, "D7 F1 78 23", 0x1EFAA200},
    {0x2112, "42 89 3F 26 9C 72 4C", 0x58D700FF},
    {0x2112, "41 88 38 B9 9F 73 4B 96", 0x00000000},
    {0x2112, "18 82 6D 13 56 F3 5F A0 8E FB 2D 89 50 00 5E A6", 0xC39AA274},
    {0x2112, "81 81 6C 14 CF F0 5E A7 17 F8 2C 8E C9 03 5F A1 90", 0xC39AA274},
    // Without the swap the first and last words stay in place.
    {0x2122, "50 00 5E A6 8E FB 2D 89 18 82 6D 13 56 F3 5F A0", 0x5FDB28E4},
    {0x2122, "C9 03 5F A1 17 F8 2C 8E 81 81 6C 14 CF F0 5E A7 90", 0x5FDB28E4},
};

TEST(CPacketCipher, PinnedFirstBodies) {
  for (const PinnedBody& pin : kPinnedBodies) {
    const Bytes expected = vtest::HexBytes(pin.cipher);
    SCOPED_TRACE(testing::Message() << std::hex << pin.mode << " " << std::dec << expected.size() << " bytes");
    CPacketCipher cipher;
    ImportOk(cipher, WithMode(pin.mode));
    uint32_t check = 0;
    EXPECT_EQ(Encoded(cipher, ciphertest::PseudoRandomBytes(expected.size(), 5), &check), expected);
    EXPECT_EQ(check, pin.check);
  }
}

// Digest of what one sender enciphers (bodies of seeds 1 and 2) and one
// receiver deciphers (arbitrary bodies of seeds 3 and 4, so the decode chains
// see input no encoder made): each body's bytes, then its check value.
uint64_t PinDigest(uint16_t mode, size_t len, size_t offset) {
  CPacketCipher sender;
  CPacketCipher receiver;
  ImportOk(sender, WithMode(mode));
  ImportOk(receiver, WithMode(mode));
  uint64_t digest = ciphertest::kFnvStart;
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    ciphertest::ShiftedBytes body(ciphertest::PseudoRandomBytes(len, seed), offset);
    uint32_t check = 0;
    if (seed <= 2) {
      sender.Encode(body.data(), len, &check);
    } else {
      receiver.Decode(body.data(), len, &check);
    }
    EXPECT_TRUE(body.GuardIntact()) << "wrote before the body, seed " << seed;
    Bytes checkBytes;
    vtest::PutU32(checkBytes, check);
    digest = ciphertest::Fnv1a64(digest, body.data(), len);
    digest = ciphertest::Fnv1a64(digest, checkBytes.data(), checkBytes.size());
  }
  return digest;
}

struct DigestPin {
  size_t len;
  uint64_t digests[4];  // modes 0x2221, 0x2122, 0x2112, 0x2111
};

// Below four words the swap leaves a body alone: 0x2122 and 0x2112 agree there.
const DigestPin kDigestPins[] = {
    {0, {0x88201FB960FF6465ull, 0x88201FB960FF6465ull, 0x88201FB960FF6465ull, 0x88201FB960FF6465ull}},
    {1, {0x463D6E65E953FBE6ull, 0x40D5506D2F79C99Eull, 0x40D5506D2F79C99Eull, 0xD1474611E726AB6Eull}},
    {2, {0x3FBDDC4CB08DDA20ull, 0x007766EFD1B20FDCull, 0x007766EFD1B20FDCull, 0x29A011D86937AAB8ull}},
    {3, {0x71A94FBD2AF07CA9ull, 0x125FBF695D8006BDull, 0x125FBF695D8006BDull, 0x0907B8CBDFBB5D79ull}},
    {4, {0x3A5E2B8B2149E78Full, 0x9A46393084BA2F5Full, 0x9A46393084BA2F5Full, 0x63552F6A9909008Bull}},
    {5, {0x42870B644236694Cull, 0x16E336B6FEBF433Bull, 0x16E336B6FEBF433Bull, 0xBA175305A7C54628ull}},
    {6, {0x0A1E6571FAF283A1ull, 0x0DF0BF0D7BD7B321ull, 0x0DF0BF0D7BD7B321ull, 0x7CC8120230140405ull}},
    {7, {0x63BD029AB88A431Eull, 0x71B1DE072338D9D4ull, 0x71B1DE072338D9D4ull, 0xC79AF414955CD676ull}},
    {8, {0xCFE6B0F750337E5Aull, 0x174A5EA56E3CE73Eull, 0x174A5EA56E3CE73Eull, 0xA41F653105069CD6ull}},
    {9, {0x65A7960CE39C7906ull, 0x197BF3B30665CA4Full, 0x197BF3B30665CA4Full, 0xD857BBAB54D495A2ull}},
    {11, {0x3514DCAD5E7B9D16ull, 0xD6FD1BA319ACC274ull, 0xD6FD1BA319ACC274ull, 0x8898E48D270716B6ull}},
    {12, {0xE09B457BC7A555ECull, 0xAFFDB3595AC0DBB7ull, 0xAFFDB3595AC0DBB7ull, 0xBC936DDE031B3BF4ull}},
    {13, {0x412AB37D0EC8C6DAull, 0x9368834BF9DDDE66ull, 0x9368834BF9DDDE66ull, 0xEFC48C599D1BCEF6ull}},
    {15, {0xD81176DB25C6B331ull, 0x29B041D659C4D898ull, 0x29B041D659C4D898ull, 0x6162553B2F2B4C35ull}},
    {16, {0x8EFA08CFF99ACE75ull, 0xC326BD024E2BB39Eull, 0x3672F1AA6CB986DEull, 0x34D40FFC057E83D9ull}},
    {17, {0xCCF71D912DBF0275ull, 0x2C9CC7C157FC91C7ull, 0x62F9894BD902C64Eull, 0x834A2C14803731B1ull}},
    {23, {0x3ADE9CFD6F57CB3Bull, 0xD29E913EECD9015Full, 0x92D0F955436CA755ull, 0xFE70F6752A60AC59ull}},
    {31, {0x211AAC8486A54696ull, 0x9C9AD757E54F6B29ull, 0x4154732787A003D6ull, 0xE6D926D2F703DB07ull}},
    {32, {0x20BDD52B0A752816ull, 0x712BFF89703FF380ull, 0x291E9A39427A451Dull, 0xFAFCF461E9871546ull}},
    {33, {0x90BC4D27432EAD3Eull, 0xE6EC00542F17A31Full, 0x151294B2F57262EAull, 0xC9F7F78C27F4C362ull}},
    {63, {0x69B4DBE25B258662ull, 0x8B8263FBAE9BE6C7ull, 0xC4312F53CB03B251ull, 0xD168F8E66F0C043Full}},
    {64, {0xE0AF0C8825FB7FCDull, 0xC7E698BCB03FB49Full, 0xCEF1DCE546B81D9Eull, 0x3C15526E3BB62896ull}},
    {65, {0x72E6D9117722A2A3ull, 0xB8074451E61E02DFull, 0xD34E827BE232AD5Bull, 0x4F330D9460A37054ull}},
    {255, {0x8E0F842E4448A669ull, 0x5059EFD9D4C97AEFull, 0x61B688F564547BB8ull, 0xA5870FFACA297FFBull}},
    {256, {0xE40D889DC434E77Bull, 0x9716E5FDDB85422Cull, 0x602F5F1533082569ull, 0x03FB4B4D1B533C69ull}},
    {257, {0x47DCC5F830053D53ull, 0xCF3891B6563EF298ull, 0x524AD7F7F480A587ull, 0x1A456ACC28AF9841ull}},
    {1023, {0xDE93214BBE9E6686ull, 0xF91D0064836257D5ull, 0xA5E64713DD3DA3C5ull, 0x13FEBE2A742A0E67ull}},
    {1024, {0xD4AE71E8B51FF60Eull, 0xECFFF5EA3A059888ull, 0x72D6B17196CC082Full, 0x5E01DF36415D10DDull}},
    {1031, {0x9F99A7B4D79C53A0ull, 0xB4A9C69DF83ADDBEull, 0x328DF584FDC6FD3Full, 0x81CFFAC3B55330D2ull}},
    {16384, {0xEC6A7DBB821B1EADull, 0x81ACCE069232C95Cull, 0x9ECBE0B1556EAD4Full, 0xCC429B27FBD3C155ull}},
    {16387, {0x52E7839EE19CADC7ull, 0xA52975C42CAF60DDull, 0x5AFF70C40330F944ull, 0xF74ECA68E9BC1237ull}},
};

TEST(CPacketCipher, PinnedOverLengthsModesAndAlignments) {
  const uint16_t modes[] = {0x2221, 0x2122, 0x2112, 0x2111};
  for (const DigestPin& pin : kDigestPins) {
    for (size_t m = 0; m < 4; ++m) {
      for (size_t offset : {0, 1, 3}) {
        EXPECT_EQ(PinDigest(modes[m], pin.len, offset), pin.digests[m])
            << std::hex << modes[m] << std::dec << ", " << pin.len << " bytes at +" << offset;
      }
    }
  }
}

TEST(CPacketCipher, CopyFormsLeaveTheSource) {
  CPacketCipher sender;
  CPacketCipher receiver;
  ImportOk(sender, FixtureBlock());
  ImportOk(receiver, FixtureBlock());
  const Bytes plain = Counting(3);
  Bytes sent(3);
  Bytes restored(3);
  uint32_t check = 0;
  EXPECT_TRUE(sender.EncodeCopy(plain.data(), sent.data(), plain.size(), &check));
  EXPECT_EQ(sent, vtest::HexBytes("E2 E4 A2"));
  EXPECT_EQ(plain, Counting(3));
  EXPECT_TRUE(receiver.DecodeCopy(sent.data(), restored.data(), sent.size(), &check));
  EXPECT_EQ(restored, plain);
  EXPECT_EQ(check, 0x001DF8FFu);
}

TEST(CPacketCipher, UnreadyStateLeavesDataAlone) {
  CPacketCipher cipher;
  EXPECT_FALSE(cipher.IsReady());
  uint32_t check = 1;
  EXPECT_EQ(Encoded(cipher, Counting(40), &check), Counting(40));
  EXPECT_EQ(check, 0u);
}

TEST(CPacketCipher, CheckUsesTheGivenChecksum) {
  auto byteSum = [](const uint8_t* data, size_t len) {
    uint32_t sum = 0;
    for (size_t i = 0; i < len; ++i) sum += data[i];
    return sum;
  };
  CPacketCipher cipher(byteSum);
  ImportOk(cipher, WithMode(0x2221));
  uint32_t check = 0;
  const Bytes sent = Encoded(cipher, Counting(11), &check);
  EXPECT_EQ(check, byteSum(Counting(11).data(), 11) ^ byteSum(sent.data(), sent.size()));
}

TEST(CPacketCipher, SetupResults) {
  const struct {
    uint32_t mode;
    int result;
    bool ready;
  } cases[] = {
      {0x1112, CPacketCipher::kSetupGenerated, true},
      {0x1221, CPacketCipher::kSetupGenerated, true},
      {0xABCD1112, CPacketCipher::kSetupGenerated, true},  // upper half ignored
      {0x2112, CPacketCipher::kSetupAwaitingImport, false},
      {0x1113, CPacketCipher::kSetupBadStageSet, false},
      {0x1130, CPacketCipher::kSetupBadStageSet, false},  // first bad nibble from bit 0
      {0x1102, CPacketCipher::kSetupBadSwap, false},
      {0x1F12, CPacketCipher::kSetupBadEvolution, false},
      {0x3112, CPacketCipher::kSetupBadSource, false},
      {0, CPacketCipher::kSetupBadStageSet, false},
  };
  for (const auto& c : cases) {
    CPacketCipher cipher;
    EXPECT_EQ(cipher.Setup(c.mode), c.result) << std::hex << c.mode;
    EXPECT_EQ(cipher.IsReady(), c.ready) << std::hex << c.mode;
  }
}

// A bad nibble ends Setup: the mode word is stored, the earlier nibbles'
// stages are installed, the later ones and the keys stay as they were. The
// first body shows the stages: the fixture's keys enciphering 00 01 02 ...
// (the bodies of EnciphersKnownBodies).
TEST(CPacketCipher, ARefusedSetupKeepsWhatTheEarlierNibblesInstalled) {
  const struct {
    uint32_t mode;
    int result;
    size_t len;
    const char* firstBody;
  } cases[] = {
      // Chains installed, the swap of the imported 0x2221 still absent.
      {0x2132, CPacketCipher::kSetupBadSwap, 23,
       "2A C4 E2 2A C2 2B 4C 87 6A 85 A0 69 42 AA CE 04 AA 44 62 AA 2A A5 E0"},
      // Chains and the swap installed, evolution bad.
      {0x1F12, CPacketCipher::kSetupBadEvolution, 23,
       "AA 44 62 AA C2 2B 4C 87 2A C4 E2 2A 6A 85 A0 69 42 AA CE 04 2A A5 E0"},
      // Nothing installed: key XOR alone, as imported.
      {0x1113, CPacketCipher::kSetupBadStageSet, 11, "3C 2C 1C 0C 40 41 42 43 80 81 82"},
  };
  for (const auto& c : cases) {
    CPacketCipher cipher;
    ImportOk(cipher, WithMode(0x2221));
    EXPECT_EQ(cipher.Setup(c.mode), c.result) << std::hex << c.mode;
    EXPECT_TRUE(cipher.IsReady());
    Bytes block(kBlock);
    ASSERT_TRUE(cipher.Export(block.data(), block.size()));
    EXPECT_EQ(Unmasked(block), Unmasked(WithMode((c.mode & 0x0FFF) | 0x2000))) << std::hex << c.mode;
    uint32_t check = 0;
    EXPECT_EQ(Encoded(cipher, Counting(c.len), &check), vtest::HexBytes(c.firstBody)) << std::hex << c.mode;
  }
}

TEST(CPacketCipher, ExportWritesTheKeyBlock) {
  CPacketCipher cipher;
  ImportOk(cipher, FixtureBlock());
  Bytes block(kBlock);
  ASSERT_TRUE(cipher.Export(block.data(), block.size()));
  EXPECT_NE(block[0], 0);
  EXPECT_NE(block[1], 0);
  EXPECT_EQ(Unmasked(block), Unmasked(FixtureBlock()));
  EXPECT_EQ(block[58], 0x0C);
}

TEST(CPacketCipher, GeneratedKeysExportWithImportSource) {
  CPacketCipher cipher;
  ASSERT_EQ(cipher.Setup(0xABCD1221), CPacketCipher::kSetupGenerated);
  Bytes block(kBlock);
  ASSERT_TRUE(cipher.Export(block.data(), block.size()));
  const Bytes plain = Unmasked(block);
  EXPECT_EQ(Bytes(plain.begin() + 2, plain.begin() + 6), vtest::HexBytes("21 22 00 00"));
  for (size_t i = 6; i < plain.size(); ++i) EXPECT_NE(plain[i], 0) << "block byte " << i + 2;
  CPacketCipher peer;
  EXPECT_EQ(peer.Import(block.data(), block.size()), CPacketCipher::kImportDone);
  EXPECT_TRUE(peer.IsReady());
}

TEST(CPacketCipher, ExportRefusesAnotherSize) {
  CPacketCipher cipher;
  Bytes block(kBlock + 1, 0xEE);
  EXPECT_FALSE(cipher.Export(block.data(), kBlock - 1));
  EXPECT_FALSE(cipher.Export(block.data(), kBlock + 1));
  EXPECT_EQ(block, Bytes(kBlock + 1, 0xEE));
}

// A refused block leaves the state as it was: here the fixture's keys.
void ExpectFixtureState(CPacketCipher& cipher) {
  uint32_t check = 0;
  EXPECT_EQ(Encoded(cipher, Counting(3), &check), vtest::HexBytes("E2 E4 A2"));
}

// Every bit after the mask (a changed mask: see below), the mode word's upper
// half included.
TEST(CPacketCipher, ImportRefusesEverySingleBitFlip) {
  const Bytes good = FixtureBlock();
  for (size_t bit = 16; bit < 8 * kBlock; ++bit) {
    Bytes bad = good;
    bad[bit / 8] ^= static_cast<uint8_t>(1 << bit % 8);
    CPacketCipher cipher;
    EXPECT_EQ(cipher.Import(bad.data(), bad.size()), CPacketCipher::kImportBadCheck) << "bit " << bit;
    EXPECT_FALSE(cipher.IsReady());
  }
}

// A peer may use the mode word's upper half: the block imports, the word is
// kept, and the exported block carries the low twelve bits with the import
// source as always.
TEST(CPacketCipher, ImportKeepsTheModeWordsUpperHalf) {
  const Bytes block = WithMode(0xFFFF2112);
  EXPECT_EQ(Bytes(block.begin(), block.begin() + 8), vtest::HexBytes("5A A5 F8 0E 48 84 A5 5A"));
  CPacketCipher cipher;
  ImportOk(cipher, block);
  EXPECT_TRUE(cipher.IsReady());
  ExpectFixtureState(cipher);
  CPacketCipher again;
  ImportOk(again, block);
  Bytes exported(kBlock);
  ASSERT_TRUE(again.Export(exported.data(), exported.size()));
  EXPECT_EQ(Unmasked(exported), Unmasked(FixtureBlock()));
}

// The seal cannot see a changed mask: every word unmasks wrongly by the same
// amount. The block imports wrong keys unless its mode word no longer awaits
// an import.
TEST(CPacketCipher, ImportOfAChangedMask) {
  const struct {
    uint16_t delta;
    int result;
  } cases[] = {
      {0x0030, CPacketCipher::kImportDone},  // mode reads 0x00302122
      {0x0300, CPacketCipher::kImportDone},
      {0x0003, CPacketCipher::kImportDone},
      {0x1000, CPacketCipher::kImportBadMode},  // source nibble 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delta);
    Bytes changed = FixtureBlock();
    XorWord(changed, 0, c.delta);
    CPacketCipher cipher;
    ImportOk(cipher, FixtureBlock());
    EXPECT_EQ(cipher.Import(changed.data(), changed.size()), c.result);
    uint32_t check = 0;
    const bool fixtureKeys = Encoded(cipher, Counting(3), &check) == vtest::HexBytes("E2 E4 A2");
    EXPECT_EQ(fixtureKeys, c.result != CPacketCipher::kImportDone);
  }
}

TEST(CPacketCipher, ImportRefusesAnotherSize) {
  Bytes block = FixtureBlock();
  block.push_back(0);
  CPacketCipher cipher;
  EXPECT_EQ(cipher.Import(block.data(), kBlock + 1), CPacketCipher::kImportBadCheck);
  EXPECT_EQ(cipher.Import(block.data(), kBlock - 1), CPacketCipher::kImportBadCheck);
  EXPECT_EQ(cipher.Import(block.data(), 0), CPacketCipher::kImportBadCheck);
  EXPECT_FALSE(cipher.IsReady());
}

// A sealed block whose mode word is not an import mode: Setup of that word
// decides what stays. A bad nibble keeps the earlier keys; a generating
// word draws fresh ones, and the import is refused all the same.
TEST(CPacketCipher, ImportRefusesABadModeWord) {
  for (uint16_t mode : {0x2113, 0x2102, 0x2F12, 0x3112, 0x1112}) {
    CPacketCipher cipher;
    ImportOk(cipher, WithMode(0x2112));
    const Bytes bad = WithMode(mode);
    EXPECT_EQ(cipher.Import(bad.data(), bad.size()), CPacketCipher::kImportBadMode) << std::hex << mode;
    EXPECT_TRUE(cipher.IsReady());
    Bytes block(kBlock);
    ASSERT_TRUE(cipher.Export(block.data(), block.size()));
    const bool fresh = mode == 0x1112;
    EXPECT_EQ(Unmasked(block) == Unmasked(WithMode((mode & 0x0FFF) | 0x2000)), !fresh) << std::hex << mode;
  }
}

TEST(CPacketCipher, ImportOverAReadyStateReplacesIt) {
  CPacketCipher cipher;
  ASSERT_EQ(cipher.Setup(Tesk::kSessionCipherMode), CPacketCipher::kSetupGenerated);
  ImportOk(cipher, FixtureBlock());
  ExpectFixtureState(cipher);
}

// Random bodies through a generated state exported to a peer, for every
// generating mode word; both sides advance together body after body.
TEST(CPacketCipher, RoundTripsThroughAnExportedBlock) {
  std::mt19937 random(20240611);
  std::vector<size_t> lengths = {0, 1, 2, 3, 4, 5, 7, 8, 13, 15, 16, 17, 31, 64, 1001, 4099};
  for (int n = 0; n < 8; ++n) lengths.push_back(random() % 300);
  for (uint32_t stages : {0x1, 0x2}) {
    for (uint32_t swap : {0x10, 0x20}) {
      for (uint32_t evolution : {0x100, 0x200}) {
        const uint32_t mode = stages | swap | evolution | Tesk::CipherMode::kGenerate;
        SCOPED_TRACE(mode);
        CPacketCipher sender;
        ASSERT_EQ(sender.Setup(mode), CPacketCipher::kSetupGenerated);
        Bytes block(kBlock);
        ASSERT_TRUE(sender.Export(block.data(), block.size()));
        CPacketCipher receiver;
        ImportOk(receiver, block);
        for (size_t len : lengths) {
          Bytes plain(len);
          for (uint8_t& b : plain) b = static_cast<uint8_t>(random());
          uint32_t sentCheck = 0;
          uint32_t receivedCheck = 0;
          const Bytes sent = Encoded(sender, plain, &sentCheck);
          if (len >= 8) {
            EXPECT_NE(sent, plain);
          }
          EXPECT_EQ(Decoded(receiver, sent, &receivedCheck), plain) << len;
          EXPECT_EQ(receivedCheck, sentCheck);
        }
      }
    }
  }
}

}  // namespace
