// The expedition's script functions on a real script state.
#include "client/features/expedition/ExpeditionScriptGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "base/memory/TSingleton.h"
#include "client/actor/NpcServices.h"
#include "client/features/expedition/ExpeditionInstall.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/PartyInstall.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/IUIPartyPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdResultScreens.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "testing/Fixture.h"

namespace {

using friendtest::Sent;
using partytest::GuidHex;


// Repeats one letter, given as its hex byte, as 16-bit characters with the low byte first. Twenty
// times "61" makes forty bytes.
std::string LettersHex(const char* letter, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::string(letter) + " 00 ";
  return out;
}

// Fixture with a live script state and the player already leading an expedition. The three
// installers run after Configure and before Init, so what they register is in place when the state
// starts; TearDown ends the scripts before it clears the manager.
class ExpeditionScriptTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallParty();
    InstallExpedition();
    ASSERT_TRUE(QdScripting::Init());
    // Expedition 66... named "X", with the default option and two members: "Me", the master, in
    // team 1 and "Br" in team 5. Both are level 9, class 4, active, with 8000 HP (40 1F) and 100
    // MP. Several tests rely on Br standing by in team 5.
    Kt::Stream packet = friendtest::Packet(
        GuidHex("66") + GuidHex("11") + "03 00 03 01 01 00 00 00 00 00 00 00 00 00 00 00 01 " +
        "01 00 00 00 58 00 02 00 00 00 " + GuidHex("11") + "02 00 00 00 4D 00 65 00 09 00 04 00 00 00 01 01 00 40 1F 64 00 " +
        GuidHex("22") + "02 00 00 00 42 00 72 00 09 00 04 00 00 00 01 05 00 40 1F 64 00 " + GuidHex("AA"));
    ASSERT_TRUE(QdClientExpeditionMgr::Instance().ProcessPacket(15601, packet));
    // Drops whatever joining sent, so that each test counts just its own packets.
    Sent().clear();
  }
  void TearDown() override {
    QdScripting::Terminate();
    QdClientExpeditionMgr::Instance().Clear();
    PartyTest::TearDown();
  }
};

// An expedition result screen in the given state.
class ResultScreenInState : public QdResultScreen {
 public:
  // The object puts itself into the EXPEDITION slot and its destructor empties that slot, so it
  // counts as the running screen for exactly as long as it lives. Two at once would overwrite each
  // other, and the first to go would clear the slot for both.
  explicit ResultScreenInState(int32_t iState) : m_iState(iState) { At(EXPEDITION) = this; }
  ~ResultScreenInState() override { At(EXPEDITION) = nullptr; }
  void Draw(QdRenderer*, float) override {}
  int32_t GetState() const override { return m_iState; }
  void SetState(int32_t iState) override { m_iState = iState; }
  void SetStateTime(float) override {}
  bool Start() override { return false; }

 private:
  int32_t m_iState;
};

// The information of the player's expedition on a ground of attribute
// 0x10001 brings up the main bar, unless the expedition result screen runs.
TEST_F(ExpeditionScriptTest, MyExpeditionsInformationBringsUpTheMainBarUnlessTheResultScreenRuns) {
  // Puts recorders in place of the two script functions. Each call adds its name and brackets to
  // the global "calls", which therefore shows the order as well as the number of calls.
  ASSERT_EQ(Run(friendtest::RecordCallsChunk({"OnCall_ExpeditionMainBar", "UpdateExpeditionMainbar"})), "");
  QdWorld kWorld;
  kWorld.SetAttr(0x10001);
  // Body of 15625: the expedition's GUID, the name "Y", 2 teams, 10 members at most, the master,
  // the option and an empty list. The GUID must be that of the player's own expedition for the
  // main bar to be involved.
  const std::string kInfo = GuidHex("66") + "01 00 00 00 59 00 02 0A " + GuidHex("11") +
                            "03 00 03 01 01 00 00 00 00 00 00 00 00 00 00 00 01 " + "00 00 00 00";
  // A screen that exists but is in state 0 does not count as running; in state 3 it does, and no
  // script call is made.
  const struct {
    bool bScreen;
    int32_t iState;
    const char* pcCalls;
  } kCases[] = {{false, 0, "OnCall_ExpeditionMainBar()UpdateExpeditionMainbar()"},
                {true, 0, "OnCall_ExpeditionMainBar()UpdateExpeditionMainbar()"},
                {true, 3, ""}};
  for (const auto& kCase : kCases) {
    ASSERT_EQ(Run("calls = ''"), "");
    // Being local to the round, the optional destroys the screen at the end of it and so frees the
    // slot for the next case.
    std::optional<ResultScreenInState> kScreen;
    if (kCase.bScreen) kScreen.emplace(kCase.iState);
    Kt::Stream kPacket = friendtest::Packet(kInfo);
    ASSERT_TRUE(QdClientExpeditionMgr::Instance().ProcessPacket(15625, kPacket));
    EXPECT_EQ(friendtest::ScriptGlobal("calls"), kCase.pcCalls) << kCase.bScreen << " " << kCase.iState;
  }
}

