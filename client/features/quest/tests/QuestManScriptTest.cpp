// The "QuestMan" script class and the quest manager's script globals: the
// held follow-up talk, the player's quest questions, the trigger and map-move
// requests in their byte forms, the function dialogs and the development
// tools.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/actor/NpcServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/lwQuestMan.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "client/script/feature/QdIEventScriptSystem.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "testing/Fixture.h"

namespace {

constexpr int32_t kNextTalkLock = 25;
constexpr int32_t kScriptLevelAbil = 1;
constexpr int32_t kHpAbil = 101;
const char* const kTalkNpc = "01234567-89AB-CDEF-0123-456789ABCDEF";
// The same GUID as it travels in a packet: the first three groups are little-endian, so 01234567
// becomes 67 45 23 01 and 89AB becomes AB 89, while the last eight bytes keep their written order.
const char* const kTalkNpcBytes = "67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF";

// Quest 1941 leads to 1942, which asks for level 5; 1943 and 1944 depend on
// items through their change-count events.
class QuestManScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallQuest();
    ScriptFixture::SetUp();
    questtest::LoadTestQuests(
        {{1941, 1}, {1942, 1}, {1943, 1}, {1944, 1}, {1945, 99}},
        {{1941, "<COMPLETE_NEXT_QUEST_ID>1942</COMPLETE_NEXT_QUEST_ID>"},
         {1943, "<EVENTS><ITEM TYPE=\"CHANGE_COUNT\" OBJECTNO=\"1\">7</ITEM>"
               "<ITEM TYPE=\"CHANGE_COUNT\" OBJECTNO=\"2\">3</ITEM></EVENTS>"},
         {1944, "<EVENTS><ITEM TYPE=\"CHANGE_COUNT\" OBJECTNO=\"1\">7</ITEM>"
               "<ITEM TYPE=\"PLUS_CHECK\" OBJECTNO=\"2\">12</ITEM></EVENTS>"}},
        [](tagTblDefQuestReward& kRow) {
          if (kRow.f2 == 1942) kRow.f4[4] = 5;
        });
    // A living player by default; the remote accept test sets this to 0 to get a dead one.
    m_kPlayer.SetAbil(kHpAbil, 100, false, false);
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    // The pilot manager, made first, makes its own registry the current one.
    QdPilotMan::Get();
    IPilotRegistry::SetCurrent(&m_kRegistry);
    // The record of shown boxes is shared, so boxes from earlier tests would otherwise be compared
    // too.
    questtest::ShownBoxes().clear();
  }
  void TearDown() override {
    QdQuestMan& kQuestMan = QdQuestMan::Instance();
    // Handing over an empty talk drops the held one and releases its key lock, so neither reaches
    // the next test.
    kQuestMan.ResumeNextQuestTalk(tagNextQuestTalk());
    kQuestMan.ClearRecentQuestInfo();
    for (int32_t iQuestNo : {1941, 1942, 1943, 1944}) kQuestMan.RemoveQuest(iQuestNo);
    IPilotRegistry::SetCurrent(nullptr);
    questtest::ClearTestQuestTable();
    QdIEventScriptSystem::Set(nullptr);
    NpcServices::Get() = NpcServices();
    // Puts default ports back in one go, which also drops a report a test may have set and not
    // cleared.
    Ports() = DispatchPorts();
    ScriptFixture::TearDown();
  }

  questtest::EventFolder m_kFolder;
  PacketCapture m_kPackets;
  questtest::QuestUnit m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
};

TEST_F(QuestManScriptTest, OnlyAQuestManValueMakesANewOne) {
  EXPECT_TRUE(Is("QuestMan(GetQuestMan()):IsFullQuestDialog() == false"));
  // pcall turns the error raised by a wrong argument into a false result, so the refusal can be
  // checked within one expression.
  EXPECT_TRUE(Is("not pcall(QuestMan, 5) and not pcall(QuestMan, GUID('" + std::string(kTalkNpc) + "'))"));
  EXPECT_TRUE(Is("GetQuestMan():IsEventScriptDialog() == false"));
}

