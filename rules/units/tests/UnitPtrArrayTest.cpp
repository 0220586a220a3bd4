/*
 * Reads, writes and edits lists of units and checks who has to release each one. A list is written
 * as a 32-bit count followed by the units' own records, and reading asks the shared factory for a
 * unit per record until the count is reached or no unit can be had. An entry with m_bAutoRelease
 * set goes back to the factory when it leaves the list or the list ends; other entries stay with
 * their owner. The tests watch this through the factory's release count before a flush and the
 * number of living units after it.
 */
#include "rules/units/UNIT_PTR_ARRAY.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/units/tests/FactoryKinds.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

QdTotalObjectMgr& ListFactory() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }

// Fills every byte of the GUID with the same value, the pattern the GUIDs in the list fixtures
// follow.
Kt::GUID ListGuid(uint8_t byte) {
  Kt::GUID guid;
  std::memset(static_cast<void*>(&guid), byte, sizeof(guid));
  return guid;
}

class UnitList : public ::testing::Test {
 protected:
  // Runs after the lists of the test body are gone and before the test kinds are removed, since
  // the flush needs a unit's kind to destroy it.
  void TearDown() override { ListFactory().ReleaseFlush(); }
  int Alive() const { return FactoryMonster::alive + FactoryBoss::alive; }
  FactoryKindsInstalled kinds{ListFactory()};
};

TEST_F(UnitList, CountZeroGivesAnEmptyList) {
  UNIT_PTR_ARRAY list;
  vtest::Bytes bytes;
  // The count is four bytes even when no record follows.
  vtest::PutU32(bytes, 0);
  Kt::Stream stream = StreamOf(bytes);
  EXPECT_EQ(list.ReadFromPacket(stream, false), 0);
  EXPECT_TRUE(list.empty());
}

TEST_F(UnitList, ReadingStopsAtTheFirstRecordWithoutAUnit) {
  RuleLogCapture log;
  const int before = Alive();
  {
    UNIT_PTR_ARRAY list;
    Kt::Stream stream = StreamOf(vtest::Fixture("rules/units/tests/data/unit_list_three_of_two.hex"));
    // The count promises one unit more than the data holds. The result is 4 here and 0 for a list
    // read to its end, but the two units already read stay in the list.
    EXPECT_EQ(list.ReadFromPacket(stream, false), 4);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().m_pkUnit->GetID(), ListGuid(0x11));
    EXPECT_EQ(list.front().m_pkUnit->GetAbil(2), 7);
    EXPECT_EQ(list.back().m_pkUnit->UnitType(), UT_BOSSMONSTER);
    EXPECT_TRUE(list.front().m_bAutoRelease && list.back().m_bAutoRelease);
    EXPECT_TRUE(log.Saw(L"[UNIT_PTR_ARRAY::ReadFromPacket]-[283]  pkUnit is Null"));
    EXPECT_EQ(Alive(), before + 2);
  }
  // The end of the list has only queued its units; they are destroyed here.
  ListFactory().ReleaseFlush();
  EXPECT_EQ(Alive(), before);
}

TEST_F(UnitList, ATypeWithoutAClassStopsTheRead) {
  BaseUnit monster(UT_MONSTER);
  // Writing needs no class from the factory, so this unit gets into the stream; it is the reader
  // that cannot make it.
  BaseUnit npc(static_cast<EUnitType>(0x80));  // a type without a class
  UNIT_PTR_ARRAY source;
  // These units live on the stack, so the list must not release them.
  source.Add(&monster, false, false, false);
  source.Add(&npc, false, false, false);
  Kt::Stream stream;
  source.WriteToPacket(stream, 0);
  UNIT_PTR_ARRAY list;
  list.ReadFromPacket(stream, false);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front().m_pkUnit->GetID(), monster.GetID());
}

TEST_F(UnitList, AHugeCountReadsOnlyTheRecordsPresent) {
  BaseUnit monster(UT_MONSTER);
  UNIT_PTR_ARRAY source(&monster, false, false, false);
  Kt::Stream stream;
  const uint32_t countAt = stream.WrPos();
  source.WriteToPacket(stream, 0);
  const uint32_t hugeCount = 0xFFFFFFFFu;
  // Overwrites the count in place and leaves the single record as it was. Memory must not be set
  // aside by this number, which here is 4294967295.
  stream.ModifyData(countAt, &hugeCount, sizeof(hugeCount));
  UNIT_PTR_ARRAY list;
  list.ReadFromPacket(stream, false);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front().m_pkUnit->GetID(), monster.GetID());
}

