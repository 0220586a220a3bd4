/*
 * Checks that the dispatch layer reaches the loaded world, by direct calls and by packets. Direct
 * tests call the IDispatchWorld that the registry returns, then read the change back from the
 * world or its objects. Packet tests need PacketDispatchReady first and InstallDispatchPorts next;
 * then the type is popped off a stream and the rest goes to HandlePacket. Ports, pilots, world
 * events, home services and action seams are reached through global accessors, so a test that
 * changes them puts them back at the end of its body.
 */
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

#include "base/files/XmlText.h"
#include "base/text/Stream.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/dispatch/DispatchInstall.h"
#include "client/features/dispatch/DispatchMyHome.h"
#include "client/features/dispatch/DispatchRegistry.h"
#include "client/features/dispatch/tests/PacketDispatchReady.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/ScriptObject.h"
#include "client/world/QdShineStone.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorldEventClientMgr.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/home/QdHouse.h"
#include "client/world/tests/FurnitureFixture.h"
#include "rules/player/QdMyHome.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "testing/Fixture.h"

namespace {

// The packet of the hex bytes, its type first, through the dispatcher.
bool HandleHexPacket(const char* hex) {
  // The type is popped before dispatch, so a handler's stream begins at the packet's body. Numbers
  // are little-endian: "dd 37" gives 0x37dd, which is 14301. Blanks in the text only group the
  // fields.
  const vtest::Bytes bytes = vtest::HexBytes(hex);
  Kt::Stream packet;
  packet.Push(bytes.data(), bytes.size());
  uint16_t type = 0;
  packet.Pop(type);
  return HandlePacket(type, packet);
}

// Fixture with a world already made. The world pointer comes from WorldFixture, and a test may
// reset it to play the time between maps.
class DispatchWorldTest : public WorldFixture {
 protected:
  DispatchWorldTest() { world = std::make_unique<QdWorld>(); }

