/*
 * Takes units through the factory's whole cycle: made for a type, registered under a GUID, found,
 * released and destroyed by a flush. Making and registering are separate steps, and so are
 * releasing and destroying, so a released unit can still be used until ReleaseFlush runs. The test
 * kinds count their living units, which shows when destruction really happens. A caller has to
 * take a registered unit out of the register itself before releasing it, as the tests do.
 */
#include "rules/units/QdTotalObjectMgr.h"

#include <gtest/gtest.h>

#include "rules/units/tests/FactoryKinds.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

class UnitFactory : public ::testing::Test {
 protected:
  QdTotalObjectMgr factory;
  // Declared after the factory it refers to, so it is built later and destroyed earlier.
  FactoryKindsInstalled kinds{factory};
};

TEST_F(UnitFactory, MakesTheClassOfAnExactType) {
  RuleLogCapture log;
  const Kt::GUID guid = Kt::GUID::Create();
  CUnit* boss = factory.CreateUnit(UT_BOSSMONSTER, guid);
  ASSERT_NE(dynamic_cast<FactoryBoss*>(boss), nullptr);
  EXPECT_EQ(boss->GetID(), guid);
  EXPECT_EQ(boss->GetState(), 0u);
  EXPECT_EQ(factory.FindUnit(guid), nullptr);  // not registered
  // The type must match as a whole: 0x20 is just one bit of the boss type 34 (0x22), and 0x3 adds
  // a bit to the monster type 2. Neither finds a class.
  EXPECT_EQ(factory.CreateUnit(static_cast<EUnitType>(0x20), guid), nullptr);
  EXPECT_EQ(factory.CreateUnit(static_cast<EUnitType>(0x3), guid), nullptr);
  EXPECT_TRUE(log.Saw(L"[QdTotalObjectMgr::CreateUnit]-[59]  Create Unit Failed"));
  // The kind itself is valid; it is the type 0x3 that SetKind turns down.
  EXPECT_FALSE(factory.SetKind(static_cast<EUnitType>(0x3), TUnitPool<FactoryMonster>::Kind()));
  factory.ReleaseUnit(boss);
  factory.ReleaseFlush();
}

TEST_F(UnitFactory, AnExistingUnitIsAnsweredWhateverItsType) {
  RuleLogCapture log;
  const Kt::GUID guid = Kt::GUID::Create();
  // Starts as true so that the false below must have been written by the call.
  bool existing = true;
  CUnit* monster = factory.CreateUnit(UT_MONSTER, guid, &existing);
  EXPECT_FALSE(existing);
  ASSERT_TRUE(factory.RegistUnit(monster));
  // A state other than 0 makes a reset visible: had the later calls reset the unit, it would be
  // gone.
  monster->SetState(0x70010);
  existing = false;
  EXPECT_EQ(factory.CreateUnit(UT_MONSTER, guid, &existing), monster);
  EXPECT_TRUE(existing);
  existing = false;
  // Another type asked for: the registered unit all the same, not reset.
  EXPECT_EQ(factory.CreateUnit(UT_BOSSMONSTER, guid, &existing), monster);
  EXPECT_TRUE(existing);
  EXPECT_EQ(monster->GetState(), 0x70010u);
  EXPECT_FALSE(log.Saw(L" Create Unit Failed"));
  CUnit* fresh = factory.CreateUnit(UT_BOSSMONSTER, guid);  // without the flag: a new unit
  EXPECT_NE(fresh, monster);
  // Taken out of the register before the release; otherwise the GUID would still lead to a unit
  // that the flush has destroyed.
  factory.UnRegistUnit(monster);
  factory.ReleaseUnit(monster);
  factory.ReleaseUnit(fresh);
  factory.ReleaseFlush();
}

