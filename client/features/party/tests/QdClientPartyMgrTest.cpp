/*
 * Feeds hand-built server answers to the party manager through Offer, then checks its state, the
 * party GUIDs on the units, the written lines, the windows and the sent packets. The bodies are
 * hex strings with numbers low byte first, put together by helpers such as JoinedHex and ItemHex.
 * JoinParty is the usual start: it puts two members into party 77..., and the tests of leaving,
 * member state, options and items change that party. Process-wide objects such as the help system,
 * the options and the ground key are put back by the tests that change them. Expected strings like
 * T700058 are a T and a text number.
 */
#include "client/features/party/PartyChecks.h"
#include "client/features/party/QdClientPartyMgr.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <vector>

#include "client/app/QdOption.h"
#include "client/features/help/QdHelpObject.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/party/PartyInviteText.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/net/state/NowGroundKey.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdWorld.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

using friendtest::GuidOf;
using friendtest::Sent;
using partytest::DefaultOptionHex;
using partytest::GuidHex;
using partytest::MemberHex;

// 15006 of party 77...: result 1, the members, name "P", master 11..., the
// default option.
std::string JoinedHex(const std::string& count, const std::string& members) {
  // The count is a single byte and is not derived from the members, so a test can make the two
  // disagree. The name is a four-byte length of 1 followed by 50 00, the letter P.
  return GuidHex("77") + "01 00 00 00 " + count + " " + members + "01 00 00 00 50 00 " + GuidHex("11") +
         DefaultOptionHex();
}

class PartyMgrTest : public partytest::PartyTest {
 protected:
  // Me and "Ab" (22...) in party 77..., mastered by me.
  void JoinParty() {
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(Offer(15006, JoinedHex("02", MemberHex("11", "Me") + MemberHex("22", "Ab"))));
    ASSERT_EQ(party->GetMemberCount(), 2u);
  }
};

TEST_F(PartyMgrTest, APartyReportHoldsItsMembersInArrivalOrderAndMarksTheirUnits) {
  const std::string named = MemberHex("22", "Ab");
  // The two letters of "Ab" account for the difference: 98 - 94 = 4 bytes, two for each letter.
  EXPECT_EQ(vtest::HexBytes(named).size(), 98u);
  EXPECT_EQ(vtest::HexBytes(MemberHex("22", "")).size(), 94u);
  JoinParty();
  EXPECT_EQ(party->GetPartyGuid(), GuidOf(L'7'));
  EXPECT_EQ(party->GetPartyName(), L"P");
  EXPECT_EQ(party->GetMasterGuid(), GuidOf(L'1'));
  EXPECT_EQ(party->GetMemberGuidAt(0), GuidOf(L'1'));
  EXPECT_EQ(party->GetMemberGuidAt(1), GuidOf(L'2'));
  // An index past the last member and a negative one both give the null GUID rather than an error.
  EXPECT_EQ(party->GetMemberGuidAt(2), Kt::GUID());
  EXPECT_EQ(party->GetMemberGuidAt(-1), Kt::GUID());
  tagPartyMember member;
  ASSERT_TRUE(party->FindMemberByName(L"Ab", member));
  EXPECT_EQ(member.Level, 7);
  EXPECT_EQ(member.HP, 10000);
  EXPECT_EQ(member.MP, 5000);
  EXPECT_EQ(member.Class, 3);
  EXPECT_EQ(member.Location.Ground.iIndex, 5);
  EXPECT_EQ(member.Location.Channel, 2);
  EXPECT_EQ(member.Counter, 1);
  EXPECT_EQ(member.MemberGuid, GuidOf(L'9'));
  EXPECT_FLOAT_EQ(member.Pos.z, 3.0f);
  EXPECT_EQ(me->unit.GetPartyGuid(), GuidOf(L'7'));
  EXPECT_EQ(bryn->unit.GetPartyGuid(), GuidOf(L'7')) << "the reported character's unit, under its own name";
  EXPECT_TRUE(LastLineIs(L"T700061"));
  SPartyInfo mine;
  // The lookup for other parties answers for the player's own party too.
  ASSERT_TRUE(party->GetOtherPartyInfo(GuidOf(L'7'), mine));
  EXPECT_EQ(mine.byMemberCount, 2);
  EXPECT_EQ(mine.kName, L"P");
  EXPECT_EQ(mine.byOption, 4) << "the low byte of the option's third value, not its final byte";
}

