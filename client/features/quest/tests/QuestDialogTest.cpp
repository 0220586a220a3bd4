// One quest conversation: the server's dialog notice 12432 through the
// installed receiver opens the dialog in the full-screen window, a second
// notice of the same dialog turns its page, and the player's answer (12436)
// and quest request (12438) go back with the objects the notice named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/tests/PacketCapture.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/QuestSeams.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/features/sound/tests/MovieManagerReset.h"
#include "client/ui/Qd2DString.h"
#include "xui/text/CXUI_FontManager.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/net/ports/IQuestPort.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/features/quest/QuestManGlobals.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/units/tests/FakeUnit.h"
#include "client/script/QdTextLookup.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "rules/quest/QdQuestInfo.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/tests/RecordingModelView.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiPointer.h"
#include "platform/win32/DebugOutput.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Feeds the bytes of server notices to the installed receiver and follows them through the quest
// manager, which looks the dialog up in the quest's XML and shows it full-screen, on a board, as a
// movie, or passes it to the daily windows. The player's answers come back as packets in
// PacketCapture, and recorders keep the chat lines, sounds and daily calls. Tests call
// ClearRecentQuestInfo between notices because the dialog already shown turns its page instead of
// opening afresh. The manager, ports and registries are program-wide, so TearDown resets them.
constexpr const char* kDialogLayout = R"(<XUI>
  <FORM ID="FRM_QUEST_FULLSCREEN" W="1024" H="768">
    <FORM ID="FRM_MAIN" Y="500" W="900" H="260">
      <FORM ID="FRM_NAME_NORMAL" W="200" H="20"/>
      <FORM ID="FRM_NAME_SCENARIO" W="200" H="20"/>
      <FORM ID="IMG_NAME_BG_NORMAL" W="200" H="20"/>
      <FORM ID="FRM_TEXT_BG" X="100" Y="30" W="780" H="200">
        <FORM ID="FRM_TEXT" W="10" H="150" FONT="TenPixels"/>
      </FORM>
    </FORM>
    <FORM ID="IMG_ENTER" W="20" H="20"/>
    <FORM ID="FRM_QUEST_MENU" W="200" H="100">
      <LIST ID="LIST_COMMAND" W="200" H="100" ITEM_X="0" ITEM_Y="0"/>
    </FORM>
  </FORM>
  <FORM ID="FRM_VILLAGE_BOARD" W="300" H="200">
    <FORM ID="FRM_TITLE" W="200" H="20"/><FORM ID="FRM_TEXT" W="200" H="50"/><FORM ID="FRM_MODEL" W="100" H="100"/>
  </FORM>
  <FORM ID="FRM_QUEST_WANTED" W="300" H="200">
    <FORM ID="FRM_TEXT" W="200" H="50"/>
    <BUTTON ID="BTN_ACCEPT" W="20" H="20"/><BUTTON ID="BTN_REJECT" W="20" H="20"/>
  </FORM>
</XUI>)";

// 931 a quest with a two-page prologue (10), a wanted dialog (20), two
// menus, of two selects (30) and of none (40), and the movie dialogs of
// quest movies 7 (50) and 8 (51), run by event 77 when accepted; 932 a
// daily quest.
const char kQuestBody[] =
    "<ACCEPT_EVENT_SCRIPT_ID>77</ACCEPT_EVENT_SCRIPT_ID>"
    "<DIALOGS>"
    "<DIALOG ID='10' TYPE='PROLOG'><BODY TEXT='5001' TEXT_NAME='5003' FACE='elder'/>"
    "<SELECT ID='11' TYPE='ACCEPT' TEXT='5004'/></DIALOG>"
    "<DIALOG ID='20' TYPE='WANTED'><BODY TEXT='5002'/>"
    "<SELECT ID='21' TYPE='ACCEPT' TEXT='5004'/><SELECT ID='22' TYPE='REJECT' TEXT='5004'/></DIALOG>"
    "<DIALOG ID='30' TYPE='MENU'><BODY TEXT='5002' TEXT_NAME='5003'/>"
    "<SELECT ID='31' TYPE='NORMAL' TEXT='5004'/><SELECT ID='32' TYPE='NORMAL' TEXT='5004'/></DIALOG>"
    "<DIALOG ID='40' TYPE='MENU'><BODY TEXT='5002'/></DIALOG>"
    "<DIALOG ID='50' TYPE='MOVIE'><BODY TEXT='5002' MOVIE_NO='7'/></DIALOG>"
    "<DIALOG ID='51' TYPE='MOVIE'><BODY TEXT='5002' MOVIE_NO='8'/></DIALOG>"
    "<DIALOG ID='70' TYPE='BOARD'><BODY TEXT='5002' FACE='board_npc' FACE_ANI='3' CAM_POS='1/2/3'/></DIALOG>"
    "<DIALOG ID='71' TYPE='BOARD'><BODY TEXT='5002' FACE='board_npc'/></DIALOG>"
    "</DIALOGS>";
// 933 a quest whose complete dialog (60) needs a choice from its first
// reward set.
const char kRewardBody[] =
    "<REWARD><SELECT1 COUNT='1'><ITEM COUNT='1'>5</ITEM><ITEM COUNT='1'>6</ITEM></SELECT1></REWARD>"
    "<DIALOGS><DIALOG ID='60' TYPE='COMPLETE'><BODY TEXT='5002'/>"
    "<SELECT ID='61' TYPE='COMPLETE' TEXT='5004'/></DIALOG></DIALOGS>";
// Its dialog has the same number and type as the first one of 931, so it is the quest's type 10
// that sends 932 another way, not a missing dialog.
const char kDailyBody[] = "<DIALOGS><DIALOG ID='10' TYPE='PROLOG'><BODY TEXT='5001'/></DIALOG></DIALOGS>";

// 00112233-4455-6677-8899-AABBCCDDEEFF and 01234567-89AB-CDEF-0123-456789ABCDEF
// as they lie in a packet.
const std::string kTalkBytes = "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF ";
// The first three groups lie low byte first, so 01234567 becomes 67 45 23 01, and the last eight
// bytes keep their written order. The trailing space lets the strings be joined with further hex.
const std::string kNpcBytes = "67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF ";

// This must stay the same GUID as kNpcBytes, since tests compare what the notice carried with it.
const Kt::GUID& DialogNpc() {
  static const Kt::GUID kNpc(std::wstring(L"01234567-89AB-CDEF-0123-456789ABCDEF"));
  return kNpc;
}

// The manager's conversation, its pages apart from the letter's.
const QdQuestFullScreenDialog& Dialog() { return QdQuestMan::Instance(); }