TEST_F(ExpeditionScriptTest, ARenameOfTwentyCharactersGoesAndALongerOrTheSameOneDoesNot) {
  // The two names that must be refused go first: 21 characters are one too many, and "X" is the
  // name the expedition already has. A single packet at the end therefore has to be the
  // 20-character one.
  ASSERT_EQ(Run("Send_C_N_REQ_RENAME_EXPEDITION(WideString('" + std::string(21, 'a') + "'))"
                " Send_C_N_REQ_RENAME_EXPEDITION(WideString('X'))"
                " Send_C_N_REQ_RENAME_EXPEDITION(WideString('" + std::string(20, 'a') + "'))"),
            "");
  ASSERT_EQ(Sent().size(), 1u);
  // 14 00 00 00 is the length, 20 characters, followed by forty bytes of text.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("04 3D " + GuidHex("66") + "14 00 00 00 " + LettersHex("61", 20)));
}

TEST_F(ExpeditionScriptTest, AMemberStandingByStopsTheEntryAndTheQueriesAnswerFromTheManager) {
  // Br in team 5 is the member standing by. CheckEnableEnter answers false for that, and the entry
  // request ends without opening its question box.
  ASSERT_EQ(Run("assert(not CheckEnableEnter()) Send_C_M_REQ_NPC_ENTER_EXPEDITION()"), "");
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_BOX0"), nullptr) << "no entry box";
  // The option's first four bytes, 03 00 03 01, read as 0x01030003. The item part is 0x30000,
  // which is the 196608 expected here. A GUID that is no member gives class 0 and not a script
  // error.
  ASSERT_EQ(Run("local br = GUID('22222222-2222-2222-2222-222222222222')"
                " assert(GetMemberTeamNumber(br) == 5 and GetExpeditionTeamMemberNum(5) == 1)"
                " assert(IsInExpedition() and IsInExpeditionMember(br) and GetClassNumber(GUID('33333333-3333-3333-3333-333333333333')) == 0)"
                " assert(IsExpeditionMaster(GUID('11111111-1111-1111-1111-111111111111')) and not IsExpeditionMaster(br))"
                " assert(GetExpeditionOptionItem() == 196608 and GetExpeditionOptionLevel() == 1)"),
            "");
  // A plain string is not turned into a GUID. The call raises a script error that names the
  // argument, where a quiet false could hide a mistake in a script.
  EXPECT_NE(Run("IsInExpeditionMember('22222222-2222-2222-2222-222222222222')").find("no class at first argument"),
            std::string::npos);
}

// Leaving (the server's dispersal, or my own leave answered 1) resets the
// option: the getters answer 0 for every part and the level, not the
// defaults of a new record, and only the flag stays on.
TEST_F(ExpeditionScriptTest, LeavingResetsTheOptionTheGettersRead) {
  // Only the first round starts inside the expedition, since nothing joins again before the
  // second. The second round still proves its own reset, because the option is filled anew at the
  // top of the loop.
  const struct {
    uint16_t usType;
    const char* pcBody;
  } kLeaves[] = {{15637, ""}, {15613, "01 00 00 00"}};
  for (const auto& kLeave : kLeaves) {
    // The fields checked below start from values other than zero, so a field the reset missed
    // would show.
    SExpeditionOption kOption(5, 0x10000, 0x1000000);
    kOption.Level = 30;
    kOption.Area = 2;
    kOption.MapParam = 55;
    QdClientExpeditionMgr::Instance().SetOption(kOption);
    ASSERT_EQ(Run("assert(GetExpeditionOptionExp() == 5 and GetExpeditionOptionLevel() == 30)"), "");
    Kt::Stream kPacket = friendtest::Packet(kLeave.pcBody);
    ASSERT_TRUE(QdClientExpeditionMgr::Instance().ProcessPacket(kLeave.usType, kPacket)) << kLeave.usType;
    EXPECT_FALSE(IsInExpedition()) << kLeave.usType;
    EXPECT_EQ(Run("assert(GetExpeditionOptionExp() == 0 and GetExpeditionOptionItem() == 0)"
                  " assert(GetExpeditionOptionPublic() == 0 and GetExpeditionOptionLevel() == 0)"),
              "")
        << kLeave.usType;
    // The area and the map value are read from the manager directly, next to the flag, the one
    // field that must stay set.
    const SExpeditionOption& kLeft = QdClientExpeditionMgr::Instance().GetOption();
    EXPECT_EQ(kLeft.Area, 0) << kLeave.usType;
    EXPECT_EQ(kLeft.MapParam, 0) << kLeave.usType;
    EXPECT_TRUE(kLeft.Flag) << kLeave.usType;
  }
}

