// The party's script functions on a real script state: the requests they
// send with their hand-written bytes, and what they refuse.
#include "client/features/party/PartyScriptGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/text/ServiceRegion.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/community/PartyOptionWindow.h"
#include "client/features/community/PeopleSearchList.h"
#include "client/features/party/PartyInstall.h"
#include "client/net/records/SPeopleSearchInfo.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/ui/tests/TenPixelFont.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/Records066To117.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_MsgBox.h"
#include "platform/win32/MessageBox.h"
#include "client/actor/QdPilotMan.h"
#include "engine/system/NiMessageBox.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

using friendtest::GuidOf;
using friendtest::Sent;
using partytest::DefaultOptionHex;
using partytest::GuidHex;
using partytest::MemberHex;

// A name of the letter repeated, as a script literal and as wire letters.
std::string Letters(char letter, int count) { return std::string(static_cast<size_t>(count), letter); }

std::string WireLetters(const char* letterHex, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::string(letterHex) + " 00 ";
  return out;
}

void FillMoveTables(bool bGround, int32_t iAttr, bool bTower);

class PartyScriptTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    for (int32_t number : {700032, 700054, 700064, 700066, 700413, 400434, 700104}) {
      texts.SetText(number, L"T" + std::to_wstring(number));
    }
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallParty();
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    QdScripting::Terminate();
    dungeontest::ItemDefs().Build();
    PartyTest::TearDown();
  }
  // Me (master) and Ab in the program's party 77...
  void JoinParty(const char* master = "11") {
    Kt::Stream packet = friendtest::Packet(GuidHex("77") + "01 00 00 00 02 " + MemberHex("11", "Me") +
                                           MemberHex("22", "Ab") + "01 00 00 00 50 00 " + GuidHex(master) +
                                           DefaultOptionHex());
    ASSERT_TRUE(QdClientPartyMgr::Instance().ProcessPacket(15006, packet));
    Sent().clear();
  }
};

// A party packet redraws the party state window: the joined party's
// members fill its slots.
TEST_F(PartyScriptTest, APartyPacketRedrawsThePartyStateWindow) {
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="FRM_PARTY_STATE" W="120" H="200">
    <FORM ID="PARTY_MEMBER_STATE0" W="100" H="40"/><FORM ID="PARTY_MEMBER_STATE1" W="100" H="40"/>
  </FORM></XUI>)"));
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"FRM_PARTY_STATE", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  JoinParty();
  EXPECT_EQ(pkWindow->GetControl(L"PARTY_MEMBER_STATE0")->Text(), L"Me");
  EXPECT_EQ(pkWindow->GetControl(L"PARTY_MEMBER_STATE1")->Text(), L"Ab");
}

TEST_F(PartyScriptTest, AnInvitationByGuidIsSentOnceInFiveSecondsAndNeverToAMember) {
  ASSERT_EQ(Run("Net_C_N_REQ_JOIN_PARTY_ByGuid(GUID('22222222-2222-2222-2222-222222222222'))"), "");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("99 3A 01 " + GuidHex("22")));
  EXPECT_EQ(LastText(), L"BrynT700032T700054");
  EXPECT_EQ(Run("Net_C_N_REQ_JOIN_PARTY_ByName(WideString('Bryn'))"), "");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1], vtest::HexBytes("99 3A 02 04 00 00 00 42 00 72 00 79 00 6E 00"));
  QdClientPartyMgr::Instance().AddRecentRequest(SPartyRecentRequest{GuidOf(L'2'), L"Bryn", 0.0f});
  EXPECT_EQ(Run("Net_C_N_REQ_JOIN_PARTY_ByGuid(GUID('22222222-2222-2222-2222-222222222222'))"), "");
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(LastText(), L"T700113");
  JoinParty();
  EXPECT_EQ(Run("Net_C_N_REQ_JOIN_PARTY_ByName(WideString('Ab'))"), "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LastText(), L"T700066") << "result 24";
}