// The help system with two objects of the "Party" happening, recording
// what it shows.
class PartyHelpTest : public PartyMgrTest {
 protected:
  void SetUp() override {
    PartyMgrTest::SetUp();
    // The help system is a global object that outlives the fixture, so its presenter is kept for
    // TearDown.
    savedPresenter = g_kHelpSystem.GetPresenter();
    g_kHelpSystem.SetPresenter([this](QdHelpSystem&, QdHelpObject& kObject) { shown.push_back(kObject.m_iID); });
  }
  void TearDown() override {
    g_kHelpSystem.Clear();
    // The recording presenter holds a pointer to this fixture and must not stay installed once the
    // fixture is gone.
    g_kHelpSystem.SetPresenter(savedPresenter);
    PartyMgrTest::TearDown();
  }
  std::vector<int32_t> shown;
  QdHelpSystem::Presenter savedPresenter;
};

// The joined party is the help system's "Party" happening with the value 0.
TEST_F(PartyHelpTest, AJoinedPartyActivatesThePartyHelp) {
  TiXmlDocument objects;
  // Both objects wait for the same condition and differ in their value, so the test also shows
  // that the value is compared: object 6 with value 1 must stay unseen.
  objects.Parse("<HELP><HELP_OBJECT ID='4' Condition='Party' Value='0'/>"
                "<HELP_OBJECT ID='6' Condition='Party' Value='1'/></HELP>");
  g_kHelpSystem.Initialize(&objects, nullptr);
  // Result 6 instead of 1, with nothing after it, is a refused join.
  ASSERT_TRUE(Offer(15006, GuidHex("77") + "06 00 00 00"));
  EXPECT_TRUE(shown.empty()) << "a refusal joins nothing";
  JoinParty();
  EXPECT_EQ(shown, (std::vector<int32_t>{4}));
}

TEST_F(PartyMgrTest, ABodyThatEndsEarlyOrCountsMoreMembersThanItHoldsChangesNothing) {
  JoinParty();
  const size_t lines = Lines().size();
  const std::string whole = JoinedHex("01", MemberHex("33", "Cy"));
  // Three broken bodies: two members announced but one held, a complete body that lacks its last
  // two bytes (six characters of hex text), and 255 members announced. A partly applied body would
  // show up in the count, the second GUID or the name.
  for (const std::string& hex : {JoinedHex("02", MemberHex("33", "Cy")), whole.substr(0, whole.size() - 6),
                                 JoinedHex("FF", MemberHex("33", "Cy"))}) {
    EXPECT_TRUE(Offer(15006, hex)) << "still taken";
    EXPECT_EQ(party->GetMemberCount(), 2u);
    EXPECT_EQ(party->GetMemberGuidAt(1), GuidOf(L'2'));
    EXPECT_EQ(party->GetPartyName(), L"P");
  }
  EXPECT_EQ(Lines().size(), lines);
  // The same party GUID arrives with one other member, Cy. The new list replaces the old one
  // instead of being merged into it, so the count drops from 2 to 1.
  EXPECT_TRUE(Offer(15006, whole));
  EXPECT_EQ(party->GetMemberCount(), 1u);
  EXPECT_EQ(bryn->unit.GetPartyGuid(), Kt::GUID()) << "the old party's units are let go";
}