TEST_F(ExpeditionScriptTest, TheListRequestStartsAtPageOneAndTheOptionChangeWaitsForTheServer) {
  // Any page but 1 would do: it makes the return to page one visible.
  QdClientExpeditionMgr::Instance().SetListPage(4);
  ASSERT_EQ(Run("Send_C_N_REQ_LIST_EXPEDITION(7) Send_C_N_REQ_CHANGEOPTION_EXPEDITION(0, 65536, 0, 5)"), "");
  EXPECT_EQ(QdClientExpeditionMgr::Instance().GetListPage(), 1);
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("01 3D 07 00 00 00"));
  // The option word is 03 00 01 01, that is 0x01010003. The given item part 0x10000 replaces the
  // old 0x30000, while the two arguments of 0 go out as 3 and 0x1000000, the values the option
  // already had. Level 5 follows.
  EXPECT_EQ(Sent()[1], vtest::HexBytes("10 3D " + GuidHex("66") + "03 00 01 01 05 00 00 00 00 00 00 00 00 00 00 00 01"));
  EXPECT_EQ(QdClientExpeditionMgr::Instance().GetOption().Level, 1) << "the option waits for the answer";
}

}  // namespace

TEST_F(ExpeditionScriptTest, TheDailyQuestCheckAsksForTheChosenNpcsDailyQuests) {
  NpcServices& kNpcs = NpcServices::Get();
  // The daily quest service is shared by the whole program, so the former function is kept and put
  // back. The lambda below refers to locals of this test and must not stay installed after it.
  const auto kKept = kNpcs.dailyQuests;
  std::vector<Kt::GUID> kAsked;
  const Kt::GUID kOffering("77777777-7777-7777-7777-777777777777");
  const Kt::GUID kOther("88888888-8888-8888-8888-888888888888");
  kNpcs.dailyQuests = [&](const Kt::GUID& kNpc) {
    kAsked.push_back(kNpc);
    return kNpc == kOffering ? std::vector<int32_t>{501} : std::vector<int32_t>{};
  };
  // The script's result is kept as text and checked at the end, once the service is back in place.
  const std::string kResult =
      Run("SetExpeditionNpcGuid(GUID('77777777-7777-7777-7777-777777777777')) assert(CheckExpeditionDailyQuest())"
          " SetExpeditionNpcGuid(GUID('88888888-8888-8888-8888-888888888888')) assert(not CheckExpeditionDailyQuest())");
  // With no function installed the check must answer false without calling anything. The list of
  // asked NPCs proves this, as it holds just the two GUIDs from the first script.
  kNpcs.dailyQuests = nullptr;
  const std::string kWithoutQuests = Run("assert(not CheckExpeditionDailyQuest())");
  kNpcs.dailyQuests = kKept;
  EXPECT_EQ(kResult, "");
  EXPECT_EQ(kWithoutQuests, "") << "no quest manager: no daily quest";
  EXPECT_EQ(kAsked, (std::vector<Kt::GUID>{kOffering, kOther}));
}

