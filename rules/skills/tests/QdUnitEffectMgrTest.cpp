#include "rules/skills/QdUnitEffectMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Effects of family 1501: 1501 (level 1), 1503 (level 3), 1505 (level 5);
// 1603 and 1613 (level 3, family 1601, 1613 keeps an equal effect); 1703
// (type 3, never sent); 5000 (item effects). Items 90 and 91 (level 2).
class QdUnitEffectMgrTest : public ::testing::Test {
 protected:
  QdUnitEffectMgrTest() {
    AddEffect(1501, 1, {{1, 1}});
    AddEffect(1503, 1, {{1, 3}});
    AddEffect(1505, 1, {{1, 5}});
    AddEffect(1603, 1, {{1, 3}, {59, 1601}});
    AddEffect(1613, 1, {{1, 3}, {59, 1601}, {2050, 1}});
    AddEffect(1703, 3, {});
    AddEffect(5000, 6, {});
    AddEffect(1813, 1, {{592, 1}});
    EXPECT_TRUE(Hub().GetEffectDefMgr().Build(effects_, effectAbils_));
    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW itemAbils;
    for (int32_t itemNo : {90, 91}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      row.abilRows[0] = itemNo;
      items[tagTBL_KEY<int>(itemNo)] = row;
      itemAbils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{1, 2}});
    }
    Hub().GetItemDefMgr().Build(items, itemAbils);
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 5, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  }
  ~QdUnitEffectMgrTest() override {
    effects_mgr_.Clear();
    Hub().GetEffectDefMgr().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  void AddEffect(int32_t effectNo, int16_t type, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTBL_DEF_EFFECT row;
    row.f1[0] = effectNo;
    row.f4[0] = type;
    row.f6 = 5000;
    row.abilRows[0] = effectNo;
    effects_[tagTBL_KEY<int>(effectNo)] = row;
    effectAbils_[tagTBL_KEY<int>(effectNo)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(effectNo, abils);
  }
  CEffect* Add(int32_t effectNo, int32_t type, uint8_t& result, uint32_t flags = 0, int32_t itemNo = 0) {
    SEffectCreateInfo info;
    info.iType = type;
    info.iEffectNo = effectNo;
    info.iStartTime = 100;
    info.dwFlags = flags;
    if (itemNo != 0) info.kActArg.Set(SActArg::kItemNo, itemNo);
    CEffect* effect = effects_mgr_.AddEffect(info, result);
    int32_t superseded = 0;
    lastSuperseded_ = info.kActArg.Get(QdUnitEffectMgr::kSupersededKey, superseded) == 0 ? superseded : 0;
    return effect;
  }

  Kt::ManualClock clock_;
  CEffectDefMgr::CONT_ROW effects_;
  CEffectDefMgr::CONT_ABIL_ROW effectAbils_;
  QdUnitEffectMgr effects_mgr_;
  int32_t lastSuperseded_ = 0;
};

TEST_F(QdUnitEffectMgrTest, FamiliesDecideHowANewEffectMeetsAnOldOne) {
  uint8_t result = 0;
  ASSERT_NE(Add(1503, 1, result), nullptr);
  EXPECT_EQ(result, QdUnitEffectMgr::kCreated);
  EXPECT_EQ(Add(1501, 1, result), nullptr);  // weaker
  CEffect* same = Add(1503, 1, result);
  EXPECT_EQ(result, QdUnitEffectMgr::kRestarted);
  EXPECT_EQ(same, effects_mgr_.GetEffect(1503));
  ASSERT_NE(Add(1505, 1, result, 1), nullptr);
  EXPECT_EQ(result, QdUnitEffectMgr::kCreated | QdUnitEffectMgr::kSuperseded);
  EXPECT_EQ(lastSuperseded_, 1503);
  EXPECT_EQ(effects_mgr_.EffectCount(), 2);  // the old one stays for the caller to remove

  ASSERT_NE(Add(1603, 1, result), nullptr);
  EXPECT_EQ(Add(1613, 1, result), effects_mgr_.GetEffect(1603));
  EXPECT_EQ(result, QdUnitEffectMgr::kKept);
  EXPECT_EQ(Add(0, 1, result), nullptr);
  // Type 4 takes the definition's type.
  ASSERT_NE(Add(1703, 4, result), nullptr);
  EXPECT_EQ(effects_mgr_.GetEffect(1703)->GetType(), 3);
}

// The manager keeps what a begin leaves: a cleared effect for an invalid
// type, an effect of duration 0 without a definition.
TEST_F(QdUnitEffectMgrTest, AnEffectThatCannotBeginStaysClearedWithItsManager) {
  uint8_t result = 0;
  RuleLogCapture log;
  CEffect* cleared = Add(1503, 0, result);  // no type
  ASSERT_NE(cleared, nullptr);
  EXPECT_EQ(result, QdUnitEffectMgr::kCreated);
  EXPECT_EQ(cleared->GetEffectNo(), 0);
  EXPECT_EQ(cleared->GetType(), 0);
  CEffect* undefined = Add(1999, 1, result);  // no definition
  ASSERT_NE(undefined, nullptr);
  EXPECT_EQ(result, QdUnitEffectMgr::kCreated);
  EXPECT_EQ(undefined->GetEffectNo(), 1999);
  EXPECT_EQ(undefined->GetDurationTime(), 0);
  EXPECT_EQ(effects_mgr_.EffectCount(), 2);

  // Restarting an effect whose definition has gone keeps it, of duration 0.
  effects_mgr_.Clear();
  ASSERT_NE(Add(1503, 1, result), nullptr);
  Hub().GetEffectDefMgr().Clear();
  CEffect* restarted = Add(1503, 1, result);
  ASSERT_NE(restarted, nullptr);
  EXPECT_EQ(result, QdUnitEffectMgr::kRestarted);
  EXPECT_EQ(restarted->GetEffectNo(), 1503);
  EXPECT_EQ(restarted->GetDurationTime(), 0);
  EXPECT_EQ(effects_mgr_.EffectCount(), 1);
}

TEST_F(QdUnitEffectMgrTest, EffectsReadTheRebuiltDefinitions) {
  uint8_t result = 0;
  CEffect* effect = Add(1503, 1, result);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetDurationTime(), 5000);
  effects_[tagTBL_KEY<int>(1503)].f6 = 8000;
  Hub().GetEffectDefMgr().Clear();
  ASSERT_TRUE(Hub().GetEffectDefMgr().Build(effects_, effectAbils_));
  EXPECT_EQ(effect->GetDurationTime(), 8000);
  EXPECT_EQ(effect->GetLevel(), 3);
}

