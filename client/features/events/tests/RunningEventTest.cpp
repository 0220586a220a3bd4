#include "client/features/events/RunningEvent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/events/CommunityEventList.h"
#include "client/features/events/CommunityEvents.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/features/events/tests/EventPacket.h"
#include "base/memory/TSingleton.h"
#include "client/script/QdTextLookup.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/tests/StatusEffectTestSupport.h"
#include "client/world/effects/tests/StatusEffectMaker.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/QdUnitEffectMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using eventtest::Packet;

// The IDs are those the code under test looks up, so they must match it. The result rows differ on
// purpose: row 1 has item slots 0, 1 and 3 but no 2, and row 2 has a rank and no name, so filling
// must cope with absent controls. Row 3 is the player's own.
constexpr const char* kLayout = R"(<XUI>
  <FORM ID="FRM_RACE_COUNTDOWN10" W="10" H="10"/>
  <FORM ID="FRM_COMMUNITY_EVENT_FAILED" W="10" H="10"/>
  <FORM ID="EVENT_LINE" W="200" H="16" U="2" V="1"><FORM ID="IMG_OX" W="16" H="16" U="2" V="1"/>
    <FORM ID="SFRM_COLOR_BOX2" W="150" H="16"/><FORM ID="FRM_CONDITION_CHECK_TEXT" W="30" H="16"/></FORM>
  <FORM ID="FRM_EVENT_LIST" W="220" H="200"><LIST ID="LST_SEARCH_EVENT_LIST" W="200" H="200" ELEMENT_ID="EVENT_LINE"/></FORM>
  <FORM ID="SFRM_RUNNING_RANKING_EVENT_RESULT" W="300" H="200"><FORM ID="FRM_TITLE" W="10" H="10"/>
    <FORM ID="FRM_PLAYER_RESULT0" W="10" H="10"><FORM ID="FORM_RANK" W="10" H="10"/><FORM ID="FORM_NAME" W="10" H="10"/></FORM>
    <FORM ID="FRM_PLAYER_RESULT1" W="10" H="10"><FORM ID="FORM_RANK" W="10" H="10"/><FORM ID="FORM_NAME" W="10" H="10"/>
      <FORM ID="FORM_ARRIVE_TIME" W="10" H="10"/><FORM ID="FRM_ITEM_SLOT0" W="10" H="10"/>
      <FORM ID="FRM_ITEM_SLOT1" W="10" H="10"/><FORM ID="FRM_ITEM_SLOT3" W="10" H="10"/></FORM>
    <FORM ID="FRM_PLAYER_RESULT2" W="10" H="10"><FORM ID="FORM_RANK" W="10" H="10"/></FORM>
    <FORM ID="FRM_PLAYER_RESULT3" W="10" H="10"><FORM ID="FORM_RANK" W="10" H="10"/><FORM ID="FORM_NAME" W="10" H="10"/></FORM>
  </FORM>
</XUI>)";

class NamedPilot : public actiontest::PlayerPilot {
 public:
  // The packets spell this name as 4D00 6500; the tests of the player's own row rely on the two
  // being equal.
  std::wstring GetName() const override { return L"Me"; }
};

// The test fixture derives from the interface fixture, so the script fixture is held as a member
// instead. The using lines make its members callable from outside, including SetUp and TearDown,
// which the owner must call itself.
class Scripts : public ScriptFixture {
 public:
  using ScriptFixture::Joined;
  using ScriptFixture::Run;
  using ScriptFixture::SetUp;
  using ScriptFixture::TearDown;
  // The test base class leaves this pure virtual; without a body the class could not be a member.
  void TestBody() override {}
};