// The paid trip's box answer reads the fare, group and destination the
// party's last trip offer kept.
TEST_F(ExpeditionScriptTest, ThePaidTripsAnswerTakesThePartysLastOffer) {
  UIPaidDungeonEntry kOffer;
  kOffer.cost = 1234567;
  kOffer.guid = Kt::GUID("AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA");
  kOffer.bytes = {5, 0, 0, 0, 3, 0};
  QdClientPartyMgr::Instance().SetMoveTarget(kOffer);
  ASSERT_NE(FeaturePorts().party, nullptr);
  // The offer is written to the party manager and read back through the port, the way the box's
  // answer reaches it.
  const UIPaidDungeonEntry kAnswered = FeaturePorts().party->DungeonEntry();
  // Puts an empty offer back, since the party manager is a singleton and would carry this one into
  // later tests.
  QdClientPartyMgr::Instance().SetMoveTarget(UIPaidDungeonEntry());
  EXPECT_EQ(kAnswered.cost, kOffer.cost);
  EXPECT_EQ(kAnswered.guid, kOffer.guid);
  EXPECT_EQ(kAnswered.bytes, kOffer.bytes);
}

namespace {

// The title, information and area forms receive text themselves, while the picture is an image
// inside FRM_EP_REG. That image also serves as the control that is not a form.
constexpr const char* kRegistrationLayout = R"(<XUI>
  <FORM ID="FRM_EP_TITLE" W="100" H="12"/><FORM ID="FRM_EP_INFO" W="100" H="12"/>
  <FORM ID="FRM_EP_AREA" W="100" H="12"/>
  <FORM ID="FRM_EP_REG" W="100" H="100"><IMG ID="IMG_EPIMG" W="10" H="10"/></FORM>
</XUI>)";

// The NPC's row: map 2, a value, 12 members, two values, title 7001, the
// picture and description 7002.
void ListExpeditionNpc(const Kt::GUID& kNpc) {
  // Builds a table set holding this one row, packs it into a stream and lets the table manager
  // read it as it would a packet. A remainder of zero shows that writer and reader agree on the
  // layout.
  DefTables kTables;
  tagTblDefTable197 kRow;
  kRow.f1 = kNpc;
  // The values a test expects are 2, 12 and 7001. The others differ from them, so reading a
  // neighbouring word would give a wrong result and not pass by chance.
  const int32_t aiWords[6] = {2, 31, 12, 32, 33, 7001};
  std::copy(aiWords, aiWords + 6, kRow.f2);
  kRow.f8 = L"ep/raid.dds";
  kRow.f9 = 7002;
  kTables.At<197>()[kNpc] = kRow;
  Kt::Stream kStream;
  PushPacketTables(kTables, kStream);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
  ASSERT_EQ(kStream.RemainSize(), 0u);
}

// Loads a set without rows. The table manager is a singleton, so tests that fill it call this
// before they end.
void EmptyTables() {
  Kt::Stream kStream;
  PushPacketTables(DefTables(), kStream);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
}

}  // namespace

// On a ground of attribute 0x20000 the option takes the ground row's last
// 16-bit value as its map value; elsewhere, or without the row, it keeps its
// own.
TEST_F(ExpeditionScriptTest, AGroundOfTheMapValueAttributeGivesTheOptionItsRowsValue) {
  // The row's three 16-bit values all differ, so taking the wrong one would show, and the negative
  // one shows that the sign survives.
  DefTables kTables;
  tagTblDefMap kRow;
  kRow.mapNo = 7;
  kRow.f8[0] = 11;
  kRow.f8[1] = 12;
  kRow.f8[2] = -1234;
  kTables.At<16>()[tagTBL_KEY<int>(7)] = kRow;
  Kt::Stream kStream;
  PushPacketTables(kTables, kStream);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
  // 0x20004 shows that the attribute is tested as a bit and not compared whole. 0x10000 lacks the
  // bit and ground 8 has no row, so in both cases the option keeps its 55.
  const struct {
    int32_t iMapNo;
    int32_t iAttr;
    int32_t iExpected;
  } kCases[] = {{7, 0x20000, -1234}, {7, 0x20004, -1234}, {7, 0x10000, 55}, {8, 0x20000, 55}};
  QdClientExpeditionMgr& kMgr = QdClientExpeditionMgr::Instance();
  for (const auto& kCase : kCases) {
    QdWorld kWorld;
    kWorld.SetMapNo(kCase.iMapNo);
    kWorld.SetAttr(kCase.iAttr);
    // Each round starts from a fresh option with 55, otherwise the -1234 of an earlier round would
    // remain.
    SExpeditionOption kOption;
    kOption.MapParam = 55;
    kMgr.SetOption(kOption);
    const std::string kRan = Run("SetExpeditionOption(0, 0, 0, 30)");
    EXPECT_EQ(kRan, "");
    EXPECT_EQ(kMgr.GetOption().MapParam, kCase.iExpected) << kCase.iMapNo << " " << kCase.iAttr;
  }
  // Both the option and the tables belong to singletons and go back to their defaults.
  kMgr.SetOption(SExpeditionOption());
  EmptyTables();
}

