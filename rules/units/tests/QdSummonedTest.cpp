/*
 * Builds summoned units from a class definition and a record of abilities, then follows them
 * through skills, life time, ability writes and their byte records. Create looks the class up by
 * class and level, takes the delay from the class, and then applies the record's abilities, so the
 * tests put different numbers in the two sources to show which one wins. AutoHeal is what counts
 * the life time down and takes the hit points when it ends. The closing tests compare the packet
 * and save records byte for byte and read a mixed list back in order.
 */
#include "rules/units/QdSummoned.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/skills/tests/MySkillFixture.h"
#include "rules/units/QdObjectUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "rules/units/tests/FakeUnitDefinitions.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

class SummonedUnit : public MySkillFixture {
 protected:
  // The view holds a pointer to classAbil, not its values, so a test can change classAbil later
  // and the next Create sees it. The hit points below follow from the 1000 in ability 7001, not
  // from the 300 in wMaxHP.
  SummonedUnit() {
    classAbil.SetAbil(7001, 1000);
    SClassDefView view;
    view.pkAbil = &classAbil;
    view.wMaxHP = 300;
    defs.classes[{21, 5}] = view;
    info.kGuid = CountingUnitGuid(0x30);
    info.kCallerGuid = CountingUnitGuid(0x60);
    info.kClassKey = {21, 5};
  }

  RuleLogCapture log;
  FakeUnitDefinitions defs;
  CAbilObject classAbil;
  SSummonedUnitInfo info;
};

TEST_F(SummonedUnit, CreateBuildsFromClassAndRecord) {
  // Rates are in ten-thousandths: 6400 makes 1000 * 15000 / 10000 = 1500 hit points, and 6401
  // halves 7231 from 80 to 40.
  info.kAbil = {{6400, 15000}, {6401, 5000}, {7231, 80}, {7091, 9}};
  QdSummoned unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  EXPECT_EQ(unit.GetID(), CountingUnitGuid(0x30));
  EXPECT_EQ(unit.GetCaller(), CountingUnitGuid(0x60));
  EXPECT_EQ(unit.GetAbil(2), 21);
  EXPECT_EQ(unit.GetAbil(1), 5);
  EXPECT_EQ(unit.GetAbil(7003), 1500);  // scaled by 6400
  // The current hit points are filled after the scaling; taken earlier they would stand at 1000.
  EXPECT_EQ(unit.GetAbil(101), 1500);
  EXPECT_EQ(unit.GetAbil(7231), 40);  // scaled by 6401
  EXPECT_EQ(unit.GetAbil(7091), 9);   // unscaled
  EXPECT_EQ(unit.GetAbil(7081), 50);  // the class has no move speed
  EXPECT_EQ(unit.GetState(), 0x70010u);
  EXPECT_EQ(unit.GetAbil(503), 0);  // stored values, not the unit type
  EXPECT_EQ(unit.GetLifeTime(), 0u);
  EXPECT_FALSE(unit.IsUsable());
}

// Without a value in 3182 the delay is 3000; with 500 it comes out as 503.
TEST_F(SummonedUnit, DelayComesFromTheClassAbility3182) {
  const int32_t abil3182[] = {0, 500};
  const uint32_t delays[] = {3000, 503};
  for (int i = 0; i < 2; ++i) {
    classAbil.SetAbil(3182, abil3182[i]);
    // The record's 900 ends up in neither expected delay. If the abilities were applied before the
    // delay is taken, this test would fail.
    info.kAbil = {{3182, 900}};  // set after the delay was taken
    QdSummoned unit;
    ASSERT_EQ(unit.Create(&info), Kt::S_OK);
    EXPECT_EQ(unit.GetDelay(), delays[i]) << abil3182[i];
  }
}