// An invitation needs a ground that asks for no join item: a defined one
// (the map table names no join items); an undefined one is refused.
TEST_F(PartyScriptTest, AnInvitationOnAGroundWithoutDefinitionIsRefused) {
  texts.SetText(700414, L"T700414");
  QdWorld world;
  world.SetMapNo(5);
  ASSERT_EQ(Run("Net_C_N_REQ_JOIN_PARTY_ByName(WideString('Bryn'))"), "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LastText(), L"T700414");
  FillMoveTables(true, 0, false);
  ASSERT_EQ(Run("Net_C_N_REQ_JOIN_PARTY_ByName(WideString('Bryn'))"), "");
  EXPECT_EQ(Sent().size(), 1u);
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

TEST_F(PartyScriptTest, AMemberWhoIsNotTheMasterIsToldSoForMasterRequests) {
  JoinParty("22");
  ASSERT_EQ(Run("Net_C_N_REQ_JOIN_PARTY_ByName(WideString('Cy')) SendReqChangeMaster(GUID('22222222-2222-2222-2222-222222222222'))"
                " Net_C_N_REQ_KICKOUT_PARTY_USER(GUID('22222222-2222-2222-2222-222222222222'))"),
            "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"T700061", L"T700064", L"T700064", L"T700064"}));
  ASSERT_EQ(Run("assert(IsInParty() and not IsPartyMaster(GUID('11111111-1111-1111-1111-111111111111')))"
                " assert(GetMemberNameAt(1):GetStr() == 'Ab' and GetMemberNameAt(2):GetStr() == '' and GetPartyName():GetStr() == '')"),
            "");
}

TEST_F(PartyScriptTest, TheKickCheckAndTheRefusalSettingAreTheMastersAndTheLeaveCheckAnybodys) {
  const std::string check = "CheckCanKick(GUID('22222222-2222-2222-2222-222222222222'), ";
  JoinParty("22");
  // The refusal setting goes silently; the kick check tells, in an
  // expedition too.
  ASSERT_EQ(Run(check + "'KICKOUT') Send_PT_C_M_REQ_JOIN_PARTY_REFUSE(1) " + check + "'LEAVE')"), "");
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"T700061", L"T700064"}));
  QdClientPartyMgr::SetExpeditionQuery([] { return true; });
  ASSERT_EQ(Run(check + "'KICKOUT') Send_PT_C_M_REQ_JOIN_PARTY_REFUSE(1)"), "");
  QdClientPartyMgr::SetExpeditionQuery(nullptr);
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"T700061", L"T700064", L"T700064"}));
  // 21266: the wide text "LEAVE" (five characters), then the GUID.
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("12 53 05 00 00 00 4C 00 45 00 41 00 56 00 45 00 " + GuidHex("22")));
  Sent().clear();
  // No target, no command word: nothing goes.
  ASSERT_EQ(Run("CheckCanKick(GUID('00000000-0000-0000-0000-000000000000'), 'LEAVE') " + check + "'')"), "");
  EXPECT_TRUE(Sent().empty());
  JoinParty();
  ASSERT_EQ(Run(check + "'KICKOUT') Send_PT_C_M_REQ_JOIN_PARTY_REFUSE(0x1203)"), "");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("12 53 07 00 00 00 4B 00 49 00 43 00 4B 00 4F 00 55 00 54 00 " + GuidHex("22")));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("24 3B 03")) << "15140 with the low byte";
}

TEST_F(PartyScriptTest, ASummonTakesTheFirstStoneOfItsUseTypeAndTheBoxSaysWhetherOneWasThere) {
  texts.SetText(401309, L"T401309");
  texts.SetText(401310, L"T401310");
  const std::string summon = "Net_PT_C_M_REQ_SUMMONPARTYMEMBER(GUID('22222222-2222-2222-2222-222222222222'))";
  JoinParty();
  dungeontest::ItemDefs stone;
  stone.Add(98000170, {{5019, 18}});
  stone.Build();
  ASSERT_EQ(Run(summon + " Net_PT_C_M_REQ_SUMMONPARTYMEMBER(GUID('00000000-0000-0000-0000-000000000000'))"), "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LastText(), L"T401309") << "no stone, and nothing for a null GUID";
  dungeontest::GiveItem(me->unit, 98000170, 2, 5);
  ASSERT_EQ(Run(summon), "");
  // 16341: the member, the stone at (2, 5).
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("D5 3F " + GuidHex("22") + "02 05"));
  EXPECT_EQ(LastText(), L"T401310");
  dungeontest::ItemDefs otherUse;
  otherUse.Add(98000170, {{5019, 17}});
  otherUse.Build();
  ASSERT_EQ(Run(summon), "");
  EXPECT_EQ(Sent().size(), 1u) << "a stone of another use is not sent";
  EXPECT_EQ(Texts().size(), 4u);
}

