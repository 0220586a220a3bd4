/*
 * Checks how bosses and custom units answer for their abilities, and how units are written to a
 * stream and read back. The ability tests set values directly and watch the log and the messages
 * sent. The stream tests compare the bytes with a stored record, then read it into a unit made by
 * the shared factory. Units from that factory are released and flushed before a test ends, because
 * the factory lives on after it.
 */
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/units/QdBoss.h"
#include "rules/units/QdCustomUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "rules/units/tests/FakeUnitDefinitions.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

// The bytes run from 0x40 to 0x4F and are all different, so a swapped or shifted byte shows up in
// the record comparison.
Kt::GUID CustomGuid() {
  Kt::GUID guid;
  uint8_t bytes[16];
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(0x40 + i);
  std::memcpy(static_cast<void*>(&guid), bytes, 16);
  return guid;
}

TEST(BossUnit, OwnAbilitiesTypeAndWideTypes) {
  RuleLogCapture log;
  FakeUnitDefinitions defs;
  QdBoss boss;
  QdMonster monster;
  // Both units get the same call, so the different answers for ability 503 below come from their
  // classes and not from their data.
  for (CUnit* unit : {static_cast<CUnit*>(&boss), static_cast<CUnit*>(&monster)}) unit->SetAbil(2, 9, false, false);
  EXPECT_EQ(boss.GetAbil(503), 0x22);
  EXPECT_EQ(boss.GetAbil(813), 0x22);
  EXPECT_EQ(monster.GetAbil(503), 2);
  boss.SetAbil(6001, 5, false, false);
  boss.SetAbil(6002, 6, false, false);
  EXPECT_EQ(boss.GetAbil(6001), 5);
  // Ability 6001 reads back as 5 but is not reported as held, so a false HasAbil does not mean
  // that the value is zero.
  EXPECT_FALSE(boss.HasAbil(6001));
  EXPECT_TRUE(boss.HasAbil(6002));
  EXPECT_EQ(boss.GetAbil(3033), 0);
  EXPECT_TRUE(log.Saw(L"[QdBoss::GetAbil]-[37]  Plz Use GetAbil64"));
  UnitMessageLog sent;
  boss.Attach(&sent);
  boss.SetCaller(CustomGuid());
  // The 32-bit setter answers true for 512 and still tells the caller, but stores nothing and logs
  // a hint to use the 64-bit one. The true result is no proof of a stored value.
  EXPECT_TRUE(boss.SetAbil(512, 7, true, false));
  EXPECT_EQ(boss.CAbilObject::GetAbil64(512), 0);
  EXPECT_EQ(sent.OfType(UM_TO_CALLER).size(), 1u);
  EXPECT_TRUE(log.Saw(L"[QdBoss::SetAbil]-[82]  use SetAbil64)"));
  // The log object is declared after the boss and so is destroyed first; it has to be detached
  // while both exist.
  boss.Detach(&sent);
  boss.SetBossValue(3, 8);
  boss.Init();
  EXPECT_EQ(boss.GetAbil(6001), 0);
  EXPECT_EQ(boss.GetBossValue(3), 8);  // the table survives a reset
}

TEST(BossUnit, BossValuesOutsideTheTable) {
  QdBoss boss;
  // The last valid index is 9, so -1 and 10 are the nearest ones outside. Those are refused on
  // writing and read as 0.
  const int32_t indexes[] = {-1, 9, 10};
  const bool stored[] = {false, true, false};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boss.SetBossValue(indexes[i], 1), stored[i]) << indexes[i];
    EXPECT_EQ(boss.GetBossValue(indexes[i]), stored[i] ? 1 : 0) << indexes[i];
  }
}

TEST(BossUnit, MissingDefinitionIsLoggedByMonsterAndBoss) {
  RuleLogCapture log;
  // No FakeUnitDefinitions here, unlike in the first test, so the lookup finds no definition and
  // both the base class and the boss log it.
  QdBoss boss;
  EXPECT_EQ(boss.GetAbil(7011), 0);
  EXPECT_TRUE(log.Saw(L" pDef Is Null"));
  EXPECT_TRUE(log.Saw(L"[QdBoss::GetAbil]-[58]  QdBoss::GetAbil pDef Is Null"));
}