// A damaged record is not the list's to judge: its unit reads what the
// record holds, is appended, and the reading never passes the data's end.
TEST_F(UnitList, ARecordCutShortIsReadAsItsUnitMakesItAndKept) {
  const int before = Alive();
  {
    UNIT_PTR_ARRAY list;
    Kt::Stream stream = StreamOf(vtest::Fixture("rules/units/tests/data/unit_list_second_record_cut.hex"));
    // A short record still counts as read, so the result of 0 does not prove that the data was
    // complete.
    EXPECT_EQ(list.ReadFromPacket(stream, false), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().m_pkUnit->GetID(), ListGuid(0x11));
    EXPECT_EQ(list.back().m_pkUnit->GetID(), ListGuid(0x33));
    EXPECT_EQ(list.back().m_pkUnit->GetAbil(2), 9) << "the fields before the cut are read";
    EXPECT_TRUE(list.back().m_bAutoRelease);
    EXPECT_EQ(stream.RemainSize(), 2u) << "the half seed is not taken";
    EXPECT_EQ(Alive(), before + 2);
  }
  ListFactory().ReleaseFlush();
  EXPECT_EQ(Alive(), before) << "both units went back to the factory";
}

TEST_F(UnitList, RegisteredUnitsAreReadInPlaceAndNotOwned) {
  BaseUnit sender(UT_MONSTER);
  sender.SetAbil(2, 31, false, false);
  // Made with the sender's GUID, which is how the reader will find it.
  CUnit* registered = ListFactory().CreateUnit(UT_MONSTER, sender.GetID());
  ASSERT_TRUE(ListFactory().RegistUnit(registered));
  UNIT_PTR_ARRAY source(&sender, false, false, false);
  Kt::Stream stream;
  source.WriteToPacket(stream, 0);
  // Reading moves the stream forward, so the second read below needs a copy taken before the
  // first.
  const Kt::Stream copy = stream;
  {
    UNIT_PTR_ARRAY list;
    // With true the reader looks for a registered unit first and reads the record into it; with
    // false, further down, it makes a new one although the GUID is registered.
    list.ReadFromPacket(stream, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().m_pkUnit, registered);
    // The register's unit is not the list's to release; the count of 0 after the block confirms
    // it.
    EXPECT_FALSE(list.front().m_bAutoRelease);
    EXPECT_EQ(registered->GetAbil(2), 31);
  }
  EXPECT_EQ(ListFactory().GetReleaseCount(), 0u);
  UNIT_PTR_ARRAY fresh;
  Kt::Stream again = copy;
  fresh.ReadFromPacket(again, false);
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_NE(fresh.front().m_pkUnit, registered);
  // The list never owned this unit, so the test has to unregister and release it.
  ListFactory().UnRegistUnit(registered);
  ListFactory().ReleaseUnit(registered);
}

TEST_F(UnitList, ReadingReleasesTheUnitsHeldBefore) {
  UNIT_PTR_ARRAY list;
  CUnit* owned = ListFactory().CreateUnit(UT_MONSTER, Kt::GUID::Create());
  list.Add(owned, true, false, false);
  Kt::Stream stream = StreamOf(vtest::Fixture("rules/units/tests/data/unit_list_three_of_two.hex"));
  list.ReadFromPacket(stream, false);
  // Just the unit held before is queued; the two new ones still belong to the list.
  EXPECT_EQ(ListFactory().GetReleaseCount(), 1u);
}