// The chat log's interface texts and the sounds on the player, in order.
class ReportRecorder : public IDispatchReport {
 public:
  // Each kind of entry has its own form: "chat" before plain text, "chat" and the mode before a
  // mode message, the bare number for a text by number, and "sound" before a sound.
  void AddLogMessage(const SChatLog&, const std::wstring& kText, bool, int32_t, bool, bool, bool) override {
    kLines.push_back(L"chat " + kText);
  }
  void AddModeLogMessage(const std::wstring& kText, uint8_t ucMode, bool, bool) override {
    kLines.push_back(L"chat " + std::to_wstring(ucMode) + L" " + kText);
  }
  void AddLogMessageTT(int32_t iTextNo, const SChatLog&) override { kLines.push_back(std::to_wstring(iTextNo)); }
  // This call and the next three record nothing, so an empty kLines says nothing about notices,
  // message boxes, warnings or interface sounds.
  void AddNoticeLine(const std::wstring&, uint8_t) override {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AddWarnData(const std::wstring&, int32_t, bool) override {}
  void PlayUISound(const std::wstring&) override {}
  void PlayPlayerSound(const std::wstring& kId) override { kLines.push_back(L"sound " + kId); }

  std::vector<std::wstring> kLines;
};

// One call of the daily hook, with its arguments in order. The kind arrives as an unsigned byte
// and is widened, so FF reads as 255 and not -1.
struct tagDailyCall {
  Kt::GUID kNpc;
  int32_t iKind;
  int32_t iQuestNo;
  int32_t iQuestType;
  int32_t iDialogId;
};

class QuestDialogTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kDialogLayout));
    // The "%%" divides the text into pages: page 0 is "Wolves came down" and page 1 is "from the
    // hills."
    m_kTexts.SetText(5001, L"Wolves came down%%from the hills.");
    m_kTexts.SetText(5002, L"Wanted: wolves");
    m_kTexts.SetText(5003, L"Elder");
    m_kTexts.SetText(questtest::TestQuestTitle(931), L"Wolf Hunt");
    g_pkTT = &m_kTexts;
    questtest::LoadTestQuests({{931, 1}, {932, 10}, {933, 1}},
                              {{931, kQuestBody}, {932, kDailyBody}, {933, kRewardBody}});
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    Ports().report = &m_kReport;
    InstallQuest();
    // Set after InstallQuest, so that the recorder is the hook left in place whatever the
    // installation put there.
    QuestSeams::Get().dailyQuestDialog = [this](const Kt::GUID& kNpc, uint8_t byKind, int32_t iQuestNo,
                                                int32_t iQuestType, int32_t iDialogId) {
      m_kDaily.push_back({kNpc, byKind, iQuestNo, iQuestType, iDialogId});
    };
    QdQuestMan::Instance().ClearRecentQuestInfo();
  }
  void TearDown() override {
    IPilotRegistry::SetCurrent(nullptr);
    // The program-wide manager keeps names met; the NPC goes back to none.
    QdQuestMan::Instance().AddNpcName(DialogNpc(), L"");
    QdQuestMan::Instance().ClearRecentQuestInfo();
    // The talk object goes out with each answer and is kept by the manager, so it is emptied for
    // the next test.
    QdQuestMan::Instance().SetTalkObject(Kt::GUID());
    // The reward choices stay with the program-wide manager.
    QdQuestMan::Instance().m_iSelect1 = 0;
    QdQuestMan::Instance().m_iSelect2 = 0;
    // Replacing the whole set of hooks also drops the daily one, which captures this fixture.
    QuestSeams::Get() = QuestSeams();
    NpcServices::Get() = NpcServices();
    Ports() = DispatchPorts();
    questtest::ClearTestQuestTable();
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }

  // A 12432 notice from its body bytes, through the installed receiver.
  static void Notice(const std::string& kHex) {
    // The receiver is looked up where InstallQuest put it, so a test also covers the installation.
    // The opcode is passed apart from the stream, which holds the body alone.
    const auto& fnReceiver = Ports().receivers[static_cast<size_t>(EPacketReceiver::QuestState)];
    ASSERT_TRUE(fnReceiver);
    const vtest::Bytes kBytes = vtest::HexBytes(kHex);
    Kt::Stream kPacket;
    kPacket.Push(kBytes.data(), kBytes.size());
    fnReceiver(12432, kPacket);
  }
  // The notice of a kind for quest 931's prologue.
  static std::string PrologueNotice(const std::string& kKind) {
    // The body is the talk object (16 bytes), the NPC (16), the kind (1), the quest (A3 03 00 00
    // is 0x03A3, 931) and the dialog (0A is 10), 41 bytes together.
    return kTalkBytes + kNpcBytes + kKind + " A3 03 00 00 0A 00 00 00";
  }
  // Gives null when the window, its main frame or the control is not there, so callers that read
  // the control check it first or rely on an earlier check.
  XUI::CXUI_Wnd* MainControl(const wchar_t* pcControl) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"FRM_QUEST_FULLSCREEN");
    XUI::CXUI_Wnd* pkMain = pkWnd != nullptr ? pkWnd->GetControl(L"FRM_MAIN") : nullptr;
    return pkMain != nullptr ? pkMain->GetControl(pcControl) : nullptr;
  }
  bool IsMainShown(const wchar_t* pcControl) {
    XUI::CXUI_Wnd* pkControl = MainControl(pcControl);
    // A missing control counts as not shown, so an EXPECT_FALSE on this does not prove that the
    // control exists.
    return pkControl != nullptr && pkControl->VIsVisible();
  }
  bool IsOpen(const wchar_t* pcWindow) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(pcWindow);
    // Open means not closed, which is a different question from IsShown: that one asks whether the
    // window can be seen.
    return pkWnd != nullptr && !pkWnd->IsClosed();
  }
  bool IsShown(const wchar_t* pcWindow, const wchar_t* pcControl = nullptr) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(pcWindow);
    // Without a control name the window itself is judged; a name that the window lacks gives null
    // and thus false.
    if (pkWnd != nullptr && pcControl != nullptr) pkWnd = pkWnd->GetControl(pcControl);
    return pkWnd != nullptr && pkWnd->VIsVisible();
  }

  QdTextLookup m_kTexts;
  // The name matters: the speaker test expects it in place of #NAME#.
  FakeUnit m_kPlayer{UT_PLAYER, L"Hero"};
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  ReportRecorder m_kReport;
  PacketCapture m_kPackets;
  std::vector<tagDailyCall> m_kDaily;
  // A notice that arrives without a current world opens no dialog, so the conversations here
  // depend on this member.
  FakeWorld m_kWorld;
};