TEST_F(QuestManScriptTest, AFollowUpTalkIsHeldOnlyFromItsMinimumLevel) {
  struct Case {
    int32_t iLevel;
    int32_t iQuestNo;
    bool bHeld;
  };
  // 1942 asks for level 5: 4 is just short and 5 is just enough. 1946 is not a loaded quest, so
  // even level 9 holds nothing.
  for (const Case& kCase : {Case{4, 1942, false}, Case{5, 1942, true}, Case{9, 1946, false}}) {
    m_kPlayer.SetAbil(kScriptLevelAbil, kCase.iLevel, false, false);
    QdQuestMan::Instance().ResumeNextQuestTalk({Kt::GUID(std::string(kTalkNpc)), kCase.iQuestNo});
    EXPECT_EQ(QdQuestMan::Instance().GetNextQuestTalk().iQuestNo, kCase.bHeld ? kCase.iQuestNo : 0) << kCase.iLevel;
    // The key lock goes along with the held talk: it is set when one is held and absent when it
    // was refused.
    EXPECT_EQ(QdPilotMan::Get().HasKeyLock(kNextTalkLock), kCase.bHeld) << kCase.iLevel;
    QdQuestMan::Instance().ResumeNextQuestTalk(tagNextQuestTalk());
    EXPECT_FALSE(QdPilotMan::Get().HasKeyLock(kNextTalkLock));
  }
}

TEST_F(QuestManScriptTest, TheHeldTalkIsAskedForOnceAndLetsThePlayerGo) {
  m_kPlayer.SetAbil(kScriptLevelAbil, 5, false, false);
  QdQuestMan::Instance().ResumeNextQuestTalk({Kt::GUID(std::string(kTalkNpc)), 1942});
  ASSERT_TRUE(QdPilotMan::Get().HasKeyLock(kNextTalkLock));
  EXPECT_TRUE(Is("GetQuestMan():ResumeNextQuestTalk() == true"));
  // The first call sent the request and emptied the held talk, so the second has nothing left to
  // send. In the packet below, 96 07 00 00 is 1942 in little-endian order.
  EXPECT_TRUE(Is("GetQuestMan():ResumeNextQuestTalk() == false"));
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes("93 30 96 07 00 00 " + std::string(kTalkNpcBytes) + " 00")}));
  EXPECT_FALSE(QdPilotMan::Get().HasKeyLock(kNextTalkLock));
  EXPECT_TRUE(QdQuestMan::Instance().GetNextQuestTalk().IsEmpty());
}

