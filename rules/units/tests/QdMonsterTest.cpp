/*
 * Checks how a monster builds its abilities from a definition, a bag row and a grade, how it
 * scales and limits them, and how its record is written and read. The fixture defines monster 7
 * and collects table rows locally; they count only once FillTables has passed them to the shared
 * table manager, so rows come first, then FillTables, then Create. The record ends in values that
 * are present or absent depending on a derived gauge, so a reader has to derive abilities itself
 * to find where the next unit starts. The remaining tests cover states, update times and target
 * choice.
 */
#include "rules/units/QdMonster.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdMonsterAbilCalc.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "rules/units/tests/FakeUnitDefinitions.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

// Writes the unit into a fresh stream, so the size of the result is the length of this one record.
vtest::Bytes MonsterRecordBytes(CUnit& unit) {
  Kt::Stream stream;
  unit.WriteToPacket(stream, 0);
  return WrittenBytes(stream);
}

// Makes a row of table 21. Types and values are parallel columns filled from slot 0, so one index
// serves both and moves on after the value. The pairs are not counted against the slots: pass no
// more than a row holds.
tagTblDefMonsterAbil MonsterAbilRow(int32_t rowNo, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
  tagTblDefMonsterAbil row;
  row.rowNo = rowNo;
  int i = 0;
  for (const auto& [type, value] : pairs) {
    row.abilType[i] = type;
    row.abilValue[i++] = value;
  }
  return row;
}

// Adds a row of table 22 under a key of three parts. The same three numbers go into the key and
// into the row, since the search test reads the third one back from the row it finds. The rows
// listed are numbers of table 21 rows, which have to be added separately.
void AddMonsterBag(DefTables& tables, int32_t k1, int32_t k2, int32_t k3, std::initializer_list<int32_t> rows) {
  tagTblDefTable022Key key(k1);
  key.bag[1] = k2;
  key.bag[2] = k3;
  tagTblDefTable022 bag(k1);
  bag.bag[1] = k2;
  bag.bag[2] = k3;
  int i = 0;
  for (int32_t row : rows) bag.abilRows[i++] = row;
  tabletest::At<22>(tables)[key] = bag;
}

CTableDataManager& MonsterTables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

// Monster 7 has 1000 hit points (ability 7001) and no gauge. A test that needs more changes the
// definition or the tables before it creates or reads a monster.
class MonsterUnit : public ::testing::Test {
 protected:
  MonsterUnit() {
    CMonsterDef& def = defs.monsters[7];
    def.SetAbil(1, 5);
    def.SetAbil(7001, 1000);
    def.SetAbil(7021, 300);
    def.SetAbil(4012, 0);
  }
  // Runs after the test's own monsters and lists are gone, so units from the factory can be handed
  // back before the flush. Clearing the tables keeps one test's rows out of the next.
  ~MonsterUnit() override {
    MonsterTables().Clear();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }
  // ASSERT_TRUE needs a function returning void and leaves just this helper when it fails; the
  // calling test goes on.
  void FillTables() { ASSERT_TRUE(tabletest::Fill(MonsterTables(), tables)); }
  // Creation record for monster 7. The argument is the third bag key; the 11 in m50 matches the
  // first key that the tests give their bag rows. With 0 as the argument none of those rows is
  // found, as their third keys start at 1.
  SMonsterUnitInfo Info(int32_t k3) const {
    SMonsterUnitInfo info;
    info.kGuid = CountingUnitGuid(0x30);
    info.iMonsterNo = 7;
    info.iTypeIndex = 2;
    info.iBagKey3 = k3;
    info.kName = L"Wolf";
    info.kRegenInfo.m50 = 11;
    return info;
  }

  RuleLogCapture log;
  FakeUnitDefinitions defs;
  DefTables tables;
};

