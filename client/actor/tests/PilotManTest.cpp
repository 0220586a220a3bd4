/*
 * Exercises the pilot manager through its public calls: holding packets for reserved units, input
 * locks, direction keys and the class table read from XML. Collaborators are replaced by fakes
 * that record what reaches them, so a test drives the manager and then compares the recorder's
 * lists, the fake actor's actions or the fake world's queue. The service hooks and the manager
 * singleton are process-wide state. A test therefore declares its fakes before the hook that
 * points at them, and the hook puts the old services back when its scope ends.
 */
#include "client/actor/QdPilotMan.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/ActorServices.h"
#include "client/actor/tests/FakeActor.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/objects/tests/EngineLogCapture.h"
#include "client/world/objects/tests/FakeWorld.h"

namespace {

// Varies only the last byte, so different arguments give different guids.
Kt::GUID ReservedGuid(uint8_t last) {
  Kt::GUID guid;
  guid.Data4[7] = last;
  return guid;
}

// Actor services pointing at a test's actor; the hooks come back after.
class PlayerActorHook {
 public:
  explicit PlayerActorHook(IActor* actor) : m_kSaved(ActorServices::Get()) {
    ActorServices::Get().playerActor = [actor] { return actor; };
    ActorServices::Get().resetHeldKeys = [this] { ++heldKeyResets; };
    ActorServices::Get().dropReservedEffects = [this](const Kt::GUID& guid) { droppedEffects.push_back(guid); };
  }
  ~PlayerActorHook() { ActorServices::Get() = m_kSaved; }
  PlayerActorHook(const PlayerActorHook&) = delete;
  PlayerActorHook& operator=(const PlayerActorHook&) = delete;

  int heldKeyResets = 0;
  std::vector<Kt::GUID> droppedEffects;

