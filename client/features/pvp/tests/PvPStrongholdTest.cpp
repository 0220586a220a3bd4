// The PvP game's world-side packets: strongholds with their capture
// effects and links, love-mode objects, the bear timers with the escape
// button, and the camera the server points.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/IPvPWorld.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/QdPvPWorld.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/RecordingPvPWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/CEffect.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/EffectDefRows.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "client/world/QdWorld.h"
#include "client/world/QdTrigger.h"
#include "client/world/tests/XmlObjectWorldServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "xui/manager/CXUI_Manager.h"

namespace stronghold_test {

// Drives a PvP game with hex-coded server packets and checks what follows in the game's state, in
// the calls the world logged and in the values the scripts see. The base fixture installs a
// recording world and puts the former one back. The tests keep one game at a time and end it by
// deleting g_pkContents. A derived fixture adds entities with points, so that levels, link states
// and trigger states can be computed from them. The last test uses a real QdWorld built from XML
// triggers instead of the recorder.
class PvPStrongholdTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    before_ = IPvPWorld::Install(&world_);
    // The script function is replaced by one that logs its three arguments as "t s f" strings,
    // which Timers() reads back.
    Run("timers = {} function SetLoveBearTimer(t, s, f) timers[#timers + 1] = t .. ' ' .. s .. ' ' .. f end");
    // Only A and B have a position. The x values differ so that the log tells them apart: "attach
    // blue 10" is A, "attach red 20" is B.
    world_.positions = {{"A", NiPoint3(10, 0, 0)}, {"B", NiPoint3(20, 0, 0)}};
  }
  void TearDown() override {
    // The game goes while the recording world is still installed, so whatever it does on
    // destruction meets the recorder and not the restored world.
    delete g_pkContents;
    IPvPWorld::Install(before_);
    // Runs only when BecomePlayer() added a unit. The player is cleared before the pilot behind it
    // is removed, and the flush comes last.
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
    // The type is spliced in as two raw bytes, low byte first: "0200" is 2 and "8000" is 0x0080,
    // or 128.
    EXPECT_TRUE(ReceiveHex(30710, "07000000 00000000 00 01 01000000 4100 02 06 2C010000 E8030000 00 " + type +
                                      " 0A000000 00 0500 1E00 78563412 " + std::string(32, '0') +
                                      " 00000000 03 02 00000000 00000000"));
    // Every other type string is expected to read as 1, so a test with a new type needs its own
    // case here.
    EXPECT_EQ(game->GetPvPType(), type == "0200" ? 2 : type == "8000" ? 128 : 1);
    return game;
  }
  // Stronghold "A" or "B" owned by the entity '9' for the team.
  static void Owner(const char* name, int team) {
    // The name is sent as a length of 1 and its character code; any name not starting with 'A'
    // goes out as B. The team is a single digit after a "0", so only 0 to 9 give a well-formed
    // field: 2 becomes "02000000".
    EXPECT_TRUE(ReceiveHex(15757, std::string("01000000 ") + (name[0] == 'A' ? "41 " : "42 ") + GuidHex('9') + " 0" +
                                      std::to_string(team) + "000000"));
  }
  QdPlayer* BecomePlayer() {
    CUnit* unit = AddPlayer('1');
    // Set before SetPlayerPilot can fail, so TearDown removes the unit even when this returns
    // null.
    player_ = unit != nullptr;
    if (!player_ || !QdPilotMan::Get().SetPlayerPilot(GuidNo('1'))) return nullptr;
    return dynamic_cast<QdPlayer*>(unit);
  }
  std::string Timers() {
    const std::string text = Joined("timers", " | ");
    // Emptying the table makes each call return only the timers set since the one before.
    Run("timers = {}");
    return text;
  }

  // This is a member of the test, so TearDown must uninstall it before the fixture is destroyed.
  RecordingPvPWorld world_;
  IPvPWorld* before_ = nullptr;
  bool player_ = false;
};