TEST_F(MonsterUnit, WritesItsTailAfterTheBaseRecord) {
  QdMonster monster;
  monster.SetID(CountingUnitGuid(0x30));
  // Ability 2 is the monster number and ties the unit to definition 7 without a call to Create, so
  // the values set below are not overwritten by a creation.
  monster.SetAbil(2, 7, false, false);
  monster.SetRandomSeed(0x01020304);
  monster.SetPos(POINT3(1.0f, 2.0f, -4.0f));
  monster.SetAbil(1, 5, false, false);
  for (auto [type, value] : {std::pair<uint16_t, int32_t>{7003, 1000}, {101, 900}, {7023, 300}, {105, 250},
                             {3180, 9}, {65001, 11}, {65002, 12}, {65003, 13}, {505, 3}, {3039, 0x11223344}}) {
    monster.SetAbil(type, value, false, false);
  }
  monster.SetState(0x70010);
  monster.SetOpeningSkillNo(77);
  monster.SetGoalPos(POINT3(0.5f, 0.0f, 0.0f));
  const vtest::Bytes written = MonsterRecordBytes(monster);
  const vtest::Bytes expected = vtest::Fixture("rules/units/tests/data/monster_record_short.hex");
  // Stops here on a length mismatch, because the loop below indexes both arrays by the written
  // size.
  ASSERT_EQ(written.size(), expected.size());
  for (size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i], expected[i]) << "byte " << i;
}

TEST_F(MonsterUnit, ReadsTheRecordThroughTheFactoryAndDerivesAgain) {
  // Has to be set before the read: the reader derives its base values from the definition while
  // reading, and 7011 is expected from there.
  defs.monsters[7].SetAbil(7011, 33);
  Kt::Stream stream = StreamOf(vtest::Fixture("rules/units/tests/data/monster_record_short.hex"));
  CUnit* unit = Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_MONSTER, Kt::GUID());
  auto* monster = dynamic_cast<QdMonster*>(unit);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->ReadFromPacket(stream), 0);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(monster->GetID(), CountingUnitGuid(0x30));
  EXPECT_EQ(monster->GetState(), 0x70010u);
  EXPECT_EQ(monster->GetPos().z, -4.0f);
  EXPECT_EQ(monster->GetAbil(1), 5);
  EXPECT_EQ(monster->GetAbil(101), 900);
  EXPECT_EQ(monster->GetAbil(105), 250);
  EXPECT_EQ(monster->GetAbil(7003), 1000);
  EXPECT_EQ(monster->GetAbil(3180), 9);
  EXPECT_EQ(monster->GetAbil(65002), 12);
  EXPECT_EQ(monster->GetAbil(505), 3);
  EXPECT_EQ(monster->GetAbil(3039), 0x11223344);
  EXPECT_EQ(monster->GetOpeningSkillNo(), 77u);
  EXPECT_EQ(monster->GetGoalPos().x, 0.5f);
  EXPECT_EQ(monster->GetAbil(7011), 33);  // base value derived from the definition
  EXPECT_TRUE(log.Saw(L" Monster Name is NULL MonsterID[7]"));
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseUnit(unit);
}

TEST_F(MonsterUnit, TheReaderTakesItsNameFromTheDefinition) {
  TiXmlDocument document;
  document.Parse(u8"<TEXT ID=\"888001\" Text=\"Cave Wolf\"/>");
  ASSERT_TRUE(MonsterTables().ParseDefStringNode(document.FirstChild()));
  // The definition holds a string number, and the string table holds the text for it. Reading the
  // same record without this number logs the missing name, so the name does not come from the
  // record.
  defs.monsters[7].SetNameNo(888001);
  Kt::Stream stream = StreamOf(vtest::Fixture("rules/units/tests/data/monster_record_short.hex"));
  QdMonster monster;
  monster.ReadFromPacket(stream);
  EXPECT_EQ(monster.GetName(), L"Cave Wolf");
  EXPECT_FALSE(log.Saw(L" Monster Name is NULL MonsterID[7]"));
}