// The conversation's objects: the player's actor always, its helper and
// companion only with a GUID, and the NPC; a quest without the dialog adds none.
TEST_F(QuestDialogTest, TheDialogNamesThePlayerItsHelperAndCompanionAndTheNpcAsTalkObjects) {
  const Kt::GUID kPlayer(std::wstring(L"11111111-0000-0000-0000-000000000001"));
  const Kt::GUID kHelper(std::wstring(L"22222222-0000-0000-0000-000000000002"));
  const Kt::GUID kCompanion(std::wstring(L"33333333-0000-0000-0000-000000000003"));
  FakeActionActor kActor;
  kActor.guid = kPlayer;
  FakeActionActor kSubPlayer;
  m_kPilot.actor = &kActor;
  // The help system is a program-wide object. Its helper is saved here and put back at the end so
  // that other tests do not see this one's.
  const Kt::GUID kPreviousHelper = g_kHelpSystem.GetHelperGuid();
  g_kHelpSystem.SetHelperGuid(Kt::GUID());
  struct Case {
    bool helper, companion, companionGuid;
    std::set<Kt::GUID> objects;
  };
  const Case akCases[] = {
      {false, false, false, {kPlayer, DialogNpc()}},
      {true, false, false, {kPlayer, kHelper, DialogNpc()}},
      {false, true, false, {kPlayer, DialogNpc()}},
      {true, true, true, {kPlayer, kHelper, kCompanion, DialogNpc()}},
  };
  for (const Case& k : akCases) {
    SCOPED_TRACE(k.objects.size());
    m_kWorld.talkObjects.clear();
    // The dialog is the same in each row, so the conversation is ended first and every call opens
    // it anew and names its objects again.
    QdQuestMan::Instance().ClearRecentQuestInfo();
    g_kHelpSystem.SetHelperGuid(k.helper ? kHelper : Kt::GUID());
    kSubPlayer.guid = k.companionGuid ? kCompanion : Kt::GUID();
    kActor.subPlayer = k.companion ? &kSubPlayer : nullptr;
    QdQuestMan::Instance().CallQuestDialog(DialogNpc(), 931, 10);
    EXPECT_EQ(m_kWorld.talkObjects, k.objects);
  }
  m_kWorld.talkObjects.clear();
  QdQuestMan::Instance().CallQuestDialog(DialogNpc(), 931, 999);
  EXPECT_TRUE(m_kWorld.talkObjects.empty()) << "a dialog the quest lacks names nobody";
  g_kHelpSystem.SetHelperGuid(kPreviousHelper);
  m_kPilot.actor = nullptr;
}

TEST_F(QuestDialogTest, TheNoticeOpensThePrologueAndTheAnswerCarriesTheTalkObjectAndTheNpc) {
  Notice(PrologueNotice("02"));
  const QdQuestMan& kQuestMan = QdQuestMan::Instance();
  ASSERT_TRUE(kQuestMan.IsInDialog());
  // The kind 2 is the prologue's; other tests get 5 for a menu and 100 for a wanted dialog from a
  // notice with the same kind byte 02.
  EXPECT_EQ(kQuestMan.GetDialogKind(), 2);
  const tagQuestFullDialogInfo& kContent = kQuestMan.GetContent();
  EXPECT_EQ(kContent.kGuid, DialogNpc());
  EXPECT_EQ(kContent.kName, L"Elder") << "the first body names the speaker";
  EXPECT_EQ(kContent.kFaceID, L"elder");
  EXPECT_EQ(kQuestMan.GetPageText(), L"Wolves came down");
  EXPECT_EQ(kContent.kTitle, L"Wolf Hunt") << "the quest's name heads the banner";
  // Pages count from 0, so a text of two pages has 1 as its last.
  EXPECT_EQ(Dialog().GetLastPage(), 1);
  EXPECT_TRUE(IsShown(L"FRM_QUEST_FULLSCREEN", L"IMG_ENTER")) << "more pages follow";
  ASSERT_NE(Ports().quest, nullptr);
  EXPECT_TRUE(Ports().quest->IsInDialog());
  QdClientOverlayServices kOverlays;
  EXPECT_TRUE(kOverlays.IsInQuestDialog()) << "name plates and balloons stay away";

  QdQuestMan::Instance().SendDialogAnswer(931, 11, 1, 2, -1);
  QdQuestMan::Instance().SendCloseDialog(931, 10);
  // Quest 0 sends nothing, which is why four calls leave three packets.
  QdQuestMan::Instance().SendQuestRequest(0);
  QdQuestMan::Instance().SendQuestRequest(931);
  // An answer is 12436 (0x3094, sent as 94 30), the two GUIDs from the notice and five numbers; -1
  // travels as FF FF FF FF. A close is the same packet with the last three numbers 0. That makes 2
  // + 32 + 20 = 54 bytes.
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{
                vtest::HexBytes("94 30 " + kTalkBytes + kNpcBytes + "A3 03 00 00 0B 00 00 00 01 00 00 00 02 00 00 00 FF FF FF FF"),
                vtest::HexBytes("94 30 " + kTalkBytes + kNpcBytes + "A3 03 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
                vtest::HexBytes("96 30 A3 03 00 00")}));
  EXPECT_EQ(PacketCapture::Sent().front().size(), 54u);
}

TEST_F(QuestDialogTest, TheSpeakerShowsTheNameInItsBracketsOrThePlayer) {
  m_kTexts.SetText(401172, L"You, #NAME#");
  // The name shown ends at the first "]" and starts after a "[" that stands before it, or at the
  // beginning when there is none. A "%name%" brings in text 401172 with the player's name.
  const struct {
    const wchar_t* pcName;
    const wchar_t* pcShown;
  } kCases[] = {
      {L"Elder", L"Elder"},
      {L"Old [Elder] Bram", L"Elder"},
      {L"Elder] of the hills", L"Elder"},
      {L"Elder] of [the] hills", L"Elder"},  // a "[" after the "]" opens nothing
      {L"[%name%]", L"You, Hero"},
  };
  for (const auto& kCase : kCases) {
    m_kTexts.SetText(5003, kCase.pcName);
    // Without this the same notice would turn the page of the open dialog, and the changed text
    // 5003 would not be shown as a new speaker.
    QdQuestMan::Instance().ClearRecentQuestInfo();
    Notice(PrologueNotice("02"));
    ASSERT_NE(MainControl(L"FRM_NAME_NORMAL"), nullptr);
    EXPECT_EQ(MainControl(L"FRM_NAME_NORMAL")->Text(), kCase.pcShown) << kCase.pcName;
    EXPECT_TRUE(IsMainShown(L"FRM_NAME_NORMAL"));
    EXPECT_TRUE(IsMainShown(L"IMG_NAME_BG_NORMAL"));
    EXPECT_FALSE(IsMainShown(L"FRM_NAME_SCENARIO"));
  }
  m_kTexts.SetText(5003, L"");
  QdQuestMan::Instance().ClearRecentQuestInfo();
  Notice(PrologueNotice("02"));
  EXPECT_FALSE(IsMainShown(L"FRM_NAME_NORMAL")) << "no speaker, no name";
  EXPECT_FALSE(IsMainShown(L"IMG_NAME_BG_NORMAL"));
}