TEST_F(PvPStrongholdTest, TheThresholdsComeOnceAndTheLinksCountEachPairOnce) {
  // Three entries but two pairs: A-B, A-C, and B-A, which repeats the first. C's empty list adds
  // nothing.
  world_.links = {{"A", {"B", "C"}}, {"B", {"A"}}, {"C", {}}};
  QdPvPGame* game = Game("0200");
  // Four little-endian numbers, 10, 20, 30 and 40, stored under the levels 1 to 4 in the order
  // they arrive.
  ASSERT_TRUE(ReceiveHex(15756, "0A000000 14000000 1E000000 28000000"));
  // The second set is received without error but must not replace the first.
  ASSERT_TRUE(ReceiveHex(15756, "01000000 02000000 03000000 04000000"));
  EXPECT_EQ(game->GetStrongholdValues(), (std::map<int32_t, int32_t>{{1, 10}, {2, 20}, {3, 30}, {4, 40}}));
  ASSERT_EQ(game->GetStrongholdLinks().size(), 2u) << "A-B and B-A count once";
  EXPECT_EQ(game->GetStrongholdLinks()[0].second, "B");
  EXPECT_EQ(game->GetStrongholdLinks()[1].second, "C");
  // Equality ignores both the order of the names and the leading number, which is what lets B-A be
  // found as a duplicate of A-B.
  EXPECT_TRUE((SPvPStrongholdLink{1, "B", "A"} == SPvPStrongholdLink{0, "A", "B"}));

  delete g_pkContents;
  QdPvPGame* other = Game("0100");
  ASSERT_TRUE(ReceiveHex(15756, "0A000000 14000000 1E000000 28000000"));
  EXPECT_TRUE(other->GetStrongholdValues().empty()) << "only strongholds";
  delete g_pkContents;
  QdPvPGame* cut = Game("0200");
  // The fourth number has two of its four bytes. ReceiveHex still returns true, so only the empty
  // map shows the drop, and the three complete numbers are not kept either.
  ASSERT_TRUE(ReceiveHex(15756, "0A000000 14000000 1E000000 2800"));
  EXPECT_TRUE(cut->GetStrongholdValues().empty()) << "a short body is dropped";
}

TEST_F(PvPStrongholdTest, ACaptureShowsTheTeamsColourUntilTheStrongholdIsFree) {
  QdPvPGame* game = Game("0200");
  Owner("A", 2);
  EXPECT_EQ(world_.Take(), "attach blue 10; ");
  EXPECT_EQ(game->GetStrongholdOwners().at("A"), GuidNo('9'));
  Owner("A", 2);
  EXPECT_EQ(world_.Take(), "") << "the same team keeps its effect";
  Owner("A", 1);
  EXPECT_EQ(world_.Take(), "") << "the other team's capture leaves the blue effect";
  EXPECT_EQ(game->GetCaptureEffects().at("A").team, 2);
  // Team 0 frees the stronghold, and this is what detaches the effect; a capture by the other team
  // did not.
  Owner("A", 0);
  EXPECT_EQ(world_.Take(), "detach 1; ");
  EXPECT_TRUE(game->GetCaptureEffects().empty());
  Owner("A", 3);
  EXPECT_EQ(world_.Take(), "") << "no colour for another team";

  // The recorder logs the attempt even when it fails, so the log shows "attach" while the game
  // keeps no effect.
  world_.failAttach = true;
  Owner("B", 1);
  EXPECT_EQ(world_.Take(), "attach red 20; ");
  EXPECT_TRUE(game->GetCaptureEffects().empty()) << "an effect that did not attach is not kept";
  world_.failAttach = false;

  ASSERT_TRUE(ReceiveHex(15757, "01000000 43 " + GuidHex('9') + " 01000000"));
  EXPECT_EQ(world_.Take(), "") << "no object C";
  EXPECT_EQ(game->GetStrongholdOwners().count("C"), 1u) << "the owner is kept all the same";
  // The first body has a name of length 0, the second names A but carries an all-zero entity.
  ASSERT_TRUE(ReceiveHex(15757, "00000000 " + GuidHex('9') + " 01000000"));
  ASSERT_TRUE(ReceiveHex(15757, "01000000 41 " + std::string(32, '0') + " 01000000"));
  EXPECT_EQ(world_.Take(), "") << "an empty name or a null entity";

  // Gives the reset an owner to forget. Take() then empties the log, so that anything found in it
  // afterwards comes from the reset.
  Owner("B", 2);
  world_.Take();
  game->Reset(false);
  EXPECT_EQ(world_.Take(), "") << "the reset leaves the world's effects to the result";
  EXPECT_TRUE(game->GetStrongholdOwners().empty());
  EXPECT_TRUE(game->GetCaptureEffects().empty());
}