TEST_F(ExpeditionScriptTest, TheChosenNpcsRowNamesTheRegistrationWindowAndTheOptionsMap) {
  ASSERT_TRUE(Load(kRegistrationLayout));
  for (const wchar_t* id : {L"FRM_EP_TITLE", L"FRM_EP_INFO", L"FRM_EP_AREA", L"FRM_EP_REG"}) {
    ASSERT_NE(manager->Activate(id, false, L""), nullptr);
  }
  // Text 114 is the name expected for the row's map 2, and 710024 is the label written in front of
  // it.
  texts.SetText(114, L"Glade");
  texts.SetText(710024, L"Area: ");
  texts.SetText(7001, L"Raid");
  texts.SetText(7002, L"Bring friends");
  const Kt::GUID kNpc("5A5A5A5A-5A5A-5A5A-5A5A-5A5A5A5A5A5A");
  ListExpeditionNpc(kNpc);
  QdClientExpeditionMgr& kMgr = QdClientExpeditionMgr::Instance();
  EXPECT_TRUE(kMgr.SetNpcGuid(kNpc));
  // The call answers false and leaves the title, picture and map of the first NPC in place, yet
  // the new GUID is taken as the chosen one, as the last check of this test shows.
  EXPECT_FALSE(kMgr.SetNpcGuid(Kt::GUID("5B5B5B5B-5B5B-5B5B-5B5B-5B5B5B5B5B5B")))
      << "an NPC without a row keeps the values";
  XUI::CXUI_Wnd* pkImage = manager->FindActive(L"FRM_EP_REG")->GetControl(L"IMG_EPIMG");
  CallScript("ShowExpeditionTitleText", lwUIWnd(manager->FindActive(L"FRM_EP_TITLE")));
  CallScript("ShowExpeditionInfoText", lwUIWnd(manager->FindActive(L"FRM_EP_INFO")));
  CallScript("ShowExpeditionArea", lwUIWnd(manager->FindActive(L"FRM_EP_AREA")));
  CallScript("ShowExpeditionImage", lwUIWnd(manager->FindActive(L"FRM_EP_REG")));
  // Given an image where a form is expected, the function must leave the text alone.
  CallScript("ShowExpeditionTitleText", lwUIWnd(pkImage));
  // The row allows 12 members, and at four to a team that makes 3 teams. SetExpeditionOption also
  // takes the row's map, 2, as the option's area.
  const std::string kRan = Run("SetExpeditionOption(0, 0, 0, 30) assert(GetMaxTeamNumber() == 3)");
  // The tables are emptied before the first ASSERT, which would end the test early and leave the
  // row behind. The checks after it work on what the windows and the manager have kept.
  EmptyTables();
  ASSERT_EQ(kRan, "");
  EXPECT_EQ(pkImage->Text(), L"") << "not a form";
  EXPECT_EQ(manager->FindActive(L"FRM_EP_TITLE")->Text(), L"Raid");
  EXPECT_EQ(manager->FindActive(L"FRM_EP_INFO")->Text(), L"Bring friends");
  EXPECT_EQ(manager->FindActive(L"FRM_EP_AREA")->Text(), L"Area: Glade");
  EXPECT_EQ(manager->FindActive(L"FRM_EP_REG")->GetControl(L"IMG_EPIMG")->ImgName(), L"ep/raid.dds");
  EXPECT_EQ(kMgr.GetOption().Area, 2);
  EXPECT_EQ(kMgr.GetOption().Level, 30);
  // Reset, the row is forgotten; the NPC stays chosen.
  kMgr.ResetNpcInfo();
  EXPECT_EQ(kMgr.GetNpcMapNo(), 0);
  EXPECT_EQ(kMgr.GetTitleTextNo(), 0);
  EXPECT_EQ(kMgr.GetImagePath(), L"");
  EXPECT_EQ(kMgr.GetMaxTeamNumber(), 0);
  EXPECT_EQ(kMgr.GetNpcGuid(), Kt::GUID("5B5B5B5B-5B5B-5B5B-5B5B-5B5B5B5B5B5B"));
}