TEST_F(PartyMgrTest, MemberStateReadsTheFlaggedValuesAndThePositionOnlyUnderItsFlag) {
  JoinParty();
  // The flag byte says which values follow, in this order: 01 class, 02 level, 04 HP, 08 MP, two
  // bytes each, then 10 for a position of three floats. Flags 16 therefore mean level, HP and
  // position: 0B 00 is level 11, 32 00 is HP 50, and the last float, 00 00 E0 40, is 7.0.
  struct Case {
    const char* flags;
    std::string values;
    int level;
    int hp;
    float z;
  } cases[] = {
      {"02", "09 00 ", 9, 10000, 3.0f},
      {"1F", "04 00 0A 00 64 00 C8 00 00 00 00 00 00 00 00 00 00 00 A0 40", 10, 100, 5.0f},
      {"16", "0B 00 32 00 00 00 00 00 00 00 00 00 00 00 E0 40", 11, 50, 7.0f},
      // Without the position flag trailing bytes are no position.
      {"02", "0C 00 00 00 00 00 00 00 00 00 00 00 10 41", 12, 50, 7.0f},
  };
  // The cases build on each other, so their order matters. The first still expects HP 10000 from
  // the joined member, and the last expects the HP 50 and z 7.0 that the third one set.
  for (const Case& c : cases) {
    EXPECT_TRUE(Offer(15019, GuidHex("22") + c.flags + " " + c.values));
    tagPartyMember member;
    ASSERT_TRUE(party->FindMember(GuidOf(L'2'), member));
    EXPECT_EQ(member.Level, c.level) << c.flags;
    EXPECT_EQ(member.HP, c.hp) << c.flags;
    EXPECT_FLOAT_EQ(member.Pos.z, c.z) << c.flags;
  }
  tagPartyMember member;
  ASSERT_TRUE(party->FindMember(GuidOf(L'2'), member));
  // Class 4 and MP 200 came with flags 1F and outlast the later states, whose flags 16 and 02
  // leave both values out.
  EXPECT_EQ(member.Class, 4);
  EXPECT_EQ(member.MP, 200);
  // Flags 0F promise four values, eight bytes, but two bytes follow. The class 1 that could be
  // read is not applied either.
  EXPECT_TRUE(Offer(15019, GuidHex("22") + "0F 01 00"));
  ASSERT_TRUE(party->FindMember(GuidOf(L'2'), member));
  EXPECT_EQ(member.Class, 4) << "a short state changes nothing";
}

TEST_F(PartyMgrTest, AMemberLeavingOrBeingKickedWritesItsLineAndTheLocalPlayerLeavingEndsTheParty) {
  JoinParty();
  // After the GUID of the leaver and the byte 01 comes a name, length 2 and "Me", and the GUID
  // that belongs to it. This one body writes two lines: the first about Ab, the second naming Me.
  EXPECT_TRUE(Offer(15012, GuidHex("22") + "01 02 00 00 00 4D 00 65 00 " + GuidHex("11")));
  EXPECT_EQ(party->GetMemberCount(), 1u);
  EXPECT_EQ(bryn->unit.GetPartyGuid(), Kt::GUID());
  const auto lines = Texts();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], L"AbT700033T700058");
  EXPECT_EQ(lines.back(), L"MeT700033T700060");
  // GUID 11... is the local player, so this ends the whole party and not just one membership: the
  // party GUID, the member count and the unit's mark are all reset.
  EXPECT_TRUE(Offer(15012, GuidHex("11") + "00"));
  EXPECT_EQ(party->GetPartyGuid(), Kt::GUID());
  EXPECT_EQ(party->GetMemberCount(), 0u);
  EXPECT_EQ(me->unit.GetPartyGuid(), Kt::GUID());
  EXPECT_EQ(LastText(), L"T700058") << "the party's own end line, without a name";
}

TEST_F(PartyMgrTest, TheDestroyNoticeLetsEveryUnitGoAndShowsResultFour) {
  JoinParty();
  EXPECT_TRUE(Offer(15015, GuidHex("77")));
  EXPECT_EQ(party->GetPartyGuid(), Kt::GUID());
  EXPECT_EQ(party->GetMasterGuid(), Kt::GUID());
  EXPECT_EQ(me->unit.GetPartyGuid(), Kt::GUID());
  EXPECT_EQ(bryn->unit.GetPartyGuid(), Kt::GUID());
  EXPECT_EQ(LastText(), L"T700069");
}