TEST_F(PvPStrongholdTest, LoveObjectsAndTheCameraFollowWhatTheServerSays) {
  Game("8000");
  ASSERT_TRUE(ReceiveHex(15801, "07000000 03"));
  // A leading 01 is followed by the entity to look at; a lone 00 turns the camera back to the
  // player.
  ASSERT_TRUE(ReceiveHex(15804, "01" + GuidHex('5')));
  ASSERT_TRUE(ReceiveHex(15804, "00"));
  EXPECT_EQ(world_.Take(), "love 7 3; follow 5; follow me; ");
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
  // A static local, so repeating the test in one process reads the layout once.
  static const bool kLoaded = ReadLayouts("<XUI><BUTTON ID=\"BTN_EMERGENCY_ESCAPE\" W=\"10\" H=\"10\"/></XUI>");
  ASSERT_TRUE(kLoaded);
  QdPlayer* player = BecomePlayer();
  ASSERT_NE(player, nullptr);
  Game("8000");
  struct Case {
    const char* body;
    const char* timers;
  };
  // The body is an action, a timer number and 16-bit milliseconds. Action 1 starts with flag 1,
  // action 2 with flag 0, and action 0 sends -1 seconds whatever the time. FFFF is 65535 ms, hence
  // 65 s, so the time is unsigned and cut to whole seconds. Timer 3 and action 5 are unknown and
  // call no script.
  for (const Case& c : {Case{"01000000 01000000 FFFF", "1 65 1"}, Case{"00000000 02000000 E803", "2 -1 0"},
                        Case{"02000000 02000000 B80B", "2 3 0"}, Case{"01000000 03000000 E803", ""},
                        Case{"05000000 01000000 E803", ""}}) {
    ASSERT_TRUE(ReceiveHex(15803, c.body));
    EXPECT_EQ(Timers(), c.timers) << c.body;
  }
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"BTN_EMERGENCY_ESCAPE"), nullptr) << "no escape abilities";
  EXPECT_EQ(player->GetEmergencyEscape(), 0);

  // The ability must be on the player before the packet arrives, since the button is decided when
  // the packet is handled.
  player->SetAbil(50722, 1, false, false);
  // Action 2 on timer 1 opens the button and sets the player's escape flag; action 1 on the same
  // timer, below, undoes both. D007 is 2000 ms, hence 2 s.
  ASSERT_TRUE(ReceiveHex(15803, "02000000 01000000 D007"));
  EXPECT_EQ(Timers(), "1 2 0");
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindOpen(L"BTN_EMERGENCY_ESCAPE"), nullptr);
  EXPECT_EQ(player->GetEmergencyEscape(), 1);
  ASSERT_TRUE(ReceiveHex(15803, "01000000 01000000 D007"));
  EXPECT_EQ(player->GetEmergencyEscape(), 0);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"BTN_EMERGENCY_ESCAPE"), nullptr) << "closed again";
}


