/*
 * Feeds hand-written packets through the packet dispatcher into the expedition manager and checks
 * what comes out: its member list and option, the chat lines, the message boxes and the packets
 * sent. The fixture installs the party and the expedition first, since the dispatcher, the ports
 * and the chat reach the manager through what those put in place. Most tests then join an
 * expedition of two with packet 15601 and go on from there. The manager is a singleton shared by
 * all tests, so TearDown clears it. The remaining tests call the timer, option text and request
 * functions directly, with a clock the test sets.
 */
#include "client/features/expedition/QdClientExpeditionMgr.h"

#include <gtest/gtest.h>

#include "client/actor/ActorNameServices.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/expedition/ExpeditionBossTime.h"
#include "client/features/expedition/ExpeditionInstall.h"
#include "client/features/expedition/ExpeditionOptionText.h"
#include "client/features/expedition/ExpeditionRequests.h"
#include "client/features/party/PartyInstall.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/uiscript/IUIPartyPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/QdWorld.h"
#include "xui/widgets/CXUI_MsgBox.h"
#include "testing/Fixture.h"

namespace {

using friendtest::GuidOf;
using friendtest::Sent;
using partytest::GuidHex;

// These 17 bytes equal a default SExpeditionOption. The first four read as 0x01030003, the parts
// 3, 0x30000 and 0x1000000 joined in one word; level 1 follows, and the last byte is the flag.
constexpr const char* kDefaultExpeditionOption = "03 00 03 01 01 00 00 00 00 00 00 00 00 00 00 00 01 ";

// A member record: the GUID byte, a two-letter name, level 9, class 4,
// active, the team, HP 8000, MP 100.
std::string ExpeditionMemberHex(const char* guidByte, const char* nameHex, const char* team) {
  // The name's length is fixed at two, so nameHex must hold exactly two 16-bit letters. The team
  // is low byte first: "01 00" is team 1.
  return GuidHex(guidByte) + "02 00 00 00 " + nameHex + " 09 00 04 00 00 00 01 " + team + " 40 1F 64 00 ";
}

// 15601 of expedition 66..., mastered by me, named "X".
std::string MyExpeditionHex(const std::string& count, const std::string& members) {
  // The count is passed apart from the records, so that a test can announce more members than it
  // sends.
  return GuidHex("66") + GuidHex("11") + kDefaultExpeditionOption + "01 00 00 00 58 00 " + count + " 00 00 00 " +
         members + GuidHex("AA");
}

// The master, 11..., comes second on purpose: the manager has to move it to the front.
const std::string kTwoMembers =
    ExpeditionMemberHex("22", "42 00 72 00", "01 00") + ExpeditionMemberHex("11", "4D 00 65 00", "02 00");

class ExpeditionMgrTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    // Each text is "T" and its own number, so a chat line tells which texts it was made of and in
    // what order.
    for (int32_t number : {700033, 720004, 720018, 720019, 720020, 720026, 720038}) {
      texts.SetText(number, L"T" + std::to_wstring(number));
    }
    InstallParty();
    InstallExpedition();
  }
  void TearDown() override {
    Mgr().Clear();
    PartyTest::TearDown();
  }
  static QdClientExpeditionMgr& Mgr() { return QdClientExpeditionMgr::Instance(); }
  // Answers whether a handler took the type, not whether the contents were accepted: a malformed
  // body of a known type still gives true.
  static bool Dispatch(uint16_t type, const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    return QdPacketDispatcher::Instance().Handle(type, packet);
  }
  // A failed ASSERT in here ends this helper alone; the calling test carries on.
  void Join() {
    ASSERT_TRUE(Dispatch(15601, MyExpeditionHex("02", kTwoMembers)));
    ASSERT_EQ(Mgr().GetMemberCount(), 2);
  }
};