// A record of type 0 is taken; its begin leaves it cleared, and as an
// effect of type 0 it is still written.
TEST_F(QdUnitEffectMgrTest, APacketEffectWithoutTypeIsKeptCleared) {
  QdUnitEffectMgr read;
  RuleLogCapture log;
  Kt::Stream in = StreamOf(vtest::HexBytes(
      "00000000 02000000"
      "00 df050000 07000000 00000000 00000000"
      "01 e1050000 07000000 00000000 00000000"
      "01000000 6500 05000000 00000000"));
  ASSERT_TRUE(read.ReadFromPacket(in, true));
  EXPECT_EQ(read.EffectCount(), 2);
  CEffect* cleared = read.GetEffect(1503);
  ASSERT_NE(cleared, nullptr);
  EXPECT_EQ(cleared->GetEffectNo(), 0);
  EXPECT_EQ(cleared->GetType(), 0);
  ASSERT_NE(read.GetEffect(1505), nullptr);
  Kt::Stream out;
  read.WriteToPacket(out, true);
  EXPECT_EQ(vtest::Bytes(out.Data().begin(), out.Data().begin() + 8), vtest::HexBytes("00000000 02000000"));
}

TEST_F(QdUnitEffectMgrTest, ItemEffectsLiveUnderTheirItemNumber) {
  uint8_t result = 0;
  CEffect* item = Add(5000, 6, result, 0, 90);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(effects_mgr_.GetEffect(90), item);
  EXPECT_EQ(effects_mgr_.EffectCount(), 0);
  EXPECT_TRUE(effects_mgr_.IsItemEffect(90, false));
  EXPECT_TRUE(effects_mgr_.IsItemEffect(5000, false));
  EXPECT_EQ(effects_mgr_.FindItemEffectByNo(5000, false), item);
  // Deleting by the effect number finds it by the scan; only one goes.
  ASSERT_NE(Add(5000, 6, result, 0, 91), nullptr);
  EXPECT_TRUE(effects_mgr_.DeleteEffect(5000));
  EXPECT_EQ(effects_mgr_.GetEffect(90), nullptr);
  EXPECT_NE(effects_mgr_.GetEffect(91), nullptr);
  // By its item number it goes too, but only an effect numbered 91 would answer true.
  EXPECT_FALSE(effects_mgr_.DeleteEffect(91));
  EXPECT_EQ(effects_mgr_.GetEffect(91), nullptr);
  // A key that is one effect's item number and another's effect number takes both.
  ASSERT_NE(Add(5000, 6, result, 0, 5000), nullptr);
  ASSERT_NE(Add(5000, 6, result, 0, 93), nullptr);
  EXPECT_TRUE(effects_mgr_.DeleteEffect(5000));
  EXPECT_EQ(effects_mgr_.GetEffect(5000), nullptr);
  EXPECT_EQ(effects_mgr_.GetEffect(93), nullptr);
  EXPECT_FALSE(effects_mgr_.DeleteEffect(5000));
}