TEST_F(QuestDialogTest, ADialogNamingNoSpeakerTakesTheNpcsNameAsMet) {
  QdQuestMan::Instance().AddNpcName(DialogNpc(), L"Bram");
  // 28 is dialog 40, whose body has no TEXT_NAME, so the name recorded for the NPC is used.
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 28 00 00 00");
  EXPECT_EQ(QdQuestMan::Instance().GetContent().kName, L"Bram");
  EXPECT_EQ(MainControl(L"FRM_NAME_NORMAL")->Text(), L"Bram");
  QdQuestMan::Instance().ClearRecentQuestInfo();
  // Bram is still recorded for this NPC here; the prologue's own TEXT_NAME wins over it.
  Notice(PrologueNotice("02"));
  EXPECT_EQ(QdQuestMan::Instance().GetContent().kName, L"Elder") << "the dialog's own speaker first";
}

TEST_F(QuestDialogTest, TheTextLeavesRoomForTheFaceAndTheLastPageOfAMenuListsItsAnswers) {
  Notice(PrologueNotice("02"));
  ASSERT_NE(MainControl(L"FRM_TEXT_BG"), nullptr);
  XUI::CXUI_Wnd* pkText = MainControl(L"FRM_TEXT_BG")->GetControl(L"FRM_TEXT");
  ASSERT_NE(pkText, nullptr);
  // This gives 600 in place of the layout's width of 10, while the height of 150 stays as laid
  // out.
  EXPECT_EQ(pkText->VGetSize().x, 900 - 100 - 200) << "the main frame less the text's x and the face's room";
  EXPECT_EQ(pkText->VGetSize().y, 150);
  EXPECT_FALSE(QdQuestMan::Instance().IsMenuShown()) << "not the last page";
  EXPECT_FALSE(IsShown(L"FRM_QUEST_FULLSCREEN", L"FRM_QUEST_MENU"));

  QdQuestMan::Instance().ClearRecentQuestInfo();
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 1E 00 00 00");
  // The notice's kind byte was 02, so the 5 comes from the dialog's TYPE and not from the notice.
  EXPECT_EQ(QdQuestMan::Instance().GetDialogKind(), 5);
  EXPECT_TRUE(QdQuestMan::Instance().IsMenuShown()) << "a menu of two answers";
  QdQuestMan::Instance().ClearRecentQuestInfo();
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 28 00 00 00");
  EXPECT_EQ(QdQuestMan::Instance().GetDialogKind(), 5);
  EXPECT_FALSE(QdQuestMan::Instance().IsMenuShown()) << "a menu without answers";
}

TEST_F(QuestDialogTest, TheChosenAnswerGoesToTheServerWithTheRewardsChosen) {
  // The window is still null and no notice has come, so this first choice has neither a window nor
  // a conversation to answer.
  XUI::CXUI_Wnd* pkWnd = nullptr;
  QuestListGlobals::OnItemSelected_From_QuestInfo(lwUIWnd(pkWnd), 11);
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "no conversation";
  Notice(PrologueNotice("02"));
  pkWnd = manager->FindActive(L"FRM_QUEST_FULLSCREEN");
  ASSERT_NE(pkWnd, nullptr);
  // Now a conversation is running, so the empty wrapper alone is what stops the answer.
  QuestListGlobals::OnItemSelected_From_QuestInfo(lwUIWnd(), 11);
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "no window";
  NiPointer<QdActor> spActor = new QdActor;
  m_kPilot.actor = spActor;
  std::vector<std::string> kSounds;
  // Each sound becomes one line of text, with " player" added only when it is played at the
  // player's actor. The hook refers to locals of this test and is removed again before they go.
  worldobject::Seams().playSound = [&kSounds, &spActor](int32_t iKind, const std::string& kId, float fVolume,
                                                       float fMin, float fMax, NiAVObject* pkAt) {
    std::ostringstream kLine;
    kLine << iKind << " " << kId << " " << fVolume << " " << fMin << " " << fMax << (pkAt == spActor ? " player" : "");
    kSounds.push_back(kLine.str());
    return true;
  };
  QuestListGlobals::OnItemSelected_From_QuestInfo(lwUIWnd(pkWnd), 11);
  // 20001 is not among the prologue's answers, yet it is sent like one: 0x4E21, as 21 4E. The
  // QUEST_Deny sound comes from this choice alone.
  QuestListGlobals::OnItemSelected_From_QuestInfo(lwUIWnd(pkWnd), 20001);
  worldobject::Seams().playSound = nullptr;
  m_kPilot.actor = nullptr;
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{
                vtest::HexBytes("94 30 " + kTalkBytes + kNpcBytes + "A3 03 00 00 0A 00 00 00 0B 00 00 00 00 00 00 00 00 00 00 00"),
                vtest::HexBytes("94 30 " + kTalkBytes + kNpcBytes + "A3 03 00 00 0A 00 00 00 21 4E 00 00 00 00 00 00 00 00 00 00")}));
  EXPECT_EQ(kSounds, std::vector<std::string>{"0 QUEST_Deny 0 80 180 player"}) << "the refusal of 20001 sounds";
}