TEST_F(SummonedUnit, CreateFailsWithoutRecordOrClass) {
  QdSummoned unit;
  EXPECT_EQ(unit.Create(nullptr), Kt::E_FAIL);
  // SetInfo reports failure as false where Create reports E_FAIL, so the two results are not to be
  // compared in the same way.
  EXPECT_FALSE(unit.SetInfo(nullptr));
  EXPECT_TRUE(log.Saw(L"[QdSummoned::SetInfo]-[87]  pInfo is NULL. Caller is "));
  // Class 21 exists at level 5 only; class and level must both match, with no fallback to a
  // neighbouring level.
  info.kClassKey = {21, 6};
  EXPECT_EQ(unit.Create(&info), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L" Cannot Get ClassDef(Class:21, Level:6) Caller is "));
}

TEST_F(SummonedUnit, LearnsListedSkillsUpToTheFirstGap) {
  // The skills are listed in consecutive types: 3010 is learned, 3011 is missing, and the search
  // ends there without reaching 3012. A list of skills must therefore have no holes.
  info.kAbil = {{3010, 100101}, {3012, 200101}};
  QdSummoned unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  EXPECT_TRUE(unit.GetMySkill().IsExist(100101, false));
  EXPECT_FALSE(unit.GetMySkill().IsExist(200101, false));
  // A reset is the unit base's alone: the learned skills stay, the caller
  // goes.
  unit.Init();
  EXPECT_TRUE(unit.GetMySkill().IsExist(100101, false));
  EXPECT_TRUE(unit.GetCallerGuid().IsNull());
}

// Without a caller the record carries the null GUID, not the unit's own
// (which GetCaller answers then).
TEST_F(SummonedUnit, TheRecordCarriesTheCallerFieldItself) {
  info.kCallerGuid = Kt::GUID();
  QdSummoned unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  // GetCaller falls back to the unit's own ID, so it cannot be used to tell whether a caller is
  // set; GetCallerGuid can.
  EXPECT_EQ(unit.GetCaller(), unit.GetID());
  // The caller's GUID starts at byte 40. A field added before it in the record moves this offset.
  const size_t callerAt = 34 + 4 + 2;  // base record, class, level
  EXPECT_EQ(RecordBytesAt(unit, callerAt, 16), vtest::Bytes(16, 0));
}

TEST_F(SummonedUnit, SkillSlotsFromTheAbilities) {
  // Slot numbers are the ability type less 10001: 10002 fills slot 1 and 10018 fills slot 17. A
  // negative 507 still leaves both counters at 1.
  info.kAbil = {{507, -2}, {10002, 77}, {10018, 88}};
  QdSummoned unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  const SUnitStateRecord& slots = unit.GetStateRecord();
  EXPECT_EQ(slots.wEntryCount, 1);
  EXPECT_EQ(slots.wCurrentEntry, 1);
  EXPECT_EQ(slots.kEntries.at(1), 77);
  EXPECT_EQ(slots.kEntries.at(17), 88);
  // Slots without an ability get no entry, so a lookup must allow for gaps.
  EXPECT_EQ(slots.kEntries.size(), 2u);
}

TEST_F(SummonedUnit, LifeTimeRunsOutOnce) {
  QdSummoned unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  // The tick of 300 is longer than the 250 left. The rest stops at 0 instead of wrapping around
  // below it, and the hit points go with it.
  unit.SetLifeTime(250);
  unit.AutoHeal(300, 1.0f);
  EXPECT_EQ(unit.GetLifeTime(), 0u);
  EXPECT_EQ(unit.GetAbil(101), 0);
  EXPECT_TRUE(unit.IsLifeTimeOver());
  // Hit points and life time are set again so that a second run-out would show. Once the life time
  // is over, ticks neither count down nor touch the hit points, even with time left on the clock.
  unit.SetAbil(101, 5, false, false);
  unit.SetLifeTime(1000);
  unit.AutoHeal(300, 1.0f);
  EXPECT_EQ(unit.GetLifeTime(), 1000u);
  EXPECT_EQ(unit.GetAbil(101), 5);
}