TEST_F(QuestManScriptTest, ACompletedQuestWithAFollowUpHoldsItsTalk) {
  m_kPlayer.SetAbil(kScriptLevelAbil, 6, false, false);
  // Completing 1941 leads to 1942 through its COMPLETE_NEXT_QUEST_ID, and level 6 is above the 5
  // it asks for.
  QdQuestMan::Instance().SetCompletedQuest(1941);
  EXPECT_EQ(QdQuestMan::Instance().GetNextQuestTalk().iQuestNo, 1942);
  EXPECT_TRUE(QdPilotMan::Get().HasKeyLock(kNextTalkLock));
  // No conversation shows an NPC: nothing to ask for.
  EXPECT_TRUE(Is("GetQuestMan():ResumeNextQuestTalk() == false"));
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

TEST_F(QuestManScriptTest, InProgressReadyAndEverCompletedAreToldApart) {
  tagUserQuestState kReady(1941, 0xF0);
  m_kPlayer.quests.AddIngQuest(&kReady, 1);
  m_kPlayer.quests.AddIngQuest(1942, 1);
  m_kPlayer.quests.AddEndQuest(1943, L"test");
  // A quest ready to hand in counts as both in progress and ended. IsEndQuest means its goals are
  // met, whereas IsEndedQuest asks about the record of completed quests, where only 1943 stands.
  EXPECT_TRUE(Is("IsIngQuest(1941) and IsEndQuest(1941)"));
  EXPECT_TRUE(Is("IsIngQuest(1942) and not IsEndQuest(1942)"));
  EXPECT_TRUE(Is("not IsIngQuest(1943) and not IsEndQuest(1943) and IsEndedQuest(1943)"));
  // Without a registry there is no player to ask, and the three questions answer false instead of
  // failing.
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_TRUE(Is("not IsIngQuest(1941) and not IsEndQuest(1941) and not IsEndedQuest(1943)"));
}

TEST_F(QuestManScriptTest, TriggersOfUnknownKindsAreRefusedAndQuestKindsNeedAQuestToTalkAbout) {
  // Kinds 0 and 10 lie just outside the accepted range and each brings up a box. Kind 1 is known
  // but needs a quest being talked about, so it sends nothing and shows nothing. Only kind 9 gets
  // through, with 258 written as 02 01 00 00.
  Run("NET_C_M_REQ_TRIGGER(0, GUID('" + std::string(kTalkNpc) + "'), 1)");
  Run("NET_C_M_REQ_TRIGGER(10, GUID('" + std::string(kTalkNpc) + "'), 1)");
  Run("NET_C_M_REQ_TRIGGER(1, GUID('" + std::string(kTalkNpc) + "'), 1)");
  Run("NET_C_M_REQ_TRIGGER(9, GUID('" + std::string(kTalkNpc) + "'), 258)");
  EXPECT_EQ(questtest::ShownBoxes(),
            (std::vector<std::string>{"Error: Wrong object type: 0", "Error: Wrong object type: 10"}));
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes("8F 30 09 00 00 00 " + std::string(kTalkNpcBytes) + " 02 01 00 00")}));
}

TEST_F(QuestManScriptTest, TheDialogTriggerCarriesThePlayersPositionAndTheMapMoveItsValue) {
  Run("GetQuestMan():SendDialogTrigger(GUID('" + std::string(kTalkNpc) + "'), 1, 2)");
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "no actor, no position";
  FakeActionActor kActor;
  // Whole and half values have short float forms: 1.0 is 00 00 80 3F, -2.0 is 00 00 00 C0 and 0.5
  // is 00 00 00 3F, the last twelve bytes of the first packet.
  kActor.position = NiPoint3(1.0f, -2.0f, 0.5f);
  m_kPilot.actor = &kActor;
  Run("GetQuestMan():SendDialogTrigger(GUID('" + std::string(kTalkNpc) + "'), 1, 2)");
  Run("SendReqNpcTalkMapNove(GUID('" + std::string(kTalkNpc) + "'), 7)");
  // kActor is a local, while the pilot lives on until the fixture is destroyed, so the pointer is
  // taken back here.
  m_kPilot.actor = nullptr;
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{
                vtest::HexBytes("8F 30 08 00 00 00 " + std::string(kTalkNpcBytes) +
                                " 01 00 00 00 02 00 00 00 00 00 80 3F 00 00 00 C0 00 00 00 3F"),
                vtest::HexBytes("58 45 " + std::string(kTalkNpcBytes) + " 07 00 00 00")}));
}