TEST_F(PartyMgrTest, TheCommonRefreshClosesOnlyTheTooltipsOfTheParty) {
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& windows = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(windows.Reader().ParseText(
      R"(<XUI><FORM ID="TOOLTIP2" W="10" H="10"/><FORM ID="M_ToolTip" W="10" H="10"/></XUI>)"));
  // The number stored as the window's custom data marks whose tooltip it is. The refresh goes by
  // that number and not by the window's ID.
  const auto open = [&windows](const wchar_t* id, int32_t owner) {
    XUI::CXUI_Wnd* tip = windows.Call(id, false, std::wstring());
    if (tip != nullptr) tip->SetCustomData(&owner, sizeof(owner));
    return tip;
  };
  XUI::CXUI_Wnd* partyTip = open(L"TOOLTIP2", 11);
  XUI::CXUI_Wnd* otherTip = open(L"M_ToolTip", 5);
  ASSERT_NE(partyTip, nullptr);
  ASSERT_NE(otherTip, nullptr);
  // A plain answer with result 0 is enough to run the refresh. It closes the tooltip marked 11 and
  // leaves the one marked 5 open.
  EXPECT_TRUE(Offer(15003, "00 00 00 00"));
  EXPECT_TRUE(partyTip->IsClosed());
  EXPECT_FALSE(otherTip->IsClosed());
  // These windows were opened in the manager behind Instance(), not in one local to the test, so
  // they are closed before the test ends.
  windows.CloseAll();
  windows.VDisplay();
}

TEST_F(PartyMgrTest, ResultCodesShowTheirTableTextOnlyInsideTheTable) {
  // None of these codes may write a line, the negative one included; code 0 below shows that a
  // code with a text does.
  for (int32_t code : {43, -1, 2, 17}) party->ShowPartyResultMsg(code);
  EXPECT_TRUE(Lines().empty());
  party->ShowPartyResultMsg(0);
  EXPECT_EQ(LastText(), L"T700062");
  // Result 2 is among the silent codes above, so the line count stays at the 1 that code 0 left.
  EXPECT_TRUE(Offer(15017, "02 00 00 00"));
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_FALSE(Offer(15004, "01")) << "a type of the party's requests, not its answers";
}

TEST_F(PartyMgrTest, AMasterChangeOfResultOneOrThreeNamesTheNewMaster) {
  JoinParty();
  // Result 3 is followed by the GUID of the new master, Ab. The stored master changes as well as
  // the line being written.
  EXPECT_TRUE(Offer(15017, "03 00 00 00 " + GuidHex("22")));
  EXPECT_EQ(party->GetMasterGuid(), GuidOf(L'2'));
  EXPECT_EQ(LastText(), L"AbT700033T700060");
}

TEST_F(PartyMgrTest, ARepeatedRequestWithinFiveSecondsIsRefusedAndAnOlderOneDropped) {
  SPartyRecentRequest request;
  request.kCharGuid = GuidOf(L'2');
  request.kName = L"Bryn";
  party->AddRecentRequest(request);
  // The expected results treat the entry as added at time 0. At 4.9 seconds the same name is
  // refused with a line, while another name passes.
  SetNow(4.9f);
  EXPECT_FALSE(party->CheckRecentRequestByName(L"Bryn"));
  EXPECT_EQ(LastText(), L"T700113");
  EXPECT_TRUE(party->CheckRecentRequestByName(L"Other"));
  // The limit itself already passes: at exactly 5.0 seconds the request is allowed, here looked up
  // by GUID instead of by name.
  SetNow(5.0f);
  EXPECT_TRUE(party->CheckRecentRequestByGuid(GuidOf(L'2')));
  SetNow(5.1f);
  EXPECT_TRUE(party->CheckRecentRequestByName(L"Bryn")) << "the old entry went";
}

TEST_F(PartyMgrTest, TheTooSoonAnswerStartsTheGuardForItsCharacter) {
  // Result 0E, 14 in decimal, is followed by the character's GUID and its name "B". No
  // AddRecentRequest is called here, so the refusal below can come from the answer alone.
  EXPECT_TRUE(Offer(15003, "0E 00 00 00 " + GuidHex("22") + "01 00 00 00 42 00"));
  EXPECT_FALSE(party->CheckRecentRequestByGuid(GuidOf(L'2')));
}