TEST_F(UnitList, OwnershipFollowsTheAutoReleaseFlag) {
  UNIT_PTR_ARRAY list;
  CUnit* kept = ListFactory().CreateUnit(UT_MONSTER, Kt::GUID::Create());
  CUnit* given = ListFactory().CreateUnit(UT_MONSTER, Kt::GUID::Create());
  list.Add(kept, true, false, false);
  list.Add(given, true, true, false);  // at the front
  EXPECT_EQ(list.front().m_pkUnit, given);
  // The flag is looked at when the entry leaves, not when it is added, so clearing it here keeps
  // the unit alive through Erase.
  list.back().m_bAutoRelease = false;
  list.Erase(std::prev(list.end()));
  EXPECT_EQ(ListFactory().GetReleaseCount(), 0u);
  BaseUnit stranger;
  // A unit that is not in the list gives end() and changes nothing.
  EXPECT_EQ(list.Remove(&stranger), list.end());
  EXPECT_EQ(list.size(), 1u);
  list.Remove(given);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(ListFactory().GetReleaseCount(), 1u);
  // No list owns this unit any more, so it would stay alive without this call.
  ListFactory().ReleaseUnit(kept);
}

TEST_F(UnitList, AddRefusesNullAndAddUniqueRefusesRepeats) {
  RuleLogCapture log;
  UNIT_PTR_ARRAY list;
  list.Add(nullptr, false, false, false);
  EXPECT_TRUE(log.Saw(L"[UNIT_PTR_ARRAY::Add]-[295]  pkUnit is Null"));
  list.AddToRestore(nullptr, true, false, false, false);
  EXPECT_TRUE(log.Saw(L"[UNIT_PTR_ARRAY::AddToRestore]-[315]  pkUnit is Null"));
  BaseUnit unit;
  // The second argument is the restore mark, ahead of the three that Add also takes.
  list.AddToRestore(&unit, true, false, false, true);
  list.AddUnique(&unit, false, false, false);
  ASSERT_EQ(list.size(), 1u);
  // The entry first added keeps its marks; the refused repeat does not overwrite them with its
  // own.
  EXPECT_TRUE(list.front().m_bRestore && list.front().m_bFlag);
}

TEST_F(UnitList, WritesACountThenEachRecord) {
  UNIT_PTR_ARRAY empty;
  Kt::Stream stream;
  empty.WriteToPacket(stream, 0);
  EXPECT_EQ(stream.WrPos(), 4u);
  BaseUnit a;
  BaseUnit b;
  UNIT_PTR_ARRAY list;
  list.Add(&a, false, false, false);
  list.Add(&b, false, false, false);
  Kt::Stream two;
  list.WriteToPacket(two, 0);
  // The count takes 4 bytes and a base record 34, so two units give 72.
  EXPECT_EQ(two.WrPos(), 4u + 2 * 34);
  // The low byte of the count comes first.
  EXPECT_EQ(two.Data()[0], 2);
}

TEST_F(UnitList, MovedListsReleaseTheirUnitsOnce) {
  const int before = Alive();
  CUnit* unit = ListFactory().CreateUnit(UT_BOSSMONSTER, Kt::GUID::Create());
  {
    UNIT_PTR_ARRAY first(unit, true, false, false);
    UNIT_PTR_ARRAY second(std::move(first));
    // The source must be left empty, or both lists would release the same unit when they end.
    EXPECT_TRUE(first.empty());
    UNIT_PTR_ARRAY third;
    third = std::move(second);
    ASSERT_EQ(third.size(), 1u);
    UNIT_PTR_ARRAY taker;
    auto pos = third.begin();
    EXPECT_TRUE(taker.TakeFrom(third, pos));
    // The first call moved the only entry out, so there is nothing left to take and the answer is
    // false.
    EXPECT_FALSE(taker.TakeFrom(third, pos));
    EXPECT_TRUE(third.empty());
  }
  EXPECT_EQ(ListFactory().GetReleaseCount(), 1u);
  ListFactory().ReleaseFlush();
  EXPECT_EQ(Alive(), before);
}

TEST_F(UnitList, UnitsOfAListBecomeTargets) {
  BaseUnit attacker;
  BaseUnit a;
  BaseUnit b;
  // An earlier target, there to show that the list replaces the targets: two remain, not three.
  attacker.AddTarget(Kt::GUID::Create(), true);
  UNIT_PTR_ARRAY list;
  list.Add(&a, false, false, false);
  list.Add(&b, false, false, false);
  attacker.SetTargetList(list);
  ASSERT_EQ(attacker.GetTargetList().size(), 2u);
  // The first unit of the list becomes the current target, so the order of the list matters.
  EXPECT_EQ(attacker.GetTarget(), a.GetID());
}

}  // namespace