TEST_F(MonsterUnit, TrailingValuesFollowTheGaugeTheRecordDerives) {
  // The definition has no gauge (3381). The first monster takes one of 50
  // from its bag row, the second one of 20 from its grade's added row; a
  // third, with neither, sends no trailing values.
  defs.monsters[7].SetAbil(3382, 5000);
  tabletest::At<21>(tables)[tagTBL_KEY<int>(40)] = MonsterAbilRow(40, {{3381, 50}});
  tabletest::At<21>(tables)[tagTBL_KEY<int>(41)] = MonsterAbilRow(41, {{3381, 20}});
  // Bag row (11, 0, 5) leads to ability row 40, and so to the gauge of 50. Info(5) asks for
  // exactly this key, while Info(0) stays below it and gets no bag row.
  AddMonsterBag(tables, 11, 0, 5, {40});
  tagTblDefTable169 grade;
  // The row's key is 3 but its grade is 2; the reader further down shows 2 as ability 4012, not 3.
  grade.grade = 2;
  grade.abilRows[0] = 41;
  tabletest::At<169>(tables)[tagTBL_KEY<int>(3)] = grade;
  FillTables();
  QdMonster bagged, graded, plain;
  SMonsterUnitInfo info = Info(5);
  ASSERT_EQ(bagged.Create(&info), Kt::S_OK);
  info = Info(0);
  info.iGradeNo = 3;
  ASSERT_EQ(graded.Create(&info), Kt::S_OK);
  info = Info(0);
  ASSERT_EQ(plain.Create(&info), Kt::S_OK);
  // All three were created with GUID 0x30. Different ones let the reading side prove which monster
  // it got.
  bagged.SetID(CountingUnitGuid(0x50));
  graded.SetID(CountingUnitGuid(0x60));
  plain.SetID(CountingUnitGuid(0x70));
  EXPECT_EQ(bagged.GetAbil(3381), 50);
  EXPECT_EQ(graded.GetAbil(3381), 20);
  EXPECT_EQ(plain.GetAbil(3381), 0);
  const size_t shortSize = vtest::Fixture("rules/units/tests/data/monster_record_short.hex").size();
  // The trailing values take 8 bytes, and they are sent for a gauge from either source.
  EXPECT_EQ(MonsterRecordBytes(bagged).size(), shortSize + 8);
  EXPECT_EQ(MonsterRecordBytes(graded).size(), shortSize + 8);
  EXPECT_EQ(MonsterRecordBytes(plain).size(), shortSize);

  // Fresh readers, one after the other in one list.
  Kt::Stream stream;
  UNIT_PTR_ARRAY read;
  // All three records lie back to back in one stream. A reader that wrongly took or skipped the 8
  // bytes would start the next monster in the wrong place, so the later GUIDs and the empty
  // remainder prove the choice.
  WriteAndReadUnitList({&bagged, &graded, &plain}, stream, read);
  EXPECT_EQ(stream.RemainSize(), 0u);
  ASSERT_EQ(read.size(), 3u);
  auto it = read.begin();
  CUnit* first = (it++)->m_pkUnit;
  CUnit* second = (it++)->m_pkUnit;
  CUnit* third = it->m_pkUnit;
  EXPECT_EQ(first->GetID(), CountingUnitGuid(0x50));
  EXPECT_EQ(first->GetAbil(3381), 50);  // type index 2 scales by one
  EXPECT_EQ(first->GetAbil(6330), 100);
  EXPECT_EQ(second->GetID(), CountingUnitGuid(0x60));
  EXPECT_EQ(second->GetAbil(3381), 20);
  EXPECT_EQ(second->GetAbil(4012), 2);
  EXPECT_EQ(third->GetID(), CountingUnitGuid(0x70));
  EXPECT_EQ(third->GetAbil(3381), 0);
}