TEST_F(PartyMgrTest, TheDefaultNameFollowsTheGuidHash) {
  const Kt::GUID guid(std::wstring(L"12345678-9ABC-DEF0-1122-334455667788"));
  // The remainder is 1: a hex digit counts by its own value mod 3, and 13 + 14 + 7 + 0 + 5 + 6 + 7
  // + 0 = 52, which leaves 1.
  EXPECT_EQ(party->GetDefaultPartyName(guid), L"Green") << "0xDE705670 mod 3";
  for (int32_t number : {400589, 400590, 400591}) texts.SetText(number, L"");
  // A new manager is needed to see the fallback. The fixture's own one still knows its names after
  // the texts were emptied, as the check for "Blue" shows.
  EXPECT_EQ(QdClientPartyMgr().GetDefaultPartyName(guid), L"New Party") << "no texts, no names";
  EXPECT_TRUE(party->IsDefaultPartyName(L"Blue"));
  EXPECT_FALSE(party->IsDefaultPartyName(L"P"));
  EXPECT_TRUE(Offer(15030, GuidHex("77") + "00 00 00 00 02 00 " + GuidHex("11") + DefaultOptionHex()));
  SPartyInfo info;
  // The info asked for on behalf of one member comes back with a member list of one.
  ASSERT_TRUE(party->GetPartyInfoForMember(GuidOf(L'7'), GuidOf(L'2'), info));
  EXPECT_EQ(info.kMembers.size(), 1u);
}

TEST_F(PartyMgrTest, AReportOfMyPartyWithoutNameGivesItsDefaultNameAndARenameShowsMessageSix) {
  JoinParty();
  const Kt::GUID mine = GuidOf(L'7');
  // Length 1 and 51 00 give the name "Q". It differs from the "P" of the joined party, so the
  // report counts as a rename.
  EXPECT_TRUE(Offer(15030, GuidHex("77") + "01 00 00 00 51 00 02 00 " + GuidHex("11") + DefaultOptionHex()));
  EXPECT_EQ(party->GetPartyName(), L"Q");
  EXPECT_EQ(LastText(), L"T700121");
  const size_t lines = Lines().size();
  // With length 0 the name takes no bytes and the next value follows at once. The party falls back
  // to its default name without writing a line.
  EXPECT_TRUE(Offer(15030, GuidHex("77") + "00 00 00 00 02 00 " + GuidHex("11") + DefaultOptionHex()));
  EXPECT_EQ(party->GetPartyName(), party->GetDefaultPartyName(mine));
  EXPECT_EQ(Lines().size(), lines) << "no name is no rename";
}

TEST_F(PartyMgrTest, AnUnknownPartyIsAskedForOnceAndItsAnswerEndsTheWait) {
  party->RequestOtherPartyInfo(GuidOf(L'5'), GuidOf(L'2'));
  // The first request is still unanswered, so the repeat sends nothing. The null GUID on the next
  // line names no party and sends nothing either.
  party->RequestOtherPartyInfo(GuidOf(L'5'), GuidOf(L'2'));
  party->RequestOtherPartyInfo(Kt::GUID(), GuidOf(L'2'));
  ASSERT_EQ(Sent().size(), 1u);
  // B5 3A is the packet type 15029 with its low byte first; the party's GUID is the whole body.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 3A " + GuidHex("55")));
  EXPECT_TRUE(Offer(15030, GuidHex("55") + "00 00 00 00 01 00 " + GuidHex("22") + DefaultOptionHex()));
  party->RequestOtherPartyInfo(GuidOf(L'5'), GuidOf(L'2'));
  EXPECT_EQ(Sent().size(), 1u) << "known now";
}

TEST_F(PartyMgrTest, AnOptionChangeNamesWhatChanged) {
  JoinParty();
  std::string option = DefaultOptionHex();
  // A byte takes three characters, two digits and a space, so position 6 is byte 2 and position 60
  // is byte 20, counted from 0.
  option.replace(6, 2, "01");  // the item rule by order
  option.replace(60, 2, "03");  // three members at most
  EXPECT_TRUE(Offer(15021, "01 " + option));
  // One line covers both changes, with the item rule first and the member limit after it.
  EXPECT_EQ(LastText(), L"T401000T401008, max 3T22009");
  EXPECT_EQ(party->GetOption().MaxMember, 3);
}