// The player's pilot is "Me"; the race scripts note their calls.
class RunningEventTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    // The globals are saved before the first step that can fail, since TearDown writes the saved
    // values back even when SetUp stops early.
    savedTexts = g_pkTT;
    savedEventNo = g_iCommunityEventNo;
    savedDef = g_kRunningEventDef;
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    scripts.SetUp();
    // Each stub notes its own name and then its arguments. Wide strings arrive as userdata and are
    // read with GetStr, so a runner's name appears as plain text in the expectations.
    scripts.Run(
        "calls = {} local function note(name) _G[name] = function(...) local t = {name} "
        "for i = 1, select('#', ...) do local v = select(i, ...) "
        "t[#t + 1] = type(v) == 'userdata' and v:GetStr() or tostring(v) end "
        "calls[#calls + 1] = table.concat(t, ',') end end "
        "for _, n in ipairs({'RunningEvent_ClearRecord', 'RunningEvent_UR_SetMoveSlide', 'RunningEvent_UpdateRecord', "
        "'RunningEvent_UR_MoveSlide', 'RunningEvent_SetFinishTimeNfy', 'RunningEvent_NotifyTime', "
        "'Stop_Running_Event_Timer'}) do note(n) end");
    // Texts 176 and 177 are the units in arrival times, and 302303 is the title of the result
    // window.
    texts.SetText(176, L"m");
    texts.SetText(177, L"s");
    texts.SetText(302303, L"Race");
    g_pkTT = &texts;
    pilot.unit = nullptr;
    registry.pilot = &pilot;
    // First use of the manager may replace the current registry, so it has to come before the
    // registry is saved and exchanged.
    QdPilotMan::Get();
    savedRegistry = IPilotRegistry::GetCurrent();
    IPilotRegistry::SetCurrent(&registry);
    g_kRunningRecords.clear();
  }
  void TearDown() override {
    // The registry and the text table are members of this fixture; the global pointers must leave
    // them before the fixture is destroyed.
    IPilotRegistry::SetCurrent(savedRegistry);
    g_kRunningRecords.clear();
    g_kRunningEventDef = savedDef;
    g_iCommunityEventNo = savedEventNo;
    g_pkTT = savedTexts;
    scripts.TearDown();
    XuiTest::TearDown();
  }
  // Reads the notes and empties them, so a second call shows just what happened since the first.
  std::string Calls() {
    std::string kCalls = scripts.Joined("calls", " ");
    scripts.Run("calls = {}");
    return kCalls;
  }
  std::wstring TextOf(const wchar_t* pcRow, const wchar_t* pcChild) {
    // The result window must be open and hold both controls; the pointers are used unchecked.
    XUI::CXUI_Wnd* pkRow = manager->FindOpen(L"SFRM_RUNNING_RANKING_EVENT_RESULT")->GetControl(pcRow);
    return pkRow->GetControl(pcChild)->Text();
  }

  Scripts scripts;
  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
  NamedPilot pilot;
  actiontest::PlayerRegistry registry;
  IPilotRegistry* savedRegistry = nullptr;
  int32_t savedEventNo = 0;
  SRunningEventDef savedDef;
};

// Whole seconds count: 61500 ms is 61 s, hence "1m 1s". A part that is zero is left out, and the
// minutes keep their trailing space, as in "1m ". Less than a second and negative times both give
// an empty text.
TEST_F(RunningEventTest, ArrivalTimesReadInMinutesAndSeconds) {
  struct Case {
    int32_t iMilliseconds;
    const wchar_t* pcText;
  } const kCases[] = {{61500, L"1m 1s"}, {60000, L"1m "}, {999, L""}, {59999, L"59s"}, {-5000, L""}};
  for (const Case& kCase : kCases) EXPECT_EQ(RunningTimeText(kCase.iMilliseconds), kCase.pcText) << kCase.iMilliseconds;
}

// Rank 1 "A" at 30, rank 4 "Me" without a time (its 16-bit time 0x0063 is
// ignored), finished at 90.
constexpr const char* kRecords =
    "02000000 "
    "01000000 01000000 4100 00 1E00 05000000 "
    "04000000 02000000 4D006500 01 6300 00000000 "
    "01 5A000000";

