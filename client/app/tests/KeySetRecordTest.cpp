/*
 * Feeds QdOption key set records of 520 bytes and checks the bindings and hide flags it takes from
 * them, then the record it writes back. The tests start from bindings parsed out of an XML default
 * table, so 1077 for key 30 shows a fallback to the defaults. Bytes 0 and 1 hold the version, low
 * byte first, and bytes 502 to 505 the flags; how the keys are stored in between depends on the
 * version. A hook on the player ability setter records which flag changes are passed on.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstdint>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdOption.h"
#include "client/app/tests/AppTestSupport.h"

namespace {

// Defaults: key 30 reports 1077, key 31 reports 1078.
constexpr char kKeySetDefaults[] =
    "<KEYSET_TABLE><KEYSET><ITEM NAME=\"30\" VALUE=\"1077\"/><ITEM NAME=\"31\" VALUE=\"1078\"/></KEYSET>"
    "<ETC><ITEM NAME=\"BATTLEOP_DISPLAY_HPBAR\" VALUE=\"1\"/></ETC></KEYSET_TABLE>";

// A record as the server sends it, written byte by byte from its layout.
std::vector<uint8_t> RecordOfVersion(uint16_t usVersion) {
  std::vector<uint8_t> kBytes(520, 0);
  kBytes[0] = static_cast<uint8_t>(usVersion);
  kBytes[1] = static_cast<uint8_t>(usVersion >> 8);
  return kBytes;
}

std::vector<uint8_t> CurrentRecord() {
  // Version 902 gives each of 166 key codes one byte, from offset 2 on. With 255 in all of them no
  // key moves from its default.
  std::vector<uint8_t> kBytes = RecordOfVersion(902);
  for (int i = 0; i < 166; ++i) kBytes[2 + i] = 255;
  return kBytes;
}

// Low byte first: 0x00080101 becomes 01 01 08 00 at offsets 502 to 505.
void PutFlags(std::vector<uint8_t>& kBytes, uint32_t uiFlags) {
  for (int i = 0; i < 4; ++i) kBytes[502 + i] = static_cast<uint8_t>(uiFlags >> (8 * i));
}

class KeySetRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TiXmlDocument kDocument;
    kDocument.Parse(kKeySetDefaults);
    ASSERT_TRUE(m_kOptions.ParseXml(kDocument.RootElement()));
    ClientHooks().setPlayerAbility = [this](int32_t iAbility, int64_t llValue) {
      m_kAbilities.push_back({iAbility, llValue});
    };
  }
  // The hook captures this fixture's address, so it must be gone before the fixture is.
  void TearDown() override { ClientHooks().setPlayerAbility = nullptr; }
  void Read(const std::vector<uint8_t>& kBytes) {
    Kt::Stream kPacket;
    kPacket.Push(kBytes.data(), kBytes.size());
    m_kOptions.ReadKeySetPacket(kPacket);
  }
  std::vector<uint8_t> Written() {
    Kt::Stream kPacket;
    m_kOptions.WriteKeySetRecord(kPacket);
    return kPacket.Data();
  }

  apptest::WorkingFolder m_kFolder;
  QdOption m_kOptions;
  std::vector<std::pair<int32_t, int64_t>> m_kAbilities;
};

TEST_F(KeySetRecordTest, ACurrentRecordBindsItsKeysAndLeavesTheOthersToTheDefaults) {
  std::vector<uint8_t> kBytes = CurrentRecord();
  // Key 31 has its byte at offset 33. A byte other than 255 counts from 1000, so 0 is a real
  // binding and not an empty entry.
  kBytes[2 + 31] = 0;
  PutFlags(kBytes, 0x00080101);
  Read(kBytes);
  EXPECT_EQ(m_kOptions.GetValue("KEYSET", "30"), 1077) << "255 keeps the default";
  EXPECT_EQ(m_kOptions.GetValue("KEYSET", "31"), 1000) << "0 binds it to 1000";
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 0x00080101u);
  // Bit 0 of the flags also arrives in the options, as the helmet's entry.
  EXPECT_EQ(m_kOptions.GetValue("ETC", "OPTION_EQUIP_HIDE_HELMET"), 1);
  ASSERT_FALSE(m_kAbilities.empty());
  EXPECT_EQ(m_kAbilities.back(), (std::pair<int32_t, int64_t>{50201, 0x00080101}));
}

TEST_F(KeySetRecordTest, AnOldRecordWithTooManyEntriesResetsTheBindingsButKeepsItsFlags) {
  std::vector<uint8_t> kBytes = RecordOfVersion(104);
  // Version 104 has its entry count at offset 2 and the first entry at offset 4: the key code 30,
  // then the binding low byte first, so D2 04 is 0x04D2 or 1234. With a count of 200 that entry is
  // not applied, although it is well formed.
  kBytes[2] = 200;
  kBytes[4] = 30;
  kBytes[5] = 0xD2;
  kBytes[6] = 0x04;
  PutFlags(kBytes, 0x100);
  // 1999 is neither the default nor the entry's 1234, so reading 1077 afterwards can only come
  // from a reset.
  m_kOptions.SetValue("KEYSET", "30", 1999, nullptr);
  Read(kBytes);
  EXPECT_EQ(m_kOptions.GetValue("KEYSET", "30"), 1077);
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 0x100u);
  kBytes[2] = 1;
  Read(kBytes);
  EXPECT_EQ(m_kOptions.GetValue("KEYSET", "30"), 1234) << "entry: key code, then the unique key";
}

TEST_F(KeySetRecordTest, AShortOrUnknownRecordResetsTheBindingsAndKeepsTheFlags) {
  m_kOptions.SetEquipHideFlags(0x200);
  m_kOptions.SetValue("KEYSET", "30", 1999, nullptr);
  std::vector<uint8_t> kShort = CurrentRecord();
  // One byte short of the full 520. The flag bytes are still present and zero, so flags that stay
  // at 0x200 show that nothing was taken from them.
  kShort.resize(519);
  Read(kShort);
  EXPECT_EQ(m_kOptions.GetValue("KEYSET", "30"), 1077);
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 0x200u);
  std::vector<uint8_t> kUnknown = RecordOfVersion(901);
  PutFlags(kUnknown, 0xFFFF);
  Read(kUnknown);
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 0x200u);
}

TEST_F(KeySetRecordTest, TheWrittenRecordCarriesWhatAByteCanCarry) {
  struct Case {
    int32_t iBinding;
    uint8_t byExpected;
  };
  m_kOptions.DefaultKeySet();
  // Bindings from 1000 to 1254 are written less 1000, and 0 is written as 0. The rest become 255,
  // the byte that means no binding: 1255 would land on that mark anyway, and 500, 1300 and -5 lie
  // outside the range.
  const Case akCases[] = {{0, 0}, {500, 255}, {1045, 45}, {1254, 254}, {1255, 255}, {1300, 255}, {-5, 255}};
  for (const Case& kCase : akCases) {
    m_kOptions.SetValue("KEYSET", "30", kCase.iBinding, nullptr);
    const std::vector<uint8_t> kBytes = Written();
    ASSERT_EQ(kBytes.size(), 520u);
    EXPECT_EQ(kBytes[2 + 30], kCase.byExpected) << kCase.iBinding;
  }
  const std::vector<uint8_t> kBytes = Written();
  // 902 is 0x0386, so the low byte 0x86 comes first.
  EXPECT_EQ(kBytes[0], 0x86);
  EXPECT_EQ(kBytes[1], 0x03);
  // Key 31 is at its default 1078, hence 78. The defaults have no entry for key 40.
  EXPECT_EQ(kBytes[2 + 31], 78);
  EXPECT_EQ(kBytes[2 + 40], 255) << "no binding";
}

TEST_F(KeySetRecordTest, TheHideFlagsOfPositionsFollowTheirTable) {
  EXPECT_EQ(QdOption::CashHideBit(7), 0u);
  EXPECT_EQ(QdOption::CashHideBit(20), 1u << 9);
  EXPECT_EQ(QdOption::NormalHideBit(23), 1u << 25);
  m_kOptions.SetCashItemEquipHide(7, true);
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 0u) << "a position without a bit changes nothing";
  m_kOptions.SetCashItemEquipHide(5, true);
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 1u << 8);
  bool bRefused = true;
  // The hook reads the local by reference, so assigning bRefused changes its next answer. It has
  // to be cleared before the local goes out of scope; the checks up to there are EXPECT, so a
  // failing one does not skip that.
  ClientHooks().bootsHideRefused = [&bRefused] { return bRefused; };
  m_kOptions.SetItemEquipHide(23, true);
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 1u << 8) << "the boots stay";
  bRefused = false;
  m_kOptions.SetItemEquipHide(23, true);
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 1u << 8 | 1u << 25);
  ClientHooks().bootsHideRefused = nullptr;
}

// The helmet flag rewrites the whole set in the options, each flag as 0 or
// 1, and leaves the player's ability to the set's own setter.
TEST_F(KeySetRecordTest, TheHelmetFlagRewritesEveryDisplayFlagAsZeroOrOne) {
  // 7 and -2 are both non-zero but not 1, which makes the rewrite to 1 visible. In the flags the
  // boots are bit 25 and the glass of the cash set is bit 8.
  m_kOptions.SetValue("ETC", "OPTION_EQUIP_HIDE_BOOTS", 7, nullptr);
  m_kOptions.SetValue("ETC", "OPTION_CASH_EQUIP_HIDE_GLASS", -2, nullptr);
  m_kOptions.SetValue("ETC", "OPTION_EQUIP_HIDE_HELMET", 0, nullptr);
  m_kOptions.SetDisplayHelmet(true);
  EXPECT_EQ(m_kOptions.GetValue("ETC", "DISPLAY_HELMET"), 1);
  EXPECT_EQ(m_kOptions.GetValue("ETC", "OPTION_EQUIP_HIDE_BOOTS"), 1);
  EXPECT_EQ(m_kOptions.GetValue("ETC", "OPTION_CASH_EQUIP_HIDE_GLASS"), 1);
  EXPECT_EQ(m_kOptions.GetValue("ETC", "OPTION_EQUIP_HIDE_HELMET"), 0);
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 1u | 1u << 8 | 1u << 25);
  m_kOptions.SetDisplayHelmet(false);
  EXPECT_EQ(m_kOptions.GetValue("ETC", "DISPLAY_HELMET"), 0);
  EXPECT_EQ(m_kOptions.GetEquipHideFlags(), 1u << 8 | 1u << 25) << "the other flags stay";
  EXPECT_TRUE(m_kAbilities.empty());
}

}  // namespace
