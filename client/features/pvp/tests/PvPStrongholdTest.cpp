// The PvP game's world-side packets: strongholds with their capture
// effects and links, love-mode objects, the bear timers with the escape
// button, and the camera the server points.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/IPvPWorld.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/QdPvPWorld.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ILoveModeObject.h"
#include "client/world/objects/IStrongholdObject.h"
#include "client/world/objects/QdIWorldObject.h"
#include "xui/manager/CXUI_Manager.h"

namespace stronghold_test {

// A world that records what the game asks of it.
class RecordingWorld : public IPvPWorld {
 public:
  bool HasWorld() const override { return hasWorld; }
  StrongholdLinks GetStrongholdLinks() const override { return links; }
  bool FindObjectPosition(const std::string& name, NiPoint3& out) const override {
    const auto found = positions.find(name);
    if (found == positions.end()) return false;
    out = found->second;
    return true;
  }
  int32_t AttachParticle(const std::string& particle, const NiPoint3& at) override {
    log += "attach " + particle.substr(particle.rfind('_') + 1) + " " + std::to_string(static_cast<int>(at.x)) + "; ";
    return failAttach ? -1 : nextSlot++;
  }
  void DetachParticle(int32_t slot) override { log += "detach " + std::to_string(slot) + "; "; }
  void SetLoveObjectState(int32_t number, uint8_t state) override {
    log += "love " + std::to_string(number) + " " + std::to_string(state) + "; ";
  }
  bool FollowWithCamera(const Kt::GUID* character) override {
    log += character == nullptr ? "follow me; " : "follow " + std::to_string(*character == GuidNo('5')) + "; ";
    return true;
  }
  std::string Take() { return std::exchange(log, std::string()); }

  bool hasWorld = true;
  bool failAttach = false;
  int32_t nextSlot = 1;
  StrongholdLinks links;
  std::map<std::string, NiPoint3> positions;
  std::string log;
};

class PvPStrongholdTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    before_ = IPvPWorld::Install(&world_);
    Run("timers = {} function SetLoveBearTimer(t, s, f) timers[#timers + 1] = t .. ' ' .. s .. ' ' .. f end");
    world_.positions = {{"A", NiPoint3(10, 0, 0)}, {"B", NiPoint3(20, 0, 0)}};
  }
  void TearDown() override {
    delete g_pkContents;
    IPvPWorld::Install(before_);
    if (player_) {
      QdPilotMan::Get().ClearPlayer();
      QdPilotMan::Get().RemovePilot(GuidNo('1'));
      Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    }
    PvPFixture::TearDown();
  }
  // A game whose room plays the type (two bytes).
  static QdPvPGame* Game(const std::string& type) {
    auto* game = new QdPvPGame;
    EXPECT_TRUE(ReceiveHex(30710, "07000000 00000000 00 01 01000000 4100 02 06 2C010000 E8030000 00 " + type +
                                      " 0A000000 00 0500 1E00 78563412 " + std::string(32, '0') +
                                      " 00000000 03 02 00000000 00000000"));
    EXPECT_EQ(game->GetPvPType(), type == "0200" ? 2 : type == "8000" ? 128 : 1);
    return game;
  }
  // Stronghold "A" or "B" owned by the entity '9' for the team.
  static void Owner(const char* name, int team) {
    EXPECT_TRUE(ReceiveHex(15757, std::string("01000000 ") + (name[0] == 'A' ? "41 " : "42 ") + GuidHex('9') + " 0" +
                                      std::to_string(team) + "000000"));
  }
  QdPlayer* BecomePlayer() {
    CUnit* unit = AddPlayer('1');
    player_ = unit != nullptr;
    if (!player_ || !QdPilotMan::Get().SetPlayerPilot(GuidNo('1'))) return nullptr;
    return dynamic_cast<QdPlayer*>(unit);
  }
  std::string Timers() {
    const std::string text = Joined("timers", " | ");
    Run("timers = {}");
    return text;
  }

  RecordingWorld world_;
  IPvPWorld* before_ = nullptr;
  bool player_ = false;
};

