/*
 * Runs a DispatchRegistry and the installed dispatch ports against the program's own pilot, unit
 * and table singletons. The fixture registers real pilots, and the tests look them up through the
 * port and compare what its views say with the pilot, unit or actor behind them. Other tests push
 * raw packets through HandlePacket, which reaches the same objects through Ports(). Because
 * pilots, units, seams, ports and tables outlive a single test, whatever a test changes there has
 * to be put back before the next one starts. Packet bytes are written as hex, with numbers in
 * little-endian order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/dispatch/DispatchInstall.h"
#include "client/features/dispatch/DispatchRegistry.h"
#include "client/features/dispatch/tests/PacketDispatchReady.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPlayerRecordPort.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/QdTextLookup.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchMyHome.h"
#include "client/net/ports/IDispatchPet.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchPlayer.h"
#include "client/net/ports/SEventParam.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "engine/system/NiPointer.h"
#include "rules/player/QdMyHome.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/Fixture.h"

namespace {

// Sets just the final byte, so PilotGuid(7) is spelled in a packet as fifteen 00 bytes followed by
// 07. The hex bodies below depend on this.
Kt::GUID PilotGuid(uint8_t last) {
  Kt::GUID guid;
  guid.Data4[7] = last;
  return guid;
}

// A packet as the dispatcher is handed it: the type, then the body, read
// from behind the type.
Kt::Stream Received(uint16_t type, const vtest::Bytes& body) {
  // Popping the type leaves the read position at 2, directly before the body. The handlers expect
  // that position, and the buffering test checks that it stays there.
  Kt::Stream packet;
  packet.Push(type);
  packet.Push(body.data(), body.size());
  uint16_t read = 0;
  packet.Pop(read);
  return packet;
}

// The program's pilot registry behind the dispatcher's port, with pilots of
// real units and actors placed as the add-unit worker places them.
class DispatchRegistryTest : public ::testing::Test {
 protected:
  // The unit kinds are registered first because Place asks the unit manager to create units by
  // type. The release hook does nothing, since the fixture's own pointers keep the actors alive.
  // The isMyPlayer hook captures this fixture, so it must not stay installed after the destructor.
  DispatchRegistryTest() {
    RegisterUnitKinds(Units());
    recorder.files["ClassNo.xml"] = "<CLASS/>";
    Kt::TSingleton<PilotSeams>::Instance().releaseWorldObject = [](QdIWorldObject*) {};
    worldobject::Seams().pilotGuid = [](const QdPilot* pilot) { return pilot->GetGuid(); };
    worldobject::Seams().isMyPlayer = [this](const Kt::GUID& guid) { return pilots->IsMyPlayer(guid); };
    Ports().registry = registry;
  }
  // The order matters. The ports go first, as they point at a member of this fixture. Pilots are
  // cleared while the hook that does nothing is still installed, and the default pilot seams
  // return after that. Units are flushed once no registered pilot refers to them.
  ~DispatchRegistryTest() override {
    Ports() = DispatchPorts();
    // The test keeps the actors; they leave their pilots first.
    for (const NiPointer<QdActor>& actor : actors) actor->SetPilot(nullptr);
    pilots->ClearAllPilots();
    pilots->ClearPlayer();
    pilots->ClearReservedPilots();
    worldobject::Seams() = WorldObjectSeams();
    Units().ReleaseFlush();
    Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
    g_iUseAddUnitThread = 0;
  }
  static QdTotalObjectMgr& Units() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }

  // A registered pilot of a unit of the type, with an actor unless told.
  QdPilot* Place(uint8_t id, EUnitType type, bool withActor = true) {
    // Builds the pilot completely before registering it: unit first, then the actor linked in both
    // directions, so that a lookup can go from pilot to actor and back. The pilot is handed to the
    // manager, and the fixture's destructor clears it from there.
    auto* pilot = new QdPilot;
    pilot->SetUnit(Units().CreateUnit(type, PilotGuid(id)));
    if (withActor) {
      actors.push_back(new QdActor);
      pilot->SetWorldObject(actors.back());
      actors.back()->SetPilot(pilot);
    }
    // The flag is raised just for the insertion, which is how the add-unit worker registers a
    // pilot, and lowered again so that the lookups of the test run without it.
    g_iUseAddUnitThread = 1;
    // EXPECT rather than ASSERT, because a fatal gtest assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(pilots->InsertPilot(PilotGuid(id), pilot));
    g_iUseAddUnitThread = 0;
    return pilot;
  }

  ClientServicesRecorder recorder;
  FakeWorld world;
  // One reference per actor, so an actor outlives the removal of its pilot. The destructor also
  // walks this list to unlink them; a world object attached in another way has to be detached by
  // its test.
  std::vector<NiPointer<QdActor>> actors;
  QdPilotMan* pilots = &Kt::TSingleton<QdPilotMan>::Instance();
  DispatchRegistry port;
  // Points at the member above and is set before the constructor body runs, which hands it to
  // Ports(). Direct calls and packets therefore reach the same registry.
  DispatchRegistry* registry = &port;
};

TEST_F(DispatchRegistryTest, PilotsAndActorsAreFoundWithTheirUnitsAbilitiesAndNames) {
  QdPilot* pilot = Place(1, UT_MONSTER);
  Place(2, UT_NPC, false);
  pilot->GetUnit()->SetName(L"Grell");

  // The lookup returns a view, not the QdPilot itself. Writes through the view must land in the
  // unit, so each setter is checked on the unit and not just read back from the view.
  IDispatchPilot* found = registry->FindPilot(PilotGuid(1));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetGuid(), PilotGuid(1));
  EXPECT_EQ(found->GetUnit(), pilot->GetUnit());
  EXPECT_EQ(found->GetName(), L"Grell");
  found->SetName(L"Grell the Second");
  EXPECT_EQ(pilot->GetUnit()->GetName(), L"Grell the Second");
  found->SetAbil(7001, 5);
  EXPECT_EQ(pilot->GetUnit()->GetAbil(7001), 5);
  EXPECT_EQ(found->GetAbil(7001), 5);
  // The value does not fit in 32 bits: cut to its low half, 5000000000 would read back as
  // 705032704.
  found->SetAbil64(512, 5000000000LL);
  EXPECT_EQ(found->GetAbil64(512), 5000000000LL);

  IDispatchActor* actor = registry->FindActor(PilotGuid(1));
  ASSERT_NE(actor, nullptr);
  // Compares pointers, not GUIDs: the actor view reached through its pilot and the one found
  // directly are one object, and it leads back to the same pilot view.
  EXPECT_EQ(found->GetActor(), actor);
  EXPECT_EQ(actor->GetPilot(), found);
  EXPECT_EQ(actor->GetGuid(), PilotGuid(1));
  EXPECT_FALSE(actor->IsPetActor());
  EXPECT_EQ(actor->GetAction(), nullptr);
  EXPECT_FALSE(actor->TryMustChangeAction("a_idle"));
  actor->SetHide(true);
  EXPECT_TRUE(actors[0]->IsHide());

  std::wstring name;
  EXPECT_TRUE(registry->FindPilotName(PilotGuid(1), name));
  EXPECT_EQ(name, L"Grell the Second");

  // A pilot without an actor, and GUIDs nobody has.
  ASSERT_NE(registry->FindPilot(PilotGuid(2)), nullptr);
  // A missing actor and a missing pilot look different to a caller. Pilot 2 has a view whose actor
  // is null, while pilot 3 has no view at all, so the pilot must be tested before its actor is
  // asked for.
  EXPECT_EQ(registry->FindPilot(PilotGuid(2))->GetActor(), nullptr);
  EXPECT_EQ(registry->FindActor(PilotGuid(2)), nullptr);
  EXPECT_EQ(registry->FindPilot(PilotGuid(3)), nullptr);
  EXPECT_EQ(registry->FindActor(PilotGuid(3)), nullptr);
  EXPECT_FALSE(registry->FindPilotName(PilotGuid(3), name));
}

// The pilot is removed behind the registry's back, directly in the manager. The view count is read
// after a failed lookup, so what is checked is that this lookup drops the stale view.
TEST_F(DispatchRegistryTest, ARemovedPilotIsNotFoundAndItsViewIsDropped) {
  Place(1, UT_MONSTER);
  ASSERT_NE(registry->FindPilot(PilotGuid(1)), nullptr);
  EXPECT_EQ(registry->ViewCount(), 1u);
  ASSERT_TRUE(pilots->RemovePilot(PilotGuid(1)));
  EXPECT_EQ(registry->FindPilot(PilotGuid(1)), nullptr);
  EXPECT_EQ(registry->ViewCount(), 0u);

  // Placed again under the same GUID: a view of the new pilot.
  QdPilot* again = Place(1, UT_PET);
  // The second pilot is a pet while the first was a monster. A view left over from the first would
  // give the old unit and deny being a pet.
  IDispatchPilot* found = registry->FindPilot(PilotGuid(1));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetUnit(), again->GetUnit());
  ASSERT_NE(found->GetActor(), nullptr);
  EXPECT_TRUE(found->GetActor()->IsPetActor());
}

TEST_F(DispatchRegistryTest, ViewsOfPilotsGoneAreDroppedWhenTheyGrowMany) {
  // Creates as many views as the limit allows and removes each pilot but the first after its view
  // exists. No removed GUID is looked up again, so a lookup that fails can't be what clears them.
  for (size_t i = 0; i < DispatchRegistry::kViewsBeforePrune; ++i) {
    Kt::GUID guid = PilotGuid(1);
    // PilotGuid varies a single byte, which gives 256 values at most. Data1 keeps the GUIDs
    // distinct for a larger limit.
    guid.Data1 = static_cast<uint32_t>(i);
    auto* pilot = new QdPilot;
    pilot->SetUnit(Units().CreateUnit(UT_MONSTER, guid));
    g_iUseAddUnitThread = 1;
    ASSERT_TRUE(pilots->InsertPilot(guid, pilot));
    g_iUseAddUnitThread = 0;
    ASSERT_NE(registry->FindPilot(guid), nullptr);
    if (i != 0) ASSERT_TRUE(pilots->RemovePilot(guid));
  }
  Place(2, UT_MONSTER);
  // This lookup needs one view more than the limit and triggers the pruning. Two remain: the one
  // for i = 0 and this one.
  ASSERT_NE(registry->FindPilot(PilotGuid(2)), nullptr);
  // The first pilot is still registered, the new one was just added.
  EXPECT_EQ(registry->ViewCount(), 2u);
}

TEST_F(DispatchRegistryTest, PetsAndHousesAreReachedThroughTheirOwnViews) {
  Place(3, UT_PET);
  Place(4, UT_MYHOME, false);
  Place(5, UT_MONSTER);

  // GetPet and GetMyHome return null for a unit of another kind, so a caller can use them as the
  // test of the kind. The unit is fetched from the manager separately to see where the writes
  // arrive.
  IDispatchPet* pet = registry->FindPilot(PilotGuid(3))->GetPet();
  ASSERT_NE(pet, nullptr);
  auto* petUnit = dynamic_cast<QdPet*>(pilots->FindPilot(PilotGuid(3))->GetUnit());
  ASSERT_NE(petUnit, nullptr);
  pet->SetExpireTime(86400);
  EXPECT_EQ(petUnit->GetExpireTime(), 86400);
  // Zero is not stored as a time but turned into kNever, so a pet sent with 0 does not count as
  // expired.
  pet->SetExpireTime(0);
  EXPECT_EQ(petUnit->GetExpireTime(), QdPet::kNever);
  // Value 1 until the last hour the date can hold.
  pet->SetTimedAbil(4103, 0x03FFFFFF);
  EXPECT_EQ(petUnit->GetAbil4103EndTime(), 0x1FFFFFFLL * 3600);
  EXPECT_EQ(petUnit->GetAbil(4103), 1);
  EXPECT_EQ(petUnit->GetAbil4102EndTime(), 0);
  EXPECT_EQ(registry->FindPilot(PilotGuid(3))->GetMyHome(), nullptr);

  // Pilot 4 was placed without an actor: the house view depends on the unit alone.
  IDispatchMyHome* home = registry->FindPilot(PilotGuid(4))->GetMyHome();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetGuid(), PilotGuid(4));
  home->SetOwner(PilotGuid(9), L"Aster");
  auto* homeUnit = dynamic_cast<QdMyHome*>(pilots->FindPilot(PilotGuid(4))->GetUnit());
  ASSERT_NE(homeUnit, nullptr);
  EXPECT_EQ(homeUnit->GetOwnerGuid(), PilotGuid(9));
  EXPECT_EQ(homeUnit->GetOwnerName(), L"Aster");
  EXPECT_EQ(registry->FindPilot(PilotGuid(4))->GetPet(), nullptr);

  EXPECT_EQ(registry->FindPilot(PilotGuid(5))->GetPet(), nullptr);
  EXPECT_EQ(registry->FindPilot(PilotGuid(5))->GetMyHome(), nullptr);

  // A house is a kind of player unit; pets and monsters have no records.
  EXPECT_NE(registry->FindPilot(PilotGuid(4))->GetPlayer(), nullptr);
  EXPECT_EQ(registry->FindPilot(PilotGuid(3))->GetPlayer(), nullptr);
  EXPECT_EQ(registry->FindPilot(PilotGuid(5))->GetPlayer(), nullptr);
}

TEST_F(DispatchRegistryTest, TheLocalPlayerIsTheRegistrysPlayer) {
  Kt::GUID guid;
  // With no local player set, each accessor reports its absence by false or null, so packets that
  // arrive before the player exists can be answered.
  EXPECT_FALSE(registry->GetPlayerPilotGuid(guid));
  EXPECT_EQ(registry->GetPlayerPilot(), nullptr);
  EXPECT_EQ(registry->GetPlayerActor(), nullptr);
  EXPECT_EQ(registry->GetPlayerUnit(), nullptr);

  // Placing a unit of type UT_PLAYER does not make it the local player. SetPlayerPilot does, and
  // it needs the pilot to be registered already.
  QdPilot* pilot = Place(4, UT_PLAYER);
  ASSERT_TRUE(pilots->SetPlayerPilot(PilotGuid(4)));
  EXPECT_TRUE(registry->GetPlayerPilotGuid(guid));
  EXPECT_EQ(guid, PilotGuid(4));
  EXPECT_EQ(registry->GetPlayerUnit(), pilot->GetUnit());
  ASSERT_NE(registry->GetPlayerPilot(), nullptr);
  // The local player has no separate view: both ways return the same pointer, so a change made
  // through one is seen through the other.
  EXPECT_EQ(registry->GetPlayerPilot(), registry->FindPilot(PilotGuid(4)));
  ASSERT_NE(registry->GetPlayerActor(), nullptr);
  EXPECT_TRUE(registry->GetPlayerActor()->IsMyActor());
  EXPECT_TRUE(registry->IsMyPlayer(PilotGuid(4)));
  EXPECT_FALSE(registry->IsMyPlayer(PilotGuid(5)));
  IDispatchPlayer* records = registry->GetPlayerPilot()->GetPlayer();
  ASSERT_NE(records, nullptr);
  records->SetGuildGuid(PilotGuid(6));
  EXPECT_EQ(pilot->GetUnit()->GetGuildGuid(), PilotGuid(6));

  // Key locks: the first lock of a type locks, the last unlock frees.
  registry->LockPlayerInput(SEventParam(3, 0));
  EXPECT_TRUE(pilots->IsInputLocked());
  registry->UnlockPlayerInput(SEventParam(3, 0));
  EXPECT_FALSE(pilots->IsInputLocked());
}

TEST_F(DispatchRegistryTest, PacketsForAReservedPilotAreKeptWholeUntilItIsPlaced) {
  // The one-byte body would be too short for a real 12419. It is enough here, because buffering
  // stores the packet without reading its fields.
  Kt::Stream packet = Received(12419, vtest::HexBytes("00"));
  EXPECT_FALSE(registry->IsReservedPilot(PilotGuid(6)));
  EXPECT_FALSE(registry->BufferReservedPilotPacket(PilotGuid(6), packet, 12419));
  ASSERT_TRUE(pilots->InsertReservedPilot(PilotGuid(6), UT_MONSTER));
  EXPECT_TRUE(registry->IsReservedPilot(PilotGuid(6)));
  EXPECT_TRUE(registry->BufferReservedPilotPacket(PilotGuid(6), packet, 12419));
  // A time of zero or more serves as the sign that a packet is waiting for this GUID.
  EXPECT_GE(pilots->GetReservedPacketTime(PilotGuid(6)), 0.0f);
  EXPECT_EQ(packet.RdPos(), 2u) << "the caller's read position stays";

  // Reserved for another unit type: not kept.
  EXPECT_FALSE(registry->BufferReservedPilotPacketNotUnitTypeRemove(PilotGuid(6), UT_PLAYER, packet, "test", 1));
  EXPECT_TRUE(registry->BufferReservedPilotPacketNotUnitTypeRemove(PilotGuid(6), UT_MONSTER, packet, "test", 2));

  registry->RemoveReservePilotUnit(PilotGuid(6), "test", 3);
  EXPECT_FALSE(registry->IsReservedPilot(PilotGuid(6)));
}

// 12419: GUID, mode, count, then (type u16, value i32) per change.
TEST_F(DispatchRegistryTest, AnAbilityNoticeReachesTheRegisteredUnitAndWaitsForAReservedOne) {
  ASSERT_TRUE(PacketDispatchReady());
  Place(7, UT_MONSTER);
  // 59 1B is 0x1B59, or 7001, with the low byte first, and 05 00 00 00 is the value 5.
  Kt::Stream notice = Received(12419, vtest::HexBytes(R"(
    00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 07  # GUID of pilot 7
    00                                               # mode
    01                                               # one change
    59 1B  05 00 00 00                               # 7001 = 5
  )"));
  EXPECT_TRUE(HandlePacket(12419, notice));
  EXPECT_EQ(pilots->FindPilot(PilotGuid(7))->GetAbil(7001), 5);

  // Pilot 8 is reserved but has no unit that could take the ability. HandlePacket still returns
  // true, since keeping the packet for later counts as handling it.
  ASSERT_TRUE(pilots->InsertReservedPilot(PilotGuid(8), UT_MONSTER));
  Kt::Stream waiting = Received(12419, vtest::HexBytes(R"(
    00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08  # GUID of a unit still built
    00 01  59 1B  05 00 00 00
  )"));
  EXPECT_TRUE(HandlePacket(12419, waiting));
  EXPECT_GE(pilots->GetReservedPacketTime(PilotGuid(8)), 0.0f);
}

TEST_F(DispatchRegistryTest, APlayersPetActorIsTheActorOfItsPetItem) {
  QdPilot* player = Place(1, UT_PLAYER);
  Place(9, UT_PET);
  IDispatchActor* actor = registry->FindActor(PilotGuid(1));
  ASSERT_NE(actor, nullptr);
  // The pet's pilot is already registered here, yet no pet is found: the link runs through the
  // item in the player's inventory, not through the presence of a pet nearby.
  EXPECT_EQ(actor->GetMyPetActor(), nullptr);

  QdBase_Item petItem;
  // The item carries the GUID of the pet's pilot. That shared GUID leads from the inventory slot
  // to the actor.
  petItem.Guid(PilotGuid(9));
  petItem.SetItemNo(3000);
  petItem.SetCount(1);
  // The slot matters, as the pet is looked for at this position. SetItemDirect returns 0 when it
  // succeeds.
  ASSERT_EQ(player->GetUnit()->GetInven()->SetItemDirect(petItem, SItemPos(7, 26)), 0);
  IDispatchActor* pet = actor->GetMyPetActor();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->GetGuid(), PilotGuid(9));
  EXPECT_EQ(pet->GetMyPetActor(), nullptr);  // a pet has no pet
}

TEST_F(DispatchRegistryTest, APickedUpBoxStartsItsCatchForTheLooter) {
  ASSERT_TRUE(PacketDispatchReady());
  Place(1, UT_PLAYER);
  // Place would attach a QdActor, so the pilot is put together by hand with a QdDropBox as its
  // world object. The insertion needs the same flag as in Place.
  auto* boxPilot = new QdPilot;
  boxPilot->SetUnit(Units().CreateUnit(UT_GROUNDBOX, PilotGuid(2)));
  NiPointer<QdDropBox> box = new QdDropBox;
  boxPilot->SetWorldObject(box);
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(pilots->InsertPilot(PilotGuid(2), boxPilot));
  g_iUseAddUnitThread = 0;
  world.accumTime = 42.5f;

  Kt::Stream answer = Received(12369, vtest::HexBytes(R"(
    00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01  # the looter, pilot 1
    00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 02  # the box, pilot 2
  )"));
  EXPECT_TRUE(HandlePacket(12369, answer));
  EXPECT_EQ(box->GetOwnerGuid(), PilotGuid(1));
  EXPECT_EQ(box->GetBoxState(), QdDropBox::BOX_CATCH);
  // The port's drop box view reads the real box, whose sound has become the catch sound. The
  // looter's pilot has an actor as its world object and so gives no drop box.
  EXPECT_EQ(registry->FindPilot(PilotGuid(2))->GetDropBox()->GetSoundId(), box->GetCatchSound());
  EXPECT_EQ(registry->FindPilot(PilotGuid(1))->GetDropBox(), nullptr);
  // The box is not in the fixture's list of actors, so the destructor would not unlink it. It has
  // to leave its pilot here, before the pilots are cleared.
  boxPilot->SetWorldObject(nullptr);
}

// Job skill 100 with three levels of 100000 expertness each; the shown
// value is a ten-thousandth.
DefTables ThreeLevelJobSkill() {
  DefTables tables;
  tagTblDefTable188 skill;
  skill.m0 = 1;
  skill.kind = 1;
  tabletest::At<188>(tables)[tagTBL_KEY<int>(100)] = skill;
  // Each row holds the skill, then the first and last expertness of a level, both inclusive: 0 to
  // 99999, 100000 to 199999 and 200000 to 299999. The ranges touch without overlapping, so an
  // expertness belongs to one level at most.
  for (int32_t level = 0; level < 3; ++level) {
    tagTblDefTable189 row;
    row.m4[0] = 100;
    row.m4[1] = level * 100000;
    row.m4[2] = level * 100000 + 99999;
    tabletest::At<189>(tables).push_back(row);
  }
  return tables;
}

// The installed player port answers from the local player's own records:
// its play time, its alarm mission, and the level its job-skill expertness
// reached, which a 20030 level-up notice (kind 7) shows.
TEST_F(DispatchRegistryTest, ThePlayerPortIsTheLocalPlayersRecord) {
  ASSERT_TRUE(PacketDispatchReady());
  // Installing replaces the fixture's port setup, so the player port is fetched afterwards. The
  // recorder for chat lines is also set after this call, so that the installation can't displace
  // it.
  InstallDispatchPorts();
  IPlayerRecordPort* record = Ports().player;
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetAlramMission(), nullptr) << "no local player";
  EXPECT_EQ(record->GetPlayTime(), nullptr);

  CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(tables, ThreeLevelJobSkill()));
  QdTextLookup texts;
  texts.SetText(25015, L"#NUM# reached #LEVEL#");
  // The text table is a global pointer and texts lives on this stack frame, so the former pointer
  // is saved here and put back at the end.
  QdTextLookup* savedTexts = g_pkTT;
  g_pkTT = &texts;
  nettest::ChatLineRecorder report;
  Ports().report = &report;

  auto* player = dynamic_cast<QdPlayer*>(Place(4, UT_PLAYER)->GetUnit());
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(pilots->SetPlayerPilot(PilotGuid(4)));
  // Addresses are compared: the port must return the player's own records and not copies, or later
  // changes to the player would not show.
  EXPECT_EQ(record->GetAlramMission(), &player->GetAlramMission());
  EXPECT_EQ(record->GetPlayTime(), static_cast<QdPlayerPlayTime*>(player));
  EXPECT_EQ(record->FindKeyedRecord(1), nullptr);

  // 150000 falls into the second row, so level 2 is reported. The number in the line is 10, the
  // start of that level, 100000 / 10000, and not 15 from the current expertness.
  player->GetJobSkill().SetExpertness(100, 150000);
  // 20030: kind 7 (i16), the job skill (u32).
  Kt::Stream levelUp = Received(20030, vtest::HexBytes("07 00  64 00 00 00"));
  EXPECT_TRUE(HandlePacket(20030, levelUp));
  // 50000 lies in the first row. The notice is handled but adds no line, so the single line
  // expected below comes from the first notice.
  player->GetJobSkill().SetExpertness(100, 50000);
  Kt::Stream firstLevel = Received(20030, vtest::HexBytes("07 00  64 00 00 00"));
  EXPECT_TRUE(HandlePacket(20030, firstLevel));
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"warn 10 reached 2 1 flag"}) << "the first level is no level-up";

  g_pkTT = savedTexts;
  // The table manager is shared by the whole program; filling it with empty tables keeps skill 100
  // out of later tests.
  EXPECT_TRUE(tabletest::Fill(tables, DefTables()));
}

// Uses no fixture, so no FakeWorld exists. Questions about the world must then give false or null,
// and the ports are reset by hand at the end.
TEST(DispatchInstall, ThePortsReachTheProgramsRegistryWithoutAWorld) {
  InstallDispatchPorts();
  IDispatchRegistry* registry = Ports().registry;
  ASSERT_NE(registry, nullptr);
  EXPECT_FALSE(registry->HasWorld());
  EXPECT_FALSE(registry->IsGroundAttr(1));
  EXPECT_EQ(registry->GetWorld(), nullptr);
  Ports() = DispatchPorts();
}

}  // namespace

namespace {

// 12348 for pilot 1: cause 0, one event of kind 37 with two empty items and
// the payload mode 0, colour item 424242.
const char* const kHairColourNotice = R"(
  00 00 00 00                                      # cause
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01  # GUID of pilot 1
  01 00 00 00                                      # one event
  25 00 00 00  00 00 00 00 00 00 00 00             # kind 37, flags
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  # target
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  # second GUID
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  # item after: GUID
  00 00 00 00  00 00  00  00 00 00 00  00          #   number, count, state, date, flag
  00 00  00 00 00                                  #   position, three bytes
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  # item before
  00 00 00 00  00 00  00  00 00 00 00  00
  00 00  00 00 00
  08 00 00 00  00 00 00 00  32 79 06 00            # payload: mode 0, item 424242
)";

// Counts occurrences by searching again one character after each hit. The line searched for ends
// in a newline, so neighbouring log lines are counted separately.
size_t CountOf(const std::string& text, const std::string& line) {
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

}  // namespace

// A twin-class player's actor leads to its sub-player's, which takes the
// player's colour item too; another class has no sub-player actor.
TEST_F(DispatchRegistryTest, ATwinClassPlayersColourReachesItsSubPlayer) {
  ASSERT_TRUE(PacketDispatchReady());
  auto* player = dynamic_cast<QdPlayer*>(Place(1, UT_PLAYER)->GetUnit());
  ASSERT_NE(player, nullptr);
  Place(2, UT_SUB_PLAYER);
  // The player refers to its sub-player by GUID alone, and pilot 2 is registered under that GUID.
  // The checks with class 53 show that this link is not enough without the right class.
  player->SetSubPlayerGuid(PilotGuid(2));
  IDispatchActor* actor = registry->FindActor(PilotGuid(1));
  ASSERT_NE(actor, nullptr);
  player->SetClassOrLevelRaw(2, 53);
  EXPECT_EQ(actor->GetSubPlayerActor(), nullptr) << "class 53 brings no sub-player";
  // No item 424242 is defined, so an actor that is given the colour logs this line. Counting the
  // lines therefore counts the actors the colour reached.
  const std::string line = "[QdActor] SetItemColor, Can't Find 424242 Item(2) from defmgr\n";
  {
    // The capture has a block of its own, so it has ended before the second one starts and the two
    // counts stay apart.
    EngineLogCapture log(12);
    Kt::Stream notice = Received(12348, vtest::HexBytes(kHairColourNotice));
    EXPECT_TRUE(HandlePacket(12348, notice));
    EXPECT_EQ(CountOf(log.Text(), line), 1u) << "the player's actor alone";
  }

  // Changing just the class from 53 to 52 makes the sub-player reachable. The actor view fetched
  // earlier sees it too, because it reads the player at the time of the call.
  player->SetClassOrLevelRaw(2, 52);
  IDispatchActor* sub = actor->GetSubPlayerActor();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->GetGuid(), PilotGuid(2));
  EXPECT_EQ(sub, registry->FindActor(PilotGuid(2)));
  EXPECT_EQ(sub->GetSubPlayerActor(), nullptr) << "a sub-player has none of its own";
  EngineLogCapture log(12);
  // A new stream is built from the same bytes, since the first one has been read by its handler.
  Kt::Stream notice = Received(12348, vtest::HexBytes(kHairColourNotice));
  EXPECT_TRUE(HandlePacket(12348, notice));
  EXPECT_EQ(CountOf(log.Text(), line), 2u) << "the player's actor and the sub-player's";
}
