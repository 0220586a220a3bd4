// The content mode the program makes for the PvP kinds, the match's status
// and rounds, and the frame and disconnect that end a content.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/SPvPResultUser.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorBalloons.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/player/QdPlayer.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/script/RuntimeGlobals.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/QdContentsBase.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

// Three match slots of a team, each with its texts and bars.
std::string MatchSlots() {
  // Both team forms take this same text, so SLOT_PVP_0 to SLOT_PVP_2 exist twice in the loaded
  // layouts. A slot is therefore looked up through its team's form and not by its ID alone.
  std::string slots;
  for (int n = 0; n < 3; ++n) {
    slots += "<FORM ID=\"SLOT_PVP_" + std::to_string(n) +
             "\" W=\"10\" H=\"10\"><FORM ID=\"FRM_NAME\" W=\"1\" H=\"1\"/><FORM ID=\"FRM_TOTALPOINT\" W=\"1\" H=\"1\"/>"
             "<ANI_BAR ID=\"BAR_HP\" W=\"1\" H=\"1\"/><ANI_BAR ID=\"BAR_MP\" W=\"1\" H=\"1\"/></FORM>";
  }
  return slots;
}

// The IDs here are the contract with the game code and the tests, which look these controls up by
// name. The match slots have no SLOT_PVP_ANI_n beside them, while FRM_SLOT_CHANGE has one of four
// cells (U=4, V=1), so the slot change can be tested both with and without an animation.
// LST_PVP_KOH__KILL_MSG builds its lines from the PVP_KILL_ITEM form through ELEMENT_ID.
std::string GameEndLayouts() {
  return R"(<XUI>
<FORM ID="FRM_PVP_TIMEOVER" W="10" H="10"/><FORM ID="FRM_PVP_GAMESET" W="10" H="10"/>
<FORM ID="FRM_PVP_MAIN" W="100" H="100"><FORM ID="FRM_TIME" W="40" H="10">
  <IMG ID="IMG_MIN10" W="1" H="1"/><IMG ID="IMG_MIN01" W="1" H="1"/>
  <IMG ID="IMG_SEC10" W="1" H="1"/><IMG ID="IMG_SEC01" W="1" H="1"/></FORM>
 <FORM ID="FRM_POINT_1" W="40" H="10">
  <IMG ID="IMG_POINT_1000" W="1" H="1"/><IMG ID="IMG_POINT_0100" W="1" H="1"/>
  <IMG ID="IMG_POINT_0010" W="1" H="1"/><IMG ID="IMG_POINT_0001" W="1" H="1"/>
  <IMG ID="IMG_POINT_PLUS_1000" W="1" H="1"/><IMG ID="IMG_POINT_PLUS_0100" W="1" H="1"/>
  <IMG ID="IMG_POINT_PLUS_0010" W="1" H="1"/><IMG ID="IMG_POINT_PLUS_0001" W="1" H="1"/></FORM>
 <FORM ID="FRM_ENERGY_1" W="40" H="10"><IMG ID="IMG_0" W="1" H="1"/><IMG ID="IMG_1" W="1" H="1"/>
  <IMG ID="IMG_2" W="1" H="1"/><IMG ID="IMG_3" W="1" H="1"/><IMG ID="IMG_4" W="1" H="1"/><IMG ID="IMG_5" W="1" H="1"/>
  <IMG ID="IMG_6" W="1" H="1"/><IMG ID="IMG_7" W="1" H="1"/><IMG ID="IMG_8" W="1" H="1"/><IMG ID="IMG_9" W="1" H="1"/>
  <IMG ID="IMG_10" W="1" H="1"/></FORM>
 <FORM ID="FRM_MESSAGE_1" W="40" H="10"/><FORM ID="FRM_MESSAGE_2" W="40" H="10"/>
 <FORM ID="FRM_ROUND" W="40" H="10"><IMG ID="IMG_NUM10" W="1" H="1"/><IMG ID="IMG_NUM01" W="1" H="1"/>
  <FORM ID="FRM_ROUND_SCORE" W="40" H="10"><IMG ID="IMG_NUM10_1" W="1" H="1"/><IMG ID="IMG_NUM01_1" W="1" H="1"/>
   <IMG ID="IMG_NUM10_2" W="1" H="1"/><IMG ID="IMG_NUM01_2" W="1" H="1"/></FORM></FORM>
</FORM>
<FORM ID="FRM_PVP_SLOT_1" W="50" H="50">)" +
         MatchSlots() + R"(</FORM>
<FORM ID="FRM_PVP_SLOT_2" W="50" H="50">)" + MatchSlots() + R"(</FORM>
<FORM ID="FRM_SLOT_CHANGE" W="50" H="50"><FORM ID="SLOT_PVP_0" W="10" H="10"/>
 <IMG ID="SLOT_PVP_ANI_0" W="10" H="10" U="4" V="1"/></FORM>
<FORM ID="PVP_KILL_ITEM" W="100" H="10"><IMG ID="FRM_ICON" W="1" H="1"/><FORM ID="FRM_KILLER" W="1" H="1"/>
 <FORM ID="FRM_INJURE" W="1" H="1"/></FORM>
<LIST ID="LST_PVP_KOH__KILL_MSG" W="100" H="100" ELEMENT_ID="PVP_KILL_ITEM"/>
<FORM ID="FRM_PVP_RESPONSE" W="10" H="10"><ANI_BAR ID="BAR_TIMER" W="10" H="2"/></FORM>
</XUI>)";
}

// The cells of the controls, "-" for a hidden one.
std::string Cells(XUI::CXUI_Wnd* parent, std::initializer_list<const wchar_t*> ids) {
  // The digit images count their cells from 1, so cell 1 shows the digit 0 and cell 5 the digit 4:
  // a counter at 0041 reads "1 1 5 2". A control that does not exist also gives "-", so that mark
  // alone does not tell a missing control from a hidden one.
  std::string text;
  for (const wchar_t* id : ids) {
    XUI::CXUI_Wnd* control = parent->GetControl(id);
    if (!text.empty()) text += " ";
    text += control == nullptr || !control->VIsVisible() ? "-" : std::to_string(control->UVInfo().Index);
  }
  return text;
}

// Reads the one integer that the game leaves on a window for its script. INT_MIN stands for a
// window that is not active or whose data cannot be copied, which keeps that case apart from the
// -1 a window can really hold.
int32_t CustomValue(const wchar_t* id) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(id);
  int32_t value = 0;
  if (window == nullptr || !window->CopyCustomDataTo(&value, sizeof(value))) return INT_MIN;
  return value;
}

class PvPGameTest : public PvPFixture {
 protected:
  // The base set-up goes first, because the script state and the text table used below belong to
  // the fixture.
  void SetUp() override {
    PvPFixture::SetUp();
    // These script functions stand in for the ones the game calls. Each appends a line to the
    // table calls, so a test can compare both which calls were made and their order.
    Run("calls = {} "
        "function CallPvPCountDown(s) calls[#calls + 1] = 'count ' .. s end "
        "function CallPvPCountDown_2(s) calls[#calls + 1] = 'count2 ' .. s end "
        "function UI_BaseActivate() calls[#calls + 1] = 'base' end "
        "function CallPvPMessage(t) calls[#calls + 1] = 'message ' .. t end");
    // A function-local static reads the layouts once for the whole run, however many tests there
    // are. The stored result is still asserted in each test, so a failed read stops them all and
    // not just the first.
    static const bool kLoaded = ReadLayouts(GameEndLayouts());
    ASSERT_TRUE(kLoaded);
    // The round message is put together from these texts: round number 2, " round: " and the name
    // of team 1 give "2 round: red".
    texts_.SetText(400354, L" round: ");
    texts_.SetText(400386, L"red");
  }
  static bool Receive(uint16_t type, const std::string& hex) { return ReceiveHex(type, hex); }
  // Gives null both when there is no content and when the content is of another class, since a
  // dynamic_cast of a null pointer is null.
  static QdPvPGame* Game() { return dynamic_cast<QdPvPGame*>(g_pkContents); }
  // Room 7 joined: a room of the PvP type (two bytes), password "1234",
  // three rounds, items allowed, nobody in it yet and no open seats.
  static void JoinRoom(const std::string& type) {
    // Numbers are little-endian hex: "07000000" is room 7, and a type of "0400" is 4 while "8000"
    // is 128. The password is a length of 4 followed by its bytes 31 to 34. The byte just before
    // the type is 0 here for a team room; the personal room test sends 1 in that place.
    ASSERT_TRUE(Receive(30710, "07000000 00000000 00 01 01000000 4100 02 06 2C010000 E8030000 00 " + type +
                                   " 0A000000 00 0500 1E00 78563412 " + std::string(32, '0') +
                                   " 04000000 31323334 03 02 00000000 00000000"));
  }
  // One digit for each of A, B and C gives the seat within the member's own team, so A and C may
  // both have 0. The body stands further down, after the record builder it needs.
  static void StartMatchOfThree(const char* seats = "010");
  // Emptying the table after reading it makes each call return just what was recorded since the
  // previous one. A test can also call it and ignore the result to drop earlier calls.
  std::string Calls() {
    const std::string text = Joined("calls", " | ");
    Run("calls = {}");
    return text;
  }