TEST_F(PvPStrongholdTest, TheThresholdsComeOnceAndTheLinksCountEachPairOnce) {
  world_.links = {{"A", {"B", "C"}}, {"B", {"A"}}, {"C", {}}};
  QdPvPGame* game = Game("0200");
  ASSERT_TRUE(ReceiveHex(15756, "0A000000 14000000 1E000000 28000000"));
  ASSERT_TRUE(ReceiveHex(15756, "01000000 02000000 03000000 04000000"));
  EXPECT_EQ(game->GetStrongholdValues(), (std::map<int32_t, int32_t>{{1, 10}, {2, 20}, {3, 30}, {4, 40}}));
  ASSERT_EQ(game->GetStrongholdLinks().size(), 2u) << "A-B and B-A count once";
  EXPECT_EQ(game->GetStrongholdLinks()[0].second, "B");
  EXPECT_EQ(game->GetStrongholdLinks()[1].second, "C");
  EXPECT_TRUE((SPvPStrongholdLink{1, "B", "A"} == SPvPStrongholdLink{0, "A", "B"}));

  delete g_pkContents;
  QdPvPGame* other = Game("0100");
  ASSERT_TRUE(ReceiveHex(15756, "0A000000 14000000 1E000000 28000000"));
  EXPECT_TRUE(other->GetStrongholdValues().empty()) << "only strongholds";
  delete g_pkContents;
  QdPvPGame* cut = Game("0200");
  ASSERT_TRUE(ReceiveHex(15756, "0A000000 14000000 1E000000 2800"));
  EXPECT_TRUE(cut->GetStrongholdValues().empty()) << "a short body is dropped";
}

TEST_F(PvPStrongholdTest, ACaptureShowsTheTeamsColourAndARecaptureReplacesIt) {
  QdPvPGame* game = Game("0200");
  Owner("A", 2);
  EXPECT_EQ(world_.Take(), "attach blue 10; ");
  EXPECT_EQ(game->GetStrongholdOwners().at("A"), GuidNo('9'));
  Owner("A", 2);
  EXPECT_EQ(world_.Take(), "") << "the same team keeps its effect";
  Owner("A", 1);
  EXPECT_EQ(world_.Take(), "detach 1; attach red 10; ") << "the other team's capture changes the colour";
  EXPECT_EQ(game->GetCaptureEffects().at("A").team, 1);
  Owner("A", 0);
  EXPECT_EQ(world_.Take(), "detach 2; ");
  EXPECT_TRUE(game->GetCaptureEffects().empty());
  Owner("A", 3);
  EXPECT_EQ(world_.Take(), "") << "no colour for another team";

  world_.failAttach = true;
  Owner("B", 1);
  EXPECT_EQ(world_.Take(), "attach red 20; ");
  EXPECT_TRUE(game->GetCaptureEffects().empty()) << "an effect that did not attach is not kept";
  world_.failAttach = false;

  ASSERT_TRUE(ReceiveHex(15757, "01000000 43 " + GuidHex('9') + " 01000000"));
  EXPECT_EQ(world_.Take(), "") << "no object C";
  EXPECT_EQ(game->GetStrongholdOwners().count("C"), 1u) << "the owner is kept all the same";
  ASSERT_TRUE(ReceiveHex(15757, "00000000 " + GuidHex('9') + " 01000000"));
  ASSERT_TRUE(ReceiveHex(15757, "01000000 41 " + std::string(32, '0') + " 01000000"));
  EXPECT_EQ(world_.Take(), "") << "an empty name or a null entity";

  Owner("B", 2);
  world_.Take();
  game->Reset(false);
  EXPECT_EQ(world_.Take(), "detach 3; ") << "the reset takes the effects from the world";
  EXPECT_TRUE(game->GetStrongholdOwners().empty());
}

TEST_F(PvPStrongholdTest, LoveObjectsAndTheCameraFollowWhatTheServerSays) {
  Game("8000");
  ASSERT_TRUE(ReceiveHex(15801, "07000000 03"));
  ASSERT_TRUE(ReceiveHex(15804, "01" + GuidHex('5')));
  ASSERT_TRUE(ReceiveHex(15804, "00"));
  EXPECT_EQ(world_.Take(), "love 7 3; follow 1; follow me; ");
  world_.hasWorld = false;
  ASSERT_TRUE(ReceiveHex(15804, "00"));
  EXPECT_EQ(world_.Take(), "") << "no world, no camera";
  delete g_pkContents;
  world_.hasWorld = true;
  Game("0200");
  ASSERT_TRUE(ReceiveHex(15801, "07000000 03"));
  EXPECT_EQ(world_.Take(), "") << "love objects only in the love mode";
}

