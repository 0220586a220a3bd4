// The party's script functions on a real script state: the requests they
// send with their hand-written bytes, and what they refuse.
#include "client/features/party/PartyScriptGlobals.h"

#include <gtest/gtest.h>

#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/party/PartyInstall.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "testing/Fixture.h"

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
  ASSERT_EQ(Run(check + "'KICKOUT') Send_PT_C_M_REQ_JOIN_PARTY_REFUSE(1) " + check + "'LEAVE')"), "");
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"T700061", L"T700064", L"T700064"}));
  // 21266: the text "LEAVE" (five bytes), then the GUID.
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("12 53 05 00 00 00 4C 45 41 56 45 " + GuidHex("22")));
  Sent().clear();
  JoinParty();
  ASSERT_EQ(Run(check + "'KICKOUT') Send_PT_C_M_REQ_JOIN_PARTY_REFUSE(0x1203)"), "");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("12 53 07 00 00 00 4B 49 43 4B 4F 55 54 " + GuidHex("22")));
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

TEST_F(PartyScriptTest, ThePromotionSaysThePartysNameInTheNormalChat) {
  texts.SetText(799380, L"Join ");
  JoinParty();
  ASSERT_EQ(Run("PromoteParty()"), "");
  // 50003: mode 2, "Join P" (six units), the colour, no links.
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0],
            vtest::HexBytes("53 C3 02 06 00 00 00 4A 00 6F 00 69 00 6E 00 20 00 50 00 FF FF FF FF 00 00 00 00"));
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