TEST_F(RunningEventTest, LiveRecordsFeedTheLeaderRowsAndThePlayersOwnRow) {
  // An entry is the rank, the name's length, the name, a flag for a missing time, a 16-bit time
  // and a 32-bit number. After the entries come the finish flag and its time, 0x5A = 90.
  Kt::Stream kFirst = Packet(kRecords);
  ASSERT_TRUE(RecvRunningEventPacket(21731, kFirst));
  // Rank 1 goes to row 0, while the player's own entry goes to row 4. The last argument of
  // UpdateRecord tells whether the record differs from the one kept for that rank.
  EXPECT_EQ(Calls(),
            "RunningEvent_ClearRecord RunningEvent_UR_SetMoveSlide,1,true RunningEvent_UpdateRecord,1,0,A,30,5,true "
            "RunningEvent_UR_SetMoveSlide,4,true RunningEvent_UpdateRecord,4,4,Me,-1,0,true RunningEvent_UR_MoveSlide "
            "RunningEvent_SetFinishTimeNfy,90 RunningEvent_NotifyTime,90,0,302308");
  EXPECT_EQ(g_kRunningRecords.at(4).iValue, -1);
  Kt::Stream kAgain = Packet(kRecords);
  ASSERT_TRUE(RecvRunningEventPacket(21731, kAgain));
  // The kept record for rank 1 now equals the one received, so the last argument turns to false.
  EXPECT_NE(Calls().find("RunningEvent_UpdateRecord,1,0,A,30,5,false"), std::string::npos) << "sent twice";

  // Two entries are announced and the second breaks off after one byte. The first is complete and
  // renames rank 1 to "B", yet "A" stays: the list has to be read to its end before it is applied.
  Kt::Stream kCut = Packet("02000000 01000000 01000000 4200 00 1E00 05000000 01");
  ASSERT_TRUE(RecvRunningEventPacket(21731, kCut));
  EXPECT_EQ(Calls(), "") << "a list cut short changes nothing";
  EXPECT_EQ(g_kRunningRecords.at(1).kName, L"A");
}

TEST_F(RunningEventTest, APlayerRankedSecondFillsTheSecondRowAndItsOwn) {
  // Rank 2 "Me" at 61500 ms with a medal and 12 items (10 kept, 4 shown);
  // rank 0 "Z" fills no row; the notice flag.
  std::string kItems;
  // The items are numbered by position, so the number found in a slot tells which entry of the
  // list landed there.
  for (int i = 1; i <= 12; ++i) {
    char acItem[16];
    std::snprintf(acItem, sizeof acItem, "%02X000000 ", i);
    kItems += acItem;
  }
  // 3CF00000 is 0xF03C = 61500 ms, followed by the medal flag and the item count 0x0C = 12. The
  // last byte of the packet is the notice flag.
  Kt::Stream kPacket = Packet("02000000 02000000 02000000 4D006500 3CF00000 01 0C000000 " + kItems +
                              "00000000 01000000 5A00 00000000 00 00000000 01");
  ReportRecorder kReport;
  Ports().report = &kReport;
  // The result is kept and checked after the port is reset: a failing ASSERT returns at once and
  // would leave the port pointing at the dead local recorder.
  const bool bTaken = RecvRunningEventPacket(21729, kPacket);
  Ports().report = nullptr;
  ASSERT_TRUE(bTaken);
  EXPECT_EQ(kReport.lines, (std::vector<std::wstring>{L"12 #302311"})) << "the notice flag";
  EXPECT_EQ(Calls(), "Stop_Running_Event_Timer");
  // Rank 2 fills row 2 - 1 = 1, and the same entry is repeated in row 3 because it is the
  // player's.
  EXPECT_EQ(TextOf(L"FRM_PLAYER_RESULT1", L"FORM_RANK"), L"2");
  EXPECT_EQ(TextOf(L"FRM_PLAYER_RESULT1", L"FORM_ARRIVE_TIME"), L"1m 1s");
  EXPECT_EQ(TextOf(L"FRM_PLAYER_RESULT3", L"FORM_NAME"), L"Me");
  EXPECT_EQ(TextOf(L"FRM_PLAYER_RESULT0", L"FORM_RANK"), L"") << "rank 0 fills no row";
  EXPECT_EQ(TextOf(L"FRM_PLAYER_RESULT2", L"FORM_RANK"), L"");
  EXPECT_EQ(manager->FindOpen(L"SFRM_RUNNING_RANKING_EVENT_RESULT")->GetControl(L"FRM_TITLE")->Text(), L"Race");
  XUI::CXUI_Wnd* pkRow = manager->FindOpen(L"SFRM_RUNNING_RANKING_EVENT_RESULT")->GetControl(L"FRM_PLAYER_RESULT1");
  int32_t iItemNo = 0;
  // A slot keeps its item number as custom data. Slot 1 holds the second item and slot 3 the
  // fourth, although slot 2 does not exist in the layout.
  ASSERT_TRUE(pkRow->GetControl(L"FRM_ITEM_SLOT1")->CopyCustomDataTo(&iItemNo, sizeof iItemNo));
  EXPECT_EQ(iItemNo, 2);
  ASSERT_TRUE(pkRow->GetControl(L"FRM_ITEM_SLOT3")->CopyCustomDataTo(&iItemNo, sizeof iItemNo));
  EXPECT_EQ(iItemNo, 4);
}

