// Base globals over the display, the world's events, the play-time display
// and the skill options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/QdClientSwitches.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/content/QuestRevision.h"
#include "rules/quest/QuestTable.h"
#include "rules/player/QdPlayer.h"
#include "client/world/skill/QdSkillOptionCommandKey.h"
#include "client/world/skill/QdSkillOptionMan.h"
#include "engine/scene/NiTypeRecord.h"

namespace {

// Takes the place of the UI script services in a test and keeps the pairs in call order, so both
// the number of calls and their arguments can be checked.
class BreakRecorder : public QdUIScriptServices {
 public:
  void AddScreenBreak(float x, float y) override { breaks.push_back({x, y}); }

  std::vector<std::pair<float, float>> breaks;
};

// The features are installed before the base SetUp because lwBase looks up a global's body only
// while it registers the name. TearDown puts back the program-wide state that the tests change, so
// that none of it reaches the next test.
class WorldGlobalsTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    QdSkillOptionMan::Instance().Create();
  }
  void TearDown() override {
    QdSkillOptionMan::Instance().Release();
    // The recorder a test installed was a local of its body and is already gone here, so the
    // pointer to it has to be dropped.
    SetUIScriptServices(nullptr);
    ClientSwitches().bOcclusionCulling = true;
    ManagerGlobals::CallMapMove(false);
    ScriptFixture::TearDown();
  }

  // Reads the stored value past the script's view of it. The result is -1 when the skill has no
  // option of this type, which keeps "not there" apart from a stored 0.
  static int32_t CommandKey(uint32_t skill) {
    auto* option = NiDynamicCast<QdSkillOptionCommandKey>(
        QdSkillOptionMan::Instance().FindOption(skill, QdSkillOptionCommandKey::TYPE));
    return option != nullptr ? option->GetCommandKey() : -1;
  }
};

TEST_F(WorldGlobalsTest, OcclusionCullingIsASwitchTheCullerReads) {
  Run("SetOcclusionCulling(false)");
  EXPECT_FALSE(ClientSwitches().bOcclusionCulling);
  Run("SetOcclusionCulling(true)");
  EXPECT_TRUE(ClientSwitches().bOcclusionCulling);
}

TEST_F(WorldGlobalsTest, ACrackGoesToTheScreenAtTheGivenFraction) {
  BreakRecorder recorder;
  SetUIScriptServices(&recorder);
  Run("AddNewBreak(0.25, 0.5)");
  // An ASSERT, since the next lines index the first element.
  ASSERT_EQ(recorder.breaks.size(), 1u);
  EXPECT_FLOAT_EQ(recorder.breaks[0].first, 0.25f);
  EXPECT_FLOAT_EQ(recorder.breaks[0].second, 0.5f);
}

// The option's byte is the stored value; scripts read it as a switch.
TEST_F(WorldGlobalsTest, SkillOptionsReadAsSwitchesOverTheCommandKey) {
  // This read has to come before the check below it, because it is what gives skill 7 its option.
  EXPECT_TRUE(Is("GetSkillOption(7) == true"));
  EXPECT_EQ(CommandKey(7), 1) << "a skill read once gets its default";
  Run("SetSkillOption(7, false)");
  EXPECT_EQ(CommandKey(7), 0);
  EXPECT_TRUE(Is("GetSkillOption(7) == false"));
  // 2 is stored unchanged and still reads as true, so the script's view separates 0 from the rest
  // and does not compare with 1.
  Run("SetSkillOption(7, 2)");
  EXPECT_EQ(CommandKey(7), 2);
  EXPECT_TRUE(Is("GetSkillOption(7) == true"));
  // Skill 8 was not read before, so setting alone must create its option too.
  Run("SetSkillOption(8, true)");
  EXPECT_EQ(CommandKey(8), 1);
}