 private:
  ActorServices m_kSaved;
};

TEST(ReservedPilots, BufferedPacketsGoBackWholeAndInOrder) {
  ClientServicesRecorder recorder;
  QdPilotMan pilots;
  const Kt::GUID guid = ReservedGuid(1);
  // -1 means that no packet is waiting, both for an unknown guid and for a reserved one after a
  // flush.
  EXPECT_EQ(pilots.GetReservedPacketTime(guid), -1.0f);
  Kt::Stream unreserved(uint16_t{13112});
  EXPECT_FALSE(pilots.BufferReservedPilotPacket(guid, &unreserved, 113112));

  ASSERT_TRUE(pilots.InsertReservedPilot(guid, 2));
  EXPECT_FALSE(pilots.InsertReservedPilot(guid, 2));
  int32_t type = 0;
  EXPECT_TRUE(pilots.IsReservedPilot(guid, &type));
  EXPECT_EQ(type, 2);

  Kt::Stream first(uint16_t{13112});
  first.Push(uint32_t{0xAABBCCDD});
  uint16_t packetType = 0;
  ASSERT_TRUE(first.Pop(packetType));  // partly read by the handler
  ASSERT_TRUE(pilots.BufferReservedPilotPacket(guid, &first, 113112));
  EXPECT_EQ(first.RdPos(), 2u);  // the caller's stream is left as it was
  EXPECT_GE(pilots.GetReservedPacketTime(guid), 0.0f);
  Kt::Stream second(uint16_t{13117});
  ASSERT_TRUE(pilots.BufferReservedPilotPacket(guid, &second, 113117));
  // A null stream is refused even though the guid is reserved.
  EXPECT_FALSE(pilots.BufferReservedPilotPacket(guid, nullptr, 0));

  EXPECT_TRUE(pilots.FlushReservedPilotPacket(guid));
  // Packet numbers come first, low byte first: 13112 is 0x3338, so 38 33, and 13117 is 0x333D, so
  // 3D 33. The two bytes already popped from the first stream are still included, which shows that
  // buffering takes the packet from its start and not from the read position.
  const std::vector<std::vector<uint8_t>> flushed = {{0x38, 0x33, 0xDD, 0xCC, 0xBB, 0xAA}, {0x3D, 0x33}};
  EXPECT_EQ(recorder.queued, flushed);
  EXPECT_EQ(pilots.GetReservedPacketTime(guid), -1.0f);
  EXPECT_TRUE(pilots.IsReservedPilot(guid));  // the reservation stays

  EngineLogCapture warnings(9);
  // Flushing a reservation with an empty buffer still succeeds; only a missing reservation makes
  // it return false.
  EXPECT_TRUE(pilots.FlushReservedPilotPacket(guid));
  EXPECT_EQ(recorder.queued.size(), 2u);  // nothing more to hand over
  EXPECT_TRUE(pilots.RemoveReservedPilot(guid));
  EXPECT_FALSE(pilots.FlushReservedPilotPacket(guid));
  EXPECT_FALSE(pilots.RemoveReservedPilot(guid));
  EXPECT_TRUE(warnings.Saw("FlushReservedPilotPacket(0)(0 count) : "));
}

TEST(ReservedPilots, UnitsRemovedBeforeTheyArePlaced) {
  ClientServicesRecorder recorder;
  // The static helpers work on the singleton, so the reservation has to be made there and not in a
  // local manager. It outlives the test, and the removal at the end keeps this guid from staying
  // reserved.
  QdPilotMan& pilots = Kt::TSingleton<QdPilotMan>::Instance();
  FakeActor actor;
  PlayerActorHook hook(&actor);
  FakeWorld world;
  const Kt::GUID guid = ReservedGuid(2);
  ASSERT_TRUE(pilots.InsertReservedPilot(guid, 2));
  world.queuedUnits.insert(guid);

  // Another unit type: out of the queue, the reservation kept.
  Kt::Stream packet(uint16_t{12});
  EXPECT_FALSE(QdPilotManUtil::BufferReservedPilotPacket_NotUnitTypeRemove(guid, 1, &packet, "Handler", 7));
  EXPECT_TRUE(pilots.IsReservedPilot(guid));
  EXPECT_EQ(world.queuedUnits.count(guid), 0u);
  EXPECT_EQ(hook.droppedEffects, std::vector<Kt::GUID>{guid});
  // The same type: kept for the unit.
  EXPECT_TRUE(QdPilotManUtil::BufferReservedPilotPacket_NotUnitTypeRemove(guid, 2, &packet, "Handler", 8));
  EXPECT_EQ(world.removedFromQueue.size(), 1u);

  // Removal is passed on to the world and the effects hook even though the unit left the queue
  // earlier, hence the second entry in each list.
  QdPilotManUtil::RemoveReservePilotUnit(guid, "Handler", 9);
  EXPECT_FALSE(pilots.IsReservedPilot(guid));
  EXPECT_EQ(world.removedFromQueue.size(), 2u);
  EXPECT_EQ(hook.droppedEffects.size(), 2u);
}

TEST(PlayerInputLocks, KeyLocksHoldUntilTheLastGoes) {
  ClientServicesRecorder recorder;
  FakeActor actor;
  PlayerActorHook hook(&actor);
  QdPilotMan pilots;
  pilots.LockPlayerInput({3, false});
  pilots.LockPlayerInput({7, false});
  // Locks act as a set, not a counter: 7 is locked twice, yet one unlock releases it. Held keys
  // are reset only when the first lock arrives, so three calls give one reset.
  pilots.LockPlayerInput({7, false});
  EXPECT_TRUE(pilots.IsInputLocked());
  EXPECT_EQ(hook.heldKeyResets, 1);
  pilots.UnlockPlayerInput({3, false});
  EXPECT_TRUE(pilots.IsInputLocked());
  pilots.UnlockPlayerInput({7, false});
  EXPECT_FALSE(pilots.IsInputLocked());

  pilots.LockPlayerInput({0, false});
  EXPECT_FALSE(pilots.IsInputLocked());
  EXPECT_TRUE(ClientServicesRecorder::Has(recorder.errors, "QdPilotManUtil::LockPlayerInput: [0] is unknown lock type"));
}

TEST(PlayerInputLocks, MoveLocksStopTheActor) {
  ClientServicesRecorder recorder;
  QdPilotMan pilots;
  {
    PlayerActorHook noActor(nullptr);
    // Without an actor the lock isn't recorded. Otherwise 4 would already be held below, and
    // locking it again would not count as the first move lock that reserves a_lock_move.
    pilots.LockPlayerInput({4, true});  // nothing without an actor
  }
  FakeActor actor;
  PlayerActorHook hook(&actor);
  pilots.LockPlayerInput({4, true});
  pilots.LockPlayerInput({5, true});
  EXPECT_EQ(actor.reserved, std::vector<std::string>{"a_lock_move"});
  EXPECT_EQ(actor.directions, std::vector<uint8_t>{0});
  pilots.UnlockPlayerInput({4, true});
  pilots.UnlockPlayerInput({5, true});
  // The unlock action is reserved once, after the last move lock has gone.
  EXPECT_EQ(actor.reserved, (std::vector<std::string>{"a_lock_move", "a_unlock_move"}));

  // A class promotion keeps its own action.
  for (const auto& [number, id] : {std::pair<int32_t, const char*>{100009801, ""}, {0, "a_class_promotion_dragonian"}}) {
    actor.reserved.clear();
    actor.actionNo = number;
    actor.actionID = id;
    pilots.LockPlayerInput({4, true});
    pilots.UnlockPlayerInput({4, true});
    EXPECT_EQ(actor.reserved, std::vector<std::string>{"a_lock_move"});
  }
}

// Each press stores a rising count in its slot, and the higher count wins between opposite keys.
// Left gives 1, right then beats it with 2, up adds 4 to make 6, and releasing right lets the held
// left return: 1 + 4 = 5.
TEST(DirectionSlots, TheLaterPressedDirectionWins) {
  ClientServicesRecorder recorder;
  FakeActor actor;
  PlayerActorHook hook(&actor);
  QdPilotMan pilots;
  pilots.UpdateDirectionSlot(1123, true);   // left
  pilots.UpdateDirectionSlot(1124, true);   // right
  pilots.UpdateDirectionSlot(1121, true);   // up
  pilots.UpdateDirectionSlot(1124, false);  // right released
  EXPECT_EQ(actor.directions, (std::vector<uint8_t>{1, 2, 6, 5}));
  EXPECT_EQ(pilots.GetDirectionSlot(QdPilotMan::DIR_LEFT), 1);
  EXPECT_EQ(pilots.GetDirectionSlot(QdPilotMan::DIR_RIGHT), 0);

  pilots.ResetDirectionSlots(true);
  EXPECT_EQ(pilots.GetSlotDirection(), 0);
  pilots.UpdateDirectionSlot(1126, true);
  EXPECT_EQ(pilots.GetDirectionSlot(QdPilotMan::DIR_DOWN), 4);  // the count goes on
  pilots.SetInputLocked(true);
  // Locking input clears the slots, so a key held before the lock no longer steers.
  EXPECT_EQ(pilots.GetDirectionSlot(QdPilotMan::DIR_DOWN), 0);
}

class ClassTableTest : public ::testing::Test {
 protected:
  // The file is put in place before the manager is created, so it is there whenever the table gets
  // read.
  void Read(const std::string& items) {
    recorder.files["ClassNo.xml"] = "<CLASS>" + items + "</CLASS>";
    pilots = std::make_unique<QdPilotMan>();
  }
  QdPilotMan::CLASS_PATH PathOf(int32_t classNo, int32_t gender) {
    // Starts from a marker value, so a lookup that fails or leaves the path unwritten shows up in
    // the comparison.
    QdPilotMan::CLASS_PATH path("none", "none");
    EXPECT_TRUE(pilots->GetClassPath(classNo, gender, path)) << classNo << "/" << gender;
    return path;
  }