// Ground 5 (where the members stand) with its attribute word, and a tower
// group AA... whose second destination, number 3, is ground 5 for 1,234,567
// copper; no rows at all without the flags.
void FillMoveTables(bool bGround, int32_t iAttr, bool bTower) {
  DefTables kTables;
  if (bGround) {
    tagTblDefMap kRow;
    kRow.mapNo = 5;
    kRow.f2[1] = iAttr;
    tabletest::At<16>(kTables).emplace(tagTBL_KEY<int>(5), kRow);
  }
  if (bTower) {
    auto& kGroup = tabletest::At<96>(kTables)[GuidOf(L'A')];
    for (const auto& aiEntry : {std::array<int64_t, 3>{9, 1, 10}, std::array<int64_t, 3>{5, 3, 1234567}}) {
      tagTblDefTable096 kEntry;
      kEntry.groundNo = static_cast<uint32_t>(aiEntry[0]);
      kEntry.destinationNo = static_cast<uint16_t>(aiEntry[1]);
      kEntry.price = aiEntry[2];
      kGroup.insert(kEntry);
    }
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
}

// A move to a member asks in its box once the player lives, the GUID is a
// member's and the member's ground is defined and open to teleports; the
// trip to the member's ground asks with the tower's fare, its gold part
// whole, and keeps the fare, group and destination for the answer.
TEST_F(PartyScriptTest, AMoveToAMemberAsksAfterItsChecksAndTheTripKeepsItsFare) {
  for (int32_t number : {10410, 401306, 401312, 1930, 401302}) texts.SetText(number, L"T" + std::to_wstring(number));
  texts.SetText(799341, L"Fare %s?");
  texts.SetText(401111, L"g");
  texts.SetText(401112, L"s");
  texts.SetText(401113, L"c");
  const std::string member = "(GUID('22222222-2222-2222-2222-222222222222'))";
  const std::string move = "Net_PT_C_M_REQ_MOVETOPARTYMEMBER" + member;
  const std::string trip = "Net_PT_C_M_REQ_MOVETOPARTYMASTERGROUND" + member;
  const auto box = [this](int counter) {
    return dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX" + std::to_wstring(counter)));
  };
  me->unit.SetAbil(101, 0, false, false);
  ASSERT_EQ(Run(move + " Net_PT_C_M_REQ_MOVETOPARTYMEMBER(GUID('00000000-0000-0000-0000-000000000000'))"), "");
  EXPECT_EQ(Texts(), std::vector<std::wstring>{L"T10410"}) << "dead, and nothing for a null GUID";
  me->unit.SetAbil(101, 100, false, false);
  ASSERT_EQ(Run(trip), "");
  EXPECT_EQ(LastText(), L"T401306") << "not a member";
  JoinParty();
  FillMoveTables(false, 0, true);
  ASSERT_EQ(Run(move), "");
  EXPECT_EQ(LastText(), L"T401312") << "no definition of ground 5";
  FillMoveTables(true, 0x80, false);
  ASSERT_EQ(Run(move + " " + trip), "");
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"T10410", L"T401306", L"T700061", L"T401312", L"T1930", L"T1930"}))
      << "closed to teleports, then no tower reaching it";
  EXPECT_EQ(box(0), nullptr);

  FillMoveTables(true, 0x40, true);
  ASSERT_EQ(Run(move), "");
  ASSERT_NE(box(0), nullptr);
  EXPECT_EQ(box(0)->Record().kind, 28);
  EXPECT_EQ(box(0)->Record().owner, GuidOf(L'2'));
  EXPECT_EQ(box(0)->GetControl(L"FRM_MESSAGE")->Text(), L"T401302");
  ASSERT_EQ(Run(trip), "");
  ASSERT_NE(box(1), nullptr);
  EXPECT_EQ(box(1)->Record().kind, 79);
  EXPECT_EQ(box(1)->GetControl(L"FRM_MESSAGE")->Text(), L"Fare 123g45s67c?");
  const UIPaidDungeonEntry kTarget = QdClientPartyMgr::Instance().GetMoveTarget();
  EXPECT_EQ(kTarget.cost, 1234567);
  EXPECT_EQ(kTarget.guid, GuidOf(L'A'));
  EXPECT_EQ(std::vector<uint8_t>(kTarget.bytes.begin(), kTarget.bytes.end()), vtest::HexBytes("05 00 00 00 03 00"));
  EXPECT_TRUE(Sent().empty()) << "the boxes' answers move";

  // Attribute 0x20000 closes a ground to teleports but in service region 3.
  FillMoveTables(true, 0x20000, true);
  const int region = Kt::TextServiceRegion();
  Kt::SetTextServiceRegion(7);
  ASSERT_EQ(Run(move), "");
  EXPECT_EQ(LastText(), L"T1930");
  EXPECT_EQ(box(2), nullptr);
  Kt::SetTextServiceRegion(3);
  ASSERT_EQ(Run(move), "");
  Kt::SetTextServiceRegion(region);
  EXPECT_NE(box(2), nullptr);
  tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
}