TEST_F(MonsterUnit, TrailingValuesFollowTheGaugeAfterTheGradesRows) {
  // At type index 2 (scale 1): the first monster's bag gauge of 10 is
  // cancelled by its grade's added row of -10, so it sends no trailing
  // values; the second has no gauge but its grade's fixed row sets one of 15.
  defs.monsters[7].SetAbil(3382, 5000);
  tabletest::At<21>(tables)[tagTBL_KEY<int>(40)] = MonsterAbilRow(40, {{3381, 10}});
  tabletest::At<21>(tables)[tagTBL_KEY<int>(42)] = MonsterAbilRow(42, {{3381, -10}});
  tabletest::At<21>(tables)[tagTBL_KEY<int>(43)] = MonsterAbilRow(43, {{3381, 15}});
  AddMonsterBag(tables, 11, 0, 5, {40});
  tagTblDefTable169 cancelling;
  cancelling.abilRows[0] = 42;
  tabletest::At<169>(tables)[tagTBL_KEY<int>(4)] = cancelling;
  tagTblDefTable169 fixing;
  // Slot 7 holds the fixed row, while slot 0 above holds the added row.
  fixing.abilRows[7] = 43;
  tabletest::At<169>(tables)[tagTBL_KEY<int>(5)] = fixing;
  FillTables();
  QdMonster cancelled, fixed;
  SMonsterUnitInfo info = Info(5);
  info.iGradeNo = 4;
  ASSERT_EQ(cancelled.Create(&info), Kt::S_OK);
  info = Info(0);
  info.iGradeNo = 5;
  ASSERT_EQ(fixed.Create(&info), Kt::S_OK);
  cancelled.SetID(CountingUnitGuid(0x50));
  fixed.SetID(CountingUnitGuid(0x60));
  // 10 from the bag plus -10 from the grade leaves 0. The decision to send follows this final
  // value, not the bag's gauge.
  EXPECT_EQ(cancelled.GetAbil(3381), 0);
  EXPECT_EQ(fixed.GetAbil(3381), 15);
  const size_t shortSize = vtest::Fixture("rules/units/tests/data/monster_record_short.hex").size();
  EXPECT_EQ(MonsterRecordBytes(cancelled).size(), shortSize);
  EXPECT_EQ(MonsterRecordBytes(fixed).size(), shortSize + 8);

  Kt::Stream stream;
  UNIT_PTR_ARRAY read;
  WriteAndReadUnitList({&cancelled, &fixed}, stream, read);
  // Both ends must agree on whether the 8 bytes are there, even though the first monster's gauge
  // ends up different on the reading side.
  EXPECT_EQ(stream.RemainSize(), 0u);
  ASSERT_EQ(read.size(), 2u);
  auto it = read.begin();
  CUnit* first = (it++)->m_pkUnit;
  CUnit* second = it->m_pkUnit;
  EXPECT_EQ(first->GetID(), CountingUnitGuid(0x50));
  // Not sent, the type index reads as 0: the bag's 10 scales to 6 before
  // the grade's -10.
  EXPECT_EQ(first->GetAbil(3381), -4);
  EXPECT_EQ(second->GetID(), CountingUnitGuid(0x60));
  EXPECT_EQ(second->GetAbil(3381), 15);
  EXPECT_EQ(second->GetAbil(6330), 0);  // 100 only for a gauge before the grade
}

TEST_F(MonsterUnit, BagRowIsTheGreatestThirdKeyNotAbove) {
  // Each ability row carries its own third key as ability 6010, so a created monster shows which
  // bag row it was given.
  for (int32_t k3 : {10, 5, 1}) {
    tabletest::At<21>(tables)[tagTBL_KEY<int>(100 + k3)] = MonsterAbilRow(100 + k3, {{6010, k3}});
    AddMonsterBag(tables, 11, 0, k3, {100 + k3});
  }
  FillTables();
  // Asked for 7, the search passes over 10 and takes 5; asked for 12, it takes 10. For 0 and -3 no
  // row is low enough, and the 0 expected there stands for no row.
  const std::pair<int32_t, int32_t> cases[] = {{7, 5}, {12, 10}, {1, 1}, {0, 0}, {-3, 0}};
  for (auto [k3, expected] : cases) {
    const tagTblDefTable022* row = QdMonster::FindAbilBagRow(11, 0, k3);
    EXPECT_EQ(row != nullptr ? row->bag[2] : 0, expected) << k3;
  }
  EXPECT_EQ(QdMonster::FindAbilBagRow(0, 0, 5), nullptr);
  QdMonster monster;
  const SMonsterUnitInfo info = Info(7);
  ASSERT_EQ(monster.Create(&info), Kt::S_OK);
  // The row found is that of key 5, but the monster keeps the 7 it was asked for in ability 65003.
  EXPECT_EQ(monster.GetAbil(6010), 5);
  EXPECT_EQ(monster.GetAbil(65003), 7);
}