TEST(CustomUnit, RecordAfterTheBaseRecord) {
  QdCustomUnit unit;
  SCustomUnitInfo info;
  info.kGuid = CustomGuid();
  info.iDefNo = 12;
  info.sLevel = -1;
  info.kPos = POINT3(10.0f, -5.0f, 0.0f);
  EXPECT_EQ(unit.Create(nullptr), Kt::E_FAIL);
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  EXPECT_EQ(unit.GetAbil(1), -1);
  EXPECT_EQ(unit.GetAbil(503), 0x2000);
  EXPECT_EQ(unit.GetAbil(7003), 1);
  // Set before writing so that the record can be compared byte for byte.
  unit.SetRandomSeed(0);
  Kt::Stream written;
  unit.WriteToPacket(written, 0);
  EXPECT_EQ(WrittenBytes(written),
            vtest::Fixture("rules/units/tests/data/custom_unit_record.hex"));

  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  CUnit* read = factory.CreateUnit(UT_CUSTOM_UNIT, Kt::GUID());
  ASSERT_NE(dynamic_cast<QdCustomUnit*>(read), nullptr);
  Kt::Stream stream = StreamOf(vtest::Fixture("rules/units/tests/data/custom_unit_record.hex"));
  EXPECT_EQ(read->ReadFromPacket(stream), 0);
  EXPECT_EQ(read->GetID(), CustomGuid());
  EXPECT_EQ(read->GetPos().y, -5.0f);
  EXPECT_EQ(read->GetAbil(2), 12);
  // A record ending after the base record leaves the unit at the origin.
  vtest::Bytes shortRecord = vtest::Fixture("rules/units/tests/data/custom_unit_record.hex");
  // The last 12 bytes are the three 4-byte floats of the position.
  shortRecord.resize(shortRecord.size() - 12);
  Kt::Stream shortStream = StreamOf(shortRecord);
  // The same unit is read into again. It stood at x = 10 after the full record, so the 0 below
  // shows that the old position was reset and not kept.
  read->ReadFromPacket(shortStream);
  EXPECT_EQ(read->GetPos().x, 0.0f);
  factory.ReleaseUnit(read);
  factory.ReleaseFlush();
}

TEST(CustomUnit, UpdatesWhileTheCheckTimeIsBehind) {
  QdCustomUnit unit;
  // The argument stays at 4000 while the answer changes, so the unit carries its own check time
  // from call to call: three calls pass and the fourth is refused.
  const bool expected[] = {true, true, true, false};
  for (bool answer : expected) EXPECT_EQ(unit.CheckUpdateTime(4000), answer);
}

TEST(CustomUnit, AMixedListReadsBackInOrder) {
  FakeUnitDefinitions defs;
  RuleLogCapture log;
  QdCustomUnit flag;
  SCustomUnitInfo info;
  info.kGuid = CustomGuid();
  info.kPos = POINT3(1.0f, 2.0f, 3.0f);
  ASSERT_EQ(flag.Create(&info), Kt::S_OK);
  defs.monsters[4].SetAbil(7001, 100);
  QdBoss boss;
  // Ability 2 is the definition number, here matching the monster definition 4 prepared above.
  boss.SetAbil(2, 4, false, false);
  boss.SetAbil(101, 55, false, false);
  QdMonster monster;
  Kt::Stream stream;
  UNIT_PTR_ARRAY read;
  WriteAndReadUnitList({&boss, &flag, &monster}, stream, read);
  ASSERT_EQ(read.size(), 3u);
  auto at = read.begin();
  EXPECT_NE(dynamic_cast<QdBoss*>(at->m_pkUnit), nullptr);
  EXPECT_EQ(at->m_pkUnit->GetAbil(101), 55);
  ++at;
  EXPECT_EQ(at->m_pkUnit->GetPos().z, 3.0f);
  ++at;
  EXPECT_EQ(at->m_pkUnit->UnitType(), UT_MONSTER);
  // Nothing is left over, so each unit read exactly its own record; one byte too many or too few
  // would have shifted the units after it.
  EXPECT_EQ(stream.RemainSize(), 0u);
  // The list lets go of its units before the factory is flushed.
  read.Clear();
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

}  // namespace