// The escape effect lasts 10 s on the server's elapsed clock.
TEST_F(PvPStrongholdTest, TheEscapeWaitCountsDownTheEffectsWholeSecondsWhileTheButtonIsUp) {
  static const bool kLoaded = ReadLayouts("<XUI><BUTTON ID=\"BTN_EMERGENCY_ESCAPE\" W=\"10\" H=\"10\"/></XUI>");
  ASSERT_TRUE(kLoaded);
  // Time stands still under this clock, so the effect ages computed from "now" stay exact while
  // the checks run.
  Kt::ManualClock clock;
  QdControlDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance();
  UnitEffectDefRows effects;
  effects.Add(99803700, 1, {});
  // The effect's duration in milliseconds, from which the remaining seconds are counted.
  effects.rows[tagTBL_KEY<int>(99803700)].f6 = 10000;
  ASSERT_TRUE(defs.GetEffectDefMgr().Build(effects.rows, effects.abilRows));
  QdPlayer* player = BecomePlayer();
  ASSERT_NE(player, nullptr);
  NiPointer<QdActor> actor = new QdActor;
  QdPilotMan::Get().FindPilot(GuidNo('1'))->SetWorldObject(actor);
  // BecomePlayer() chose this pilot before it had an actor, so it is chosen again for the actor to
  // be picked up.
  ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('1'))) << "the player's actor taken";
  QdPvPGame* game = Game("8000");
  EXPECT_EQ(game->GetEmergencyEscapeTime(), -1) << "no button";
  player->SetAbil(50722, 1, false, false);
  ASSERT_TRUE(ReceiveHex(15803, "02000000 01000000 D007"));
  EXPECT_EQ(game->GetEmergencyEscapeTime(), -1) << "no effect";
  CEffect* effect = player->AddEffect(99803700, 0, nullptr, nullptr, 0);
  ASSERT_NE(effect, nullptr);
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  struct Case {
    int64_t startedAgo;
    int32_t seconds;
  };
  // What is left is cut to whole seconds: 2500 ms ago leaves 7500, so 7, and 9001 ago leaves 999,
  // so 0. An effect long past its end gives 0, not a negative number; -1 is kept for having no
  // button or no effect.
  for (const Case& c : {Case{0, 10}, Case{2500, 7}, Case{9001, 0}, Case{10000, 0}, Case{60000, 0}}) {
    effect->SetStartTime(static_cast<int32_t>(now - c.startedAgo));
    EXPECT_EQ(game->GetEmergencyEscapeTime(), c.seconds) << c.startedAgo;
  }
  effect->SetStartTime(static_cast<int32_t>(now - 2500));
  Run("left = OnUpdateUIEmergencyEscape()");
  EXPECT_TRUE(Is("left == 7"));
  // The effect is still on the player; clearing the flag alone is enough to get -1.
  player->SetEmergencyEscape(0);
  EXPECT_EQ(game->GetEmergencyEscapeTime(), -1) << "the flag gone";
  QdPilotMan::Get().FindPilot(GuidNo('1'))->SetWorldObject(nullptr);
  // The definition manager is a singleton, so the test's rows would otherwise stay for the tests
  // after it.
  defs.GetEffectDefMgr().Clear();
}


TEST_F(PvPStrongholdTest, TheLevelOfAPointFollowsTheThresholds) {
  QdPvPGame* game = Game("0200");
  EXPECT_EQ(game->GetLevelByPoint(5), 0) << "no thresholds";
  ASSERT_TRUE(ReceiveHex(15756, "0A000000 14000000 1E000000 28000000"));
  struct Case {
    int32_t point;
    int32_t level;
  };
  // A threshold belongs to the level it opens: 10 is already level 1. The fourth only closes level
  // 3, so 40 is still 3 and 41 lies outside and falls to 0.
  for (const Case& c : {Case{5, 0}, Case{10, 1}, Case{25, 2}, Case{30, 3}, Case{40, 3}, Case{41, 0}}) {
    EXPECT_EQ(game->GetLevelByPoint(c.point), c.level) << c.point;
  }
  EXPECT_EQ(game->GetPointByLevel(2), 20);
  EXPECT_EQ(game->GetPointByLevel(5), 0);
  Run("level = GetLevelByPoint(25)");
  EXPECT_TRUE(Is("level == 2"));
}