TEST_F(ExpeditionMgrTest, MyExpeditionPutsTheMasterFirstAndStampsTheMembersUnits) {
  Join();
  const auto members = Mgr().GetContMember();
  EXPECT_EQ(members[0].Name, L"Me");
  EXPECT_EQ(members[1].Name, L"Br");
  EXPECT_EQ(members[1].HP, 8000);
  EXPECT_EQ(members[1].Team, 1);
  EXPECT_EQ(Mgr().GetName(), L"X");
  EXPECT_EQ(Mgr().GetOption(), SExpeditionOption());
  EXPECT_TRUE(IsInExpedition());
  // Joining also writes the expedition's GUID onto the units of members who are in the world.
  EXPECT_EQ(bryn->unit.GetExpeditionGuid(), GuidOf(L'6'));
  EXPECT_EQ(LastText(), L"T720026");
  EXPECT_TRUE(QdClientPartyMgr::IsInExpedition()) << "the party's lines wait while in an expedition";
  // The same packet once more must not double the list.
  ASSERT_TRUE(Dispatch(15601, MyExpeditionHex("02", kTwoMembers)));
  EXPECT_EQ(Mgr().GetMemberCount(), 2) << "members are unique by name";
}

TEST_F(ExpeditionMgrTest, CountsBeyondTheBytesAndShortListsChangeNothing) {
  // Three broken bodies: 255 members announced with two sent, three announced with two sent, and
  // one cut short. A byte takes three characters, so 40 * 3 removes the closing GUID of 16 bytes
  // and 24 bytes of the last member.
  const std::string whole = MyExpeditionHex("02", kTwoMembers);
  for (const std::string& hex : {MyExpeditionHex("FF", kTwoMembers), MyExpeditionHex("03", kTwoMembers),
                                 whole.substr(0, whole.size() - 40 * 3)}) {
    EXPECT_TRUE(Dispatch(15601, hex));
    // Nothing may be half applied: the GUID stands in front of the bad part and must still not be
    // taken over.
    EXPECT_EQ(Mgr().GetMemberCount(), 0);
    EXPECT_EQ(Mgr().GetExpeditionGuid(), Kt::GUID());
  }
  Join();
  // Three GUIDs are announced and sent, but the null one in the middle is left out of the list.
  EXPECT_TRUE(Dispatch(15714, "28 00 00 00 03 00 00 00 " + GuidHex("22") + GuidHex("00") + GuidHex("33")));
  EXPECT_EQ(Mgr().GetNoKeyItemMember(), (std::vector<Kt::GUID>{GuidOf(L'2'), GuidOf(L'3')}));
  EXPECT_EQ(LastText(), L"T720038");
  EXPECT_TRUE(Dispatch(15714, "28 00 00 00 04 00 00 00 " + GuidHex("44") + GuidHex("55")));
  EXPECT_EQ(Mgr().GetNoKeyItemMember().size(), 2u) << "a count beyond the bytes keeps the list";
  EXPECT_TRUE(Dispatch(15643, "01 00 00 00 " + GuidHex("44") + "00 00 00 00 01 00 00 00 05 00 01"));
  // Two players are announced and one is sent. The level stays 5, so even the complete first
  // record was not taken.
  EXPECT_TRUE(Dispatch(15643, "02 00 00 00 " + GuidHex("55") + "00 00 00 00 01 00 00 00 07 00 01"));
  ASSERT_EQ(Mgr().GetUserList().size(), 1u) << "a count beyond the bytes keeps the list";
  EXPECT_EQ(Mgr().GetUserList().begin()->second.usLevel, 5);
}