TEST_F(PvPStrongholdTest, TheBearTimersRunInTheScriptsAndTheEscapeNeedsItsAbilities) {
  ASSERT_TRUE(ReadLayouts("<XUI><BUTTON ID=\"BTN_EMERGENCY_ESCAPE\" W=\"10\" H=\"10\"/></XUI>"));
  QdPlayer* player = BecomePlayer();
  ASSERT_NE(player, nullptr);
  Game("8000");
  struct Case {
    const char* body;
    const char* timers;
  };
  for (const Case& c : {Case{"01000000 01000000 FFFF", "1 65 1"}, Case{"00000000 02000000 E803", "2 -1 0"},
                        Case{"02000000 02000000 B80B", "2 3 0"}, Case{"01000000 03000000 E803", ""},
                        Case{"05000000 01000000 E803", ""}}) {
    ASSERT_TRUE(ReceiveHex(15803, c.body));
    EXPECT_EQ(Timers(), c.timers) << c.body;
  }
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"BTN_EMERGENCY_ESCAPE"), nullptr) << "no escape abilities";
  EXPECT_EQ(player->GetEmergencyEscape(), 0);

  player->SetAbil(50722, 1, false, false);
  ASSERT_TRUE(ReceiveHex(15803, "02000000 01000000 D007"));
  EXPECT_EQ(Timers(), "1 2 0");
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindActive(L"BTN_EMERGENCY_ESCAPE"), nullptr);
  EXPECT_EQ(player->GetEmergencyEscape(), 1);
  ASSERT_TRUE(ReceiveHex(15803, "01000000 01000000 D007"));
  EXPECT_EQ(player->GetEmergencyEscape(), 0);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"BTN_EMERGENCY_ESCAPE"), nullptr) << "closed again";
}

}  // namespace stronghold_test

namespace stronghold_world_test {

// A stronghold and a love-mode object as the map places them.
class Stronghold : public QdIWorldObject, public IStrongholdObject {
 public:
  explicit Stronghold(std::vector<std::string> linked) : linked_(std::move(linked)) {}
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return false; }
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  const std::vector<std::string>& GetLinkedNames() const override { return linked_; }

 private:
  std::vector<std::string> linked_;
};

class LoveObject : public QdIWorldObject, public ILoveModeObject {
 public:
  explicit LoveObject(int32_t number) : number_(number) {}
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return false; }
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  int32_t GetObjectNo() const override { return number_; }
  void SetObjectState(uint8_t state) override { state_ = state; }
  int32_t state_ = -1;

 private:
  int32_t number_;
};

TEST(PvPWorldTest, TheProgramsWorldAnswersFromItsObjectsOfEachKind) {
  QdPvPWorld program;
  EXPECT_FALSE(program.HasWorld());
  EXPECT_EQ(program.AttachParticle("efx_domination_range_01_red", NiPoint3()), -1) << "no world";
  {
    QdWorld world;
    EXPECT_TRUE(program.HasWorld());
    NiPointer<Stronghold> stronghold = new Stronghold({"B"});
    stronghold->SetName("A");
    stronghold->SetObjectKind(25);
    NiPointer<LoveObject> first = new LoveObject(7);
    NiPointer<LoveObject> second = new LoveObject(7);
    for (QdIWorldObject* object : {static_cast<QdIWorldObject*>(stronghold), static_cast<QdIWorldObject*>(first),
                                   static_cast<QdIWorldObject*>(second)}) {
      if (object != stronghold) object->SetObjectKind(26);
      QdWorld::SAddObjectInfo info;
      info.kGuid = Kt::GUID::Create();
      info.pkObject = object;
      info.iGroup = QdWorld::OGT_NPC;
      NiPoint3 at(5, 6, 7);
      info.pkPosition = &at;
      ASSERT_TRUE(world.AddObject(info));
    }
    const IPvPWorld::StrongholdLinks links = program.GetStrongholdLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "A");
    EXPECT_EQ(links[0].second, std::vector<std::string>{"B"});
    NiPoint3 at;
    EXPECT_TRUE(program.FindObjectPosition("A", at));
    EXPECT_FALSE(program.FindObjectPosition("Z", at));
    program.SetLoveObjectState(7, 3);
    EXPECT_EQ(first->state_ + second->state_, 3 - 1) << "only the first of the number";
    for (const auto& [guid, object] : QdWorld::ObjectMap(world.GetObjects(1))) world.RemoveObject(guid, true);
  }
  EXPECT_FALSE(program.HasWorld());
}

}  // namespace stronghold_world_test
