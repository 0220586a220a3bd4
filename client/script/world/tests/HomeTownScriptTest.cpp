// The house-town globals: the home-town list, the town's visit request, a
// house's name plate and the town house's furniture buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/world/HomeTownServices.h"
#include "client/script/world/tests/WorldScriptFixture.h"
#include "client/world/QdPuppet.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiStringExtraData.h"
#include "rules/player/QdMyHome.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// Stands in for the housing client by filling the HomeTownServices callbacks with ones that read
// the fixture's list and record calls. Tests add a world, the local player and the player's house
// only when they need them, so each stage without one can be checked first.
class HomeTownScriptTest : public WorldScriptFixture {
 protected:
  void SetUp() override {
    WorldScriptFixture::SetUp();
    HomeTownServices& towns = HomeTownServices::Get();
    towns.homeTownCount = [this] { return static_cast<int32_t>(list.size()); };
    // An unchecked -1 would become a huge size_t, and at() would throw instead of reading past the
    // list. The globals are expected to answer 0 for such an index.
    towns.homeTownNoAt = [this](int32_t index) { return list.at(static_cast<size_t>(index)); };
    // Town 12 stands on map 9012; town 3 on none.
    towns.townMap = [](int32_t town, int32_t& mapNo) {
      if (town != 12) return false;
      mapNo = 9012;
      return true;
    };
    // Records "?" for an object that is not the house, so a call that passed the player's actor
    // would show up in the list.
    towns.moveChosenFurniture = [this](QdIWorldObject& object) { calls.push_back(&object == house ? "move" : "?"); };
    towns.removeChosenFurniture = [this](QdIWorldObject& object) {
      calls.push_back(&object == house ? "remove" : "?");
    };
  }
  void TearDown() override {
    // The callbacks capture this fixture, so they are replaced before it dies. The actors then let
    // go of their pilots before the pilot manager is cleared, and the units those pilots refer to
    // are flushed last.
    HomeTownServices::Get() = HomeTownServices();
    world.reset();
    if (player != nullptr) player->SetPilot(nullptr);
    if (house != nullptr) house->SetPilot(nullptr);
    Kt::TSingleton<QdPilotMan>::Instance().ClearAllPilots();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    WorldScriptFixture::TearDown();
  }

  // The local player standing in a world of the ground attributes.
  void StandInWorld(int32_t attr) {
    // Uses the same guid each time. A test that calls it twice must clear the pilots in between,
    // or the pilot of the earlier call still holds that guid.
    world = std::make_unique<QdWorld>();
    world->SetAttr(attr);
    Kt::GUID guid;
    guid.Data4[7] = 7;
    auto* pilot = new QdPilot;
    pilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, guid));
    player = new QdActor;
    player->SetPilot(pilot);
    pilot->SetWorldObject(player);
    ASSERT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().InsertPilot(guid, pilot));
    // The player's pilot is chosen by guid, so it has to be inserted first.
    ASSERT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().SetPlayerPilot(guid));
    QdWorld::SAddObjectInfo info;
    info.kGuid = guid;
    info.pkObject = player;
    info.iGroup = QdWorld::OGT_PLAYER;
    ASSERT_TRUE(world->AddObject(info));
  }

  // The player's house standing in the world, with its pilot and unit.
  void PutPlayersHouse() {
    Kt::GUID guid;
    guid.Data4[7] = 8;
    QdTotalObjectMgr& units = Kt::TSingleton<QdTotalObjectMgr>::Instance();
    auto* unit = dynamic_cast<QdMyHome*>(units.CreateUnit(UT_MYHOME, guid));
    ASSERT_NE(unit, nullptr);
    // This owner guid is the link between house and player; the furniture buttons have to find the
    // house among the world's objects.
    unit->SetOwnerGuid(player->GetPilot()->GetGuid());
    auto* pilot = new QdPilot;
    pilot->SetUnit(unit);
    house = new QdActor;
    house->SetPilot(pilot);
    pilot->SetWorldObject(house);
    ASSERT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().InsertPilot(guid, pilot));
    QdWorld::SAddObjectInfo info;
    info.kGuid = guid;
    info.pkObject = house;
    info.iGroup = QdWorld::OGT_MONSTER;
    ASSERT_TRUE(world->AddObject(info));
  }

  ClientServicesRecorder services;
  std::vector<int32_t> list;
  std::vector<std::string> calls;
  std::unique_ptr<QdWorld> world;
  // Counted references keep both actors alive after the world is reset, so TearDown can still take
  // their pilots away.
  NiPointer<QdActor> player;
  NiPointer<QdActor> house;
};