TEST_F(QuestDialogTest, AClickTurnsThePageThenAnswersAndTheCloseAnswersTheDialogShown) {
  Notice(PrologueNotice("02"));
  // The result tells whether the window should close. The first click only turns to the second
  // page, so it is false and nothing is sent.
  EXPECT_FALSE(QuestManGlobals::NextQuestDialog(lwUIWnd()));
  EXPECT_EQ(Dialog().GetCurPage(), 1);
  EXPECT_TRUE(PacketCapture::Sent().empty());
  // On the last page the click gives the dialog's first answer, 11 (0B), and still leaves the
  // window open.
  EXPECT_FALSE(QuestManGlobals::NextQuestDialog(lwUIWnd()));
  // Closing answers for the dialog shown: quest 931, dialog 10, and 0 as the answer.
  QuestManGlobals::SendReqCloseDialog();
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{
                vtest::HexBytes("94 30 " + kTalkBytes + kNpcBytes + "A3 03 00 00 0A 00 00 00 0B 00 00 00 00 00 00 00 00 00 00 00"),
                vtest::HexBytes("94 30 " + kTalkBytes + kNpcBytes + "A3 03 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")}));

  const struct {
    const char* pcDialog;
    bool bCloses;
  } kCases[] = {{"14", true}, {"1E", false}, {"28", true}};  // wanted, menu of two, menu of none
  for (const auto& kCase : kCases) {
    QdQuestMan::Instance().ClearRecentQuestInfo();
    Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 " + kCase.pcDialog + " 00 00 00");
    // The menu of two keeps the window because an answer has to be picked from the list; the other
    // two dialogs have no menu on show, so the click closes.
    EXPECT_EQ(QuestManGlobals::NextQuestDialog(lwUIWnd()), kCase.bCloses) << kCase.pcDialog;
  }
  QdQuestMan::Instance().ClearRecentQuestInfo();
  QuestManGlobals::SendReqCloseDialog();
  EXPECT_FALSE(IsOpen(L"FRM_QUEST_FULLSCREEN")) << "no dialog: the quest windows close";
  // Still the two packets from the start: neither the three clicks in the loop nor the close
  // without a dialog sent anything.
  EXPECT_EQ(PacketCapture::Sent().size(), 2u);
}

TEST_F(QuestDialogTest, AClickOnTheLastPageClosesOnlyWhereNoMenuIsShown) {
  const struct {
    int32_t iKind;
    bool bCloses;
  } kCases[] = {{tagQuestFullDialogInfo::kGuildMenu, false}, {201, true}};  // the guild's menu; a plain function dialog
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.iKind);
    QdQuestMan::Instance().ClearRecentQuestInfo();
    tagQuestFullDialogInfo kRecord(kCase.iKind);
    kRecord.kGuid = DialogNpc();
    kRecord.kText = L"One page";
    // The record is made by hand and shown directly, without a notice or a quest behind it.
    QdQuestMan::Instance().ShowDialog(kRecord);
    ASSERT_TRUE(IsOpen(L"FRM_QUEST_FULLSCREEN"));
    EXPECT_EQ(QdQuestMan::Instance().IsMenuShown(), !kCase.bCloses);
    EXPECT_EQ(QuestManGlobals::NextQuestDialog(lwUIWnd()), kCase.bCloses);
  }
}

TEST_F(QuestDialogTest, ACompleteDialogWaitsForTheRewardItOffersAChoiceOf) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  // A5 03 is quest 933 and 3C its dialog 60, the one with a reward to choose.
  Notice(kTalkBytes + kNpcBytes + "03 A5 03 00 00 3C 00 00 00");
  ASSERT_EQ(kQuestMan.GetDialogKind(), 3);
  XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"FRM_QUEST_FULLSCREEN");
  // Answer 61 is held back while m_iSelect1 is 0: the player is told 400100 and no packet leaves.
  QuestListGlobals::OnItemSelected_From_QuestInfo(lwUIWnd(pkWnd), 61);
  EXPECT_TRUE(PacketCapture::Sent().empty());
  EXPECT_EQ(m_kReport.kLines, std::vector<std::wstring>{L"400100"}) << "told to choose";
  // The choice goes into the packet after the answer: 3D (61), then 02, then 0 for the second set.
  kQuestMan.m_iSelect1 = 2;
  QuestListGlobals::OnItemSelected_From_QuestInfo(lwUIWnd(pkWnd), 61);
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes("94 30 " + kTalkBytes + kNpcBytes +
                                                       "A5 03 00 00 3C 00 00 00 3D 00 00 00 02 00 00 00 00 00 00 00")}));
  const QdQuestInfo* pkQuest = kQuestMan.GetQuest(933);
  const tagQuestDialog* pkDialog = nullptr;
  ASSERT_TRUE(pkQuest != nullptr && pkQuest->GetDialog(60, pkDialog));
  // With no reward chosen the check still passes, because its last argument is false.
  kQuestMan.m_iSelect1 = 0;
  EXPECT_TRUE(kQuestMan.CheckRewardSelected(*pkQuest, *pkDialog, false)) << "not asked to check";
  // The player is looked at even when the choice is not to be checked, so the same call now fails.
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_FALSE(kQuestMan.CheckRewardSelected(*pkQuest, *pkDialog, false)) << "no player";
}

// The click answers through the same road as the talk menu: a complete
// dialog's first answer waits for the reward choice, and the window stays
// whatever the click did.
TEST_F(QuestDialogTest, AClickOnACompleteDialogWaitsForTheRewardChoiceToo) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  Notice(kTalkBytes + kNpcBytes + "03 A5 03 00 00 3C 00 00 00");
  ASSERT_EQ(kQuestMan.GetDialogKind(), 3);
  ASSERT_TRUE(kQuestMan.IsLastPage());
  EXPECT_FALSE(QuestManGlobals::NextQuestDialog(lwUIWnd()));
  EXPECT_TRUE(PacketCapture::Sent().empty());
  EXPECT_EQ(m_kReport.kLines, std::vector<std::wstring>{L"400100"}) << "told to choose";
  kQuestMan.m_iSelect1 = 1;
  // The same click now sends answer 61 with the choice 1, and the result is false as it was when
  // the answer was held back.
  EXPECT_FALSE(QuestManGlobals::NextQuestDialog(lwUIWnd()));
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes("94 30 " + kTalkBytes + kNpcBytes +
                                                       "A5 03 00 00 3C 00 00 00 3D 00 00 00 01 00 00 00 00 00 00 00")}));
  kQuestMan.m_iSelect1 = 0;
}

TEST_F(QuestDialogTest, TheSameDialogAgainTurnsThePageUntilTheLast) {
  Notice(PrologueNotice("03"));
  // The second notice names the dialog already shown, so it moves from page 0 to page 1.
  Notice(PrologueNotice("03"));
  const QdQuestMan& kQuestMan = QdQuestMan::Instance();
  EXPECT_EQ(Dialog().GetCurPage(), 1);
  EXPECT_EQ(kQuestMan.GetPageText(), L"from the hills.");
  EXPECT_FALSE(IsShown(L"FRM_QUEST_FULLSCREEN", L"IMG_ENTER")) << "the last page";
  // On the last page a further notice neither wraps round nor opens the dialog again.
  Notice(PrologueNotice("03"));
  EXPECT_EQ(Dialog().GetCurPage(), 1);
  QdQuestMan::Instance().ClearRecentQuestInfo();
  EXPECT_FALSE(kQuestMan.IsInDialog());
  EXPECT_FALSE(QdClientOverlayServices().IsInQuestDialog());
  Notice(PrologueNotice("03"));
  EXPECT_EQ(Dialog().GetCurPage(), 0) << "a closed conversation opens afresh";
}