TEST_F(QdUnitEffectMgrTest, PendingEffectsAreThoseWhoseStartIsStillToCome) {
  QdGameClock& gameClock = Kt::TSingleton<QdGameClock>::Instance();
  const int32_t now = static_cast<int32_t>(gameClock.GetServerElapsedTime());
  uint8_t result = 0;
  CEffect* ahead = Add(1503, 1, result);
  ASSERT_NE(ahead, nullptr);
  ahead->SetStartTime(now + 500);
  CEffect* begun = Add(1603, 1, result);
  ASSERT_NE(begun, nullptr);
  begun->SetStartTime(now);
  CEffect* item = Add(5000, 6, result, 0, 90);
  ASSERT_NE(item, nullptr);
  item->SetStartTime(now + 500);

  EXPECT_EQ(effects_mgr_.FindPendingEffect(1503, false), ahead);
  EXPECT_EQ(effects_mgr_.FindPendingEffect(1501, true), ahead) << "same family";
  EXPECT_EQ(effects_mgr_.FindPendingEffect(1501, false), nullptr);
  EXPECT_EQ(effects_mgr_.FindPendingEffect(1603, true), nullptr) << "already begun";
  // An item effect lives under its item number but is found by its effect number.
  EXPECT_EQ(effects_mgr_.FindEffect(5000, true), nullptr);
  EXPECT_EQ(effects_mgr_.FindPendingEffect(5000, true), item);

  clock_.Advance(501);
  EXPECT_EQ(effects_mgr_.FindPendingEffect(1503, true), nullptr) << "its start has come";
  EXPECT_EQ(effects_mgr_.FindPendingEffect(5000, true), nullptr);
}