// An actor that notes the actions and particles the result gives it.
class RacerActor : public QdActor {
 public:
  // Notes the action's name and returns null, so no real action is started.
  QdAction* ReserveTransitAction(const std::string& kName, uint8_t) override {
    calls.push_back(kName);
    return nullptr;
  }
  // The scale is written with two decimals, so that 0.3f compares as "0.30".
  void AttachParticleS(int32_t iSlot, const std::string& kNode, const std::string& kParticle, float fScale) override {
    char acScale[16];
    std::snprintf(acScale, sizeof acScale, "%.2f", fScale);
    calls.push_back(std::to_string(iSlot) + " " + kNode + " " + kParticle + " " + acScale);
  }
  std::vector<std::string> calls;
};

// "Ann" (not the player) is in the pilot registry with her actor; the
// status-effect world shows her effects on a stand-in whose unit keeps them.
class RunningEventMedalTest : public RunningEventTest {
 protected:
  void SetUp() override {
    RunningEventTest::SetUp();
    auto* pkPilot = new QdPilot;
    CUnit* pkUnit = Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, guid);
    pkUnit->SetName(L"Ann");
    pkPilot->SetUnit(pkUnit);
    const int32_t iThreads = g_iUseAddUnitThread;
    // The setting is 1 just for the insertion and is put back before an ASSERT can leave the
    // function.
    g_iUseAddUnitThread = 1;
    registered = QdPilotMan::Get().InsertPilot(guid, pkPilot);
    g_iUseAddUnitThread = iThreads;
    // After a successful insertion the pilot is left to the manager and taken out in TearDown; a
    // refused one still belongs to this function and must be deleted before the ASSERT returns.
    if (!registered) delete pkPilot;
    ASSERT_TRUE(registered);
    // The fixture's own reference keeps the actor alive, so its notes can be read whatever the
    // pilot does with it.
    actor = new RacerActor;
    pkPilot->SetWorldObject(actor);
    statuseffecttest::MakeStatusEffects(services);
    // The document's name must equal the one in the effect definition that follows, which is how
    // effect 442401 finds it.
    services.AddDocument("se_race_win", "<STATUS_EFFECT/>");
    ASSERT_TRUE(setest::DefineEffects({{442401, 1, 60000, L"se_race_win", {}}}));
    // Effects are looked up by GUID in this world, so Ann's land on effectPilot and not on the
    // pilot registered above.
    effectWorld.m_kPilots[guid] = &effectPilot;
  }
  void TearDown() override {
    QdStatusEffectMan::Instance().ReleaseDefinitions();
    setest::ClearEffects();
    // If the insertion failed there is no pilot to find, and the result of FindPilot would be used
    // as null. The actor is detached before its pilot is removed.
    if (registered) {
      QdPilotMan::Get().FindPilot(guid)->SetWorldObject(nullptr);
      QdPilotMan::Get().RemovePilot(guid);
      Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    }
    RunningEventTest::TearDown();
  }
  // The winner's effect on Ann as "value start", or "" without one.
  std::string WinnerEffect() {
    const CEffect* pkEffect = effectPilot.Unit().GetEffectMgr().FindEffect(442401, true);
    return pkEffect != nullptr ? std::to_string(pkEffect->GetValue()) + " " + std::to_string(pkEffect->GetStartTime())
                               : "";
  }

  const Kt::GUID guid = Kt::GUID::Create();
  bool registered = false;
  NiPointer<RacerActor> actor;
  ClientServicesRecorder services;
  setest::RecordingWorld effectWorld;
  setest::TestPilot effectPilot;
};