TEST_F(SummonedUnit, LifeTimeCountsOnlyWhenLimited) {
  QdSummoned unlimited;
  // With this flag set a life time can be stored, but ticks leave it and the hit points alone.
  info.bNoLifeTime = 1;
  ASSERT_EQ(unlimited.Create(&info), Kt::S_OK);
  unlimited.SetLifeTime(100);
  unlimited.AutoHeal(300, 1.0f);
  EXPECT_EQ(unlimited.GetLifeTime(), 100u);
  EXPECT_EQ(unlimited.GetAbil(101), 1000);
  // Without a life time the first tick takes the hit points.
  QdSummoned unset;
  // The record is shared by both halves of the test, so the flag has to be taken back before the
  // second unit is made.
  info.bNoLifeTime = 0;
  ASSERT_EQ(unset.Create(&info), Kt::S_OK);
  // A limited unit whose life time is still 0 counts as run out at once, so SetLifeTime must come
  // before the first AutoHeal.
  unset.AutoHeal(1, 1.0f);
  EXPECT_EQ(unset.GetAbil(101), 0);
}

TEST_F(SummonedUnit, StoredAbilitiesAreReportedAndEveryWriteAnswersTrue) {
  QdSummoned unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  UnitMessageLog sent;
  unit.Attach(&sent);
  // The third argument reports to the caller and the fourth, false here, would broadcast.
  EXPECT_TRUE(unit.SetAbil(7091, 5, true, false));
  EXPECT_EQ(unit.GetAbil(7091), 5);
  EXPECT_EQ(sent.OfType(UM_TO_CALLER).size(), 1u);
  EXPECT_TRUE(sent.OfType(UM_BROADCAST).empty());
  // The answer is true here as well, so a caller cannot learn from it that the write was refused.
  EXPECT_TRUE(unit.SetAbil(7041, 5, false, false));  // refused by the base
  // Class and level go to the base, not through the class key.
  EXPECT_TRUE(unit.SetAbil(1, 9, false, false));
  EXPECT_EQ(unit.GetAbil(1), 9);
  unit.Detach(&sent);
}

TEST_F(SummonedUnit, UnscaledCalculatedValueBecomesTheBase) {
  QdSummoned unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  // With a rate of 5000 ten-thousandths, 7093 reads 40 + 40 * 5000 / 10000 = 60.
  unit.SetAbil(7092, 5000, false, false);
  unit.SetAbil(7091, 40, false, false);
  const int32_t calculated = unit.GetAbil(7093);
  EXPECT_EQ(calculated, 60);
  // A rate of 0 means no scaling, but still writes: the calculated 60 replaces the 40 in the base
  // type 7091.
  unit.SetCalcAbilBase(7093, 0);
  EXPECT_EQ(unit.GetAbil(7091), calculated);
}

TEST_F(SummonedUnit, RatedBaseValuesSaturate) {
  struct Case {
    int32_t base;
    int32_t rate;
    int32_t rated;
  };
  // 1000 * 15000 / 10000 gives 1500. A rate of 0 leaves the value as it is instead of wiping it
  // out. A billion times 3 or -3 does not fit in 32 bits and is held at the nearest limit, so a
  // huge rate cannot turn into a value of the opposite sign.
  const Case cases[] = {
      {1000, 15000, 1500}, {1000, 0, 1000}, {1000000000, 30000, INT32_MAX}, {1000000000, -30000, INT32_MIN}};
  for (const Case& c : cases) {
    QdSummoned unit;
    // No Create is needed: 7003 has just this base to add up, so the result depends on the rate
    // alone.
    unit.SetAbil(7001, c.base, false, false);
    unit.SetCalcAbilBase(7003, c.rate);
    EXPECT_EQ(unit.GetAbil(7001), c.rated) << c.base << " " << c.rate;
  }
}