// Entities carrying the strongholds' points: A's at 25, B's at 12, C's at
// -15, each owned by its entity unit.
class PvPStrongholdPointsTest : public PvPStrongholdTest {
 protected:
  void SetUp() override {
    PvPStrongholdTest::SetUp();
    world_.links = {{"A", {"B", "C"}}, {"B", {"C"}}};
    world_.states = {{"A", 0}, {"B", 0}, {"C", 0}};
    game_ = Game("0200");
    ASSERT_TRUE(ReceiveHex(15756, "0A000000 14000000 1E000000 28000000"));
    for (const auto& [name, point] : {std::pair<char, int32_t>{'A', 25}, {'B', 12}, {'C', -15}}) {
      // A, B and C get the entities '6', '7' and '8', clear of the player's '1' and the '9' that
      // Owner() uses.
      const char digit = static_cast<char>('6' + (name - 'A'));
      CUnit* entity = AddUnit(digit, UT_ENTITY);
      ASSERT_NE(entity, nullptr);
      // Noted before the later steps can fail, so TearDown removes each entity that was added.
      entities_.push_back(GuidNo(digit));
      entity->SetAbil(7791, point, false, false);
      // The two characters form the name's hex code, 41 to 43. The team is 0, so an owner is
      // recorded without a capture effect.
      ASSERT_TRUE(ReceiveHex(15757, std::string("01000000 ") + static_cast<char>('4') + static_cast<char>('1' + (name - 'A')) +
                                        " " + GuidHex(digit) + " 00000000"));
    }
    world_.Take();
  }
  void TearDown() override {
    for (const Kt::GUID& entity : entities_) QdPilotMan::Get().RemovePilot(entity);
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    PvPStrongholdTest::TearDown();
  }
  QdPvPGame* game_ = nullptr;
  std::vector<Kt::GUID> entities_;
};

TEST_F(PvPStrongholdPointsTest, PointsLevelsLinksAndOwnerStatesComeFromTheEntities) {
  EXPECT_EQ(game_->GetEntityPoint("A"), 25);
  EXPECT_EQ(game_->GetEntityPoint("Z"), 0) << "no owner";
  // C's -15 is read as 15, which lies between the thresholds 10 and 20.
  EXPECT_EQ(game_->GetEntityLevel("C"), 1) << "the level of the point's size";
  Run("point = GetEntityPointByTriggerID('C')");
  EXPECT_TRUE(Is("point == -15"));

  game_->UpdateStrongholdLink();
  EXPECT_EQ(world_.Take(), "redraw 3; ") << "the whole map gets the three links";
  // A-B both at 10 or more: red's; A-C and B-C split: nobody's.
  ASSERT_EQ(game_->GetStrongholdLinks().size(), 3u);
  EXPECT_EQ(game_->GetStrongholdLinks()[0].state, 1u);
  EXPECT_EQ(game_->GetStrongholdLinks()[1].state, 0u);
  EXPECT_EQ(game_->GetStrongholdLinks()[2].state, 0u);

  game_->UpdateStrongholdTrigger();
  // The sign picks the side: 25 and 12 give state 1, -15 gives state 2.
  EXPECT_EQ(world_.states, (std::map<std::string, int32_t>{{"A", 1}, {"B", 1}, {"C", 2}}));
  // Counts the stronghold's links whose state equals its own, so both updates above must have run.
  // C is in state 2 while its two links are in state 0, hence 0.
  EXPECT_EQ(game_->GetEntityLink("A"), 1) << "A-B is held in A's state";
  EXPECT_EQ(game_->GetEntityLink("C"), 0);
  world_.hasWorld = false;
  EXPECT_EQ(game_->GetEntityPoint("A"), 0) << "no world";
}

TEST_F(PvPStrongholdTest, WithoutThresholdsNoLinkIsHeld) {
  world_.links = {{"A", {"B"}}};
  QdPvPGame* game = Game("0200");
  // No threshold packet is sent here, so the links are built by a direct call.
  game->BuildStrongholdLinks();
  game->UpdateStrongholdLink();
  EXPECT_EQ(world_.Take(), "") << "an empty level table is not read";
  EXPECT_EQ(game->GetStrongholdLinks()[0].state, 0u);
}

}  // namespace stronghold_test