  // Time stands still unless a test moves it with SetTick or Advance, so the remaining times and
  // bar limits can be compared exactly.
  Kt::ManualClock clock_;
};

// Each case starts with or without a PvP game, receives one message, and checks whether a game is
// there afterwards and whether it is still the same object.
TEST_F(PvPGameTest, TheContentKindDecidesWhetherAGameIsKeptMadeOrNone) {
  struct Case {
    const char* existing;  // "" none, "pvp" a PvP game
    uint16_t type;
    const char* body;
    bool game;
    bool same;
  };
  // The kinds are little-endian. Kinds 1 and 2 are sent to no game and to a running one: the first
  // makes a game, the second keeps the one there. Kinds 3 and 16 keep a running game but make
  // none, and "0001", which is 256, ends the running one. Message 30504 can make a game by itself,
  // and 30702 leaves the running one alone with an empty body.
  const Case cases[] = {
      {"", 30503, "0100", true, false},    {"pvp", 30503, "0200", true, true},
      {"pvp", 30503, "0001", false, false}, {"pvp", 30503, "1000", true, true}, {"", 30503, "1000", false, false},
      {"pvp", 30503, "0300", true, true},   {"", 30503, "0300", false, false},
      {"", 30504, "8000 C4090000", true, false}, {"pvp", 30702, "", true, true},
  };
  for (const Case& c : cases) {
    // A content puts itself into g_pkContents when it is made and takes itself out when it is
    // deleted. That is why the tests write a bare new QdPvPGame, and why deleting the global
    // leaves it null for the next step.
    delete g_pkContents;
    QdContentsBase* before = std::string(c.existing) == "pvp" ? new QdPvPGame : nullptr;
    EXPECT_TRUE(Receive(c.type, c.body)) << c.type << " " << c.body;
    EXPECT_EQ(Game() != nullptr, c.game) << c.type << " " << c.body;
    // Comparing the pointers shows that the message did not replace the game by a new one of the
    // same class, which the check on Game() alone would miss.
    if (c.same) EXPECT_EQ(g_pkContents, before) << c.type << " " << c.body;
  }
  // The last case leaves a game that has joined no room, so the script sees 0xFF as its type.
  // Without any content the script sees 0, so the two states stay distinct.
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(QdClientUIScriptServices().ContentGameType(), 0xFF);
  delete g_pkContents;
  EXPECT_EQ(QdClientUIScriptServices().ContentGameType(), 0);
}

TEST_F(PvPGameTest, TheRemainingTimeCountsFromTheFullSecondAndStopsAtTheEnd) {
  struct Case {
    uint32_t now;
    const char* ms;
    uint32_t later;
    uint32_t seconds;
    uint32_t millis;
  };
  // C4090000 is 2,500 ms. The seconds are rounded up and the milliseconds are what is left over:
  // 2,500 gives 3 and 500. From tick 0xFFFFFC18, which is 1,000 before the wrap, the end falls on
  // tick 1,500; after 2,000 ms the tick is 1,000, so 500 ms remain and the result is 1 and 500.
  const Case cases[] = {
      {1000, "C4090000", 0, 3, 500},            // 2,500 ms ahead
      {0xFFFFFC18u, "C4090000", 0, 3, 500},     // across the tick's wrap
      {0xFFFFFC18u, "C4090000", 2000, 1, 500},  // the end is past the wrap
      {1000, "C4090000", 2501, 0, 0},           // past the end
      {1000, "FFFFFFFF", 0, 0, 0},              // a negative count ends now
  };
  // One game serves all the cases, because every 30508 sets a new end and nothing of the previous
  // case carries over.
  new QdPvPGame;
  for (const Case& c : cases) {
    clock_.SetTick(c.now);
    Receive(30508, c.ms);
    clock_.Advance(c.later);
    // Starting both at 99 proves that the call writes them even when the answer is 0.
    uint32_t seconds = 99;
    uint32_t millis = 99;
    g_pkContents->GetRemainTime(seconds, &millis);
    EXPECT_EQ(seconds, c.seconds) << c.now << " +" << c.later;
    EXPECT_EQ(millis, c.millis) << c.now << " +" << c.later;
  }
}

TEST_F(PvPGameTest, AScoreReadsItsTwelveBytesAndItsPointsSaturate) {
  SPvPScore score;
  // The layout is kills and deaths in two bytes each, then points and bonus as signed four-byte
  // numbers: FA000000 is 250 and FBFFFFFF is -5.
  Kt::Stream packet = HexStream("03000100 FA000000 FBFFFFFF");
  ASSERT_TRUE(score.ReadFromPacket(packet));
  EXPECT_EQ(score.kills, 3);
  EXPECT_EQ(score.deaths, 1);
  EXPECT_EQ(score.points, 250);
  EXPECT_EQ(score.bonus, -5);
  // Ten bytes, two short of a score. The read must fail as a whole and leave the earlier values
  // alone, as the bonus shows.
  Kt::Stream shortPacket = HexStream("03000100 FA000000 FBFF");
  EXPECT_FALSE(score.ReadFromPacket(shortPacket));
  EXPECT_EQ(score.bonus, -5) << "a short body changes nothing";

  // Eleven more points would pass INT_MAX by one, so the sum must stop at the limit instead of
  // overflowing. The kill itself still counts.
  score.points = INT_MAX - 10;
  score.AddKill(11);
  EXPECT_EQ(score.points, INT_MAX);
  EXPECT_EQ(score.kills, 4);
  // A death costs points but cannot take them below 0: 100 less 300 stays at 0. SetPoint applies
  // the same lower limit to a value set directly.
  score.points = 100;
  score.AddDeath(300);
  EXPECT_EQ(score.points, 0);
  EXPECT_EQ(score.deaths, 2);
  score.SetPoint(-1);
  EXPECT_EQ(score.points, 0);
  score.SetPoint(40);
  EXPECT_EQ(score.points, 40);
}

TEST_F(PvPGameTest, AResultRecordReadsItsRewardsOrNothing) {
  // The fixed part of a record is 40 bytes: a GUID of 16, the score of 12, two single bytes, three
  // two-byte points and a signed four-byte cp, where F4FFFFFF is -12. The number of rewards
  // follows it.
  const std::string head =
      "00112233445566778899AABBCCDDEEFF 03000100FA000000FBFFFFFF 01 07 0500 0600 0700 F4FFFFFF ";
  SPvPResultUser user;
  Kt::Stream packet = HexStream(head + "01000000 E8030000 02000000");
  ASSERT_TRUE(user.ReadFromPacket(packet));
  EXPECT_EQ(user.score.points, 250);
  EXPECT_EQ(user.win, 1);
  EXPECT_EQ(user.specialPoint, 5);
  EXPECT_EQ(user.rankPoint, 6);
  EXPECT_EQ(user.winPoint, 7);
  EXPECT_EQ(user.cp, -12);
  ASSERT_EQ(user.rewards.size(), 1u);
  EXPECT_EQ(user.rewards[0].first, 1000u);
  EXPECT_EQ(user.rewards[0].second, 2u);
  // Nothing may be left over, because records follow one another in a result list and the next one
  // starts where this one stops.
  EXPECT_EQ(packet.RemainSize(), 0u);

  // The count says two rewards of eight bytes each, but eight bytes are left. The record is
  // refused instead of being filled with one reward.
  Kt::Stream tooMany = HexStream(head + "02000000 E8030000 02000000");
  EXPECT_FALSE(SPvPResultUser().ReadFromPacket(tooMany)) << "two rewards need 16 bytes";
}