// A quest read again while its conversation shows stays with the
// conversation until it ends (the sanitizer build checks the reads).
TEST_F(QuestDialogTest, AQuestReloadedDuringItsConversationStaysWithItUntilItEnds) {
  Notice(PrologueNotice("03"));
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  ASSERT_NE(kQuestMan.ShownQuest(), nullptr);
  // The quest leaves the manager's list at once and the call reports success, although the
  // conversation still holds it; a second removal finds nothing and gives false.
  ASSERT_TRUE(kQuestMan.RemoveQuest(931));
  EXPECT_FALSE(kQuestMan.HasQuest(931));
  EXPECT_FALSE(kQuestMan.RemoveQuest(931)) << "not loaded any more";
  EXPECT_EQ(kQuestMan.ShownQuest()->GetQuestID(), 931);
  // The pointer leads into the quest that the conversation keeps, so it must not be read after
  // ClearRecentQuestInfo below.
  const tagQuestDialog* pkDialog = kQuestMan.ShownDialog();
  ASSERT_NE(pkDialog, nullptr);
  EXPECT_EQ(pkDialog->iDialogID, 10);
  EXPECT_EQ(kQuestMan.GetPageText(), L"Wolves came down") << "the page still reads its dialog";
  kQuestMan.ClearRecentQuestInfo();
  EXPECT_EQ(kQuestMan.ShownQuest(), nullptr);
  EXPECT_TRUE(kQuestMan.RemoveQuest(933)) << "no conversation shows it";
}

// The lines of a level change that came during the conversation wait for
// the script that ends it; the last ones held are shown, once, with the
// level-up notice after them.
TEST_F(QuestDialogTest, HeldLevelLinesShowWhenTheScriptAsksForThem) {
  m_kTexts.SetText(700027, L"Your level rose");
  // With nothing held, the level-up text 700027 is not shown either.
  QuestManGlobals::CallLevelUpMsg();
  EXPECT_TRUE(m_kReport.kLines.empty()) << "nothing held";
  Notice(PrologueNotice("03"));
  Ports().quest->SetDelayedMessage(L"Strength +1");
  // The second text replaces the first: only "Strength +2" is shown later.
  Ports().quest->SetDelayedMessage(L"Strength +2");
  QdQuestMan::Instance().ClearRecentQuestInfo();
  EXPECT_TRUE(m_kReport.kLines.empty()) << "ending the conversation shows nothing by itself";
  QuestManGlobals::CallLevelUpMsg();
  // The first call used up the held text, so this one adds nothing.
  QuestManGlobals::CallLevelUpMsg();
  EXPECT_EQ(m_kReport.kLines, (std::vector<std::wstring>{L"chat Strength +2", L"chat Your level rose"}));
}

TEST_F(QuestDialogTest, TheKindDecidesWhetherTheDialogOpens) {
  const struct {
    const char* pcKind;
    bool bOpens;
  } kCases[] = {{"02", true}, {"04", true}, {"FF", true}, {"01", false}, {"07", false}};
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcKind);
    QdQuestMan::Instance().ClearRecentQuestInfo();
    // The wanted board is opened by hand so that the check below can see whether the notice closed
    // it.
    manager->Activate(L"FRM_QUEST_WANTED", false, L"");
    Notice(PrologueNotice(kCase.pcKind));
    EXPECT_EQ(QdQuestMan::Instance().IsInDialog(), kCase.bOpens);
    // Wrapping the kind in std::string compares the characters; comparing two char pointers would
    // compare addresses.
    EXPECT_EQ(IsOpen(L"FRM_QUEST_WANTED"), std::string(kCase.pcKind) != "FF")
        << "255 closes the boards first";
  }
}

TEST_F(QuestDialogTest, ADailyQuestGoesToTheDailyWindowsWhateverTheKind) {
  // Kind FF opens the prologue of 931, but for the daily quest it is merely handed on as 255.
  Notice(kTalkBytes + kNpcBytes + "FF A4 03 00 00 0A 00 00 00");
  EXPECT_FALSE(QdQuestMan::Instance().IsInDialog());
  ASSERT_EQ(m_kDaily.size(), 1u);
  EXPECT_EQ(m_kDaily[0].kNpc, DialogNpc());
  EXPECT_EQ(m_kDaily[0].iKind, 255);
  EXPECT_EQ(m_kDaily[0].iQuestNo, 932);
  EXPECT_EQ(m_kDaily[0].iQuestType, 10);
  EXPECT_EQ(m_kDaily[0].iDialogId, 10);
}