  // Built before the constructor body makes the world and never handed a pointer to it, so the
  // registry has to look up the current world when it is asked.
  DispatchRegistry registry;
};

TEST_F(DispatchWorldTest, TheLoadedWorldIsReachedWithItsMapGroundAndObjects) {
  ASSERT_TRUE(registry.HasWorld());
  IDispatchWorld* view = registry.GetWorld();
  ASSERT_NE(view, nullptr);
  world->SetMapNo(9010100);
  EXPECT_EQ(view->GetMapNo(), 9010100);

  // The argument is a mask, not a bit index: 6 is binary 110, so mask 2 meets it and mask 1 does
  // not.
  world->SetAttr(6);
  EXPECT_TRUE(registry.IsGroundAttr(2));
  EXPECT_FALSE(registry.IsGroundAttr(1));

  const Kt::GUID later = Kt::GUID::Create();
  const Kt::GUID now = Kt::GUID::Create();
  ASSERT_NE(Place(later, QdWorld::OGT_MONSTER), nullptr);
  ASSERT_NE(Place(now, QdWorld::OGT_MONSTER), nullptr);
  // A queued removal only notes the GUID in the world's set and leaves the object findable, while
  // RemoveObject takes it out at once. Two objects let each path be seen alone.
  view->RemoveObjectOnNextUpdate(later);
  EXPECT_EQ(world->GetRemoveOnNextUpdate().count(later), 1u);
  view->RemoveObject(now);
  EXPECT_EQ(world->FindObject(now), nullptr);
  EXPECT_NE(world->FindObject(later), nullptr);

  EXPECT_FALSE(view->SetTriggerEnable("nowhere", 1));
  ScriptObject trigger;
  EXPECT_FALSE(view->FindTrigger("nowhere", trigger));

  // Between maps there is no world.
  world.reset();
  // Ground 2, true a moment ago, must now answer false. The view fetched earlier is not used past
  // this point.
  EXPECT_FALSE(registry.HasWorld());
  EXPECT_FALSE(registry.IsGroundAttr(2));
  EXPECT_EQ(registry.GetWorld(), nullptr);
}

// 18503: the event's ID (u16), its enable and status bytes.
TEST_F(DispatchWorldTest, AnEventStateNoticeReachesTheWorldEvents) {
  ASSERT_TRUE(PacketDispatchReady());
  InstallDispatchPorts();
  // Only the body is in hex here; the type goes in front as a u16. It reads as event 7, enable 0,
  // status 1.
  const vtest::Bytes body = vtest::HexBytes("07 00  00  01");
  Kt::Stream packet;
  packet.Push(uint16_t{18503});
  packet.Push(body.data(), body.size());
  uint16_t type = 0;
  packet.Pop(type);
  EXPECT_TRUE(HandlePacket(type, packet));
  const auto& states = QdWorldEventClientMgr::Get().GetStates();
  ASSERT_EQ(states.count(7), 1u);
  EXPECT_EQ(states.at(7).Enable, 0);
  EXPECT_EQ(states.at(7).Status, 1);
  // The manager is shared by the whole program, so event 7 would otherwise still be there for
  // later tests.
  QdWorldEventClientMgr::Get().Clear();
  Ports() = DispatchPorts();
}

// 63: the kind (u8), the unit's GUID, its new place (three floats, here
// (10, 20, 100)); the world puts the unit's actor 25 above that place.
TEST_F(DispatchWorldTest, APositionChangeMovesTheUnitsActor) {
  ASSERT_TRUE(PacketDispatchReady());
  InstallDispatchPorts();
  const Kt::GUID guid(std::string("01020304-0506-0708-090A-0B0C0D0E0F10"));
  // The raw pilot is handed to the manager and the test never deletes it. The actor is counted by
  // NiPointer, so it stays readable after the pilot lets go of it.
  auto* pilot = new QdPilot;
  NiPointer<PositionRecordingActor> actor = new PositionRecordingActor;
  pilot->SetWorldObject(actor);
  QdPilotMan& pilots = Kt::TSingleton<QdPilotMan>::Instance();
  ASSERT_TRUE(pilots.InsertPilot(guid, pilot));
  Kt::Stream packet;
  // The GUID as u32, u16, u16 and eight bytes.
  const vtest::Bytes bytes = vtest::HexBytes(
      "3f 00  00  04 03 02 01 06 05 08 07 09 0a 0b 0c 0d 0e 0f 10  00 00 20 41  00 00 a0 41  00 00 c8 42");
  packet.Push(bytes.data(), bytes.size());
  uint16_t type = 0;
  packet.Pop(type);
  EXPECT_TRUE(HandlePacket(type, packet));
  // 00 00 20 41 is the float 0x41200000, 10.0. The height is 100 + 25 = 125, and a vector of one
  // entry shows that the actor was placed once.
  EXPECT_EQ(actor->placedAt, std::vector<NiPoint3>{NiPoint3(10.0f, 20.0f, 125.0f)});
  // The actor comes off the pilot first, so clearing the pilots finds no world object on this one.
  pilot->SetWorldObject(nullptr);
  pilots.ClearAllPilots();
  Ports() = DispatchPorts();
}

// 14301: the stone's GUID and the item (u32) it gives; the stone of the
// world takes the item and rises, an unknown stone or a short notice leaves
// the assert line.
TEST_F(DispatchWorldTest, AShineStoneNoticeCollectsTheWorldsStone) {
  ASSERT_TRUE(PacketDispatchReady());
  InstallDispatchPorts();
  const Kt::GUID guid(std::string("01020304-0506-0708-090A-0B0C0D0E0F10"));
  world->AddShineStone(guid, NiPoint3(0, 0, 10));
  QdShineStone* stone = world->FindShineStone(guid);
  ASSERT_NE(stone, nullptr);
  // The second case differs from the first in its last GUID byte, 11 for 10, so no stone matches;
  // the third stops after four bytes of the GUID. The item in the full packets is 0x1130, or 4400.
  const struct {
    const char* bytes;
    size_t asserts;
  } cases[] = {
      {"dd 37  04 03 02 01 06 05 08 07 09 0a 0b 0c 0d 0e 0f 10  30 11 00 00", 0},
      {"dd 37  04 03 02 01 06 05 08 07 09 0a 0b 0c 0d 0e 0f 11  30 11 00 00", 1},
      {"dd 37  04 03 02 01", 1},
  };
  const std::string kAssert = "[ASSERT](Recv_PT_M_C_NFY_SHINESTONE_MSG-";
  for (const auto& c : cases) {
    // A new capture for each case keeps the assert lines of earlier cases out of the count.
    EngineLogCapture log(0);
    // The unknown stone and the short notice still count as handled: the dispatcher answers true,
    // and the log tells them apart.
    EXPECT_TRUE(HandleHexPacket(c.bytes));
    const std::string text = log.Text();
    size_t asserts = 0;
    for (size_t at = text.find(kAssert); at != std::string::npos; at = text.find(kAssert, at + 1)) ++asserts;
    EXPECT_EQ(asserts, c.asserts) << c.bytes;
  }
  // Read after all three cases, so the two failing notices must also leave the rising stone as it
  // is.
  EXPECT_EQ(stone->GetPhase(), QdShineStone::PHASE_RISING);
  Ports() = DispatchPorts();
}

// Answers the NPC event query with the pairs set by the test and notes each map asked for. In a
// pair, true means hidden, as the culled actor in the test below shows.
class NpcEventAnswer : public RecordingWorldServices {
 public:
  bool GetNpcEventVisibility(int32_t mapNo, std::vector<std::pair<Kt::GUID, bool>>& out) override {
    askedMaps.push_back(mapNo);
    out = answer;
    return true;
  }
  std::vector<std::pair<Kt::GUID, bool>> answer;
  std::vector<int32_t> askedMaps;
};

// No packet is involved: the view's two refresh calls are made directly, one for the NPC the event
// answer names and one for the player object's name.
TEST_F(DispatchWorldTest, NoticesRefreshTheWorldsNpcsAndPlayerNames) {
  NpcEventAnswer services;
  world->SetMapNo(9018);
  const Kt::GUID npcGuid = Kt::GUID::Create();
  auto* pilot = new QdPilot;
  NiPointer<QdActor> npc = new QdActor;
  pilot->SetWorldObject(npc);
  QdPilotMan& pilots = Kt::TSingleton<QdPilotMan>::Instance();
  ASSERT_TRUE(pilots.InsertPilot(npcGuid, pilot));
  NiPointer<NameRecordingActor> player = new NameRecordingActor;
  NiPoint3 at;
  ASSERT_TRUE(world->AddObject({Kt::GUID::Create(), player, &at, QdWorld::OGT_PLAYER}));

  IDispatchWorld* view = registry.GetWorld();
  ASSERT_NE(view, nullptr);
  // The GUID ties the answer to the pilot, and through the pilot to the actor that gets culled.
  services.answer = {{npcGuid, true}};
  view->RefreshActorVisibility();
  EXPECT_EQ(services.askedMaps, std::vector<int32_t>{9018});
  EXPECT_TRUE(npc->GetAppCulled()) << "the event hides the NPC";
  view->RefreshActorTexts();
  EXPECT_EQ(player->names, std::vector<std::wstring>{L""}) << "the plate rebuilt from the unit's name";

  pilot->SetWorldObject(nullptr);
  pilots.ClearAllPilots();
}

// A trigger reaches the scripts as its "Trigger" value; wrapping it switches
// it on.
TEST_F(DispatchWorldTest, ATriggerOfTheWorldIsGivenAsItsScriptValue) {
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiNode> gate = new NiNode;
  gate->SetName("gate");
  root->AttachChild(gate);
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<TRIGGER ID='gate' TYPE='PORTAL'/>", document));
  QdTrigger* trigger = nullptr;
  ASSERT_TRUE(world->ParseXmlForTrigger(*document.RootElement(), trigger));
  ASSERT_NE(trigger, nullptr);
  // Switched off first, so the enabled state checked at the end can only come from handing the
  // trigger out.
  trigger->SetEnable(false);

  IDispatchWorld* view = registry.GetWorld();
  ScriptObject value;
  EXPECT_FALSE(view->FindTrigger("GATE", value)) << "the id is matched exactly";
  ASSERT_TRUE(view->FindTrigger("gate", value));
  lua_State* L = luaL_newstate();
  // Push leaves the value on top of the stack, where index -1 finds it. Closing the state must not
  // take the trigger with it, since it is read again below.
  value.Push(L);
  EXPECT_TRUE(lua_isuserdata(L, -1));
  lua_close(L);
  EXPECT_TRUE(trigger->IsEnable());
}

// 105: the owner kind (u8) and, for any kind but 0, the owner's GUID.
TEST_F(DispatchWorldTest, TheMapOwnerNoticeIsKeptByTheWorld) {
  ASSERT_TRUE(PacketDispatchReady());
  InstallDispatchPorts();
  const Kt::GUID guild(std::string("01020304-0506-0708-090A-0B0C0D0E0F10"));
  struct Case {
    const char* bytes;
    uint8_t kind;
    Kt::GUID owner;
  };
  const Case cases[] = {
      {"69 00  03  04 03 02 01 06 05 08 07 09 0a 0b 0c 0d 0e 0f 10", 3, guild},
      // No owner: nothing follows the kind, and the guild set before goes.
      {"69 00  00", 0, Kt::GUID()},
  };
  // Both cases go to the same world, in this order: the second proves that an owner is cleared
  // only because the first has set one.
  for (const Case& c : cases) {
    const vtest::Bytes bytes = vtest::HexBytes(c.bytes);
    Kt::Stream packet;
    packet.Push(bytes.data(), bytes.size());
    uint16_t type = 0;
    packet.Pop(type);
    EXPECT_TRUE(HandlePacket(type, packet)) << c.bytes;
    EXPECT_EQ(world->GetOwnerKind(), c.kind) << c.bytes;
    EXPECT_EQ(world->GetOwnerGuid(), c.owner) << c.bytes;
  }
  Ports() = DispatchPorts();
}

TEST_F(DispatchWorldTest, TheWorldsInteriorIsReachedMadeAgainAndAnswered) {
  IDispatchWorld* view = registry.GetWorld();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetHome(), nullptr) << "no interior yet";
  world->SetAttr(0x81);
  IDispatchHome* home = view->CreateHomeObject();
  ASSERT_NE(home, nullptr);
  // The view hands out a wrapper, so it is cast to DispatchHome to compare the interior inside it
  // with the one the world holds.
  EXPECT_EQ(world->GetHome(), static_cast<DispatchHome*>(home)->Home());
  EXPECT_EQ(view->GetHome(), home);
  EXPECT_EQ(home->GetOwnerGuid(), Kt::GUID()) << "no house unit";