// Each step is sent twice where it matters, because a repeated message must not run the step's
// script call or count a win again. The statuses seen are 3 after 30503, 4 for the count-down, 5
// while playing and 6 once the round is over.
TEST_F(PvPGameTest, TheMatchMovesThroughItsStatusesOnceEach) {
  new QdPvPGame;
  JoinRoom("0400");
  ASSERT_TRUE(Receive(30503, "0400"));
  QdPvPGame* game = Game();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetStatus(), 3);
  Receive(30504, "0400 C4090000");
  Receive(30504, "0400 C4090000");
  EXPECT_EQ(game->GetStatus(), 4);
  EXPECT_EQ(Calls(), "count 1");
  // A further count-down during the count-down makes no second call, and the second 30505 names
  // round 3 but finds the match already playing. The round therefore stays 2 and the script hears
  // a single "base".
  Receive(30504, "0400 20030000");
  Receive(30505, "0400 30750000 02");
  Receive(30505, "0400 30750000 03");
  EXPECT_EQ(game->GetStatus(), 5);
  EXPECT_EQ(game->GetCurrentRound(), 2);
  EXPECT_EQ(Calls(), "base");

  // The four bytes in the middle are the winning team. The first message gives team 1 its win and
  // moves the match to status 6; the second finds it there and adds neither a win nor a message.
  Receive(30506, "00 01000000 00");
  Receive(30506, "00 01000000 00");
  EXPECT_EQ(game->GetStatus(), 6);
  EXPECT_EQ(game->GetRoundWins(1), 1);
  EXPECT_EQ(Calls(), "message 2 round: red");
}

// The count-down and a round's end hold the player's input; the start gives
// it back, talks on the field's chat and takes the escape flag away.
TEST_F(PvPGameTest, TheMatchHoldsThePlayersInputBetweenItsRounds) {
  // The input lock and the escape flag concern the player's own pilot, so the test needs a real
  // unit and must name its pilot as the player before the match begins.
  CUnit* unit = AddPlayer('1');
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('1')));
  auto* player = dynamic_cast<QdPlayer*>(unit);
  ASSERT_NE(player, nullptr);
  // The flag is raised beforehand so that the start of the round has something to clear.
  player->SetEmergencyEscape(1);
  const QdPilotMan& pilots = QdPilotMan::Get();
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
  new QdPvPGame;
  JoinRoom("0400");
  EXPECT_EQ(chat.GetChatStation(), 1) << "the room's chat";
  ASSERT_TRUE(Receive(30503, "0400"));
  EXPECT_FALSE(pilots.HasKeyLock(12));
  Receive(30504, "0400 C4090000");
  EXPECT_TRUE(pilots.HasKeyLock(12)) << "the count-down";
  Receive(30505, "0400 30750000 02");
  EXPECT_FALSE(pilots.HasKeyLock(12)) << "playing";
  EXPECT_EQ(chat.GetChatStation(), 0);
  EXPECT_EQ(player->GetEmergencyEscape(), 0);
  Receive(30506, "00 01000000 00");
  EXPECT_TRUE(pilots.HasKeyLock(12)) << "the round is over";
  // The game is deleted while the lock of the ended round is still held. Its destructor has to
  // release it, or the player would stay locked after leaving the match.
  delete g_pkContents;
  EXPECT_FALSE(pilots.HasKeyLock(12)) << "a game that goes lets the input go";
  // The pilot and object managers are singletons that outlast this test. The player is cleared
  // before his pilot is removed, and the object manager is flushed last, so later tests do not
  // meet this unit.
  QdPilotMan::Get().ClearPlayer();
  QdPilotMan::Get().RemovePilot(GuidNo('1'));
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

// For type 2 the count-down message alone brings the match to status 5 and round 1, with no 30505
// following. It also calls the second count-down function and not the one used by type 4.
TEST_F(PvPGameTest, StrongholdsStartAtOnceInTheFirstRound) {
  new QdPvPGame;
  JoinRoom("0200");
  Receive(30504, "0200 B80B0000");
  EXPECT_EQ(Game()->GetStatus(), 5);
  EXPECT_EQ(Game()->GetCurrentRound(), 1);
  EXPECT_EQ(Calls(), "base | count2 2");
}

// The match handlers do not test their reads: what a short body lacks
// stays 0 and the round ends all the same.
TEST_F(PvPGameTest, ARoundEndGoesOnWithWhatAShortBodyLeavesAtZero) {
  struct Case {
    const char* body;
    int32_t wins[3];
  };
  // "00 0100" ends inside the winner's four bytes, so the winner is 0 and team 0 gets the win. The
  // values 0x7FF9E3FF and 7 name no team, and the round ends without anyone's count changing; this
  // guards the index into the wins. Team 2 is the highest one counted.
  for (const Case& c : {Case{"00 0100", {1, 0, 0}}, Case{"00 FFE3F97F 00", {0, 0, 0}}, Case{"00 07000000 00", {0, 0, 0}},
                        Case{"00 02000000 00", {0, 0, 1}}}) {
    // A new game for each case starts all wins at 0. No room is joined, yet 30505 is enough to put
    // the match into play.
    delete g_pkContents;
    new QdPvPGame;
    Receive(30505, "0100 10270000 01");
    Receive(30506, c.body);
    EXPECT_EQ(Game()->GetStatus(), 6) << c.body;
    for (int32_t team = 0; team < 3; ++team) EXPECT_EQ(Game()->GetRoundWins(team), c.wins[team]) << c.body << " " << team;
    // The match is already at status 6, so this win for team 1 must be ignored.
    Receive(30506, "00 01000000 00");
    EXPECT_EQ(Game()->GetRoundWins(1), c.wins[1]) << "an ended round reads nothing more";
  }
}

TEST_F(PvPGameTest, TheGameEndWindowKeepsTheWinnerUntilItsScriptAsks) {
  new QdPvPGame;
  Receive(30505, "0100 10270000 01");
  Receive(30506, "01 02000000 01");
  // The window is up as soon as the last round ends, before the results arrive. Until then it
  // holds -1, so its script can tell that no winner is known yet.
  EXPECT_EQ(CustomValue(L"FRM_PVP_TIMEOVER"), -1);
  // Winner 2 and a count of one record, but no record behind it. The winner still reaches the
  // window and the match still moves to status 7; the list stays empty.
  Receive(30514, "02000000 01000000");
  EXPECT_EQ(Game()->GetStatus(), 7) << "a result list that does not fit is not read";
  EXPECT_EQ(CustomValue(L"FRM_PVP_TIMEOVER"), 2);
  EXPECT_TRUE(Game()->GetResults().empty());

  // The same course again with a complete record of 44 bytes, the last four being a reward count
  // of 0, so this time the result is kept.
  delete g_pkContents;
  new QdPvPGame;
  Receive(30505, "0100 10270000 01");
  Receive(30506, "01 02000000 01");
  Receive(30514,
          "02000000 01000000 00112233445566778899AABBCCDDEEFF 03000100FA000000FBFFFFFF 01 00 0000 0000 0000 "
          "00000000 00000000");
  EXPECT_EQ(Game()->GetStatus(), 7);
  EXPECT_EQ(CustomValue(L"FRM_PVP_TIMEOVER"), 2);
  EXPECT_EQ(Game()->GetWinnerTeam(), 2);
  ASSERT_EQ(Game()->GetResults().size(), 1u);
  EXPECT_EQ(Game()->GetResults()[0].score.kills, 3);
}