TEST_F(QdUnitEffectMgrTest, PacketRecordsCarryTheSentEffects) {
  Kt::Stream empty;
  effects_mgr_.WriteToPacket(empty, false);
  EXPECT_EQ(empty.WrPos(), 8u);
  Kt::Stream emptySummary;
  effects_mgr_.WriteToPacket(emptySummary, true);
  EXPECT_EQ(emptySummary.WrPos(), 16u);

  uint8_t result = 0;
  Add(1703, 3, result);
  CEffect* sent = Add(1503, 1, result);
  sent->SetValue(7);
  sent->AddLinkedEffect(1601);
  sent->SetActArg(QdUnitEffectMgr::kCarriedValue, 9);
  Kt::Stream summary;
  effects_mgr_.WriteToPacket(summary, true);
  EXPECT_EQ(vtest::Bytes(summary.Data().begin(), summary.Data().begin() + summary.WrPos()),
            vtest::HexBytes("00000000 01000000 01 df050000 07000000 01000000 41060000 09000000 00000000 00000000"));

  QdUnitEffectMgr read;
  Kt::Stream in = StreamOf(vtest::HexBytes(
      "00000000 02000000"
      "01 df050000 07000000 01000000 41060000 09000000"
      "06 88130000 00000000 00000000 5a000000 00000000"
      "01000000 6500 05000000 00000000"));
  ASSERT_TRUE(read.ReadFromPacket(in, true));
  ASSERT_NE(read.GetEffect(1503), nullptr);
  EXPECT_EQ(read.GetEffect(1503)->GetValue(), 7);
  EXPECT_EQ(read.GetEffect(1503)->GetLinkedEffects(), std::vector<int32_t>{1601});
  EXPECT_NE(read.GetEffect(90), nullptr);
  EXPECT_EQ(read.GetAbil(101), 5);

  // Reading never fails as a whole: a count the bytes cannot hold walks no
  // record, and a list count beyond them leaves the list empty and reads on.
  Kt::Stream tooMany = StreamOf(vtest::HexBytes("00000000 05000000 01 df050000 07000000"));
  EXPECT_TRUE(read.ReadFromPacket(tooMany, true));
  EXPECT_EQ(read.GetEffect(1503), nullptr);
  Kt::Stream badList = StreamOf(vtest::HexBytes("00000000 01000000 01 df050000 07000000 ffffff7f 00000000"));
  EXPECT_TRUE(read.ReadFromPacket(badList, true));
  ASSERT_NE(read.GetEffect(1503), nullptr);
  EXPECT_EQ(read.GetEffect(1503)->GetValue(), 7);
  EXPECT_TRUE(read.GetEffect(1503)->GetLinkedEffects().empty());

  // The full form carries the times.
  Kt::Stream full;
  effects_mgr_.WriteToPacket(full, false);
  EXPECT_EQ(full.WrPos(), 8u + 21u + 32u);
}

TEST_F(QdUnitEffectMgrTest, IterationVisitsOrdinaryThenItemEffects) {
  uint8_t result = 0;
  Add(5000, 6, result, 0, 90);
  Add(1603, 1, result);
  Add(1503, 1, result);
  QdUnitEffectMgr::SIterator it;
  effects_mgr_.FirstEffect(it);
  std::vector<int32_t> keys;
  while (CEffect* effect = effects_mgr_.NextEffect(it)) keys.push_back(effect->GetEffectKey());
  EXPECT_EQ(keys, (std::vector<int32_t>{1503, 1603, 90}));
  effects_mgr_.FirstItemEffect(it);
  EXPECT_EQ(effects_mgr_.NextEffect(it)->GetEffectKey(), 90);
  EXPECT_EQ(effects_mgr_.NextEffect(it), nullptr);
  effects_mgr_.Clear();
  EXPECT_EQ(effects_mgr_.GetEffect(90), nullptr);
}

TEST_F(QdUnitEffectMgrTest, SavedBlobsKeepSavedEffects) {
  uint8_t blob[64];
  std::memset(blob, 0xee, sizeof(blob));
  EXPECT_EQ(effects_mgr_.SaveToDB(blob, sizeof(blob)), 0);
  EXPECT_EQ(blob[0], 0x02);
  EXPECT_EQ(blob[1], 0x00);
  EXPECT_EQ(blob[2], 0xee);

  // 1813 saves with its elapsed time: 12345 ms keeps 2 units of 5000.
  uint8_t result = 0;
  SEffectCreateInfo info;
  info.iType = 1;
  info.iEffectNo = 1813;
  info.iElapsedTime = 12345;
  ASSERT_NE(effects_mgr_.AddEffect(info, result), nullptr);
  std::memset(blob, 0, sizeof(blob));
  ASSERT_EQ(effects_mgr_.SaveToDB(blob, sizeof(blob)), 1);
  EXPECT_EQ(vtest::Bytes(blob, blob + 12), vtest::HexBytes("0200 01 01 15070000 0200 0000"));
  EXPECT_EQ(effects_mgr_.SaveToDB(blob, 9), 0);  // one byte short of the record

  QdUnitEffectMgr loaded;
  loaded.LoadFromDB(blob, sizeof(blob));
  ASSERT_NE(loaded.GetEffect(1813), nullptr);
  EXPECT_EQ(loaded.GetEffect(1813)->GetElapsedTime(), 10000);

  // A long time keeps its 16 low bits.
  effects_mgr_.GetEffect(1813)->Update(400000000, 0);
  const uint32_t units = static_cast<uint32_t>(effects_mgr_.GetEffect(1813)->GetElapsedTime()) / 5000;
  ASSERT_GT(units, 0xFFFFu);
  ASSERT_EQ(effects_mgr_.SaveToDB(blob, sizeof(blob)), 1);
  EXPECT_EQ(blob[8], units & 0xFF);
  EXPECT_EQ(blob[9], (units >> 8) & 0xFF);
}