  // The interior points to this local unit instead of a copy, so the interior is removed before
  // the unit goes out of scope.
  QdMyHome unit;
  unit.SetID(Kt::GUID::Create());
  DispatchMyHome house;
  house.Bind(&unit);
  home->AttachOwner(house);
  EXPECT_EQ(world->GetHome()->GetMyHome(), &unit);
  EXPECT_EQ(home->GetOwnerGuid(), unit.GetID());
  // A part change reaches the unit the interior and the town house read.
  EXPECT_TRUE(house.SetPartItem(22, 70000541));
  EXPECT_EQ(unit.GetPartItem(22), 70000541);
  // A refused position must also leave the unit unchanged, hence the 0 read back.
  EXPECT_FALSE(house.SetPartItem(3, 70000541)) << "no exterior position";
  EXPECT_EQ(unit.GetPartItem(3), 0);

  // A refused edit answer (17232, 0x80004458) shows its text and closes the
  // edit window of the interior.
  std::vector<int32_t> boxes;
  std::vector<std::string> closed;
  // Both lambdas capture the vectors above by reference, so the services are reset at the end,
  // before the vectors are gone.
  HomeServices::Get().textTableBox = [&](int32_t textNo) { boxes.push_back(textNo); };
  HomeServices::Get().closeWindow = [&](const char* window) { closed.push_back(window); };
  ASSERT_TRUE(PacketDispatchReady());
  InstallDispatchPorts();
  const vtest::Bytes answer = vtest::HexBytes("50 43  58 44 00 80");
  Kt::Stream packet;
  packet.Push(answer.data(), answer.size());
  uint16_t type = 0;
  packet.Pop(type);
  EXPECT_TRUE(HandlePacket(type, packet));
  EXPECT_EQ(boxes, std::vector<int32_t>{3074});
  EXPECT_EQ(closed, std::vector<std::string>{"FRM_MYHOME_EDIT_MODE"});

