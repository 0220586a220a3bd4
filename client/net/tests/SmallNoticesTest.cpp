// Mission, chain-attack, record-map and input-lock notices; the couple state,
// the pet's item changes and the quick-slot bar.
#include <string>

#include "client/net/state/PetInventory.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "client/net/tests/ItemChangeBytes.h"
#include "rules/items/QdInventory.h"

namespace {

using nettest::FilledGuid;
using nettest::PutGuid;

// Sends short notices through Dispatch and checks the port log, the script calls and the read
// position, which counts the two-byte type. Several handlers need the local player, so the fixture
// builds one but connects it only through MakePlayer; a test can dispatch before and after that
// call to see the difference. Handlers differ in what they leave unread when the player or a
// matching GUID is absent. The body built here is a plain run of 32-bit values.
vtest::Bytes NoticeValues(std::initializer_list<uint32_t> values) {
  vtest::Bytes body;
  for (uint32_t value : values) vtest::PutU32(body, value);
  return body;
}

class SmallNoticesTest : public nettest::DispatchTest {
 protected:
  // The local player with a player record.
  void MakePlayer() {
    // Until this runs, ports.playerPilot is not set by the fixture, and handlers act as if there
    // were no player.
    ports.playerPilot = &pilot_;
    pilot_.player = &player_;
  }