  ClientServicesRecorder recorder;
  std::unique_ptr<QdPilotMan> pilots;
};

// Gender 0 returns the entry as written, 1 and 2 add a suffix to both parts, and other values add
// only .xml to the path. An empty path stays empty, the first of two items with the same number
// wins, and an unknown class leaves the output untouched.
TEST_F(ClassTableTest, DerivedGenders) {
  Read("<ITEM NO='7' ID='X' PILOT_PATH='P'/><ITEM NO='8' ID='Y'/><ITEM NO='7' ID='second'/>");
  EXPECT_EQ(PathOf(7, 0), QdPilotMan::CLASS_PATH("X", "P"));
  EXPECT_EQ(PathOf(7, 1), QdPilotMan::CLASS_PATH("X_male", "P_male.xml"));
  EXPECT_EQ(PathOf(7, 2), QdPilotMan::CLASS_PATH("X_female", "P_female.xml"));
  EXPECT_EQ(PathOf(7, 3), QdPilotMan::CLASS_PATH("X", "P.xml"));
  EXPECT_EQ(PathOf(8, 1), QdPilotMan::CLASS_PATH("Y_male", ""));
  QdPilotMan::CLASS_PATH untouched("kept", "kept");
  EXPECT_FALSE(pilots->GetClassPath(9, 1, untouched));
  EXPECT_EQ(untouched.first, "kept");
}

TEST_F(ClassTableTest, FaultsOfTheFile) {
  EngineLogCapture asserts(16);
  // An unknown tag or attribute is reported but doesn't stop the reading: item 6 comes after the
  // bad tag, carries the bad attribute itself, and still loads.
  Read("<ITEM NO='0' ID='Z'/><ITEM NO='5'/><OTHER/><ITEM NO='6' ID='S' SIZE='2' PILOT_PATH='Q'/>");
  EXPECT_EQ(PathOf(6, 0), QdPilotMan::CLASS_PATH("S", "Q"));
  EXPECT_EQ(recorder.xmlErrors,
            (std::vector<std::string>{"QdPilotMan::ReadClassID: XmlParse: Incoreect Tag 'OTHER'",
                                      "QdPilotMan::ReadClassID: XmlParse: Incoreect Attr 'SIZE'"}));
  EXPECT_TRUE(asserts.Saw("Not Enough Class Data"));
  recorder.files.clear();
  QdPilotMan empty;
  QdPilotMan::CLASS_PATH path;
  EXPECT_FALSE(empty.GetClassPath(6, 0, path));
  EXPECT_TRUE(ClientServicesRecorder::Has(recorder.errors, "QdPilotMan::ReadClassID: Parse Failed [ClassNo.xml]"));
}

TEST_F(ClassTableTest, GendersDerivedFromManyThreadsAtOnce) {
  std::string items;
  for (int classNo = 1; classNo <= 64; ++classNo) {
    items += "<ITEM NO='" + std::to_string(classNo) + "' ID='c" + std::to_string(classNo) + "' PILOT_PATH='p'/>";
  }
  Read(items);
  // Every call derives an entry of its own while the others insert theirs.
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 0; i < 20000; ++i) {
        QdPilotMan::CLASS_PATH path;
        // Genders start at 3 + t * 100000 and i stays below 20000, so the threads' ranges never
        // overlap and no pair is asked for twice.
        pilots->GetClassPath(1 + i % 64, 3 + t * 100000 + i, path);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(PathOf(64, 2), QdPilotMan::CLASS_PATH("c64_female", "p_female.xml"));
  // Derived by the last thread: t = 3 and i = 4 give class 1 + 4 = 5 and gender 3 + 300000 + 4 =
  // 300007. The lookup before it uses gender 2, which no thread asked for, so it checks that the
  // table still takes new entries.
  EXPECT_EQ(PathOf(5, 300007), QdPilotMan::CLASS_PATH("c5", "p.xml"));
}

}  // namespace