namespace stronghold_world_test {

// The map's strongholds are its king-of-the-hill triggers (their actions'
// LINK name those each is linked to) and its love-mode objects its love
// fences (INIT_OBJECT_NO their numbers), each on its scene node.
QdTrigger* AddTrigger(QdWorld& world, NiNode& root, const std::string& id, const std::string& attributes,
                      const std::string& children, const NiPoint3& at) {
  NiNode* node = new NiNode;
  // The node carries the trigger's ID as its name, which ties the trigger to its place in the
  // scene. It must be attached before the XML is parsed.
  node->SetName(id.c_str());
  node->SetTranslate(at);
  root.AttachChild(node);
  // Attaching does not refresh the world transforms; the update carries the new translation into
  // them.
  root.Update(0.0f);
  TiXmlDocument element;
  element.Parse(("<TRIGGER ID='" + id + "' " + attributes + ">" + children + "</TRIGGER>").c_str());
  QdTrigger* trigger = nullptr;
  EXPECT_TRUE(world.ParseXmlForTrigger(*element.RootElement(), trigger)) << id;
  return trigger;
}

TEST(PvPWorldTest, TheProgramsWorldAnswersFromItsStrongholdAndLoveFenceTriggers) {
  QdPvPWorld program;
  EXPECT_FALSE(program.HasWorld());
  EXPECT_EQ(program.AttachParticle("efx_domination_range_01_red", NiPoint3()), -1) << "no world";
  {
    // The scope ends the world before the last check, which expects the program to see that it is
    // gone.
    XmlObjectWorldServices services("");
    QdWorld world;
    NiPointer<NiNode> root = new NiNode;
    world.SetSceneRoots(root, nullptr, nullptr, nullptr);
    EXPECT_TRUE(program.HasWorld());
    // The links of both actions are gathered in order, and B and C need not exist as triggers. The
    // team comes from the first action.
    QdTrigger* a = AddTrigger(world, *root, "A", "TYPE='KING_OF_HILL'",
                              "<ACTION INIT_OBJECT_TEAM='1' LINK='B'/><ACTION LINK='C'/>", NiPoint3(5, 6, 7));
    ASSERT_NE(a, nullptr);
    // The portal has a LINK too, so only its type can keep it out of the strongholds.
    ASSERT_NE(AddTrigger(world, *root, "P", "TYPE='PORTAL'", "<ACTION LINK='A'/>", NiPoint3()), nullptr);
    QdTrigger* first = AddTrigger(world, *root, "F1", "TYPE='LOVE_FENCE'", "<ACTION INIT_OBJECT_NO='7'/>", NiPoint3());
    QdTrigger* second = AddTrigger(world, *root, "F2", "TYPE='LOVE_FENCE'", "<ACTION INIT_OBJECT_NO='7'/>", NiPoint3());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const IPvPWorld::StrongholdLinks links = program.GetStrongholdLinks();
    ASSERT_EQ(links.size(), 1u) << "only the king-of-the-hill triggers are strongholds";
    EXPECT_EQ(links[0].first, "A");
    EXPECT_EQ(links[0].second, (std::vector<std::string>{"B", "C"}));
    NiPoint3 at;
    ASSERT_TRUE(program.FindObjectPosition("A", at));
    EXPECT_EQ(at, NiPoint3(5, 6, 7)) << "the trigger's node";
    EXPECT_FALSE(program.FindObjectPosition("Z", at));
    int32_t state = -1;
    ASSERT_TRUE(program.GetStrongholdState("A", state));
    EXPECT_EQ(state, 1) << "its team as the map gives it";
    EXPECT_TRUE(program.SetStrongholdState("A", 2));
    ASSERT_TRUE(program.GetStrongholdState("A", state));
    EXPECT_EQ(state, 2);
    EXPECT_FALSE(program.GetStrongholdState("P", state)) << "a portal is no stronghold";
    EXPECT_FALSE(program.SetStrongholdState("Z", 1));
    // Both fences switched on by their type; the state of number 7 goes to
    // the first of them only.
    program.SetLoveObjectState(7, 0);
    EXPECT_NE(first->IsLoveFence(), second->IsLoveFence()) << "only the first of the number";
    program.SetLoveObjectState(7, 3);
    EXPECT_TRUE(first->IsLoveFence() && second->IsLoveFence());
    program.SetLoveObjectState(8, 0);
    EXPECT_TRUE(first->IsLoveFence() && second->IsLoveFence()) << "no fence of the number";
  }
  EXPECT_FALSE(program.HasWorld());
}

}  // namespace stronghold_world_test