  nettest::TestUnit unit_;
  nettest::FakePilot pilot_{ports.log, FilledGuid(1), &unit_};
  nettest::FakePlayer player_{ports.log};
};

TEST_F(SmallNoticesTest, MissionScoreKindsReadTheirValueOrNothing) {
  RecordScripts({"MissionUpdateSense", "MissionUpdateAbility", "MissionUpdateTotalScore", "MissionUpdateScoreAni"});
  Dispatch(12442, NoticeValues({1, 11}));
  Dispatch(12442, NoticeValues({2, 12}));
  Dispatch(12442, NoticeValues({3, 13}));
  Dispatch(12442, NoticeValues({4, 14}));
  // Two bytes of type, four of kind and four of value make 10.
  EXPECT_EQ(ReadPosition(), 10u) << "kind 4 consumes its value";
  Dispatch(12442, NoticeValues({5, 15}));
  // Here the position stops after the kind, at 2 + 4 = 6, although a value follows.
  EXPECT_EQ(ReadPosition(), 6u) << "kind 5 reads nothing after the kind";
  EXPECT_EQ(ScriptCalls(), "MissionUpdateSense(11) | MissionUpdateAbility(12) | MissionUpdateTotalScore(13) | "
                           "MissionUpdateScoreAni()");
}

TEST_F(SmallNoticesTest, MissionMarksShowOverVisibleUnitsOnly) {
  nettest::FakeActor actor(ports.log, "npc", FilledGuid(3));
  nettest::TestUnit unit(UT_MONSTER);
  nettest::FakePilot pilot(ports.log, FilledGuid(3), &unit);
  pilot.actor = &actor;
  // A mark is placed by following the GUID to its pilot and from there to the actor, so all three
  // have to be linked.
  ports.pilotObjects[FilledGuid(3)] = &pilot;
  actor.pos = POINT3(1, 2, 0);
  vtest::Bytes body = NoticeValues({6});
  PutGuid(body, FilledGuid(3));
  Dispatch(12443, body);
  // Set only after the first notice, whose mark stood at the actor's position 1:2. The later mark
  // stands at 7:8.
  actor.markPos = POINT3(7, 8, 0);
  body = NoticeValues({10});
  PutGuid(body, FilledGuid(3));
  Dispatch(12443, body);
  body = NoticeValues({8});
  PutGuid(body, FilledGuid(3));
  Dispatch(12443, body);
  body = NoticeValues({7});
  // GUID 4 has no pilot registered, so there is nowhere to put a mark.
  PutGuid(body, FilledGuid(4));
  Dispatch(12443, body);
  EXPECT_EQ(ports.Log(), "world.missionmark(0,1:2) | world.missionmark(2,7:8)");
}

TEST_F(SmallNoticesTest, LockAndUnlockAreSymmetricOnBothLockSets) {
  RecordScripts({"LockGlobalHotKey"});
  Dispatch(18003);
  Dispatch(18004);
  // Both calls go through the flag values 1 and 0 in the same order, so an unlock undoes exactly
  // what the lock did.
  EXPECT_EQ(ports.Log(), "lockinput(27,1) | lockinput(27,0) | unlockinput(27,1) | unlockinput(27,0)");
  EXPECT_EQ(ScriptCalls(), "LockGlobalHotKey(true) | LockGlobalHotKey(false)");
}

TEST_F(SmallNoticesTest, RecordMapChainAndMissionValues) {
  Dispatch(13534, NoticeValues({1, 5, 9}));
  // The handler stops before the first value when there is no player.
  EXPECT_EQ(ReadPosition(), 2u) << "without the player nothing is read";
  MakePlayer();
  // A count of 2 is followed by the pairs 5=9 and 6=10.
  Dispatch(13534, NoticeValues({2, 5, 9, 6, 10}));
  // The count promises three pairs, 24 bytes, but only 8 follow. The whole notice is dropped and
  // the earlier records remain.
  Dispatch(13534, NoticeValues({3, 5, 9}));
  // A key that repeats keeps its first value.
  Dispatch(13534, NoticeValues({2, 7, 1, 7, 2}));
  Dispatch(12361, NoticeValues({4, 99}));
  // One packet feeds two port calls, the item 500 first and then the count 3.
  Dispatch(107, NoticeValues({500, 3}));
  EXPECT_EQ(ports.Log(), "player.records(5=9,6=10) | player.records(7=1) | chain(4,99) | resultitem(500) | "
                         "resultcount(3)")
      << "a count the bytes cannot hold replaces nothing";
}

TEST_F(SmallNoticesTest, CoupleStateWaitsForItsUnitAndRefreshesTheLetterAlarm) {
  vtest::Bytes body;
  PutGuid(body, FilledGuid(9));
  body.push_back(3);
  Dispatch(8225, body);
  EXPECT_EQ(ports.Log(), "couplestatus(09,3) | applycouple(09) | letteralarm");
  // Removes the state byte, leaving only the 16-byte GUID.
  body.pop_back();
  Dispatch(8225, body);
  // The log was not cleared, so it holds the lines of both notices.
  EXPECT_EQ(ports.Log(), "couplestatus(09,3) | applycouple(09) | letteralarm | couplestatus(09,0) | applycouple(09) | "
                         "letteralarm")
      << "a notice without its state reads state 0";
}

TEST_F(SmallNoticesTest, PetItemChangesReachOnlyThePetInventory) {
  RecordScripts({"ViewPetEquip"});
  QdInventory& pet = CreatePetInven();
  // A change is accepted only when the packet's leading GUID equals this owner.
  pet.SetOwnerGuid(FilledGuid(0x9E));
  nettest::EventBytes change;
  change.kind = 1;
  change.after = {FilledGuid(0x11), 1000, 1, 7, 1};
  vtest::Bytes body;
  PutGuid(body, FilledGuid(0x9E));
  const vtest::Bytes rest = nettest::ItemChangeBody(3, Kt::GUID(), {change});
  body.insert(body.end(), rest.begin(), rest.end());
  // The shared builder puts a GUID after its first value, which this packet does not have. With
  // the pet's 16-byte GUID and a 4-byte value in front, it occupies bytes 20 to 35.
  body.erase(body.begin() + 20, body.begin() + 36);
  Dispatch(19105, body);
  QdBase_Item item;
  // GetItem answers 0 when it finds an item, here at the position given by the last two values of
  // change.after.
  EXPECT_EQ(pet.GetItem(SItemPos(7, 1), item), 0);
  EXPECT_EQ(item.ItemNo(), 1000);

  vtest::Bytes empty;
  PutGuid(empty, FilledGuid(0x9E));
  vtest::PutU32(empty, 3);
  vtest::PutU32(empty, 0);
  Dispatch(19105, empty);
  vtest::Bytes other;
  PutGuid(other, FilledGuid(0x9F));
  vtest::PutU32(other, 3);
  Dispatch(19105, other);
  // Two bytes of type and the 16-byte GUID make 18.
  EXPECT_EQ(ReadPosition(), 18u) << "another GUID reads nothing more";
  EXPECT_EQ(ScriptCalls(), "ViewPetEquip() | ViewPetEquip()") << "an empty list still refreshes the preview";
}

TEST_F(SmallNoticesTest, QuickSlotEntriesAndTheirClearing) {
  vtest::Bytes body = NoticeValues({3});
  body.push_back(2);
  vtest::PutU32(body, 8000);
  Dispatch(12357, body);
  // The whole entry is read even without a player, 2 + 4 + 1 + 4 = 11 bytes, unlike the record
  // notice that stops at once.
  EXPECT_EQ(ReadPosition(), 11u);
  MakePlayer();
  Dispatch(12357, body);
  QdQuickInventory::SlotInfo slot;
  // Asserted, since the checks below would read an unfilled slot if the lookup failed.
  ASSERT_EQ(player_.quickSlot.GetSlot(3, slot), 0);
  const int32_t number = slot.iNumber;
  EXPECT_EQ(number, 8000);
  vtest::Bytes cleared = NoticeValues({3});
  cleared.push_back(0);
  // The number is still sent along with kind 0, and it must not end up in the slot.
  vtest::PutU32(cleared, 8000);
  Dispatch(12357, cleared);
  ASSERT_EQ(player_.quickSlot.GetSlot(3, slot), 0);
  EXPECT_TRUE(slot.IsEmpty()) << "an entry of kind 0 clears the slot";
}

}  // namespace