TEST_F(QdUnitEffectMgrTest, OlderAndExpiredBlobRecords) {
  // Version 1: two records in units of 2000 ms, without a closing zero.
  const vtest::Bytes v1 = vtest::HexBytes("0100 01 15070000 0300 01 df050000 0100");
  QdUnitEffectMgr loaded;
  RuleLogCapture log;
  loaded.LoadFromDB(v1.data(), static_cast<int32_t>(v1.size()));
  EXPECT_EQ(loaded.GetEffect(1813)->GetElapsedTime(), 6000);
  EXPECT_NE(loaded.GetEffect(1503), nullptr);
  EXPECT_TRUE(log.Saw(L"LoadEffect failed Error=0x800043F4"));
  {
    // An item record whose item number is 0 sets the error, and the list goes on.
    const vtest::Bytes badItem = vtest::HexBytes("0100 06 15070000 0300 00000000 01 df050000 0100 00");
    QdUnitEffectMgr goesOn;
    RuleLogCapture itemLog;
    goesOn.LoadFromDB(badItem.data(), static_cast<int32_t>(badItem.size()));
    EXPECT_NE(goesOn.GetEffect(1503), nullptr);
    EXPECT_TRUE(itemLog.Saw(L"LoadEffect failed Error=0x800043F4"));
  }

  // Version 2, kind 2: a date already past is left out.
  Kt::PackedTime past(win32::SYSTEMTIME{2020, 1, 0, 1, 0, 0, 0, 0});
  Kt::PackedTime future(win32::SYSTEMTIME{2030, 1, 0, 1, 0, 0, 0, 0});
  Kt::Stream v2;
  v2.Push(int16_t{2});
  for (const Kt::PackedTime& date : {past, future}) {
    v2.Push(uint8_t{2});
    v2.Push(uint8_t{1});
    v2.Push(date == past ? int32_t{1813} : int32_t{1503});
    v2.Push(date);
  }
  v2.Push(uint8_t{0});
  QdUnitEffectMgr dated;
  dated.LoadFromDB(v2.Data().data(), static_cast<int32_t>(v2.WrPos()));
  EXPECT_EQ(dated.GetEffect(1813), nullptr);
  ASSERT_NE(dated.GetEffect(1503), nullptr);
  EXPECT_EQ(dated.GetEffect(1503)->GetExpireTime().year, 2030);

  // A record cut inside its elapsed time is still used; a failed read takes
  // no bytes, so the byte left over reads as a second record's kind (2) whose
  // fields all fail, and the third kind byte cannot be read.
  const vtest::Bytes cut = vtest::HexBytes("0200 01 01 15070000 02");
  QdUnitEffectMgr truncated;
  truncated.LoadFromDB(cut.data(), static_cast<int32_t>(cut.size()));
  ASSERT_NE(truncated.GetEffect(1813), nullptr);
  EXPECT_EQ(truncated.GetEffect(1813)->GetElapsedTime(), 0);
  EXPECT_TRUE(log.Saw(L"LoadEffect failed Error=0x800043F4, LoadedEffectCount=3"));

  const vtest::Bytes unknown = vtest::HexBytes("0200 07");
  dated.LoadFromDB(unknown.data(), 3);
  EXPECT_TRUE(log.Saw(L"Unknown Effect Save Type =7"));
  const vtest::Bytes version = vtest::HexBytes("0900");
  dated.LoadFromDB(version.data(), 2);
  EXPECT_TRUE(log.Saw(L"Cannot load Effect, Unknown Effect Save Version =9"));
}

}  // namespace