// One result entry for Ann: rank, medal flag and one reward item or none.
TEST_F(RunningEventMedalTest, MedalsGoToTheFirstThreeWithTheWinnersEffectOnTheFirst) {
  // A medal needs both the flag and a rank from 1 to 3: rank 4 and rank 0 with the flag get none,
  // nor does rank 1 without it. The winner's effect comes with the gold medal alone. The action
  // follows the reward instead: a_victory appears in the case that carries an item, 7.
  struct Case {
    const char* pcEntry;
    std::vector<std::string> kActorCalls;
    const char* pcWinnerEffect;
  };
  // Ann keeps what an earlier case gave her: the winner comes last.
  const Case kCases[] = {
      {"02000000 03000000 41006E006E00 E8030000 01 00000000",
       {"a_breakdown", "99999999 p_ef_star se_race_run_silver 0.30"},
       ""},
      {"03000000 03000000 41006E006E00 E8030000 01 00000000",
       {"a_breakdown", "99999999 p_ef_star se_race_run_bronze 0.30"},
       ""},
      {"03000000 03000000 41006E006E00 E8030000 00 00000000", {"a_breakdown"}, ""},
      {"04000000 03000000 41006E006E00 E8030000 01 00000000", {"a_breakdown"}, ""},
      {"00000000 03000000 41006E006E00 E8030000 01 00000000", {"a_breakdown"}, ""},
      {"01000000 03000000 41006E006E00 E8030000 00 00000000", {"a_breakdown"}, ""},
      {"01000000 03000000 41006E006E00 E8030000 01 01000000 07000000",
       {"a_victory", "99999999 p_ef_star se_race_run_gold 0.30"},
       "98005540 0"},
  };
  for (const Case& kCase : kCases) {
    SCOPED_TRACE(kCase.pcEntry);
    // The actor is shared by the cases, so the notes of the one before must go first.
    actor->calls.clear();
    // The text before the entry is the count of one, and the text after it is a notice flag of 0.
    Kt::Stream kPacket = Packet(std::string("01000000 ") + kCase.pcEntry + " 00");
    ASSERT_TRUE(RecvRunningEventPacket(21729, kPacket));
    EXPECT_EQ(actor->calls, kCase.kActorCalls);
    EXPECT_EQ(WinnerEffect(), kCase.pcWinnerEffect);
  }
}

// A winner who wears the effect already has it restarted with the race's
// value.
TEST_F(RunningEventMedalTest, TheWinnersEffectReplacesARunningOne) {
  // Gives Ann the same effect beforehand, with value 5 and start time 0.
  QdStatusEffectMan::Instance().AddStatusEffect(&effectPilot, nullptr, 0, 442401, 5, false, true, 0, 0, 0, 0,
                                                nullptr);
  ASSERT_EQ(WinnerEffect(), "5 0");
  // The time moves on before the result arrives; a restart then shows as start 7000, where an
  // effect merely given a new value would still show 0.
  effectWorld.m_iElapsed = 7000;
  Kt::Stream kPacket = Packet("01000000 01000000 03000000 41006E006E00 E8030000 01 00000000 00");
  ASSERT_TRUE(RecvRunningEventPacket(21729, kPacket));
  EXPECT_EQ(WinnerEffect(), "98005540 7000");
  // Gold without a reward item still plays a_breakdown.
  EXPECT_EQ(actor->calls, (std::vector<std::string>{"a_breakdown", "99999999 p_ef_star se_race_run_gold 0.30"}));
}

TEST_F(RunningEventTest, AResultWhoseItemsOverrunThePacketIsDropped) {
  // Five items need 20 bytes and 5 are left. The packet counts as taken, but the timer is not
  // stopped and no window opens.
  Kt::Stream kPacket = Packet("01000000 01000000 01000000 4100 E8030000 00 05000000 01000000 01");
  ASSERT_TRUE(RecvRunningEventPacket(21729, kPacket));
  EXPECT_EQ(Calls(), "");
  EXPECT_EQ(manager->FindOpen(L"SFRM_RUNNING_RANKING_EVENT_RESULT"), nullptr);
}