TEST_F(MonsterUnit, CreateDerivesFromTheDefinitionAndStartsInTheOpening) {
  QdMonster monster;
  EXPECT_EQ(monster.Create(nullptr), Kt::E_FAIL);
  SMonsterUnitInfo info = Info(0);
  info.kRegenInfo.m33[0] = 8.0f;
  info.kRegenInfo.m45 = 6;
  ASSERT_EQ(monster.Create(&info), Kt::S_OK);
  EXPECT_EQ(monster.GetName(), L"Wolf");
  EXPECT_EQ(monster.GetSpawnPos().x, 8.0f);
  EXPECT_EQ(monster.GetAbil(3009), 6);
  // The 6 from m45 is answered by GetAbil although HasAbil denies it, so this value is kept apart
  // from the ordinary abilities.
  EXPECT_FALSE(monster.HasAbil(3009));
  EXPECT_EQ(monster.GetAbil(101), 1000);  // full hit points
  EXPECT_EQ(monster.GetState(), 0x70010u);
  EXPECT_EQ(monster.GetDelay(), 3000u);
  EXPECT_EQ(monster.GetStateRecord().wEntryCount, 1);
  // A missing opening skill still reports that one was named.
  defs.monsters[7].SetAbil(3055, 999);
  EXPECT_EQ(monster.Create(&info), Kt::S_FALSE);
  EXPECT_EQ(monster.GetOpeningSkillNo(), 999u);
}

TEST_F(MonsterUnit, AbilitiesReadThroughToTheDefinition) {
  defs.monsters[7].SetAbil64(2024, 1234567890123);
  defs.monsters[7].SetAbil(4012, 44);
  QdMonster monster;
  monster.SetAbil(2, 7, false, false);
  // The monster's own 45 wins over the definition's 44; the definition answers for abilities the
  // monster has not set.
  monster.SetAbil(4012, 45, false, false);
  EXPECT_EQ(monster.GetAbil(503), 2);
  EXPECT_EQ(monster.GetAbil(813), 2);
  EXPECT_EQ(monster.GetAbil(124), 45);
  EXPECT_EQ(monster.GetAbil(7003), 1000);  // the definition's 7001
  EXPECT_EQ(monster.GetAbil64(2024), 1234567890123);
  // Asked for through the 32-bit getter, this ability gives 0 and a log entry, not the low half of
  // the number.
  EXPECT_EQ(monster.GetAbil(2024), 0);
  EXPECT_TRUE(log.Saw(L" Plz Use GetAbil64"));
  // The qualified name goes straight to the base class and passes by the monster's own SetAbil.
  monster.CAbilObject::SetAbil(7011, 0);
  EXPECT_EQ(monster.GetAbil(6010), 0);

  UnitMessageLog sent;
  monster.Attach(&sent);
  monster.SetCaller(CountingUnitGuid(0x70));
  // The 32-bit setter stores nothing for a 64-bit ability, yet it returns true and still sends the
  // caller one message.
  EXPECT_TRUE(monster.SetAbil(2024, 5, true, false));
  // Read from the base class on purpose: the monster's own getter would answer with the
  // definition's 1234567890123 and hide that nothing was stored.
  EXPECT_EQ(monster.CAbilObject::GetAbil64(2024), 0);
  EXPECT_EQ(sent.OfType(UM_TO_CALLER).size(), 1u);
  EXPECT_TRUE(log.Saw(L" int64 can't put on SetAbil(use SetAbil64)"));
  monster.SetAbil(3009, 7, false, false);
  EXPECT_FALSE(monster.HasAbil(3009));
  EXPECT_EQ(monster.GetAbil(3009), 7);
  // The log was declared after the monster and is destroyed before it, so it has to be detached
  // first.
  monster.Detach(&sent);
}

TEST_F(MonsterUnit, TypeScaleSetsTheGaugeFromMaximumHitPoints) {
  QdMonster monster;
  monster.SetAbil(2, 7, false, false);
  monster.SetAbil(3381, 10, false, false);
  monster.SetAbil(3382, 5000, false, false);
  monster.SetAbil(7003, 1001, false, false);
  monster.ApplyTypeScale(2);
  // 1001 hit points times 5000 / 10000 is 500.5, and the fraction is dropped.
  EXPECT_EQ(monster.GetAbil(6333), 500);
  EXPECT_EQ(monster.GetAbil(7711), 300);
  // The scale works on the values as they stand: 3382 doubles from 5000 to 10000 and the gauge
  // goes from 10 to 6. A further call would scale these results again.
  monster.ApplyTypeScale(0);
  EXPECT_EQ(monster.GetAbil(3382), 10000);
  EXPECT_EQ(monster.GetAbil(3381), 6);
  QdMonster unscaled;
  unscaled.SetAbil(2, 7, false, false);
  // Without a gauge the scaling leaves 7711 unset, rather than setting it to 0.
  unscaled.ApplyTypeScale(0);
  EXPECT_FALSE(unscaled.HasAbil(7711));
}