TEST_F(PartyMgrTest, AnInvitationOpensTheCountDownBoxWithTheDefaultNameUnlessPartiesAreDenied) {
  QdWorld world;
  // The body holds the inviter's name "B", the party 77..., a second GUID, a party name of length
  // 0, level 7 and class 3. The empty party name is why the box shows the default one.
  EXPECT_TRUE(Offer(15002, "01 00 00 00 42 00 " + GuidHex("77") + GuidHex("88") + "00 00 00 00 07 00 03 00 00 00"));
  XUI::CXUI_Wnd* box = manager->FindActive(L"OK_CANCEL_BOXLIMIT0");
  ASSERT_NE(box, nullptr);
  const std::wstring kName = party->GetDefaultPartyName(GuidOf(L'7'));
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"B 7 Knight " + kName + L" 15");
  std::wstring kTemplate;
  box->GetCustomDataAsStr(kTemplate);
  // The box keeps its message with a placeholder where the seconds go, next to the shown text that
  // starts at 15.
  EXPECT_EQ(kTemplate, L"B 7 Knight " + kName + L" $REMAIN_SEC$") << "the count-down's template";
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(QdOption::Instance().SetValue("ETC", "DENY_PARTY", 1, nullptr));
  EXPECT_TRUE(Offer(15002, "01 00 00 00 42 00 " + GuidHex("77") + GuidHex("88") + "00 00 00 00 07 00 03 00 00 00"));
  // The option belongs to a shared object and would refuse invitations in later tests. It is reset
  // before the ASSERT below, which could end the test early.
  QdOption::Instance().SetValue("ETC", "DENY_PARTY", 0, nullptr);
  // The first box is still open, so a second one would carry the number 1.
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_BOXLIMIT1"), nullptr) << "denied: no second box";
  EXPECT_EQ(LastText(), L"T700116");
  ASSERT_EQ(Sent().size(), 1u);
  // 9C 3A is the packet type 15004, low byte first, and the 00 after it is the answer no.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("9C 3A 00 " + GuidHex("77"))) << "the refusal";
}

// A class whose text number would pass 32 bits, or one read negative,
// names no class: the box opens with an empty class name.
TEST_F(PartyMgrTest, AnInvitationOrJoinRequestOfNoClassOpensItsBoxWithoutAClassName) {
  QdWorld world;
  const std::wstring kName = party->GetDefaultPartyName(GuidOf(L'7'));
  // Read as signed four-byte numbers these are 2147483647, -2147483648 and -1: both ends of the
  // range and the value just below zero.
  for (const char* kClass : {"FF FF FF 7F", "00 00 00 80", "FF FF FF FF"}) {
    // The invitation and the join request are offered with the same body and must lead to the same
    // message.
    for (uint16_t usType : {uint16_t{15002}, uint16_t{15103}}) {
      EXPECT_TRUE(Offer(usType, "01 00 00 00 42 00 " + GuidHex("77") + GuidHex("88") + "00 00 00 00 07 00 " + kClass));
      XUI::CXUI_Wnd* box = manager->FindActive(L"OK_CANCEL_BOXLIMIT0");
      ASSERT_NE(box, nullptr) << kClass << " " << usType;
      // The two spaces after the level are where the class name would stand.
      EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"B 7  " + kName + L" 15") << kClass << " " << usType;
      box->Close(false);
      // The next round expects its box under number 0 again, so this one is closed and the manager
      // is run once before it.
      manager->VDisplay();
    }
  }
  EXPECT_TRUE(Sent().empty());
  // The lowest value is written as a subtraction because 2147483648 does not fit an int, so
  // negating it would not give an int constant.
  EXPECT_EQ(GetClassNameText(-2147483647 - 1), L"");
  EXPECT_EQ(GetClassNameText(2147483647), L"");
}