TEST_F(RunningEventTest, TheCountdownStoresTheEventWhoseRaceRefusesOtherSkills) {
  // Starts from the default row, whose action flag is 0, and from no event, so that the first
  // check shows the missing event alone lifting the refusal.
  g_kRunningEventDef = SRunningEventDef();
  g_iCommunityEventNo = 0;
  EXPECT_FALSE(RunningEventRefusesSkills());
  Kt::Stream kPacket = Packet("07000000");
  ASSERT_TRUE(RecvRunningEventPacket(21727, kPacket));
  EXPECT_EQ(g_iCommunityEventNo, 7);
  EXPECT_NE(manager->FindOpen(L"FRM_RACE_COUNTDOWN10"), nullptr);
  EXPECT_TRUE(RunningEventRefusesSkills());
  // With event 7 still running, the flag by itself allows the other skills again.
  g_kRunningEventDef.byActionFlag = 1;
  EXPECT_FALSE(RunningEventRefusesSkills());
  g_kRunningEventDef.sRaceSpeed = 150;
  EXPECT_EQ(GetRunningEventSpeed(), 150);
  // The row keeps its speed of 150; the event number decides whether it counts.
  g_iCommunityEventNo = 0;
  EXPECT_EQ(GetRunningEventSpeed(), 0) << "no event runs";
  Kt::Stream kOther;
  EXPECT_FALSE(RecvRunningEventPacket(21730, kOther));
}

// Event 8 opens its failure window when the whole group is down.
TEST_F(RunningEventTest, TheFailureWindowOpensWhenTheLonePlayerIsDown) {
  // The destructor clears the shared tables even when an ASSERT leaves the test early.
  struct Restore {
    ~Restore() { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }
  } kRestore;
  DefTables kTables;
  tagTblDefTable204 kRow;
  // FromRow reads f1[2] as the failure window's flag and f12[2] as the event number.
  kRow.f1[2] = 1;
  kRow.f12[2] = 8;
  tabletest::At<204>(kTables).emplace(8, kRow);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  FakeUnit kPlayer;
  FakeActionActor kActor;
  pilot.unit = &kPlayer;
  pilot.actor = &kActor;
  g_iCommunityEventNo = 8;
  // Ability 101 decides whether the player stands: 50 is up and 0 is down. The opening case is
  // checked last, because an open window would spoil the two checks for a closed one.
  kPlayer.SetAbil(101, 50, false, false);
  CheckCommunityEventWipe();
  EXPECT_EQ(manager->FindOpen(L"FRM_COMMUNITY_EVENT_FAILED"), nullptr) << "the player still stands";
  kPlayer.SetAbil(101, 0, false, false);
  g_iCommunityEventNo = 9;
  CheckCommunityEventWipe();
  EXPECT_EQ(manager->FindOpen(L"FRM_COMMUNITY_EVENT_FAILED"), nullptr) << "an event without its row";
  g_iCommunityEventNo = 8;
  CheckCommunityEventWipe();
  EXPECT_NE(manager->FindOpen(L"FRM_COMMUNITY_EVENT_FAILED"), nullptr);
  // The unit and the actor are locals, while the pilot stays registered until TearDown, so it must
  // let go of them here.
  pilot.unit = nullptr;
  pilot.actor = nullptr;
}

// Event 7 marks the group with the red colour shadow when it starts.
TEST_F(RunningEventTest, AnEventStartMarksTheLonePlayerWithTheColourShadow) {
  struct Restore {
    ~Restore() { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }
  } kRestore;
  DefTables kTables;
  tagTblDefTable204 kRow;
  // FromRow reads f1[4] as the colour shadow's flag.
  kRow.f1[4] = 1;
  kRow.f12[2] = 7;
  tabletest::At<204>(kTables).emplace(7, kRow);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  FakeUnit kPlayer;
  FakeActionActor kActor;
  pilot.unit = &kPlayer;
  pilot.actor = &kActor;
  Kt::Stream kStart = Packet("07000000");
  // The start packet carries the event number alone; the row found under it decides on the mark.
  EXPECT_TRUE(RecvCommunityEventPacket(21709, kStart));
  pilot.unit = nullptr;
  pilot.actor = nullptr;
  EXPECT_EQ(g_iCommunityEventNo, 7);
  EXPECT_EQ(kActor.calls, (std::vector<std::string>{"AttachParticle 4444 char_root e_ef_colorshadow_pvp_red"}));
}