TEST_F(HomeTownScriptTest, TheListNamesItsTownsAndAClickTravelsToATownsMap) {
  EXPECT_TRUE(Is("GetHomeTownCount() == 0 and GetHomeTownNoAt(0) == 0"));
  // The middle entry is 0, which stands for no town, so a click on index 1 must send nothing
  // although the index is in range.
  list = {3, 0, 12};
  EXPECT_TRUE(Is("GetHomeTownCount() == 3"));
  EXPECT_TRUE(Is("GetHomeTownNoAt(0) == 3 and GetHomeTownNoAt(2) == 12"));
  EXPECT_TRUE(Is("GetHomeTownNoAt(-1) == 0 and GetHomeTownNoAt(3) == 0")) << "outside the list";
  Run("OnClickHomeTown(-1) OnClickHomeTown(3) OnClickHomeTown(1)");
  EXPECT_TRUE(services.sent.empty()) << "no town, no request";
  Run("OnClickHomeTown(0)");
  EXPECT_TRUE(services.sent.empty()) << "town 3 stands on no map";
  Run("OnClickHomeTown(2)");
  // 17223, map 9012 (town 12's), then 1.
  const std::vector<uint8_t> request = {0x47, 0x43, 0x34, 0x23, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  // The numbers are written low byte first: 17223 in two bytes (0x47, 0x43), 9012 in four (0x34,
  // 0x23, 0, 0) and 1 in four, ten bytes in all.
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent[0], request);
  // A default HomeTownServices has none of the fixture's callbacks, and the globals must answer 0
  // then, even though the list still holds three entries.
  HomeTownServices::Get() = HomeTownServices();
  EXPECT_TRUE(Is("GetHomeTownCount() == 0 and GetHomeTownNoAt(0) == 0")) << "no housing client";
}

TEST_F(HomeTownScriptTest, AHousesNamePlateGivesTheGuidItsPuppetCarries) {
  NiPointer<QdPuppet> puppet = new QdPuppet;
  puppet->AddExtraData(NiFixedString("CALLER_GUID"),
                       new NiStringExtraData(NiFixedString("00000000-0000-0000-0000-000000000001")));
  NiPointer<QdPuppet> bare = new QdPuppet;
  NiPointer<QdActor> actor = new QdActor;
  // The actor carries data under the same name as the puppet, so the empty answer comes from its
  // type and not from a lack of data.
  actor->AddExtraData(NiFixedString("CALLER_GUID"), new NiStringExtraData(NiFixedString("x")));
  Put("puppet", lua_tinker::Handle<QdIWorldObject>{puppet});
  Put("bare", lua_tinker::Handle<QdIWorldObject>{bare});
  Put("actor", lua_tinker::Handle<QdIWorldObject>{actor});
  EXPECT_TRUE(Is("OnClickNamePlate(puppet) == '00000000-0000-0000-0000-000000000001'"));
  EXPECT_TRUE(Is("OnClickNamePlate(bare) == ''"));
  EXPECT_TRUE(Is("OnClickNamePlate(actor) == ''")) << "only a puppet";
  EXPECT_TRUE(Is("OnClickNamePlate(nil) == '' and OnClickNamePlate(1) == ''"));
}

TEST_F(HomeTownScriptTest, TheFurnitureButtonsReachThePlayersTownHouseOnlyInAHomeTown) {
  Run("OnClickMoveFurniture() OnClickRemoveFurniture()");
  EXPECT_TRUE(calls.empty()) << "no world";
  StandInWorld(0x1);
  Run("OnClickMoveFurniture() OnClickRemoveFurniture()");
  EXPECT_TRUE(calls.empty()) << "not a home town";
  // Clears the first world and its pilot so that StandInWorld can insert the same guid again.
  world.reset();
  player->SetPilot(nullptr);
  Kt::TSingleton<QdPilotMan>::Instance().ClearAllPilots();
  // 0x801 is the earlier 0x1 plus 0x800, so the added bit alone makes this world a home town.
  StandInWorld(0x801);
  Run("OnClickMoveFurniture() OnClickRemoveFurniture()");
  EXPECT_TRUE(calls.empty()) << "the player has no house here";
  PutPlayersHouse();
  Run("OnClickMoveFurniture() OnClickRemoveFurniture()");
  // One entry for each button, in click order, and only from this last stage: the three earlier
  // rounds left the list empty.
  EXPECT_EQ(calls, (std::vector<std::string>{"move", "remove"})) << "the house, not the player";
}

}  // namespace