// The answer to a join request carries the ground the server put the
// player on: its number and instance.
TEST_F(PartyMgrTest, AJoinRequestAnswerCarriesTheCurrentGround) {
  const struct {
    int32_t iGround;
    wchar_t cInstance;
    const char* pcGroundHex;
  } kCases[] = {{0, L'0', "00 00 00 00 "}, {0x2A, L'5', "2A 00 00 00 "}};
  for (const auto& kCase : kCases) {
    // The character '0' stands for no instance and sets the null GUID; '5' sets the GUID made of
    // fives.
    g_kNowGroundKey.Set(kCase.iGround, kCase.cInstance == L'0' ? Kt::GUID() : GuidOf(kCase.cInstance));
    // Emptied in each round, so that a count of one means this round's packet and [0] is that
    // packet.
    Sent().clear();
    PartyChecks::SendJoinRequestAnswer(1, GuidOf(L'2'));
    ASSERT_EQ(Sent().size(), 1u) << kCase.iGround;
    // GuidHex takes two hex digits, so the instance character is doubled: '5' becomes "55" and '0'
    // becomes "00".
    const char acInstance[3] = {static_cast<char>(kCase.cInstance), static_cast<char>(kCase.cInstance), 0};
    // 01 3B is the packet type 15105, low byte first. The asker's GUID, the answer 1, a null GUID,
    // the ground number and the instance follow.
    EXPECT_EQ(Sent()[0], vtest::HexBytes("01 3B " + GuidHex("22") + "01 " + GuidHex("00") + kCase.pcGroundHex +
                                         GuidHex(acInstance)))
        << kCase.iGround;
  }
  g_kNowGroundKey.Clear();
}

// An item: its GUID byte, the number, the count, state 0, no date, no
// further parts.
std::string ItemHex(const char* guidByte, const char* number, const char* count) {
  return GuidHex(guidByte) + number + " 00 00 00 " + count + " 00 00 00 00 00 00 ";
}

// Icons of the items numbered 2 and 4 (handle = 0x100 + number), on sheets
// of 4 x 2 and 2 x 3 cells; no other item has one.
class PartyIconServices : public QdUIScriptServices {
 public:
  bool ItemIconImage(int32_t iItemNo, XUI::ResourceHandle& kImage, XUI::SUVInfo& kCells) override {
    // Refusing the other numbers leaves both out-parameters untouched. Item 3 of the test below
    // relies on this to leave the image of item 2 in place.
    if (iItemNo != 2 && iItemNo != 4) return false;
    kImage = static_cast<XUI::ResourceHandle>(0x100 + iItemNo);
    kCells = iItemNo == 2 ? XUI::SUVInfo(4, 2, 7) : XUI::SUVInfo(2, 3, 5);
    return true;
  }
};