// The gauges over the actors stay hidden while the map changes.
TEST_F(WorldGlobalsTest, MapMoveIsAProgramWideSwitchThatHidesTheGauges) {
  Run("CallMapMove(true)");
  EXPECT_TRUE(ManagerGlobals::IsMapMoving());
  EXPECT_FALSE(QdEnergyGauge::GaugesEnabled());
  Run("CallMapMove(false)");
  EXPECT_FALSE(ManagerGlobals::IsMapMoving());
  EXPECT_TRUE(QdEnergyGauge::GaugesEnabled());
}

TEST_F(WorldGlobalsTest, BackgroundMusicGoesThroughTheSoundManager) {
  const SoundTableStage kSound;
  // Four calls leave only two requests, PLAY_BG and STOP_BG: loading asks for nothing, and index 1
  // lies past the single loaded track.
  Run("LoadBgSound('bgm/a.ogg', 0.5) PlayBgSound(0) PlayBgSound(1) StopBgSound()");
  EXPECT_TRUE(Is("PlayBgSoundByPath('bgm/b.ogg', 1.0, 0) == true"));
  // A nil path answers false and must add no request, which the list of kinds below confirms.
  EXPECT_TRUE(Is("PlayBgSoundByPath(nil, 1.0, 0) == false"));
  std::vector<QdSoundMan::Request::Kind> kinds;
  for (const QdSoundMan::Request& request : SoundRequestRecorder::Take()) kinds.push_back(request.kind);
  using Kind = QdSoundMan::Request::Kind;
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PLAY_BG, Kind::STOP_BG, Kind::PLAY_BG}))
      << "the list's first track, the stop of it and the track by path";
}

TEST_F(WorldGlobalsTest, TheRevisionNumberIsAChatLineOfThePlayer) {
  QdTextLookup texts;
  // $NAME$ stands twice, so the expected line shows that each occurrence is replaced.
  texts.SetText(99510, L"$NAME$ at $VALUE$ ($NAME$)");
  g_pkTT = &texts;
  nettest::ChatLineRecorder chat;
  Ports().report = &chat;
  FakePilotRegistry registry;
  FakeActionPilot pilot;
  QdPlayer player;
  player.SetName(L"Mira");
  pilot.unit = &player;
  registry.player = &pilot;

  Run("CharacterRevisionNo()");
  EXPECT_TRUE(chat.lines.empty()) << "revision 0";
  CONT_QUEST_REVISION table;
  table[5].iRevision = 5;
  SetQuestRevisionTable(table);
  CONT_DEF_QUEST_REWARD noQuests;
  player.GetMyQuest()->ApplyQuestReset(&noQuests, true);
  SetQuestRevisionTable(table);
  // Makes sure that the reset took revision 5 from the table; otherwise the chat line below would
  // fail for another reason.
  ASSERT_EQ(player.GetMyQuest()->GetQuestResetNo(), 5);
  Run("CharacterRevisionNo()");
  EXPECT_EQ(chat.lines, (std::vector<std::wstring>{L"11 Mira at 5 (Mira)"}));

  registry.player = nullptr;
  Run("CharacterRevisionNo()");
  // The one line is the earlier one; the call without a player added none.
  EXPECT_EQ(chat.lines.size(), 1u) << "no player";
  // Both pointers refer to locals of this test and TearDown does not clear them, so they are reset
  // before those locals go.
  Ports().report = nullptr;
  g_pkTT = nullptr;
}

// Without the object, the player or the world they change nothing.
TEST_F(WorldGlobalsTest, EmptyValuesGiveNeutralResults) {
  EXPECT_TRUE(Is("CreateObject(nil) == nil"));
  EXPECT_TRUE(Is("CreateObject('') == nil"));
  EXPECT_TRUE(Is("IsGroundItemBox_Pickup() == false"));
  Run("CallPlayTime(nil) CallPlayTime('FRM_PLAYTIME') ActivateSnow(true, true) ToggleFullScreen(true)");
  EXPECT_EQ(Alerts(), "");
}

}  // namespace