// The search window is drawn again from the last results the server sent.
TEST_F(PartyScriptTest, TheSearchWindowIsDrawnAgainFromTheLastResults) {
  ASSERT_TRUE(Load(R"(<XUI>
  <FORM ID="SEARCH_ROW" W="200" H="20"><FORM ID="FRM_LOCATION" W="50" H="10"/><FORM ID="FRM_NAME" W="50" H="10"/>
    <FORM ID="FRM_LEVEL" W="50" H="10"/></FORM>
  <FORM ID="SFRM_PROPLE_SEARCH" W="200" H="200"><FORM ID="FRM_ITEM" W="200" H="200">
    <LIST ID="LST_SEARCH_PEOPLE_LIST" W="200" H="200" ELEMENT_ID="SEARCH_ROW"/></FORM></FORM>
</XUI>)"));
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"SFRM_PROPLE_SEARCH", false, L"");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"FRM_ITEM")->GetControl(L"LST_SEARCH_PEOPLE_LIST"));
  ASSERT_NE(pkList, nullptr);
  // GUID 22..., map 0, level 30, the name "a".
  Kt::Stream kBytes = friendtest::Packet(GuidHex("22") + "00 00 00 00 1E 00 00 00 01 00 00 00 61 00");
  SPeopleSearchInfo kPerson;
  kPerson.ReadFromPacket(kBytes);
  PeopleSearchList::SearchPeopleUpdate({kPerson});
  pkList->ClearList();
  ASSERT_EQ(Run("SearchPeopleUpdate(GetUIWnd('SFRM_PROPLE_SEARCH'))"), "");
  ASSERT_EQ(pkList->VGetItemCount(), 1);
  EXPECT_EQ(pkList->FirstItem()->pWnd->GetControl(L"FRM_NAME")->Text(), L"a");
  EXPECT_EQ(pkList->FirstItem()->pWnd->GetControl(L"FRM_LEVEL")->Text(), L"30");
  PeopleSearchList::SearchPeopleUpdate({});
}

// Asked without a player the answer is no, and the client's message box,
// also logged on the client channel, tells why. Without a display the box
// is a line on the debugger output, beside the log's.
TEST_F(PartyScriptTest, ThePartyQuestionWithoutAPlayerSaysSoInABox) {
  const NiMessageBoxFunction pfnPrevious = NiGetMessageBoxHook();
  NiSetMessageBoxHook(&NiDefaultMessageBox);
  win32::MessageBox::ClearShown();
  JoinParty();
  {
    const EngineLogCapture kLog(12);
    EXPECT_TRUE(CallScriptBool("HaveIParty"));
    QdPilotMan::Get().ClearPlayer();
    ASSERT_EQ(QdPilotMan::Get().GetPlayerUnit(), nullptr);
    EXPECT_FALSE(CallScriptBool("HaveIParty"));
    EXPECT_EQ(kLog.Text(),
              "[_QdMessageBox] [QdClientPartyUtil::HaveIParty()][Can't find PlayerUnit]"
              "[MessageBox] QdClientPartyUtil::HaveIParty(): Can't find PlayerUnit\n");
  }
  EXPECT_TRUE(win32::MessageBox::Shown().empty()) << "one box, the client's own";
  NiSetMessageBoxHook(pfnPrevious);
}

// The promotion's styled text is in the text font.
void RegisterTextFont() {
  if (XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text") == nullptr) {
    XUI::CXUI_FontManager::Instance().RegisterFont(L"Font_Text", new uitest::TenPixelFont(L"Font_Text"));
  }
}

TEST_F(PartyScriptTest, ThePromotionSaysThePartysNameInTheNormalChat) {
  RegisterTextFont();
  texts.SetText(799380, L"Join ");
  JoinParty();
  ASSERT_EQ(Run("PromoteParty()"), "");
  // 50003: mode 2, "Join P" (six units), the colour, no links.
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0],
            vtest::HexBytes("53 C3 02 06 00 00 00 4A 00 6F 00 69 00 6E 00 20 00 50 00 FF FF FF FF 00 00 00 00"));
  // A styled text: a colour tag of the text is style, only the words go.
  texts.SetText(799380, L"{C=0xFFFF0000/}Join ");
  ASSERT_EQ(Run("PromoteParty()"), "");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1], Sent()[0]);
}