TEST_F(PvPGameTest, TheLeagueNoticeNamesTheRoundOfItsLevel) {
  texts_.SetText(560061, L"round of #LEAGUE_LEVEL#");
  texts_.SetText(560066, L"quarter final");
  texts_.SetText(560075, L"final");
  // The notice handler is replaced in this test alone. It records the kind, which is 2 in all the
  // messages, and the finished text.
  Run("function Recv_PT_N_C_NFY_PVPLEAGUE_NOTICE_MSG(k, t) calls[#calls + 1] = k .. ' ' .. t end");
  // Level 1 gives a round of 256 and level 3 a round of 64, filled into #LEAGUE_LEVEL#. Levels 7
  // and 9 have texts of their own. 0, 10 and -1 lie outside the levels and give an empty text,
  // which leaves the bare "2 " in the recorded calls.
  const char* const values[] = {"03000000", "01000000", "07000000", "09000000", "0A000000", "00000000", "FFFFFFFF"};
  for (const char* value : values) Receive(33022, std::string("02000000") + value);
  EXPECT_EQ(Calls(), "2 round of 64 | 2 round of 256 | 2 quarter final | 2 final | 2  | 2  | 2 ");
}

TEST_F(PvPGameTest, TheClockShowsMinutesAndSecondsWhilePlaying) {
  new QdPvPGame;
  // The tick is 4,096 before its wrap and the round lasts 74,500 ms, so the end lies past the wrap
  // and the clock must cope with that.
  clock_.SetTick(0xFFFFF000u);
  Receive(30505, "0100 04230100 01");  // 74,500 ms: 75 s from the full second
  XUI::CXUI_Wnd* main = XUI::CXUI_Manager::Instance().Call(L"FRM_PVP_MAIN", false, L"");
  ASSERT_NE(main, nullptr);
  XUI::CXUI_Wnd* clock = main->GetControl(L"FRM_TIME");
  // The digits are drawn by the content's frame step and not by the message, so one step has to
  // run before they are read. 75 s is 01:15, which in cells counted from 1 is "1 2 2 6".
  QdClientWorldServices().RunFrameStep(QdWorldServices::EFrameStep::ContentMode, 1.0f, 0.1f);
  EXPECT_EQ(Cells(clock, {L"IMG_MIN10", L"IMG_MIN01", L"IMG_SEC10", L"IMG_SEC01"}), "1 2 2 6") << "01:15";
  // 6,000 seconds are 100 minutes, one more than two minute digits can show; the display then
  // reads 00:00.
  QdPvPGame::ShowRemainTime(6000);
  EXPECT_EQ(Cells(clock, {L"IMG_MIN10", L"IMG_MIN01", L"IMG_SEC10", L"IMG_SEC01"}), "1 1 1 1") << "00:00";
}

TEST_F(PvPGameTest, ATeamCounterCountsOnePointAStepTowardsItsIncrement) {
  // The counter is stepped from script in the running client, so the function must also be known
  // there under this name.
  EXPECT_TRUE(Is("UpdatePvPPoint ~= nil"));
  XUI::CXUI_Wnd* main = XUI::CXUI_Manager::Instance().Call(L"FRM_PVP_MAIN", false, L"");
  ASSERT_NE(main, nullptr);
  XUI::CXUI_Wnd* points = main->GetControl(L"FRM_POINT_1");
  XUI::CXUI_Wnd* energy = main->GetControl(L"FRM_ENERGY_1");
  const std::initializer_list<const wchar_t*> digits = {L"IMG_POINT_1000", L"IMG_POINT_0100", L"IMG_POINT_0010",
                                                         L"IMG_POINT_0001"};
  const std::initializer_list<const wchar_t*> plus = {L"IMG_POINT_PLUS_1000", L"IMG_POINT_PLUS_0100",
                                                       L"IMG_POINT_PLUS_0010", L"IMG_POINT_PLUS_0001"};
  // The image is hidden first, so that finding it shown proves the step did it. At 41 points no
  // full hundred is reached, and the bar for that is IMG_0.
  energy->GetControl(L"IMG_0")->VVisible(false);
  // The counter keeps its state on the control itself as two integers: the points shown and the
  // increment still pending. A step moves one point from the second to the first, so 40 and 3
  // become 41 and 2.
  const int32_t start[2] = {40, 3};
  points->SetCustomData(start, sizeof(start));
  QdPvPGame::UpdatePvPPoint(points, energy);
  EXPECT_EQ(Cells(points, digits), "1 1 5 2") << "41";
  // Cell 11 is the plus sign, which takes the thousands place, and the other three places show
  // 002.
  EXPECT_EQ(Cells(points, plus), "11 1 1 3") << "+002";
  EXPECT_EQ(Cells(energy, {L"IMG_0"}), "1") << "the bar of the hundreds reached";
  // The energy form is optional; without it a step changes only the digits. Two more steps use up
  // the increment, and the plus digits then hide.
  QdPvPGame::UpdatePvPPoint(points, nullptr);
  QdPvPGame::UpdatePvPPoint(points, nullptr);
  EXPECT_EQ(Cells(points, digits), "1 1 5 4") << "43";
  EXPECT_EQ(Cells(points, plus), "- - - -");
  QdPvPGame::UpdatePvPPoint(points, nullptr);
  EXPECT_EQ(Cells(points, digits), "1 1 5 4") << "nothing pending, nothing counted";

  // A negative increment must not be counted down step by step, nor run on without end. Losses are
  // shown at once by another path.
  const int32_t negative[2] = {43, -2};
  points->SetCustomData(negative, sizeof(negative));
  QdPvPGame::UpdatePvPPoint(points, nullptr);
  EXPECT_EQ(Cells(points, digits), "1 1 5 4") << "a negative increment counts nothing";
}

// A member record of the GUID GuidNo(guid) seated in the team's slot, with
// a one-letter name.
std::string MatchUser(char guid, char team, char slot, char name) {
  // Builds the letter as two hex digits followed by 00, the low and high byte of a 16-bit
  // character: 'A' becomes "4100". The leading GUID belongs to the message and the member's record
  // starts at FFFFFFFF. Team and slot are spliced in behind a 0, so each must be a single digit
  // character.
  static const char digits[] = "0123456789ABCDEF";
  const std::string letter = {digits[name >> 4], digits[name & 15]};
  return GuidHex(guid) + "FFFFFFFF " + GuidHex(guid) + " 0A00 01000000 01000000 " + letter + "00 " +
         std::string(32, '0') + " " + std::string(96, '0') + " " + std::string(32, '0') + " " + std::string(32, '0') +
         " 00 0" + team + " 0" + slot + " 00 00";
}

// The names the team's three match slots show, "-" for a hidden slot.
std::string SlotNames(const wchar_t* frame) {
  // "(none)" marks a team form that is not active, so a window that was not opened cannot pass for
  // one with three empty slots. Copying the wide characters one by one into a narrow string is
  // enough for the one-letter names used here.
  XUI::CXUI_Wnd* slots = XUI::CXUI_Manager::Instance().FindActive(frame);
  if (slots == nullptr) return "(none)";
  std::string text;
  for (int n = 0; n < 3; ++n) {
    XUI::CXUI_Wnd* slot = slots->GetControl(L"SLOT_PVP_" + std::to_wstring(n));
    const std::wstring& name = slot->GetControl(L"FRM_NAME")->Text();
    text += (n > 0 ? " " : "") + (slot->VIsVisible() ? std::string(name.begin(), name.end()) : std::string("-"));
  }
  return text;
}

// A match of the out type under way: A and B of team 1, C of team 2, in
// the seats the three digits name (by default A and B in team 1's first
// two, C in team 2's first).
void PvPGameTest::StartMatchOfThree(const char* seats) {
  // The members must be in before 30505, because the start of the round is what packs the slots
  // and shows them. The string needs three digits, one for each member.
  new QdPvPGame;
  JoinRoom("0400");
  ReceiveHex(30715, MatchUser('1', '1', seats[0], 'A'));
  ReceiveHex(30715, MatchUser('2', '1', seats[1], 'B'));
  ReceiveHex(30715, MatchUser('3', '2', seats[2], 'C'));
  ReceiveHex(30505, "0400 10270000 01");
}