TEST_F(ExpeditionMgrTest, MembersLeaveAndTheNewMasterMovesToTheFront) {
  Join();
  // Br becomes the master and changes places with the player in the list.
  EXPECT_TRUE(Dispatch(15615, GuidHex("22")));
  EXPECT_EQ(Mgr().GetContMember()[0].Name, L"Br");
  EXPECT_EQ(LastText(), L"BrT700033T720020");
  // 0F has its four low bits set and four 16-bit values follow: class 5, level 10, HP 10000 (10
  // 27) and MP 32 (20 00).
  EXPECT_TRUE(Dispatch(15665, GuidHex("22") + "0F 05 00 0A 00 10 27 20 00"));
  tagExpeditionMember member;
  ASSERT_TRUE(Mgr().FindMember(GuidOf(L'2'), member));
  EXPECT_EQ(member.Class, 5);
  EXPECT_EQ(member.Level, 10);
  EXPECT_EQ(member.HP, 10000);
  EXPECT_EQ(member.MP, 32);
  // The count of lines is taken first, because the last text alone could not show that nothing was
  // added.
  const size_t lines = Lines().size();
  EXPECT_TRUE(Dispatch(15636, GuidHex("33")));
  EXPECT_EQ(Lines().size(), lines) << "a kick of no member does nothing";
  EXPECT_TRUE(Dispatch(15612, GuidHex("33")));
  // The line has no name in front, as no member was found to give one.
  EXPECT_EQ(LastText(), L"T700033T720018") << "a leave of no member still says so";
  EXPECT_TRUE(Dispatch(15612, GuidHex("22")));
  EXPECT_EQ(Mgr().GetMemberCount(), 1);
  // Leaving takes the expedition's GUID off the unit again.
  EXPECT_EQ(bryn->unit.GetExpeditionGuid(), Kt::GUID());
  EXPECT_TRUE(Dispatch(15637, ""));
  EXPECT_EQ(Mgr().GetExpeditionGuid(), Kt::GUID());
  EXPECT_FALSE(IsInExpedition());
  EXPECT_EQ(LastText(), L"T720019");
}

TEST_F(ExpeditionMgrTest, TheInformationOfMyExpeditionSetsTheTeamCount) {
  Join();
  // The body brings the new name "Y", 2 teams and 10 members at most, which replace the values
  // kept since joining.
  EXPECT_TRUE(Dispatch(15625, GuidHex("66") + "01 00 00 00 59 00 02 0A " + GuidHex("11") + kDefaultExpeditionOption +
                                  "00 00 00 00"));
  EXPECT_EQ(Mgr().GetMaxMember(), 10);
  EXPECT_EQ(Mgr().GetMaxTeamNumber(), 2);
  EXPECT_EQ(Mgr().GetName(), L"Y");
  ActorNameServices::SGroupRecord record;
  // The names above characters read the same data: the first GUID is the expedition, the second
  // the character waiting for the answer.
  ASSERT_TRUE(ActorNameServices::Get().expeditionRecord(GuidOf(L'6'), GuidOf(L'2'), record));
  EXPECT_EQ(record.kName, L"Y");
  EXPECT_EQ(record.iMax, 10);
  EXPECT_EQ(record.uiOption, 0x1000000u);
  SListedGroup listed;
  ASSERT_TRUE(QdClientOverlayServices().FindListedExpedition(GuidOf(L'6'), listed)) << "the balloon's expedition";
  EXPECT_EQ(listed.members, 2);
  EXPECT_EQ(listed.maxMembers, 10);
  EXPECT_EQ(listed.option, 0x1000000u);
  texts.SetText(720001, L"in one");
  // The player is in an expedition already, so a text comes up and no packet goes out; the count
  // of one below covers this call too.
  QdClientOverlayServices().RequestJoinExpedition(GuidOf(L'6'));
  EXPECT_EQ(LastText(), L"in one") << "a member asks no join";
  // Expedition 55... is unknown, so the first call sends a request for it and answers false. The
  // second, for the same character, must not send another.
  EXPECT_FALSE(ActorNameServices::Get().expeditionRecord(GuidOf(L'5'), GuidOf(L'2'), record));
  EXPECT_FALSE(ActorNameServices::Get().expeditionRecord(GuidOf(L'5'), GuidOf(L'2'), record));
  ASSERT_EQ(Sent().size(), 1u) << "asked once per waiting character";
  EXPECT_EQ(Sent()[0], vtest::HexBytes("07 3D " + GuidHex("55")));
}