TEST_F(PartyScriptTest, TheOptionChangeSendsThePendingOptionAndANameOfTwentyAtMost) {
  JoinParty();
  ASSERT_EQ(Run("SetPartyOption1(0, 65536, 0, 7, 257) Send_RequestChangeOption(WideString('" + Letters('a', 21) + "'))"), "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LastText(), L"T700413");
  ASSERT_EQ(Run("Send_RequestChangeOption(WideString('" + Letters('a', 20) + "'))"), "");
  ASSERT_EQ(Sent().size(), 1u);
  std::string option = DefaultOptionHex();
  option.replace(6, 2, "01");       // the item part replaced
  option.replace(12, 2, "07");      // level 7
  option.replace(84, 2, "01");      // the state byte
  EXPECT_EQ(Sent()[0], vtest::HexBytes("AC 3A 14 00 00 00 " + WireLetters("61", 20) + "00 " + option));
  ASSERT_EQ(Run("Net_PT_C_N_REQ_PARTY_RENAME(WideString('" + Letters('b', 25) + "')) Net_PT_C_N_REQ_PARTY_RENAME(WideString('Green'))"), "");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1], vtest::HexBytes("B7 3A 14 00 00 00 " + WireLetters("62", 20) + "00"));
  EXPECT_EQ(LastText(), L"T700104") << "a default name is refused";
}

TEST_F(PartyScriptTest, ThePeopleListAsksForTheTenLevelsBelowNeverUnderZero) {
  ASSERT_EQ(Run("Send_RequestPartyPeopleListInfo(400170, 0) Send_RequestPartyPeopleListInfo(1, 5)"
                " Send_RequestPartyPeopleListInfo(791252, 35)"),
            "");
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("1D 3B " + GuidHex("11") + "03 00 00 00 00 00 00 00"));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("1D 3B " + GuidHex("11") + "00 00 00 00 00 00 05 00"));
  EXPECT_EQ(Sent()[2], vtest::HexBytes("1D 3B " + GuidHex("11") + "34 00 00 00 19 00 23 00"));
}

TEST_F(PartyScriptTest, CreatingAPartySendsADefaultNameForNoneAndTwentyCharactersOfALongOne) {
  ASSERT_EQ(Run("Net_C_N_REQ_CREATE_PARTY(true, WideString('" + Letters('c', 25) + "')) Net_C_N_REQ_CREATE_PARTY(true, WideString(''))"), "");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B3 3A 14 00 00 00 " + WireLetters("63", 20) + DefaultOptionHex()));
  const vtest::Bytes named = Sent()[1];
  const std::vector<vtest::Bytes> defaults = {
      vtest::HexBytes("B3 3A 03 00 00 00 52 00 65 00 64 00 " + DefaultOptionHex()),
      vtest::HexBytes("B3 3A 05 00 00 00 47 00 72 00 65 00 65 00 6E 00 " + DefaultOptionHex()),
      vtest::HexBytes("B3 3A 04 00 00 00 42 00 6C 00 75 00 65 00 " + DefaultOptionHex())};
  EXPECT_NE(std::find(defaults.begin(), defaults.end(), named), defaults.end());
}

TEST_F(PartyScriptTest, TheTeleportEndsAtAMemberWithoutAnActor) {
  ASSERT_EQ(Run("assert(DoPartyMemberTeleMoveIn(3))"), "") << "no members";
  Kt::Stream packet = friendtest::Packet(GuidHex("77") + "01 00 00 00 02 " + MemberHex("11", "Me") +
                                         MemberHex("55", "Ev") + "01 00 00 00 50 00 " + GuidHex("11") +
                                         DefaultOptionHex());
  ASSERT_TRUE(QdClientPartyMgr::Instance().ProcessPacket(15006, packet));
  ASSERT_EQ(Run("assert(not DoPartyMemberTeleMoveOut(3))"), "");
}

}  // namespace

namespace {

constexpr const char* kAreaListLayout = R"(<XUI><FORM ID="SFRM_AREA_PICK" W="120" H="120">
  <LIST ID="LST_AREA" W="100" H="100" ELEMENT_ID="AREA_ITEM"/></FORM>
  <FORM ID="AREA_ITEM" W="100" H="12"/></XUI>)";