TEST_F(MonsterUnit, LargeScalesAndRatesSaturate) {
  struct Scale {
    int32_t abil3382;
    int32_t scaled3382;
    int32_t abil6333;
  };
  // Type index 0 doubles 3382; 6333 is the maximum hit points times 3382 / 10000.
  const Scale scales[] = {{5000, 10000, 1000}, {2000000000, INT32_MAX, INT32_MAX}, {-2000000000, INT32_MIN, INT32_MIN}};
  for (const Scale& c : scales) {
    QdMonster monster;
    monster.SetAbil(2, 7, false, false);
    monster.SetAbil(3381, 10, false, false);
    monster.SetAbil(3382, c.abil3382, false, false);
    // The first case uses 1000 hit points so that its result stays in range: 1000 times 10000 /
    // 10000 is 1000.
    monster.SetAbil(7003, c.abil3382 == 5000 ? 1000 : 2000000000, false, false);
    monster.ApplyTypeScale(0);
    EXPECT_EQ(monster.GetAbil(3382), c.scaled3382) << c.abil3382;
    EXPECT_EQ(monster.GetAbil(6333), c.abil6333) << c.abil3382;
  }

  struct Rate {
    int32_t value;
    int32_t rateTens;
    int32_t rateAtIndex;
    int32_t multiplier;
    int32_t rate;
    int32_t total;
  };
  // The rate definition's 7000 and 7001 (rate index 1), times the multiplier.
  const Rate rates[] = {
      {1000, 1000, 1000, 2, 4000, 1400},
      {100000, INT32_MAX, 10, 1, INT32_MAX, INT32_MAX},
      {-100000, 1000000000, 0, 3, INT32_MAX, INT32_MIN},
      {100000, -1000000000, 0, 3, INT32_MIN, INT32_MIN + 100000},
  };
  for (const Rate& c : rates) {
    QdMonster monster;
    CMonsterDef def;
    def.SetAbil(7001, c.value);
    CAbilObject rateDef;
    rateDef.SetAbil(7000, c.rateTens);
    rateDef.SetAbil(7001, c.rateAtIndex);
    // The calculator is built on the monster, and the derived rate and total are read from there,
    // while calc itself answers with the plain definition value.
    QdMonsterAbilCalc calc(monster, &def, nullptr, c.multiplier, 1, &rateDef);
    EXPECT_EQ(calc.GetAbil(7001), c.value);
    EXPECT_EQ(monster.GetAbil(7002), c.rate) << c.value << " " << c.rateTens;
    EXPECT_EQ(monster.GetAbil(7003), c.total) << c.value << " " << c.rateTens;
  }
}

TEST_F(MonsterUnit, UpdatesAtMostOncePerThousandMilliseconds) {
  QdMonster monster;
  const SMonsterUnitInfo info = Info(0);
  ASSERT_EQ(monster.Create(&info), Kt::S_OK);
  // The calls add up to 400, 800, 1200 and 1600. The answer turns true on the fourth, not on the
  // third, where the sum first passes 1000.
  const bool expected[] = {false, false, false, true};
  for (bool answer : expected) EXPECT_EQ(monster.CheckUpdateTime(400), answer);
}

TEST_F(MonsterUnit, StateRules) {
  QdMonster monster;
  monster.SetAbil(2, 7, false, false);
  ASSERT_TRUE(monster.SetState(kUnitStateDead));
  // A dead monster refuses each of these, even being set dead again.
  for (uint32_t state : {0u, 4u, kUnitStateDead, 0x70010u}) EXPECT_FALSE(monster.SetState(state)) << state;
  // With ability 3090 set, the dead monster accepts 0x11000e. From there 4 is still refused, while
  // 0 is accepted.
  monster.SetAbil(3090, 1, false, false);
  EXPECT_TRUE(monster.SetState(0x11000e));
  EXPECT_FALSE(monster.SetState(4));
  EXPECT_TRUE(monster.SetState(0));
}