  view->RemoveHomeObject();
  EXPECT_EQ(world->GetHome(), nullptr);
  EXPECT_EQ(view->GetHome(), nullptr);
  HomeServices::Get() = HomeServices();
  Ports() = DispatchPorts();
}

TEST_F(DispatchWorldTest, ATownHouseIsFoundByItsGuidAndPutsOnThePartsItsUnitChanges) {
  IDispatchWorld* view = registry.GetWorld();
  ASSERT_NE(view, nullptr);
  FurnitureItems items;
  items.Define({{70000680, {{5040, 3}, {5002, 0x2}}}});
  const Kt::GUID houseGuid = Kt::GUID::Create(), otherGuid = Kt::GUID::Create();
  NiPointer<QdHouse> house = new QdHouse;
  NiPoint3 at(0.0f, 0.0f, 0.0f);
  // The house is added under the same kind as the plain object below, so the kind cannot tell them
  // apart; FindHouse has to go by the object itself.
  ASSERT_TRUE(world->AddObject({houseGuid, house, &at, QdWorld::OGT_MONSTER}));
  ASSERT_NE(Place(otherGuid, QdWorld::OGT_MONSTER), nullptr);
  EXPECT_EQ(view->FindHouse(otherGuid), nullptr) << "no house";
  EXPECT_EQ(view->FindHouse(Kt::GUID::Create()), nullptr);
  IDispatchHouse* found = view->FindHouse(houseGuid);
  ASSERT_NE(found, nullptr);
  // The part is put on through the dispatch interface and read back from the QdHouse, in exterior
  // place 1.
  found->EquipExteria(70000680, POINT3(), 0.0f);
  ASSERT_NE(house->GetExterior(1), nullptr);
  EXPECT_EQ(house->GetExterior(1)->GetItemNo(), 70000680);
  // The world outlives the local item definitions, so the house leaves it while they still stand.
  world->RemoveAllObject(false);
}

}  // namespace