TEST_F(PvPGameTest, ATeamCounterShowsItsPointsAndOneBarPerHundred) {
  new QdPvPGame;
  struct Case {
    int32_t points;
    const char* digits;
    const char* bars;
  };
  const std::initializer_list<const wchar_t*> bars = {L"IMG_1", L"IMG_2", L"IMG_3", L"IMG_9", L"IMG_10"};
  // The digits show the last four places, so 12345 reads 2345, which is "3 4 5 6" in cells. One
  // bar stands for each full hundred, up to ten: 250 lights two, and 12345 lights all of those
  // tested.
  for (const Case& c : {Case{12345, "3 4 5 6", "1 1 1 1 1"}, Case{250, "1 3 6 1", "1 1 - - -"}, Case{0, "1 1 1 1", "- - - - -"}}) {
    EXPECT_TRUE(g_pkContents->UpdateTeamPoint(c.points, 1));
    XUI::CXUI_Wnd* main = XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_MAIN");
    ASSERT_NE(main, nullptr);
    XUI::CXUI_Wnd* counter = main->GetControl(L"FRM_POINT_1");
    EXPECT_EQ(Cells(counter, {L"IMG_POINT_1000", L"IMG_POINT_0100", L"IMG_POINT_0010", L"IMG_POINT_0001"}), c.digits)
        << c.points;
    EXPECT_EQ(Cells(counter, {L"IMG_POINT_PLUS_1000", L"IMG_POINT_PLUS_0001"}), "- -") << c.points;
    EXPECT_EQ(Cells(main->GetControl(L"FRM_ENERGY_1"), bars), c.bars) << c.points;
    // The control keeps the full value 12345 even though four digits cannot show it. Setting the
    // points directly also clears the pending part, so a later step does not add to them.
    int32_t counted[2] = {-1, -1};
    ASSERT_TRUE(counter->CopyCustomDataTo(counted, sizeof(counted)));
    EXPECT_EQ(counted[0], c.points);
    EXPECT_EQ(counted[1], 0) << "a pending increment is dropped";
  }
  // The call reports false for a team without a counter instead of touching another team's
  // display.
  EXPECT_FALSE(g_pkContents->UpdateTeamPoint(10, 3));
}