TEST_F(UnitFactory, AGuidIsRegisteredOnce) {
  RuleLogCapture log;
  const Kt::GUID guid = Kt::GUID::Create();
  CUnit* first = factory.CreateUnit(UT_MONSTER, guid);
  CUnit* second = factory.CreateUnit(UT_BOSSMONSTER, guid);
  EXPECT_TRUE(factory.RegistUnit(first));
  EXPECT_FALSE(factory.RegistUnit(second));
  EXPECT_TRUE(log.Saw(L" Can't Regist Unit (" + guid.str() + L")"));
  // The numbers in the log are the two types, the registered monster's 2 and the rejected boss's
  // 34.
  EXPECT_TRUE(log.Saw(L"[QdTotalObjectMgr::RegistUnit]-[82]  " + guid.str() + L" unit alread exist(2) - try to add (34)"));
  EXPECT_EQ(factory.FindUnit(guid), first);
  // Giving up the second erases the entry of its GUID, which held the
  // first; a second erase and a null unit find nothing and answer true.
  EXPECT_TRUE(factory.UnRegistUnit(second));
  // UnRegistUnit goes by GUID and does not compare the unit, so a caller whose RegistUnit failed
  // must not call it, or the other unit can no longer be found.
  EXPECT_EQ(factory.FindUnit(guid), nullptr);
  EXPECT_TRUE(factory.UnRegistUnit(first));
  EXPECT_TRUE(factory.UnRegistUnit(nullptr));
  factory.ReleaseUnit(first);
  factory.ReleaseUnit(second);
  factory.ReleaseFlush();
}

TEST_F(UnitFactory, ReleasedUnitsAreDestroyedOnceByTheFlush) {
  RuleLogCapture log;
  // The counter is shared by the whole program, so the checks go by the difference.
  const int before = FactoryMonster::alive;
  CUnit* unit = factory.CreateUnit(UT_MONSTER, Kt::GUID::Create());
  EXPECT_EQ(FactoryMonster::alive, before + 1);
  EXPECT_FALSE(factory.ReleaseUnit(nullptr));
  EXPECT_TRUE(log.Saw(L" Can't Release Unit"));
  EXPECT_TRUE(factory.ReleaseUnit(unit));
  // A repeated release is accepted but queued once, which keeps the flush from destroying the unit
  // twice.
  EXPECT_TRUE(factory.ReleaseUnit(unit));
  EXPECT_EQ(factory.GetReleaseCount(), 1u);
  EXPECT_EQ(FactoryMonster::alive, before + 1);  // valid until the flush
  EXPECT_TRUE(factory.ReleaseFlush());
  EXPECT_EQ(FactoryMonster::alive, before);
  // An empty queue counts as success too.
  EXPECT_TRUE(factory.ReleaseFlush());
  EXPECT_EQ(factory.GetReleaseCount(), 0u);
}

TEST_F(UnitFactory, ANewUnitHasNoObserversAndIsReset) {
  UnitMessageLog log;
  CUnit* unit = factory.CreateUnit(UT_MONSTER, Kt::GUID::Create());
  unit->Attach(&log);
  unit->SetAbil(101, 5, false, false);
  factory.ReleaseUnit(unit);
  // After this flush the next CreateUnit may hand out the same object again, with the log and the
  // 5 in 101 still on it unless they are cleared.
  factory.ReleaseFlush();
  CUnit* next = factory.CreateUnit(UT_MONSTER, Kt::GUID::Create());
  // An observer carried over from the former unit would show up in the log here.
  next->OnDie();
  EXPECT_TRUE(log.messages.empty());
  EXPECT_EQ(next->GetAbil(101), 0);
  factory.ReleaseUnit(next);
  factory.ReleaseFlush();
}

// Uses a factory of its own, without the test kinds, so that no class is known for the type.
TEST(UnitFactoryKinds, AUnitOfAnUnknownKindIsNotDestroyed) {
  RuleLogCapture log;
  QdTotalObjectMgr factory;
  factory.SetKind(UT_MYHOME, QdTotalObjectMgr::SUnitKind());  // a kind without a class
  BaseUnit* stray = new BaseUnit(UT_MYHOME);
  factory.ReleaseUnit(stray);
  // The flush succeeds and drops the unit from its queue without destroying it. The test made it
  // with new and so still has to delete it.
  EXPECT_TRUE(factory.ReleaseFlush());
  EXPECT_TRUE(log.Saw(L" Unknown Unit Type"));
  EXPECT_EQ(factory.GetReleaseCount(), 0u);
  delete stray;
}

}  // namespace