// Events 3 (enterable), 4 (level 40 on: refused) and 6 (a battle square,
// open though refused) listed for a level-30 class-2 player.
TEST_F(RunningEventTest, TheEventListMarksOpenEnterableAndRefusedEvents) {
  struct Restore {
    // Copied when the object is made, thus before the test sets its own list of open events.
    std::vector<int32_t> kOpen = g_kOpenCommunityEvents;
    ~Restore() {
      Kt::TSingleton<CTableDataManager>::Instance().Clear();
      g_kOpenCommunityEvents = kOpen;
    }
  } kRestore;
  DefTables kTables;
  for (const int32_t iEventNo : {3, 4, 6}) {
    tagTblDefTable204 kRow;
    kRow.f12[2] = iEventNo;
    kRow.f17[0] = -1;
    // This fixture sets no clock, so the row names the whole week to make the result independent
    // of the day the test runs.
    kRow.f24 = {L"MON", L"TUE", L"WED", L"THU", L"FRI", L"SAT", L"SUN"};
    kRow.f22[0] = L"event " + std::to_wstring(iEventNo);
    kRow.f22[1] = iEventNo == 6 ? L"BATTLESQUARE" : L"BOSSBATTLE";
    // Events 4 and 6 are both beyond a level-30 player; 6 is listed among the open ones to show
    // that being open outweighs the refusal.
    if (iEventNo != 3) kRow.f10[0] = 40;
    tabletest::At<204>(kTables).emplace(iEventNo, kRow);
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  g_kOpenCommunityEvents = {6};
  FakeUnit kPlayer;
  kPlayer.SetAbil(1, 30, false, false);
  kPlayer.SetAbil(2, 2, false, false);
  pilot.unit = &kPlayer;
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"FRM_EVENT_LIST", false, std::wstring());
  ASSERT_NE(pkWindow, nullptr);
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_SEARCH_EVENT_LIST"));
  ASSERT_NE(pkList, nullptr);
  struct Line {
    int32_t iEventNo;
    bool bMarkShown;
    int32_t iCell;
    uint32_t uiColor;
  };
  // Reads the list afresh at each call, since SetEventList fills it again for every filter.
  const auto Lines = [pkList] {
    std::vector<Line> kLines;
    for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
      XUI::CXUI_Wnd& kLine = *pkItem->pWnd;
      Line kRead{};
      // A line's window carries its event number as custom data.
      kLine.CopyCustomDataTo(&kRead.iEventNo, sizeof kRead.iEventNo);
      kRead.bMarkShown = kLine.GetControl(L"IMG_OX")->VIsVisible();
      kRead.iCell = kLine.GetControl(L"IMG_OX")->UVInfo().Index;
      kRead.uiColor = kLine.GetControl(L"SFRM_COLOR_BOX2")->FontColor();
      kLines.push_back(kRead);
    }
    return kLines;
  };
  SetEventList(lwUIWnd(pkWindow), "COMMUNITYEVENT", nullptr);
  std::vector<Line> kLines = Lines();
  // The loop below indexes three expected lines, so a different count has to stop the test here.
  ASSERT_EQ(kLines.size(), 3u);
  struct Expected {
    int32_t iEventNo;
    bool bMarkShown;
    int32_t iCell;
    // Order is open, enterable, refused. The mark is visible on the refused line alone, which is
    // also the one in grey; the mark's cell is 1 for the open event and 2 for the others.
    uint32_t uiColor;
  } const kExpected[] = {{6, false, 1, 0xFF4D3413u}, {3, false, 2, 0xFF4D3413u}, {4, true, 2, 0xFF7F7F7Fu}};
  for (size_t i = 0; i < kLines.size(); ++i) {
    EXPECT_EQ(kLines[i].iEventNo, kExpected[i].iEventNo) << i;
    EXPECT_EQ(kLines[i].bMarkShown, kExpected[i].bMarkShown) << i;
    EXPECT_EQ(kLines[i].iCell, kExpected[i].iCell) << i;
    EXPECT_EQ(kLines[i].uiColor, kExpected[i].uiColor) << i;
  }
  // The second argument filters by content kind: events 3 and 4 are BOSSBATTLE and stay, while 6
  // is a BATTLESQUARE and drops out.
  SetEventList(lwUIWnd(pkWindow), "BATTLESQUARE", "BOSSBATTLE");
  EXPECT_EQ(Lines().size(), 2u) << "the filter on the content kind";
  SetEventList(lwUIWnd(pkWindow), "MISSION", nullptr);
  EXPECT_TRUE(Lines().empty()) << "another category lists nothing";
  pilot.unit = nullptr;
}

}  // namespace