TEST_F(SummonedUnit, ReadsAndWritesItsTailByteForByte) {
  const vtest::Bytes fixture = vtest::Fixture("rules/units/tests/data/summoned_record.hex");
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  CUnit* unit = factory.CreateUnit(UT_SUMMONED, Kt::GUID());
  auto* summoned = dynamic_cast<QdSummoned*>(unit);
  ASSERT_NE(summoned, nullptr);
  Kt::Stream stream = StreamOf(fixture);
  EXPECT_EQ(summoned->ReadFromPacket(stream), 0);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(summoned->GetAbil(2), 21);
  EXPECT_EQ(summoned->GetAbil(1), 5);
  EXPECT_EQ(summoned->GetCaller(), CountingUnitGuid(0x60));
  EXPECT_EQ(summoned->GetLifeTime(), 10000u);
  EXPECT_EQ(summoned->GetSupply(), 7);
  EXPECT_EQ(summoned->GetPos().z, 3.0f);
  // Current hit points of 200 under a base of 1000 show that reading does not refill the unit.
  EXPECT_EQ(summoned->GetAbil(101), 200);
  EXPECT_EQ(summoned->GetAbil(7001), 1000);
  EXPECT_EQ(summoned->GetAbil(7081), 120);
  EXPECT_EQ(summoned->GetAbil(7101), 7);
  EXPECT_EQ(summoned->GetAbil(1103), 11);
  Kt::Stream written;
  summoned->WriteToPacket(written, 0);
  // Writing must give back the very bytes that were read, or a unit passed on would differ from
  // the one received.
  EXPECT_EQ(WrittenBytes(written), fixture);
  factory.ReleaseUnit(unit);
  factory.ReleaseFlush();
}

TEST_F(SummonedUnit, WritesItsSaveRecord) {
  info.kAbil = {{520, 77}};
  QdSummoned unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  // A fixed life time keeps the saved bytes the same from run to run.
  unit.SetLifeTime(10000);
  unit.GetSkill().SetCoolTimeMap({{100261, 0x70000000}});  // still to come
  Kt::Stream written;
  unit.WriteSaveData(written);
  // The save record is a form of its own with its own fixture; a change to the packet record need
  // not show here.
  EXPECT_EQ(WrittenBytes(written), vtest::Fixture("rules/units/tests/data/summoned_save_record.hex"));
}

TEST_F(SummonedUnit, AListOfObjectAndSummonedUnitsReadsBackInOrder) {
  // This test class sets up classes only, so the object's definition has to be added before its
  // Create.
  defs.objects[7].SetAbil(7001, 100);
  QdObjectUnit object;
  SObjectUnitInfo objectInfo;
  objectInfo.iDefNo = 7;
  objectInfo.iObjectFlag = QdObjectUnit::kRidable;
  objectInfo.kGuid = CountingUnitGuid(0x80);
  ASSERT_EQ(object.Create(&objectInfo), Kt::S_OK);
  QdSummoned summoned;
  ASSERT_EQ(summoned.Create(&info), Kt::S_OK);
  summoned.SetLifeTime(4000);
  Kt::Stream stream;
  UNIT_PTR_ARRAY read;
  // The summoned unit goes first. The casts below rely on that order and on the reader choosing
  // the class from the type in the record.
  WriteAndReadUnitList({&summoned, &object}, stream, read);
  ASSERT_EQ(read.size(), 2u);
  auto* readSummoned = dynamic_cast<QdSummoned*>(read.begin()->m_pkUnit);
  ASSERT_NE(readSummoned, nullptr);
  EXPECT_EQ(readSummoned->GetLifeTime(), 4000u);
  EXPECT_EQ(readSummoned->GetAbil(101), 1000);
  auto* readObject = dynamic_cast<QdObjectUnit*>(std::next(read.begin())->m_pkUnit);
  ASSERT_NE(readObject, nullptr);
  EXPECT_TRUE(readObject->HasObjectFlag(QdObjectUnit::kRidable));
  EXPECT_EQ(readObject->GetAbil(101), 100);
  EXPECT_EQ(stream.RemainSize(), 0u);
  // The list has to give its units back before the flush, which destroys only what has been
  // released by then.
  read.Clear();
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

}  // namespace