TEST_F(MonsterUnit, IgnoredTargetsStayUntilFarAndLate) {
  QdMonster monster;
  BaseUnit target;
  target.SetPos(POINT3(0.0f, 0.0f, 0.0f));
  // The entry starts at time 1000 with the target at the origin. It goes when the target is more
  // than 10.0 away and more than 3000 has passed; both limits are strict and both must be met.
  monster.AddIgnoreTarget(&target, 1000);
  monster.AddIgnoreTarget(nullptr, 1000);
  EXPECT_TRUE(log.Saw(L"QdMonster::AddIgnoreTargetpkUnit Is Null. Monster Name Is : "));
  target.SetPos(POINT3(10.0f, 0.0f, 0.0f));
  EXPECT_FALSE(monster.CheckIgnoreTarget(&target, 5000));  // exactly 10.0 away
  // The target is now about 10.4 away, so time alone decides: 4000 is exactly 3000 later and keeps
  // the entry, 4001 drops it.
  target.SetPos(POINT3(6.0f, 8.5f, 0.0f));
  EXPECT_FALSE(monster.CheckIgnoreTarget(&target, 4000));  // exactly 3000 later
  EXPECT_TRUE(monster.IsIgnoreTarget(target.GetID()));
  EXPECT_TRUE(monster.CheckIgnoreTarget(&target, 4001));
  EXPECT_FALSE(monster.IsIgnoreTarget(target.GetID()));
}

// A skill aimed at one class number refuses the others; a target of that
// number still has to pass the unit's own test and the ignore list.
TEST_F(MonsterUnit, ASkillForOneClassStillAsksTheUnitsTestAndTheIgnoreList) {
  QdMonster monster;
  monster.SetAbil(2, 7, false, false);
  BaseUnit target(UT_PLAYER);
  target.SetAbil(2, 5, false, false);
  target.SetAbil(101, 10, false, false);
  CAbilObject skill;
  skill.SetAbil(3322, 5);
  EXPECT_TRUE(monster.IsTarget(&target, false, 0x2, &skill, -1));
  EXPECT_FALSE(monster.IsTarget(nullptr, false, 0x2, &skill, -1));
  // One thing is changed at a time and put back before the next, so that each refusal has a single
  // cause.
  target.SetAbil(2, 6, false, false);
  EXPECT_FALSE(monster.IsTarget(&target, false, 0x2, &skill, -1)) << "another class number";
  target.SetAbil(2, 5, false, false);
  target.SetAbil(101, 0, false, false);
  EXPECT_FALSE(monster.IsTarget(&target, false, 0x2, &skill, -1)) << "no hit points";
  target.SetAbil(101, 10, false, false);
  // Comes last, because the entry would make the earlier checks fail as well.
  monster.AddIgnoreTarget(&target, 1000);
  EXPECT_FALSE(monster.IsTarget(&target, false, 0x2, &skill, -1)) << "ignored";
}

TEST_F(MonsterUnit, AListOfMonstersReadsBackInOrder) {
  QdMonster first, second;
  const SMonsterUnitInfo info = Info(0);
  for (QdMonster* m : {&first, &second}) ASSERT_EQ(m->Create(&info), Kt::S_OK);
  first.SetID(CountingUnitGuid(0x50));
  second.SetID(CountingUnitGuid(0x60));
  // Differs from the 1000 of the first monster, so the value read back also shows that the order
  // was kept.
  second.SetAbil(101, 7, false, false);
  Kt::Stream stream;
  UNIT_PTR_ARRAY read;
  WriteAndReadUnitList({&first, &second}, stream, read);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.front().m_pkUnit->GetID(), CountingUnitGuid(0x50));
  EXPECT_EQ(read.back().m_pkUnit->GetAbil(101), 7);
  EXPECT_NE(dynamic_cast<QdMonster*>(read.back().m_pkUnit), nullptr);
  EXPECT_EQ(stream.RemainSize(), 0u);
}

}  // namespace