namespace {

// A weather notice sets the map's first selected environment level with a
// fade; the start function is the one the world file's script names; the
// defence stage is whatever the mission state answers.
TEST_F(DispatchWorldTest, WeatherStartScriptAndDefenceStageComeFromTheWorldAndMission) {
  Load("<WORLD><SCRIPT START='Map_OnStart' UPDATE='Map_OnUpdate'>map.lua</SCRIPT></WORLD>");
  ASSERT_TRUE(PacketDispatchReady());
  InstallDispatchPorts();
  IDispatchWorld* view = registry.GetWorld();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetStartScript(), "Map_OnStart");

  // 0x0c sets bits 2 and 3 and the lower one wins; 0x20 is bit 5. The two packets without a usable
  // bit fall back to level 0. The type 2f 4c is 19503.
  const struct {
    const char* bytes;
    const char* level;
  } cases[] = {
      {"2f 4c  0c 00 00 00", ",2,1,3"},  // bits 2 and 3: level 2
      {"2f 4c  01 00 00 00", ",0,0,3"},  // bit 0 is no level
      {"2f 4c  20 00 00 00", ",0,0,3"},  // above bit 4
  };
  for (const auto& c : cases) {
    // Earlier calls are dropped, so a size of 1 means that this packet alone made exactly one
    // call.
    services.calls.clear();
    EXPECT_TRUE(HandleHexPacket(c.bytes));
    ASSERT_EQ(services.calls.size(), 1u) << c.bytes;
    EXPECT_EQ(services.calls[0].substr(0, 4), "env:") << c.bytes;
    EXPECT_NE(services.calls[0].find(c.level), std::string::npos) << services.calls[0];
  }

  // With no defenceStage function set the view answers 0. The seam is global, so the lambda is
  // taken out again below.
  EXPECT_EQ(view->GetDefenceStage(), 0);
  ActionSeams::Get().defenceStage = [] { return 7; };
  EXPECT_EQ(view->GetDefenceStage(), 7);
  ActionSeams::Get().defenceStage = nullptr;
  // Without a number display a mark shows nothing and breaks nothing.
  view->ShowMissionMark(1, POINT3(0, 0, 0));
  Ports() = DispatchPorts();
}

}  // namespace