class PartyAreaListTest : public PartyScriptTest {
 protected:
  void SetUp() override {
    PartyScriptTest::SetUp();
    ASSERT_EQ(Run(friendtest::RecordCallsChunk({"OnSelectParty_Area"})), "");
    texts.SetText(480301, L"North");
    texts.SetText(480302, L"Shore");
    ASSERT_TRUE(Load(kAreaListLayout));
    list = dynamic_cast<XUI::CXUI_List*>(manager->Activate(L"SFRM_AREA_PICK", false, L"")->GetControl(L"LST_AREA"));
    ASSERT_NE(list, nullptr);
  }
  std::vector<std::wstring> Items() const {
    std::vector<std::wstring> out;
    for (const XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      out.push_back(item->pWnd != nullptr ? item->pWnd->Text() : L"?");
    }
    return out;
  }

  XUI::CXUI_List* list = nullptr;
};

// Of the continent's choices only those of the number are listed, never
// one of text 480801; the first item is then picked by its text number.
TEST_F(PartyAreaListTest, TheContinentsAreasOfTheNumberAreListedAndTheFirstPicked) {
  const QdClientPartyMgr::AreaChoices areas = {{0, 401322}, {2, 480301}, {2, 480801}, {3, 480399}, {2, 480302}};
  QdClientPartyMgr::FillAreaList(areas, true, 2, list);
  EXPECT_EQ(Items(), (std::vector<std::wstring>{L"North", L"Shore"}));
  int32_t kept = 0;
  ASSERT_TRUE(list->FirstItem()->pWnd->CopyCustomDataTo(&kept, sizeof kept));
  EXPECT_EQ(kept, 480301);
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "OnSelectParty_Area(480301)");
}

// Without the pick the first item goes, the one just added too; a window
// that is no list is left alone.
TEST_F(PartyAreaListTest, WithoutThePickTheFirstItemIsRemoved) {
  QdClientPartyMgr::FillAreaList({{2, 480301}}, false, 2, list);
  EXPECT_TRUE(Items().empty());
  QdClientPartyMgr::FillAreaList({{2, 480301}}, true, 2, manager->FindActive(L"SFRM_AREA_PICK"));
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "");
}

// The party-area table's continents 1, 2, 3 and on, up to the first one it
// lacks, each opening with the whole continent and then the (selector, text)
// of its records in their order; the script function lists them.
TEST_F(PartyAreaListTest, TheContinentsAreasComeFromThePartyAreaTable) {
  DefTables tables;
  auto& areas = tabletest::At<97>(tables);
  const auto Area = [](int32_t selector, int32_t unused, int32_t text) {
    tagTblDefTable097 row;
    row.value[0] = selector;
    row.value[1] = unused;
    row.value[2] = text;
    row.value[3] = 99;
    return row;
  };
  areas[1] = {Area(2, 0, 480302), Area(2, 7, 480301), Area(3, 0, 480399)};
  areas[2] = {};
  areas[4] = {Area(1, 0, 480401)};  // past the missing 3: never reached
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  const struct {
    int32_t continent;
    QdClientPartyMgr::AreaChoices choices;
  } cases[] = {
      {1, {{0, 401322}, {2, 480302}, {2, 480301}, {3, 480399}}},
      {2, {{0, 401322}}},
      {3, {}},
      {4, {}},
      {0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QdClientPartyMgr::Instance().GetContinentAreas(c.continent), c.choices) << c.continent;
  }
  CallScript("GetPartyListAreaName", true, 2, 1, lwUIWnd(list));
  EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Shore", L"North"}));
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "OnSelectParty_Area(480302)");
  // The party options pick from the same lists.
  EXPECT_EQ(PartyOptionWindow::SetPartyOptionArea(3, 1, false), 480399);
  EXPECT_EQ(PartyOptionWindow::SetPartyOptionArea(0, 2, true), 401322);
  EXPECT_EQ(PartyOptionWindow::SetPartyOptionArea(1, 4, true), 0);
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

// The program's script function: no continent has areas here, so only the
// list's own first item is picked, or removed.
TEST_F(PartyAreaListTest, TheScriptFunctionWorksOnTheListsOwnItems) {
  XUI::tagListItem* own = list->AddItem(std::wstring(), 0);
  ASSERT_NE(own, nullptr);
  const int32_t text = 480302;
  own->pWnd->SetCustomData(&text, sizeof text);
  CallScript("GetPartyListAreaName", true, 2, 1, lwUIWnd(list));
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "OnSelectParty_Area(480302)");
  CallScript("GetPartyListAreaName", false, 2, 1, lwUIWnd(list));
  EXPECT_TRUE(Items().empty());
}

}  // namespace