TEST_F(ExpeditionMgrTest, AFullTeamIsToldAndTheInviteGuardHoldsFifteenSeconds) {
  EXPECT_TRUE(Dispatch(15640, "0D 00 00 00"));
  EXPECT_EQ(LastText(), L"T720004");
  Mgr().AddSentInviteByGuid(GuidOf(L'2'));
  SetNow(14.9f);
  // The invitation was noted at the start of the test. At 14.9 seconds the guard still holds, and
  // at exactly 15.0 it is over.
  EXPECT_FALSE(Mgr().CheckSentInvite(GuidOf(L'2'), 15.0f));
  SetNow(15.0f);
  EXPECT_TRUE(Mgr().CheckSentInvite(GuidOf(L'2'), 15.0f));
  Mgr().AddSentJoin(GuidOf(L'6'));
  EXPECT_FALSE(Mgr().CheckSentJoin(GuidOf(L'6'), 15.0f));
  // 20 00 00 00 is result 32. The clock still stands at 15.0, where the join was noted, so it is
  // the answer and not time that lifts the guard.
  EXPECT_TRUE(Dispatch(15606, "20 00 00 00 " + GuidHex("66")));
  EXPECT_TRUE(Mgr().CheckSentJoin(GuidOf(L'6'), 15.0f)) << "result 32 lets the player ask again at once";
  // No handler takes type 15004, so the dispatcher answers false.
  EXPECT_FALSE(Dispatch(15004, "01"));
}

TEST_F(ExpeditionMgrTest, TheBossTimerCountsFromItsStartAndNeverWrapsBelowZero) {
  // The times count ten million to the second, while the limit and the result are in milliseconds.
  constexpr int64_t kSecond = 10000000;
  // Started at 70 and read at 100 seconds, 30 have passed and 60000 of 90000 remain. A start of 10
  // uses up the limit exactly, and one of 5 exceeds it, where the unsigned result would wrap
  // without a bound at 0. A start of 0 or below means not started, and the full time is left.
  const struct {
    int64_t start;
    int64_t now;
    uint32_t left;
  } cases[] = {{0, 100 * kSecond, 90000}, {70 * kSecond, 100 * kSecond, 60000}, {5 * kSecond, 100 * kSecond, 0},
               {10 * kSecond, 100 * kSecond, 0}, {-1, 100 * kSecond, 90000}};
  for (const auto& c : cases) EXPECT_EQ(ExpeditionBossTime(90000, c.start, c.now), c.left) << c.start;
}

TEST_F(ExpeditionMgrTest, TheOptionLineTellsOnlyWhatChanged) {
  SExpeditionOption present;
  std::wstring text;
  // The last argument asks for the changes alone. With two equal options there are none, so the
  // answer is false and the text stays empty.
  EXPECT_FALSE(BuildExpeditionOptionText(present, present, 30, text, true));
  EXPECT_TRUE(text.empty());
  texts.SetText(401358, L"Lv");
  texts.SetText(46, L"L");
  texts.SetText(401009, L"random");
  texts.SetText(401204, L"public");
  EXPECT_TRUE(BuildExpeditionOptionText(present, present, 30, text, false));
  // The option's level is a distance from the player's: 30 with a level of 1 gives 29 to 31. With
  // the last argument false, every part is told.
  EXPECT_EQ(text, L"Lv 29L ~ 31L, random, public");
  SExpeditionOption changed = present;
  changed.Level = 5;
  texts.SetText(720043, L"[");
  texts.SetText(401357, L"]");
  EXPECT_TRUE(BuildExpeditionOptionText(changed, present, 30, text, true));
  // Just the level differs, so the item and public parts are left out, and 30 with a level of 5
  // gives 25 to 35.
  EXPECT_EQ(text, L"[Lv 25L ~ 35L]");
}