TEST_F(QuestManScriptTest, ARemoteAcceptNeedsALivingPlayerAndAQuestInTheParent) {
  nettest::ReportLog kReport;
  QdTextLookup kTexts;
  kTexts.SetText(75009, L"dead");
  kTexts.SetText(200106, L"no quest");
  g_pkTT = &kTexts;
  Ports().report = &kReport;
  lwQuestMan().RemoteAcceptQuest(lwUIWnd());
  // The second call has no quest in its parent either, but reports "dead": the player's life is
  // checked before the quest.
  m_kPlayer.SetAbil(kHpAbil, 0, false, false);
  lwQuestMan().RemoteAcceptQuest(lwUIWnd());
  // The report and the texts are locals, so both pointers are cleared before they go out of scope.
  Ports().report = nullptr;
  g_pkTT = nullptr;
  EXPECT_EQ(kReport.log, (std::vector<std::string>{"warn no quest", "warn dead"}));
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

TEST_F(QuestManScriptTest, AFunctionDialogWithoutAnNpcIsReportedAndOpensNothing) {
  Run("CallNpcFunctionUI2(201, GUID('00000000-0000-0000-0000-000000000000'), 'face', WideString('Hi'))");
  EXPECT_EQ(questtest::ShownBoxes(),
            (std::vector<std::string>{"Error: [CallNpcFunctionUI2] NpcGuid is NULL\nDialog[201] Text[Hi]"}));
  // The GUID is valid now, but no pilot stands behind it, so the conversation does not open.
  Run("CallNpcFunctionUI2(201, GUID('" + std::string(kTalkNpc) + "'), 'face', WideString('Hi'))");
  EXPECT_FALSE(QdQuestMan::Instance().IsInDialog()) << "an NPC without a pilot";
}

TEST_F(QuestManScriptTest, AnEventTalkEndsItsFlagOnItsLastPage) {
  Run("GetQuestMan():CallEventFullScreenTalk(WideString('Guide'), WideString('Title'), WideString('One'), "
      "WideString('face'), 'img')");
  const tagQuestFullDialogInfo& kContent = QdQuestMan::Instance().GetContent();
  EXPECT_EQ(kContent.iKind, tagQuestFullDialogInfo::kScriptTalk);
  EXPECT_EQ(kContent.kName, L"Guide");
  EXPECT_EQ(kContent.kStitchImageID, L"img");
  EXPECT_TRUE(Is("GetQuestMan():IsEventScriptDialog() and GetQuestMan():IsFullQuestDialog()"));
  // The talk has a single page, so asking for the next one finds none, returns false and ends the
  // event flag.
  EXPECT_FALSE(lwQuestMan().NextQuestDialog(lwUIWnd()));
  EXPECT_TRUE(Is("GetQuestMan():IsEventScriptDialog() == false"));
}

TEST_F(QuestManScriptTest, AReloadTakesItsRangeOfRows) {
  // A range starting at 0 and one running backwards both do nothing, so both quests are still
  // there.
  Run("ReloadQuestXML(0, 1942)");
  Run("ReloadQuestXML(1942, 1941)");
  EXPECT_TRUE(QdQuestMan::Instance().HasQuest(1941));
  EXPECT_TRUE(QdQuestMan::Instance().HasQuest(1942));
  // An end of 0 means the first row alone: 1941 goes and 1942 is left as it was.
  Run("ReloadQuestXML(1941, 0)");
  EXPECT_FALSE(QdQuestMan::Instance().HasQuest(1941));
  EXPECT_TRUE(QdQuestMan::Instance().HasQuest(1942));
  // A range up to the highest number ends there, its rows reloaded.
  Run("ReloadQuestXML(2147483646, 2147483647)");
  EXPECT_TRUE(QdQuestMan::Instance().HasQuest(1943));
  // Runs from 1943 up to the largest 32-bit number, so 1943 and 1944 are taken and 1942, just
  // below the start, is not.
  Run("ReloadQuestXML(1943, 2147483647)");
  EXPECT_FALSE(QdQuestMan::Instance().HasQuest(1943));
  EXPECT_FALSE(QdQuestMan::Instance().HasQuest(1944));
  EXPECT_TRUE(QdQuestMan::Instance().HasQuest(1942));
}

TEST_F(QuestManScriptTest, TheDependItemFileListsEachChangeCountItemOnceInOrder) {
  Run("Test_WriteQuestItemInfo()");
  // Opened as binary so that the line ends are compared as written, without translation on
  // Windows.
  std::ifstream kFile(m_kFolder.m_kDir / "run/QuestDependItem.txt", std::ios::binary);
  std::stringstream kText;
  kText << kFile.rdbuf();
  // Item 7 is named by both 1943 and 1944 but listed once, and 3 comes first although it is read
  // after 7. Item 12 is missing because its event is a PLUS_CHECK, not a CHANGE_COUNT.
  EXPECT_EQ(kText.str(), "3\r\n7\r\n");
  EXPECT_TRUE(questtest::ShownBoxes().empty()) << "the fileless quest is not looked up";
}

}  // namespace