TEST_F(PartyMgrTest, ItemsAMemberGotWriteALineEachAndShowInItsSlot) {
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="FRM_PARTY_STATE" W="100" H="100">
    <FORM ID="PARTY_MEMBER_STATE0" W="50" H="20"><FORM ID="SFRM_ITEM" W="10" H="10"/></FORM>
    <FORM ID="PARTY_MEMBER_STATE1" W="50" H="20"><FORM ID="SFRM_ITEM" W="10" H="10">
      <IMG ID="IMG_ITEM" W="12" H="16"/></FORM></FORM>
  </FORM></XUI>)"));
  PartyIconServices icons;
  SetUIScriptServices(&icons);
  JoinParty();
  XUI::CXUI_Wnd* state = manager->FindActive(L"FRM_PARTY_STATE");
  ASSERT_NE(state, nullptr);
  // The slot is found by its owner's GUID. Ab's GUID goes to slot 1, so slot 0 must stay untouched
  // although it comes first in the layout.
  state->GetControl(L"PARTY_MEMBER_STATE1")->SetOwnerGuid(GuidOf(L'2'));
  XUI::CXUI_Wnd* shown = state->GetControl(L"PARTY_MEMBER_STATE1")->GetControl(L"SFRM_ITEM");
  // Hidden by hand, so that finding it visible later proves that the items showed it.
  shown->VVisible(false);
  texts.SetText(700095, L"%s got %s x%d");
  const size_t lines = Lines().size();
  // Three items with the counts 2, 5 and 1 give three lines in the same order.
  EXPECT_TRUE(Offer(15025, GuidHex("22") + "03 00 00 00 " + ItemHex("A1", "01", "02 00") + ItemHex("A2", "02", "05 00") +
                               ItemHex("A3", "03", "01 00")));
  const auto shownLines = Texts();
  ASSERT_EQ(shownLines.size(), lines + 3);
  // The two spaces in a row are the place of the item's name, which is empty here.
  EXPECT_EQ(shownLines.back(), L"Ab got  x1");
  EXPECT_EQ(shownLines[lines], L"Ab got  x2");
  EXPECT_TRUE(shown->VIsVisible());
  EXPECT_EQ(shown->AliveTime(), 3000u);
  EXPECT_EQ(state->GetControl(L"PARTY_MEMBER_STATE0")->GetControl(L"SFRM_ITEM")->AliveTime(), 0u);
  // The last item with an icon stays: item 3 has none.
  const XUI::CXUI_Wnd* image = shown->GetControl(L"IMG_ITEM");
  EXPECT_EQ(image->Image(), static_cast<XUI::ResourceHandle>(0x102));
  EXPECT_EQ(image->UVInfo(), XUI::SUVInfo(4, 2, 7));
  EXPECT_EQ(image->ImgSize().x, 48) << "12 x 4 cells";
  EXPECT_EQ(image->ImgSize().y, 32) << "16 x 2 cells";
  EXPECT_TRUE(Offer(15025, GuidHex("22") + "01 00 00 00 " + ItemHex("A4", "04", "01 00")));
  EXPECT_EQ(image->Image(), static_cast<XUI::ResourceHandle>(0x104));
  EXPECT_EQ(image->UVInfo(), XUI::SUVInfo(2, 3, 5));
  // The size starts again from the window's own 12 x 16 and not from the enlarged 48 x 32: 12 x 2
  // cells = 24 and 16 x 3 cells = 48.
  EXPECT_EQ(image->ImgSize().x, 24);
  EXPECT_EQ(image->ImgSize().y, 48);
  EXPECT_TRUE(Offer(15025, GuidHex("22") + "FF 00 00 00 " + ItemHex("A1", "01", "02 00")));
  // Four lines are the three of the first body and the one of the second. The readable item in the
  // last body is not reported on its own.
  EXPECT_EQ(Texts().size(), lines + 4) << "a count beyond the bytes writes nothing";
  // The services object lives on this test's stack, so the global pointer to it has to be cleared
  // before the test returns.
  SetUIScriptServices(nullptr);
}

// A slot without its item image shows nothing, though the lines are written.
TEST_F(PartyMgrTest, ItemsOfAMemberWhoseSlotHasNoItemImageShowNothing) {
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="FRM_PARTY_STATE" W="100" H="100">
    <FORM ID="PARTY_MEMBER_STATE0" W="50" H="20"><FORM ID="SFRM_ITEM" W="10" H="10"/></FORM>
  </FORM></XUI>)"));
  JoinParty();
  XUI::CXUI_Wnd* slot = manager->FindActive(L"FRM_PARTY_STATE")->GetControl(L"PARTY_MEMBER_STATE0");
  // The slot does belong to Ab, so the missing image is what keeps it hidden, not a missing owner.
  slot->SetOwnerGuid(GuidOf(L'2'));
  XUI::CXUI_Wnd* shown = slot->GetControl(L"SFRM_ITEM");
  shown->VVisible(false);
  texts.SetText(700095, L"%s got %s x%d");
  const size_t lines = Texts().size();
  EXPECT_TRUE(Offer(15025, GuidHex("22") + "01 00 00 00 " + ItemHex("A1", "02", "01 00")));
  EXPECT_EQ(Texts().size(), lines + 1);
  EXPECT_FALSE(shown->VIsVisible());
  // The display time stays unset as well, so the slot's item form is neither shown nor timed.
  EXPECT_EQ(shown->AliveTime(), 0u);
}

}  // namespace