TEST_F(ExpeditionMgrTest, TheBoxAnswersGoOutAsThePartyAndExpeditionAnswers) {
  FeaturePorts().party->AnswerPartyInvite(true, GuidOf(L'7'));
  FeaturePorts().party->AnswerPartyJoinRequest(false, GuidOf(L'2'));
  // The two expedition calls send different packets from what their names suggest: this one
  // answers a join request and the next one an invitation. The notes beside the expected bytes
  // tell which box each belongs to.
  FeaturePorts().party->AnswerExpeditionInvite(true, GuidOf(L'2'));
  FeaturePorts().party->AnswerExpeditionJoinRequest(false, GuidOf(L'6'));
  ASSERT_EQ(Sent().size(), 4u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("9C 3A 01 " + GuidHex("77")));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("01 3B " + GuidHex("22") + "00 " + GuidHex("00") + "00 00 00 00 " +
                                       GuidHex("00")));
  // The expedition GUID is null because the player is in none here; the asker's GUID and the 01
  // for yes follow.
  EXPECT_EQ(Sent()[2], vtest::HexBytes("F5 3C " + GuidHex("00") + GuidHex("22") + "01")) << "box 82: a join request";
  EXPECT_EQ(Sent()[3], vtest::HexBytes("0C 3D " + GuidHex("66") + GuidHex("11") + "00")) << "box 83: an invitation";
}

// The asker's name "Bo", GUID 22..., level 9, class 3.
TEST_F(ExpeditionMgrTest, AJoinRequestOpensTheCountDownBoxKeepingItsTemplate) {
  // The marks in this text are replaced by the asker's values, and $REMAIN_SEC$ by the seconds
  // left, which start at 15.
  texts.SetText(720014, L"$CHAR_NAME$ $LEVEL$ $CLASS$ $REMAIN_SEC$");
  QdWorld world;
  ASSERT_TRUE(Dispatch(15604, "02 00 00 00 42 00 6F 00 " + GuidHex("22") + "09 00 03 00 00 00"));
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOXLIMIT0"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Record().kind, 82);
  EXPECT_EQ(box->Record().owner, GuidOf(L'2'));
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"Bo 9 Knight 15");
  std::wstring kTemplate;
  box->GetCustomDataAsStr(kTemplate);
  // The box keeps its text with the other marks filled in but the seconds still open, so the count
  // can be written in again as it falls.
  EXPECT_EQ(kTemplate, L"Bo 9 Knight $REMAIN_SEC$");
}

// A class whose text number would pass 32 bits, or one read negative,
// names no class: the box opens with an empty class name.
TEST_F(ExpeditionMgrTest, AJoinRequestOrInvitationOfNoClassOpensItsBoxWithoutAClassName) {
  texts.SetText(720014, L"$CHAR_NAME$ $LEVEL$ $CLASS$ $REMAIN_SEC$");
  texts.SetText(720009, L"$CHAR_NAME$ $LEVEL$ $CLASS$ $REMAIN_SEC$");
  QdWorld world;
  // Little-endian classes: 2147483647, then the lowest negative number, then 2147453648. The class
  // name's text number is the class plus 30000, so the last one is the first to pass 2147483647.
  for (const char* kClass : {"FF FF FF 7F", "00 00 00 80", "D0 8A FF 7F"}) {
    for (const bool bInvitation : {false, true}) {
      // The invitation carries GUID 33... and an empty name before the asker's GUID and name,
      // whereas the join request starts with the name. Both end in level and class.
      ASSERT_TRUE(bInvitation ? Dispatch(15627, GuidHex("33") + "00 00 00 00 " + GuidHex("22") +
                                                    "02 00 00 00 42 00 6F 00 09 00 " + kClass)
                              : Dispatch(15604, "02 00 00 00 42 00 6F 00 " + GuidHex("22") + "09 00 " + kClass))
          << kClass;
      XUI::CXUI_Wnd* kBox = manager->FindActive(L"OK_CANCEL_BOXLIMIT0");
      ASSERT_NE(kBox, nullptr) << kClass << " " << bInvitation;
      EXPECT_EQ(kBox->GetControl(L"FRM_MESSAGE")->Text(), L"Bo 9  15") << kClass << " " << bInvitation;
      // The box is closed and the manager displayed once before the next round, which looks for
      // its own box under the same name.
      kBox->Close(false);
      manager->VDisplay();
    }
  }
  EXPECT_TRUE(Sent().empty());
  // The highest class whose text number is one still opens its box.
  texts.SetText(2147483647, L"Last");
  // CF 8A FF 7F is 2147453647, and 30000 more is exactly 2147483647, the number given the text
  // "Last" above.
  ASSERT_TRUE(Dispatch(15604, "02 00 00 00 42 00 6F 00 " + GuidHex("22") + "09 00 CF 8A FF 7F"));
  XUI::CXUI_Wnd* box = manager->FindActive(L"OK_CANCEL_BOXLIMIT0");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"Bo 9 Last 15");
}

