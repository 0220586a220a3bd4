/*
 * Checks that an entity unit takes its starting values from a class definition, spends its life
 * time and comes through its byte record unchanged. The fixture registers one class under the key
 * {33, 3} and fills a creation record that names it. Tests change that record or the definitions
 * first and call Create afterwards, because Create is where both are read. The life time and gauge
 * tests then call AutoHeal on the created entity, where each call builds on what the one before
 * left.
 */
#include "rules/units/QdEntity.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/tests/FakeUnitDefinitions.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

class EntityUnit : public ::testing::Test {
 protected:
  EntityUnit() {
    // Class 33 at level 3 has a life time of 1000 (ability 520) and 400 hit points (ability 7001);
    // the created entity must give both numbers back.
    classAbil.SetAbil(520, 1000);
    classAbil.SetAbil(7001, 400);
    SClassDefView view;
    view.pkAbil = &classAbil;
    view.wMaxMP = 50;
    view.wHPRegen = 7;
    defs.classes[{33, 3}] = view;
    info.kGuid = CountingUnitGuid(0x50);
    info.kCallerGuid = CountingUnitGuid(0x60);
    info.kClassKey = {33, 3};
    info.byUnitFlag = 1;
  }

  RuleLogCapture log;
  FakeUnitDefinitions defs;
  CAbilObject classAbil;
  SEntityUnitInfo info;
};

TEST_F(EntityUnit, ReadsAndWritesItsTailByteForByte) {
  const vtest::Bytes fixture = vtest::Fixture("rules/units/tests/data/entity_record.hex");
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  CUnit* unit = factory.CreateUnit(UT_ENTITY, Kt::GUID());
  auto* entity = dynamic_cast<QdEntity*>(unit);
  ASSERT_NE(entity, nullptr);
  Kt::Stream stream = StreamOf(fixture);
  EXPECT_EQ(entity->ReadFromPacket(stream), 0);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(entity->GetAbil(1), 3);
  EXPECT_EQ(entity->GetCaller(), CountingUnitGuid(0x60));
  EXPECT_EQ(entity->GetEntityGuid(), CountingUnitGuid(0x70));
  EXPECT_EQ(entity->GetLifeTime(), 1000);
  EXPECT_EQ(entity->GetOpeningSkillNo(), 42u);
  EXPECT_EQ(entity->GetPos().z, 1.0f);
  EXPECT_EQ(entity->GetAbil(503), 7);  // what is stored, not the unit type
  // Wider than 32 bits: cut down to an int anywhere on the way, it would come back as 2.
  EXPECT_EQ(entity->GetAbil64(2024), 0x100000002);
  Kt::Stream written;
  entity->WriteToPacket(written, 0);
  EXPECT_EQ(WrittenBytes(written), fixture);
  factory.ReleaseUnit(unit);
  factory.ReleaseFlush();
}

TEST_F(EntityUnit, CreateBuildsFromTheClassDefinition) {
  info.iAltClassNo = 90;
  info.kAbilMap = {{3182, 700}, {10003, 55}};
  QdEntity entity;
  ASSERT_EQ(entity.Create(&info), Kt::S_OK);
  EXPECT_EQ(entity.GetLifeTime(), 1000);
  EXPECT_EQ(entity.GetAbil(3007), 0);  // twice the life time the reset left, before the class's
  EXPECT_EQ(entity.GetAbil(101), 400);
  EXPECT_EQ(entity.GetAbil(105), 50);
  EXPECT_EQ(entity.GetAbil(7011), 7);
  EXPECT_EQ(entity.GetAbil(2), 33);
  EXPECT_EQ(entity.GetClassNo(), 90);
  EXPECT_EQ(entity.GetFlags(), 3);
  EXPECT_EQ(entity.GetDelay(), 700u);
  EXPECT_EQ(entity.GetStateRecord().kEntries.at(2), 55);
  // The same entity is created a second time, so what the first creation set must give way: class
  // number 90 to 33, and flags 3 to 0.
  info.iAltClassNo = 0;
  info.byUnitFlag = 2;
  ASSERT_EQ(entity.Create(&info), Kt::S_OK);
  EXPECT_EQ(entity.GetClassNo(), 33);  // no other class number: ability 2
  EXPECT_EQ(entity.GetFlags(), 0);
}

// Without a caller the record carries the null GUID, not the unit's own
// (which GetCaller answers then).
TEST_F(EntityUnit, TheRecordCarriesTheCallerFieldItself) {
  info.kCallerGuid = Kt::GUID();
  QdEntity entity;
  ASSERT_EQ(entity.Create(&info), Kt::S_OK);
  EXPECT_EQ(entity.GetCaller(), entity.GetID());
  const size_t callerAt = 34 + 2;  // base record, level
  EXPECT_EQ(RecordBytesAt(entity, callerAt, 16), vtest::Bytes(16, 0));
}

TEST_F(EntityUnit, CreateFailsWithoutRecordOrClass) {
  QdEntity entity;
  EXPECT_EQ(entity.Create(nullptr), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L" pkInfo is NULL"));
  // Level 4 of class 33 is not registered, so the lookup fails and the log names the key that was
  // asked for.
  info.kClassKey = {33, 4};
  EXPECT_EQ(entity.Create(&info), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L" Cannot Get ClassDef(Class:33, Level:4)"));
}

TEST_F(EntityUnit, LifeRunsOutOnce) {
  QdEntity entity;
  ASSERT_EQ(entity.Create(&info), Kt::S_OK);
  entity.AutoHeal(400, 1.0f);
  entity.AutoHeal(400, 1.0f);
  EXPECT_EQ(entity.GetLifeTime(), 200);
  EXPECT_FALSE(entity.IsExpired());
  // 200 are left and this call takes 400: the life time stops at 0 rather than -200, and the hit
  // points drop to 0 with it.
  entity.AutoHeal(400, 1.0f);
  EXPECT_EQ(entity.GetLifeTime(), 0);
  EXPECT_EQ(entity.GetAbil(101), 0);
  EXPECT_TRUE(entity.IsExpired());
  // Hit points given back after the end must stay, which shows that a later call does not end the
  // entity again.
  entity.SetAbil(101, 5, false, false);
  entity.AutoHeal(400, 1.0f);
  EXPECT_EQ(entity.GetAbil(101), 5);
}

TEST_F(EntityUnit, GaugeStepsTowardItsGoal) {
  // The gauge (7791) starts at 3 with 5 as its goal (50156). Calls of 100 give 4, then 5, and the
  // third leaves it at 5 instead of passing the goal. The life time is still 1000 afterwards, so
  // this setup does not spend it.
  info.kAbilMap = {{3030, 2}, {4092, 100}, {7791, 3}, {50156, 5}};
  info.kClassKey = {33, 0};
  defs.classes[{33, 0}] = defs.classes[{33, 3}];
  QdEntity entity;
  ASSERT_EQ(entity.Create(&info), Kt::S_OK);
  const int32_t expected[] = {4, 5, 5};
  for (int32_t value : expected) {
    entity.AutoHeal(100, 1.0f);
    EXPECT_EQ(entity.GetAbil(7791), value);
  }
  EXPECT_EQ(entity.GetLifeTime(), 1000);
}

TEST_F(EntityUnit, UpdatesWhileTheCheckTimeIsBehind) {
  QdEntity entity;
  // One entity answers all five calls, so these are not separate cases: the answer turns false on
  // the fifth because of what the earlier calls left behind.
  const bool expected[] = {true, true, true, true, false};
  for (bool answer : expected) EXPECT_EQ(entity.CheckUpdateTime(5000), answer);
}

}  // namespace