TEST_F(PvPGameTest, MatchSlotsArePackedAtTheStartAndFollowThePoints) {
  Run("function OnSetPvpDamageTwinkle(bar, a, b) calls[#calls + 1] = 'twinkle' end");
  // A sits in seat 0 and B in seat 2 of team 1, and C in seat 1 of team 2, so one team has a gap
  // in the middle and the other at the front.
  StartMatchOfThree("021");
  EXPECT_EQ(SlotNames(L"FRM_PVP_SLOT_1"), "A B -") << "the gap closed";
  EXPECT_EQ(SlotNames(L"FRM_PVP_SLOT_2"), "C - -");
  XUI::CXUI_Wnd* round = XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_MAIN")->GetControl(L"FRM_ROUND");
  EXPECT_EQ(Cells(round, {L"IMG_NUM10", L"IMG_NUM01"}), "1 2") << "round 1";

  // B kills C for 20 points and passes A; C's 5 points keep him where he is.
  Receive(30570, GuidHex('3') + "05000000" + GuidHex('2') + "14000000");
  // The kill message carries the victim with his loss, then the killer with his gain: 0x05 for C
  // and 0x14, which is 20, for B. With 20 against 0 points B moves ahead of A.
  EXPECT_EQ(SlotNames(L"FRM_PVP_SLOT_1"), "B A -");
  XUI::CXUI_Wnd* first = XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_SLOT_1")->GetControl(L"SLOT_PVP_0");
  EXPECT_EQ(first->GetControl(L"FRM_TOTALPOINT")->Text(), L"20");
  // The slot's owner has to move together with its texts, since it ties the slot to a member and
  // not to a seat.
  EXPECT_TRUE(first->OwnerGuid() == GuidNo('2'));
  // A reaches 20 too: equal points do not move him past B.
  Receive(30574, "01000000" + GuidHex('1') + "0000 0000 14000000 00000000");
  // 30574 sets the points outright and does not add to them. With 20 on both sides the order stays
  // as it was, so slots change places only when someone is really ahead.
  EXPECT_EQ(SlotNames(L"FRM_PVP_SLOT_1"), "B A -");

  Receive(30506, "00 01000000 00");
  // Team 1 shows 01 and team 2 ends in 0, again in cells counted from 1.
  EXPECT_EQ(Cells(round->GetControl(L"FRM_ROUND_SCORE"), {L"IMG_NUM10_1", L"IMG_NUM01_1", L"IMG_NUM01_2"}), "1 2 1");

  auto* mp = dynamic_cast<XUI::CXUI_AniBar*>(
      XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_SLOT_2")->GetControl(L"SLOT_PVP_0")->GetControl(L"BAR_MP"));
  ASSERT_NE(mp, nullptr);
  // Drops what the start and the end of the round recorded, so that only the bar's calls remain to
  // be compared.
  Calls();
  // The first report of 40 makes no flash; the second, from 40 to 30, is the drop that does. The
  // maximum of 100 stays the same.
  EXPECT_TRUE(g_pkContents->OnChangeMP(GuidNo('3'), 100, 40));
  EXPECT_EQ(mp->Max(), 100);
  EXPECT_EQ(mp->Now(), 40);
  EXPECT_TRUE(g_pkContents->OnChangeMP(GuidNo('3'), 100, 30));
  EXPECT_EQ(Calls(), "twinkle") << "only a drop flashes";
  EXPECT_FALSE(g_pkContents->OnChangeMP(GuidNo('9'), 100, 30)) << "no member";
}

// Team 1's counter in a team room follows what its members hold: a gain
// is counted up to, a loss shown at once; team 2 has no counter here.
TEST_F(PvPGameTest, ATeamRoomsCounterFollowsItsMembersPoints) {
  StartMatchOfThree();
  XUI::CXUI_Wnd* counter = XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_MAIN")->GetControl(L"FRM_POINT_1");
  // Reads the counter's two integers as "shown+pending". A counter that was never given any would
  // read "-1+-1", which no expected text contains.
  const auto counted = [counter] {
    int32_t data[2] = {-1, -1};
    counter->CopyCustomDataTo(data, sizeof(data));
    return std::to_string(data[0]) + "+" + std::to_string(data[1]);
  };
  // B kills C for 20; C's loss of 5 leaves team 2 at none.
  Receive(30570, GuidHex('3') + "05000000" + GuidHex('2') + "14000000");
  EXPECT_EQ(counted(), "0+20");
  // A now holds 30 (0x1E) and B 20. No step has run, so 0 is still shown and the whole 50 is
  // pending.
  Receive(30574, "01000000" + GuidHex('1') + "0000 0000 1E000000 00000000");
  EXPECT_EQ(counted(), "0+50") << "A's 30 on top";
  // One step counts one point, so fifty steps bring the shown value to the team's sum and leave
  // nothing pending.
  for (int step = 0; step < 50; ++step) QdPvPGame::UpdatePvPPoint(counter, nullptr);
  EXPECT_EQ(counted(), "50+0");
  EXPECT_EQ(Cells(counter, {L"IMG_POINT_1000", L"IMG_POINT_0100", L"IMG_POINT_0010", L"IMG_POINT_0001"}), "1 1 6 1");
  Receive(30574, "01000000" + GuidHex('1') + "0000 0000 0A000000 00000000");
  // A's points are set to 10, so the team has 10 and B's 20, which is 30. That is below the 50
  // shown, and a loss is not counted down.
  EXPECT_EQ(counted(), "30+0") << "A down to 10: the team's 30 at once";

  // Team 3 has no counter, so the first call changes nothing. The second leaves 7 pending on top
  // of 30.
  Game()->AddTeamPoint(7, 3);
  Game()->AddTeamPoint(7, 1);
  EXPECT_EQ(counted(), "30+7");
  // The loss takes back the 7 that were still pending, so the shown 30 does not move.
  Game()->AddTeamPoint(-7, 1);
  EXPECT_EQ(counted(), "30+0");
}

TEST_F(PvPGameTest, APersonalRoomCountsNoTeamPoints) {
  new QdPvPGame;
  // The same message as JoinRoom sends, except for the byte before the type, which is 1 and makes
  // the room a personal one.
  ASSERT_TRUE(Receive(30710, "07000000 00000000 00 01 01000000 4100 02 06 2C010000 E8030000 01 0400"
                             " 0A000000 00 0500 1E00 78563412 " + std::string(32, '0') +
                             " 04000000 31323334 03 02 00000000 00000000"));
  Receive(30715, MatchUser('1', '1', '0', 'A'));
  Receive(30505, "0400 10270000 01");
  Receive(30574, "01000000" + GuidHex('1') + "0000 0000 1E000000 00000000");
  XUI::CXUI_Wnd* counter = XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_MAIN")->GetControl(L"FRM_POINT_1");
  // A size of 0 shows that the counter was not even set to 0: the member's 30 points left it
  // untouched.
  EXPECT_EQ(counter->GetCustomDataSize(), 0u);
}

// The stronghold type tells who took a stronghold in the team message
// while playing; an owner of no team hides it.
TEST_F(PvPGameTest, ATakenStrongholdIsToldInTheTeamMessage) {
  texts_.SetText(400391, L"%s took a stronghold");
  texts_.SetText(400408, L"Red");
  texts_.SetText(400409, L"Blue");
  new QdPvPGame;
  JoinRoom("0200");
  // A length of 1 with the letter A, then the GUID; the four bytes added to it are the team that
  // holds the stronghold.
  const std::string owner = "01000000 41 " + GuidHex('9');
  // Sent before the match starts, this must leave the message empty, which is checked once the
  // window is there.
  Receive(15757, owner + "01000000");
  // Type 2 is playing as soon as this message is in, so the changes of owner that follow are told.
  Receive(30504, "0200 B80B0000");
  XUI::CXUI_Wnd* main = XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_MAIN");
  ASSERT_NE(main, nullptr);
  XUI::CXUI_Wnd* first = main->GetControl(L"FRM_MESSAGE_1");
  XUI::CXUI_Wnd* second = main->GetControl(L"FRM_MESSAGE_2");
  EXPECT_EQ(first->Text(), L"") << "nothing told before the game";
  Receive(15757, owner + "02000000");
  EXPECT_EQ(first->Text(), L"Blue took a stronghold");
  EXPECT_TRUE(first->VIsVisible() && second->VIsVisible());
  Receive(15757, owner + "01000000");
  EXPECT_EQ(first->Text(), L"Red took a stronghold");
  // Team 0 hides both message controls, so a stronghold that loses its owner does not leave the
  // old line standing.
  Receive(15757, owner + "00000000");
  EXPECT_FALSE(first->VIsVisible() || second->VIsVisible()) << "no team holds it";
}

TEST_F(PvPGameTest, TheStrongholdKillListKeepsItsLastThreeLines) {
  new QdPvPGame;
  JoinRoom("0200");
  Receive(30715, MatchUser('1', '1', '0', 'A'));
  Receive(30715, MatchUser('3', '2', '0', 'C'));
  Receive(30504, "0200 B80B0000");
  // A kills C three times, which fills the list to its limit. The fourth message below adds one
  // more line and so pushes the oldest out.
  for (int i = 0; i < 3; ++i) Receive(30570, GuidHex('3') + "00000000" + GuidHex('1') + "01000000");
  Receive(30570, GuidHex('1') + "00000000" + std::string(32, '0') + "00000000");
  auto* list = dynamic_cast<XUI::CXUI_List*>(XUI::CXUI_Manager::Instance().FindActive(L"LST_PVP_KOH__KILL_MSG"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->VGetItemCount(), 3);
  XUI::CXUI_Wnd* first = list->FirstItem()->pWnd;
  EXPECT_EQ(first->GetControl(L"FRM_ICON")->UVInfo().Index, 1);
  EXPECT_EQ(first->GetControl(L"FRM_KILLER")->Text(), L"A");
  EXPECT_EQ(first->GetControl(L"FRM_KILLER")->FontColor(), 0xFFFF5842u) << "red team";
  EXPECT_EQ(first->GetControl(L"FRM_INJURE")->Text(), L"C");
  // New lines go to the end, so the newest is found by following NextItem until it returns null.
  XUI::tagListItem* last = list->FirstItem();
  while (list->NextItem(last) != nullptr) last = list->NextItem(last);
  EXPECT_EQ(last->pWnd->GetControl(L"FRM_ICON")->UVInfo().Index, 2) << "nobody killed him";
  EXPECT_EQ(last->pWnd->GetControl(L"FRM_KILLER")->Text(), L"");
}

TEST_F(PvPGameTest, ASlotWithoutAChangeAnimationStaysShownAndADroppingBarTwinkles) {
  // This form's slots have no animation control. A change that hid such a slot would leave nothing
  // to show it again, so the slot has to stay visible.
  XUI::CXUI_Wnd* slots = XUI::CXUI_Manager::Instance().Call(L"FRM_PVP_SLOT_1", false, L"");
  ASSERT_NE(slots, nullptr);
  XUI::CXUI_Wnd* slot = slots->GetControl(L"SLOT_PVP_1");
  slot->VVisible(true);
  QdPvPGame::StartSlotChange(slot, 0.3f);
  QdPvPGame::DamageTwinkle(slot->GetControl(L"BAR_MP"), 50, 1000);
  // The name control is no ANI_BAR, so the same call must have no effect on it. The bar takes 50
  // as its interval and 1000 as its duration.
  QdPvPGame::DamageTwinkle(slot->GetControl(L"FRM_NAME"), 50, 1000);
  EXPECT_TRUE(slot->VIsVisible()) << "no animation to show it again";
  XUI::CXUI_Wnd* bar = slot->GetControl(L"BAR_MP");
  EXPECT_TRUE(bar->Twinkle());
  EXPECT_EQ(bar->TwinkleInterval(), 50u);
  EXPECT_EQ(bar->TwinkleTime(), 1000u);
  EXPECT_FALSE(slot->GetControl(L"FRM_NAME")->Twinkle()) << "only a bar";
}

// The value is a static inside a function because the clock callback captures nothing and must
// still reach it.
float& AppSeconds() {
  static float seconds = 0.0f;
  return seconds;
}

// The application clock reads AppSeconds() while it lives.
struct AppClockScope {
  AppClockScope() { RuntimeGlobals::SetApplicationClock([] { return AppSeconds(); }); }
  // Taking the callback away at the end of the scope keeps later tests off this clock, also when
  // an assertion leaves the test early.
  ~AppClockScope() { RuntimeGlobals::SetApplicationClock(nullptr); }
};

TEST_F(PvPGameTest, ASlotChangeShowsItsAnimationCellByCellThenTheSlotAgain) {
  // The change notes its starting time when it begins, so the clock must be set and installed
  // before StartSlotChange is called.
  AppSeconds() = 10.0f;
  AppClockScope clock;
  XUI::CXUI_Wnd* slots = XUI::CXUI_Manager::Instance().Call(L"FRM_SLOT_CHANGE", false, L"");
  ASSERT_NE(slots, nullptr);
  XUI::CXUI_Wnd* slot = slots->GetControl(L"SLOT_PVP_0");
  XUI::CXUI_Wnd* animation = slots->GetControl(L"SLOT_PVP_ANI_0");
  slot->VVisible(true);
  animation->SetUVIndex(1);
  QdPvPGame::StartSlotChange(slot, 0.4f);  // four cells, 0.1 s each
  EXPECT_FALSE(slot->VIsVisible());
  EXPECT_TRUE(animation->VIsVisible());
  std::string cells;
  // The times lie in the middle of the 0.1 s cells and not on their edges, so rounding of the
  // floats cannot tip a result into the neighbouring cell. 10.05 falls in cell 1 and 10.35 in cell
  // 4.
  for (float now : {10.05f, 10.15f, 10.25f, 10.35f}) {
    AppSeconds() = now;
    QdPvPGame::StepSlotChange(animation);
    cells += std::to_string(animation->UVInfo().Index);
  }
  EXPECT_EQ(cells, "1234");
  EXPECT_FALSE(slot->VIsVisible());
  // 0.45 s is past the 0.4 s of the whole change, so this step ends it: the animation hides and
  // the slot returns.
  AppSeconds() = 10.45f;
  QdPvPGame::StepSlotChange(animation);
  EXPECT_TRUE(slot->VIsVisible()) << "the last cell brings the slot back";
  EXPECT_FALSE(animation->VIsVisible());
  EXPECT_EQ(animation->UVInfo().Index, 2) << "back at the first cell, then one step on";
}

TEST_F(PvPGameTest, AJoiningMemberReadsHisWholeRecord) {
  SPvPRoomUser user;
  Kt::Stream packet = HexStream(RoomUser('3', '2'));
  ASSERT_TRUE(user.ReadFromPacket(packet));
  EXPECT_EQ(packet.RemainSize(), 0u) << "131 bytes and two for the one character";
  EXPECT_EQ(user.user.iAbil65500, -1);
  EXPECT_EQ(user.user.wLevel, 10);
  EXPECT_EQ(user.user.kName, L"B");
  EXPECT_EQ(user.user.kReport.aiCounters[0], 1);
  EXPECT_EQ(user.user.kReport.aiCounters[10], 11);
  EXPECT_EQ(user.team, 2);

  const std::string whole = RoomUser('3', '2');
  // Cutting two hex digits removes the last byte, so 132 of the 133 bytes are left and the record
  // must be refused as a whole.
  Kt::Stream cut = HexStream(whole.substr(0, whole.size() - 2));
  SPvPRoomUser kept;
  EXPECT_FALSE(kept.ReadFromPacket(cut));
  EXPECT_EQ(kept.team, 0) << "a short record changes nothing";
}

TEST_F(PvPGameTest, AKillInTheOutTypeKeepsTheVictimOutUntilTheNextRound) {
  texts_.SetText(400397, L"%s joined");
  new QdPvPGame;
  JoinRoom("0400");
  ReportRecorder report;
  Ports().report = &report;
  for (auto [guid, team] : {std::pair{'1', '1'}, {'2', '1'}, {'3', '2'}}) {
    Receive(30715, GuidHex(guid) + RoomUser(guid, team));
  }
  // The same GUID a third time for team 2 would add a fourth member if joins were not matched by
  // GUID. Neither the list nor the report may grow.
  Receive(30715, GuidHex('3') + RoomUser('3', '2'));
  EXPECT_EQ(Game()->GetMembers().size(), 3u);
  EXPECT_EQ(report.lines.size(), 3u) << "a known member joining again is not told";
  Receive(30505, "0400 10270000 01");

  // The message stops before the killer's points. The kill and the death still count, and the
  // missing points are read as 0.
  Receive(30570, GuidHex('1') + "0A000000" + GuidHex('3'));
  EXPECT_EQ(Game()->FindMember(GuidNo('3'))->score.kills, 1) << "a short kill counts with 0 points";
  EXPECT_EQ(Game()->FindMember(GuidNo('3'))->score.points, 0);
  Receive(30570, GuidHex('1') + "0A000000" + GuidHex('3') + "14000000");
  // The victim is already out after the first kill, but a second one is counted all the same.
  EXPECT_EQ(Game()->FindMember(GuidNo('1'))->score.deaths, 2);
  EXPECT_EQ(Game()->FindMember(GuidNo('3'))->score.points, 20);
  EXPECT_NE(Game()->FindMember(GuidNo('1'))->flags & SPvPRoomUser::kOut, 0);

  // The actor carries the GUID of the second member of team 1. With his team-mate out he is the
  // last one standing, and his death would decide the round, which is what the slow motion depends
  // on.
  NiPointer<QdActor> last = new QdActor;
  last->SetGuid(GuidNo('2'));
  EXPECT_TRUE(Game()->IsSlowMotionDie(last)) << "his team-mate is out";
  // The round has to end before the next start is accepted, and it is that start which clears the
  // out marks.
  Receive(30506, "00 02000000 00");
  Receive(30505, "0400 10270000 02");
  EXPECT_FALSE(Game()->IsSlowMotionDie(last)) << "the next round brings everyone in";

  Receive(30574, "01000000" + GuidHex('3') + "0000 0000 05000000 00000000");
  EXPECT_EQ(Game()->FindMember(GuidNo('3'))->score.points, 5);
  Receive(30712, GuidHex('3') + "00");
  EXPECT_EQ(Game()->FindMember(GuidNo('3')), nullptr);
}

// A leaver's match slot empties and the slots behind him close up; a new
// master named with the leave takes the master mark.
TEST_F(PvPGameTest, ALeaverFreesHisSlotAndMayNameTheNewMaster) {
  StartMatchOfThree();
  ASSERT_EQ(SlotNames(L"FRM_PVP_SLOT_1"), "A B -");
  // The byte after the leaver's GUID says whether a new master's GUID follows. With 00, as for C
  // below, nothing more is read and no mark moves.
  Receive(30712, GuidHex('1') + "01" + GuidHex('2'));
  EXPECT_EQ(Game()->FindMember(GuidNo('1')), nullptr);
  EXPECT_EQ(SlotNames(L"FRM_PVP_SLOT_1"), "B - -") << "B moved up";
  ASSERT_NE(Game()->FindMember(GuidNo('2')), nullptr);
  EXPECT_NE(Game()->FindMember(GuidNo('2'))->flags & SPvPRoomUser::kMaster, 0);
  Receive(30712, GuidHex('3') + "00");
  EXPECT_EQ(SlotNames(L"FRM_PVP_SLOT_2"), "- - -");
  EXPECT_EQ(Game()->GetMembers().size(), 1u);
}

// A player down in a match gets the respawn window with its bar running:
// five seconds, eight in love mode.
TEST_F(PvPGameTest, TheRespawnWindowStartsItsTimedBar) {
  // The two bytes are the room type in little-endian order: "0100" is 1 and "8000" is 128, the
  // love mode.
  for (const auto& [type, length] : {std::pair{"0100", 5000u}, {"8000", 8000u}}) {
    new QdPvPGame;
    JoinRoom(type);
    // The room is joined but no round has started, so the call must refuse to open the window.
    EXPECT_FALSE(Game()->CallRebirthUI()) << "only while playing";
    Receive(30505, std::string(type) + " 10270000 01");
    // The bar takes its start from the current tick, so setting it just before the call gives
    // exact limits: 40,000 to 45,000, or to 48,000 in love mode.
    clock_.SetTick(40000);
    ASSERT_TRUE(Game()->CallRebirthUI()) << type;
    XUI::CXUI_Wnd* response = XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_RESPONSE");
    ASSERT_NE(response, nullptr);
    auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(response->GetControl(L"BAR_TIMER"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->StartTime(), 40000u);
    EXPECT_EQ(bar->EndTime(), 40000u + length) << type;
    delete g_pkContents;
    g_pkContents = nullptr;
  }
}

// The talk balloons asked for, as "type text life".
class BalloonRecorder : public IActorBalloons {
 public:
  explicit BalloonRecorder(std::vector<std::string>& shown) : shown_(shown) {}
  void ShowChatBalloon(int32_t type, const std::wstring& text, int32_t lifeMs, bool) override {
    shown_.push_back(std::to_string(type) + " " + std::string(text.begin(), text.end()) + " " + std::to_string(lifeMs));
  }
  void HideChatBalloon() override {}
  void ShowMarkBalloon(uint16_t) override {}
  void HideMarkBalloon() override {}
  void SetHideBalloon(bool) override {}
  bool IsTalkBalloonShown() const override { return false; }

 private:
  std::vector<std::string>& shown_;
};

TEST_F(PvPGameTest, AKillNamesTheKillerInABalloonOverTheVictim) {
  texts_.SetText(400341, L"%s got me");
  std::vector<std::string> shown;
  // Puts the earlier balloon factory back when the test ends, even if an assertion leaves it
  // early. This matters because the factory set below refers to the local list shown, which is
  // declared first and therefore destroyed after this scope.
  struct BalloonScope {
    decltype(ActorServices::makeBalloons) saved = ActorServices::Get().makeBalloons;
    ~BalloonScope() { ActorServices::Get().makeBalloons = saved; }
  } balloons;
  new QdPvPGame;
  JoinRoom("0100");
  // Set after the first packet: the program's dispatch start-up installs
  // the real balloons.
  ActorServices::Get().makeBalloons = [&shown](IActor&) { return std::make_unique<BalloonRecorder>(shown); };
  ASSERT_NE(AddPlayer('3'), nullptr);
  NiPointer<QdActor> victim = new QdActor;
  victim->SetGuid(GuidNo('3'));
  // Only member 3 gets a pilot with an actor. Member 1 is killed as well further down, and with no
  // actor to carry it his balloon must not appear.
  QdPilotMan::Get().FindPilot(GuidNo('3'))->SetWorldObject(victim);
  Receive(30715, GuidHex('1') + RoomUser('1', '1'));
  Receive(30715, GuidHex('3') + RoomUser('3', '2'));
  Receive(30505, "0100 10270000 01");
  Receive(30570, GuidHex('3') + "00000000" + GuidHex('1') + "0A000000");
  Receive(30570, GuidHex('1') + "00000000" + GuidHex('3') + "0A000000");
  // Balloon type 2 with a life of 5,000 ms, the killer's name put in place of %s.
  EXPECT_EQ(shown, (std::vector<std::string>{"2 B got me 5000"})) << "only over a victim with an actor";
  // The actor is detached before the pilot goes, and the flush follows, so the managers keep
  // nothing of this test.
  QdPilotMan::Get().FindPilot(GuidNo('3'))->SetWorldObject(nullptr);
  QdPilotMan::Get().RemovePilot(GuidNo('3'));
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

TEST_F(PvPGameTest, AJoinedRoomKeepsItsOptionsAndItsPasswordOnlyUntilReset) {
  new QdPvPGame;
  JoinRoom("8000");
  EXPECT_EQ(Game()->GetStatus(), 2);
  EXPECT_EQ(Game()->GetMyRoomNo(), 7u);
  EXPECT_TRUE(Game()->IsLoveMode());
  EXPECT_EQ(QdClientUIScriptServices().PvPGameMode(), 128);
  // The join key arrives as 78 56 34 12 and is read little-endian, giving 0x12345678.
  EXPECT_EQ(Game()->GetMyRoom().joinKey, 0x12345678u);
  EXPECT_EQ(Game()->GetRoomOption().password, "1234");
  EXPECT_EQ(Game()->GetRoomOption().rounds, 3);
  EXPECT_EQ(Game()->GetRoomOption().bits, SPvPRoomOption::kUseItem);
  // A reset has to empty the password and bring the rounds back to their default of 1, so that the
  // next room does not inherit them.
  Game()->Reset(false);
  EXPECT_TRUE(Game()->GetRoomOption().password.empty());
  EXPECT_EQ(Game()->GetRoomOption().rounds, 1);
}

// A join whose body is cut short joins all the same, with what it read and
// the rest at the defaults; a room whose title cannot be read is cleared.
// Each cut comes after a whole join of room 7.
TEST_F(PvPGameTest, AJoinCutShortJoinsWithWhatItRead) {
  // The room's part of the message after the notice flag, complete up to the end of its record.
  // The last two cases add options to it and cut those or the member.
  const std::string room = "01 01000000 4100 02 06 2C010000 E8030000 00 0100 0A000000 00 0500 1E00 78563412 " +
                           std::string(32, '0');
  struct Case {
    const char* name;
    std::string body;
    uint8_t status;
    const wchar_t* title;
    uint32_t gamePoint;
    uint32_t joinKey;
    const char* password;
    uint8_t rounds;
    size_t members;
  };
  // A title of length 2 with one character clears the room, even the status already read. A cut
  // inside the game point keeps status 2 and title "B" and leaves the points 0. Options cut after
  // the password keep "56" and one round. A member announced but cut is not added, though the
  // three rounds before him stay.
  const Case cases[] = {
      {"nothing after the notice flag", "", 0, L"", 0, 0, "", 1, 0},
      {"the room's title cut", "01 02000000 4200", 0, L"", 0, 0, "", 1, 0},
      {"the room cut inside the game point", "02 01000000 4200 03 06 2C010000 E803", 2, L"B", 0, 0, "", 1, 0},
      {"the options cut before the rounds", room + " 02000000 3536", 1, L"A", 1000, 0x12345678u, "56", 1, 0},
      {"the member cut", room + " 00000000 03 02 01000000 " + std::string(32, '1') + " 00", 1, L"A", 1000,
       0x12345678u, "", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    new QdPvPGame;
    // The whole join comes first so that anything of room 7 surviving in the cut join, such as its
    // password or its three rounds, would show up in the checks.
    JoinRoom("8000");
    ASSERT_EQ(Game()->GetRoomOption().password, "1234");
    ASSERT_TRUE(Receive(30710, "08000000 00000000 00 " + c.body));
    EXPECT_EQ(Game()->GetStatus(), 2);
    // The room number stands ahead of every cut, so it is 8 in all the cases.
    EXPECT_EQ(Game()->GetMyRoomNo(), 8u);
    EXPECT_EQ(Game()->GetMyRoom().status, c.status);
    EXPECT_EQ(Game()->GetMyRoom().title, c.title);
    EXPECT_EQ(Game()->GetMyRoom().gamePoint, c.gamePoint);
    EXPECT_EQ(Game()->GetMyRoom().joinKey, c.joinKey);
    EXPECT_EQ(Game()->GetRoomOption().password, c.password);
    EXPECT_EQ(Game()->GetRoomOption().rounds, c.rounds);
    EXPECT_EQ(Game()->GetMembers().size(), c.members);
    delete g_pkContents;
  }
}

// Returning false from Update is how a content says that it is over; the world's frame step then
// removes it.
class FinishingContent : public QdContentsBase {
 public:
  bool Update(float, float) override { return false; }
};

TEST_F(PvPGameTest, TheWorldFrameEndsAFinishedContentAndTheDisconnectAnyContent) {
  QdClientWorldServices world;
  new QdPvPGame;
  world.RunFrameStep(QdWorldServices::EFrameStep::ContentMode, 1.0f, 0.1f);
  // The PvP game's Update asks to go on, so the same frame step that removes a finished content
  // leaves it in place.
  EXPECT_NE(Game(), nullptr) << "the PvP game lasts";
  delete g_pkContents;
  new FinishingContent;
  world.RunFrameStep(QdWorldServices::EFrameStep::ContentMode, 1.0f, 0.1f);
  EXPECT_EQ(g_pkContents, nullptr);
  new QdPvPGame;
  // The reset removes the content whatever its Update would say, here a PvP game that has just
  // been shown to last.
  QdResetRegistry::Instance().Run(QdResetRegistry::CONTENT_MODE);
  EXPECT_EQ(g_pkContents, nullptr);
}

TEST_F(PvPGameTest, TheDisconnectGivesTheFieldBackTheChatOfARoomOnly) {
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
  // The chat manager is a singleton shared with the other tests, so its station is remembered here
  // and put back at the end.
  const int32_t before = chat.GetChatStation();
  QdClientWorldServices world;
  // The station the chat serves before the loss, and after it.
  const struct {
    int32_t held;
    int32_t after;
  } cases[] = {{1, 0}, {0, 0}, {2, 2}, {3, 3}};
  // Station 1 is the room's chat and goes back to the field, which is 0. The stations 0, 2 and 3
  // do not belong to a room and must come through the disconnect unchanged.
  for (const auto& c : cases) {
    new QdPvPGame;
    // Set after the game is made, so the station under test is the one in force when the reset
    // runs.
    chat.SetChatStation(c.held);
    QdResetRegistry::Instance().Run(QdResetRegistry::CONTENT_MODE);
    EXPECT_EQ(chat.GetChatStation(), c.after) << "held " << c.held;
  }
  // A content that ends by itself leaves the chat to its own way out.
  new FinishingContent;
  // The station is again the room's, but this content ends through the frame step. Only the
  // disconnect gives the chat back, so 1 must remain.
  chat.SetChatStation(1);
  world.RunFrameStep(QdWorldServices::EFrameStep::ContentMode, 1.0f, 0.1f);
  EXPECT_EQ(g_pkContents, nullptr);
  EXPECT_EQ(chat.GetChatStation(), 1);
  chat.SetChatStation(before);
}

}  // namespace