TEST_F(ExpeditionMgrTest, AJoinRequestIsSentOnceInFifteenSeconds) {
  texts.SetText(720032, L"asked");
  texts.SetText(720033, L"wait");
  ExpeditionRequests::Join(GuidOf(L'6'));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("F3 3C " + GuidHex("66") + GuidHex("11")));
  EXPECT_EQ(LastText(), L"asked");
  // The first request went out at the start of the test. At 14 seconds a text answers in place of
  // a packet; at 15 the request goes out again.
  SetNow(14.0f);
  ExpeditionRequests::Join(GuidOf(L'6'));
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(LastText(), L"wait");
  SetNow(15.0f);
  ExpeditionRequests::Join(GuidOf(L'6'));
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(ExpeditionMgrTest, AMoveIntoAFullTeamIsRefused) {
  // All four are in team 1, and four members fill a team.
  const std::string four = ExpeditionMemberHex("22", "42 00 72 00", "01 00") +
                           ExpeditionMemberHex("11", "4D 00 65 00", "01 00") +
                           ExpeditionMemberHex("33", "43 00 79 00", "01 00") +
                           ExpeditionMemberHex("44", "44 00 69 00", "01 00");
  ASSERT_TRUE(Dispatch(15601, MyExpeditionHex("04", four)));
  Sent().clear();
  ExpeditionRequests::TeamMove(GuidOf(L'5'), 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LastText(), L"T720004");
  // Team 2 is empty, so the move is asked of the server with the expedition, the member and the
  // team as a 32-bit number.
  ExpeditionRequests::TeamMove(GuidOf(L'4'), 2);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("16 3D " + GuidHex("66") + GuidHex("44") + "02 00 00 00"));
}

}  // namespace

namespace {

// The chat's expedition tail learns the members' teams and the leader.
TEST_F(ExpeditionMgrTest, TheChatLearnsTheTeamOfEachMember) {
  const auto& team = ChatSeams::Get().expeditionTeam;
  ASSERT_TRUE(team);
  int32_t number = 0;
  // Starting from true shows that the function really writes false for Br.
  bool leader = true;
  EXPECT_FALSE(team(GuidOf(L'2'), number, leader)) << "outside an expedition";
  Join();
  ASSERT_TRUE(team(GuidOf(L'2'), number, leader));
  EXPECT_EQ(number, 1);
  EXPECT_FALSE(leader);
  ASSERT_TRUE(team(GuidOf(L'1'), number, leader));
  EXPECT_EQ(number, 2);
  EXPECT_TRUE(leader);
  // Being in an expedition is not enough: a GUID that is no member gives false as well.
  EXPECT_FALSE(team(GuidOf(L'3'), number, leader));
}

}  // namespace