TEST_F(QuestDialogTest, AMissingDialogClosesTheQuestWindowsAndAShortNoticeDoesNothing) {
  Notice(PrologueNotice("02"));
  ASSERT_TRUE(IsShown(L"FRM_QUEST_FULLSCREEN"));
  QdQuestMan::Instance().ClearRecentQuestInfo();
  // 63 is dialog 99, which quest 931 does not have.
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 63 00 00 00");
  EXPECT_FALSE(IsOpen(L"FRM_QUEST_FULLSCREEN"));
  EXPECT_FALSE(QdQuestMan::Instance().IsInDialog());

  // One byte short of the dialog number, from another talk object.
  Notice("FF FF FF FF 55 44 77 66 88 99 AA BB CC DD EE FF " + kNpcBytes + "02 A3 03 00 00 0A 00 00");
  EXPECT_FALSE(QdQuestMan::Instance().IsInDialog());
  QdQuestMan::Instance().SendQuestRequest(931);
  Notice(PrologueNotice("02"));
  // The packet carries the numbers passed in, 1 and 2, not those of the dialog shown; the two
  // GUIDs come from the last notice.
  QdQuestMan::Instance().SendCloseDialog(1, 2);
  ASSERT_EQ(PacketCapture::Sent().size(), 2u);
  EXPECT_EQ(PacketCapture::Sent()[1],
            vtest::HexBytes("94 30 " + kTalkBytes + kNpcBytes + "01 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST_F(QuestDialogTest, AWantedDialogShowsItsBoardInstead) {
  // 14 is dialog 20, the wanted one. The kind byte 02 is the same that opens the prologue
  // full-screen, so the dialog's type picks the window.
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 14 00 00 00");
  EXPECT_TRUE(IsShown(L"FRM_QUEST_WANTED"));
  EXPECT_FALSE(IsShown(L"FRM_QUEST_FULLSCREEN"));
  EXPECT_EQ(QdQuestMan::Instance().GetDialogKind(), 100);
  EXPECT_EQ(QdQuestMan::Instance().GetContent().kText, L"Wanted: wolves");
  XUI::CXUI_Wnd* pkBoard = manager->FindActive(L"FRM_QUEST_WANTED");
  ASSERT_NE(pkBoard, nullptr);
  EXPECT_EQ(pkBoard->GetControl(L"FRM_TEXT")->Text(), L"Wanted: wolves");
  // Each button holds the number of its answer as custom data: 21 for accepting, 22 for rejecting.
  EXPECT_EQ(QdQuestManUtil::CustomNumber(pkBoard->GetControl(L"BTN_ACCEPT")), 21) << "the answers in order";
  EXPECT_EQ(QdQuestManUtil::CustomNumber(pkBoard->GetControl(L"BTN_REJECT")), 22);
}

// The laid-out texts the program's windows make, for one test: none after.
struct LaidOutTexts {
  // While this object lives, the font manager makes its texts through Qd2DString, which the click
  // test needs in order to ask whether the text is complete.
  LaidOutTexts() { EXPECT_TRUE(XUI::CXUI_FontManager::Instance().Init(&Qd2DString::CreateForFonts, nullptr)); }
  ~LaidOutTexts() { XUI::CXUI_FontManager::Instance().Init(nullptr, nullptr); }
};

// A click on a quest dialog flips whether its typed-out text shows whole,
// then turns the page; the movie's end, which names no window, flips
// nothing.
TEST_F(QuestDialogTest, AClickFlipsWhetherTheTypedOutTextShowsWhole) {
  questtest::TenPixelFontScope kFont;
  // Declared after the font, so it is undone before the font goes away.
  LaidOutTexts kTexts;
  Notice(PrologueNotice("02"));
  XUI::CXUI_Wnd* pkText = MainControl(L"FRM_TEXT_BG")->GetControl(L"FRM_TEXT");
  pkText->VSetText(L"Wolves");
  // The text is displayed once so that there is a laid-out object to look at.
  manager->VDisplay();
  // A text object of another class fails the check and counts as not complete, so the null pointer
  // is never read.
  const auto fnWhole = [pkText] {
    const auto* pkLaidOut = dynamic_cast<const Qd2DString*>(pkText->TextObject());
    EXPECT_NE(pkLaidOut, nullptr);
    return pkLaidOut != nullptr && pkLaidOut->IsComplete();
  };
  ASSERT_FALSE(fnWhole());
  EXPECT_FALSE(QuestManGlobals::NextQuestDialog(lwUIWnd(manager->FindActive(L"FRM_QUEST_FULLSCREEN"))));
  EXPECT_TRUE(fnWhole());
  EXPECT_EQ(Dialog().GetCurPage(), 1);
  // The page is already the last, so this call has none to turn; what matters is that the text
  // keeps its state without a window.
  QuestManGlobals::NextQuestDialog(lwUIWnd());
  EXPECT_TRUE(fnWhole()) << "no window named";
  QuestManGlobals::NextQuestDialog(lwUIWnd(manager->FindActive(L"FRM_QUEST_FULLSCREEN")));
  EXPECT_FALSE(fnWhole()) << "flipped back";
}

// The working folder "bin" of a test folder whose movie table holds "m"
// and "n", both fading in (which needs no player), and whose quest movie 7
// is "m"; the movie manager forgotten after.
struct MovieFolder {
  explicit MovieFolder(const vtest::TempDir& kDir) {
    vtest::WriteFile(kDir / "m.avi", "movie");
    vtest::WriteFile(kDir / "XML/movie.xml", "<MOVIE><ITEM ID='m' FADE_IN_TIME='5'>../m.avi</ITEM>"
                                             "<ITEM ID='n' FADE_IN_TIME='5'>../m.avi</ITEM></MOVIE>");
    vtest::WriteFile(kDir / "XML/QuestMovie.xml", "<QUEST_MOVIE><ITEM ID='7'>m</ITEM></QUEST_MOVIE>");
    // The file only serves to create the "bin" folder, which must exist for the chdir below.
    vtest::WriteFile(kDir / "bin/keep", "");
    // The old folder is read before the change, since the destructor returns to it. The working
    // folder belongs to the whole process, so leaving it changed would disturb other tests.
    EXPECT_NE(::getcwd(acPrevious, sizeof acPrevious), nullptr);
    EXPECT_EQ(::chdir((kDir / "bin").c_str()), 0);
    EXPECT_TRUE(QdMovieMgr::Instance().ParseXml("movie.xml"));
    EXPECT_TRUE(QdMovieMgr::Instance().ParseQuestXml("QuestMovie.xml"));
  }
  ~MovieFolder() {
    EXPECT_EQ(::chdir(acPrevious), 0);
    MovieManagerReset::Run();
  }
  char acPrevious[4096] = {};
};

// A movie dialog plays its quest movie and shows no window; one playing
// already is never cut into, and a quest movie without a name plays
// nothing.
TEST_F(QuestDialogTest, AMovieDialogPlaysItsMovieUnlessOneIsPlaying) {
  vtest::TempDir kDir;
  // Declared after kDir, so the process leaves the folder before the temporary directory is
  // cleaned up.
  MovieFolder kFolder(kDir);
  QdMovieMgr& kMovies = QdMovieMgr::Instance();
  ASSERT_TRUE(kMovies.Play("n"));
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 32 00 00 00");
  // Quest movie 7 would have been "m"; the name still being "N" shows that the notice did not
  // replace it. Names read back in capitals.
  EXPECT_EQ(MovieManagerReset::CurrentName(), L"N") << "the movie playing goes on";
  kMovies.Finish();
  // Dialog 50 counted as shown even though its movie did not start, so it is ended before the same
  // notice is sent again.
  QdQuestMan::Instance().ClearRecentQuestInfo();
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 32 00 00 00");
  EXPECT_TRUE(kMovies.IsPlay());
  EXPECT_EQ(MovieManagerReset::CurrentName(), L"M");
  EXPECT_EQ(QdQuestMan::Instance().GetDialogKind(), 115);
  EXPECT_FALSE(IsShown(L"FRM_QUEST_FULLSCREEN"));
  kMovies.Finish();
  QdQuestMan::Instance().ClearRecentQuestInfo();
  // 33 is dialog 51, which asks for quest movie 8, while the folder's table only has 7.
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 33 00 00 00");
  EXPECT_FALSE(kMovies.IsPlay()) << "quest movie 8 has no row";
}

// The same dialog sent again turns its page, but not while a movie plays.
TEST_F(QuestDialogTest, APlayingMovieHoldsThePageOfTheDialogShown) {
  vtest::TempDir kDir;
  MovieFolder kFolder(kDir);
  QdMovieMgr& kMovies = QdMovieMgr::Instance();
  Notice(PrologueNotice("02"));
  ASSERT_TRUE(kMovies.Play("n"));
  Notice(PrologueNotice("02"));
  EXPECT_EQ(Dialog().GetCurPage(), 0);
  // The movie is ended by a reset and not by Finish, because Finish would turn the page itself and
  // hide what the notice does.
  MovieManagerReset::Run();
  Notice(PrologueNotice("02"));
  EXPECT_EQ(Dialog().GetCurPage(), 1);
}

// A movie's end (here one still fading in, which needs no player) goes on
// with the dialog shown as a click would: the prologue's page turns. With
// no dialog shown the end asks nothing of the quest manager.
TEST_F(QuestDialogTest, AMoviesEndTurnsThePageOfTheDialogShown) {
  vtest::TempDir kDir;
  MovieFolder kFolder(kDir);
  QdMovieMgr& kMovies = QdMovieMgr::Instance();
  ASSERT_TRUE(kMovies.Play("m"));
  // No dialog is shown yet, so this end has nothing to go on with.
  kMovies.Finish();
  EXPECT_FALSE(kMovies.IsPlay());

  Notice(PrologueNotice("02"));
  ASSERT_EQ(Dialog().GetCurPage(), 0);
  ASSERT_TRUE(kMovies.Play("m"));
  EXPECT_EQ(Dialog().GetCurPage(), 0) << "the movie's start leaves the dialog alone";
  const std::filesystem::path kLog = kDir / "debug.txt";
  // The debug output goes to a file just for the next Finish, and is switched back straight after
  // it so that later output is not caught.
  ASSERT_TRUE(win32::DebugOutput::SendToFile(kLog));
  NiLogger::SetOutputToDebugger(9, true);
  kMovies.Finish();
  NiLogger::SetOutputToDebugger(9, false);
  win32::DebugOutput::SendToStandardError();
  EXPECT_EQ(Dialog().GetCurPage(), 1);
  // The warning comes from the constructor of lwUIWnd, which shows that the end passes a wrapper
  // without a window. That is why it cannot flip the typed-out text.
  EXPECT_NE(vtest::ReadFile(kLog).find("[WARNING](lwUIWnd::lwUIWnd-"), std::string::npos)
      << "the end's wrapper holds no window and says so";
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "a page turned, nothing answered";
}

TEST_F(QuestDialogTest, TheInstalledPortAnswersFromTheManager) {
  IQuestPort* pkPort = Ports().quest;
  ASSERT_NE(pkPort, nullptr);
  ASSERT_NE(pkPort->GetQuest(931), nullptr);
  EXPECT_EQ(pkPort->GetQuest(931)->GetQuestID(), 931);
  EXPECT_EQ(pkPort->GetQuest(0), nullptr);
  EXPECT_EQ(pkPort->GetAcceptEventNo(931), 77);
  // 932 has no ACCEPT_EVENT_SCRIPT_ID, and -1 marks its absence.
  EXPECT_EQ(pkPort->GetAcceptEventNo(932), -1) << "none given";
  EXPECT_FALSE(pkPort->IsInDialog());
}

}  // namespace

namespace {

TEST_F(QuestDialogTest, OutsideAWorldTheNoticeOpensNoDialog) {
  // The fixture's world is set aside and put back right after the notice, before the checks, so
  // the rest of the fixture finds it again.
  IWorld* pkWorld = IWorld::GetCurrent();
  IWorld::SetCurrent(nullptr);
  Notice(PrologueNotice("02"));
  IWorld::SetCurrent(pkWorld);
  EXPECT_FALSE(QdQuestMan::Instance().IsInDialog());
  EXPECT_FALSE(IsOpen(L"FRM_QUEST_FULLSCREEN"));
}

}  // namespace

namespace {

// The view "VillageBoard" as the window layer would have made it.
class BoardViewServices : public QdUIScriptServices {
 public:
  // Other view names get null, so a board that asked for a different view would find none.
  UIModelView* FindUIModel(const std::string& kName) override { return kName == "VillageBoard" ? &view : nullptr; }
  uiscripttest::RecordingModelView view;
};

// A board's speaker plays its animation; the dialog's camera position
// moves the view's camera, and without one the speaker is lowered in place.
TEST_F(QuestDialogTest, ABoardPlacesItsSpeakerByTheDialogsCamera) {
  BoardViewServices kServices;
  // The actor's node is put in beforehand, so there is something whose position can be read after
  // the dialog has placed it.
  kServices.view.actors["VillageBoardActor"] = new NiNode;
  QdUIScriptServices* pkSaved = &UIScriptServices();
  SetUIScriptServices(&kServices);
  // 46 is dialog 70, which has both a camera position and an animation.
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 46 00 00 00");
  EXPECT_TRUE(IsShown(L"FRM_VILLAGE_BOARD"));
  EXPECT_EQ(manager->FindActive(L"FRM_VILLAGE_BOARD")->GetControl(L"FRM_TITLE")->Text(), L"Wolf Hunt");
  EXPECT_EQ(kServices.view.ops,
            (std::vector<std::string>{"AddActorByID VillageBoardActor board_npc 0", "SetTargetAnimation VillageBoardActor 3"}));
  // CAM_POS '1/2/3' is read as x, y and z. The speaker stays at the origin, since here the camera
  // is what moves.
  EXPECT_EQ(kServices.view.Camera()->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(kServices.view.ActorRoot("VillageBoardActor")->GetTranslate(), NiPoint3(0.0f, 0.0f, 0.0f));

  QdQuestMan::Instance().ClearRecentQuestInfo();
  // 47 is dialog 71, the same speaker without CAM_POS: the speaker is lowered to z -25 and the
  // camera keeps the place the first dialog gave it.
  Notice(kTalkBytes + kNpcBytes + "02 A3 03 00 00 47 00 00 00");
  EXPECT_EQ(kServices.view.ActorRoot("VillageBoardActor")->GetTranslate(), NiPoint3(0.0f, 0.0f, -25.0f));
  EXPECT_EQ(kServices.view.Camera()->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f)) << "where it was moved";
  // kServices is local to this test, so the earlier services are put back before it is destroyed.
  SetUIScriptServices(pkSaved);
}

}  // namespace
