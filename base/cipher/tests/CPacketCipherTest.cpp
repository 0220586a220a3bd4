#include "base/cipher/CPacketCipher.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/cipher/CipherModes.h"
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

// A refused mode word used to leave the earlier nibbles' stages and the new
// mode word installed over the running keys.
TEST(CPacketCipher, RefusedSetupChangesNothing) {
  CPacketCipher cipher;
  ImportOk(cipher, WithMode(0x2221));
  EXPECT_EQ(cipher.Setup(0x1132), CPacketCipher::kSetupBadSwap);
  EXPECT_EQ(cipher.Setup(0x1F11), CPacketCipher::kSetupBadEvolution);
  uint32_t check = 0;
  EXPECT_EQ(Encoded(cipher, Counting(11), &check), vtest::HexBytes("3C 2C 1C 0C 40 41 42 43 80 81 82"));
  Bytes block(kBlock);
  ASSERT_TRUE(cipher.Export(block.data(), block.size()));
  EXPECT_EQ(Unmasked(block), Unmasked(WithMode(0x2221)));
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

// A sealed block whose mode word is not an import mode. A generating mode
// word used to replace the keys with fresh ones while reporting the refusal.
TEST(CPacketCipher, ImportRefusesABadModeWord) {
  for (uint16_t mode : {0x1112, 0x2113, 0x2102, 0x2F12, 0x3112}) {
    CPacketCipher cipher;
    ImportOk(cipher, WithMode(0x2112));
    const Bytes bad = WithMode(mode);
    EXPECT_EQ(cipher.Import(bad.data(), bad.size()), CPacketCipher::kImportBadMode) << std::hex << mode;
    EXPECT_TRUE(cipher.IsReady());
    ExpectFixtureState(cipher);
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
