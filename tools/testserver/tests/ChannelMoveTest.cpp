// A channel move from the demo map against the test server over the
// loopback address: the move request, the change notice and the closed
// switch session, then the way back through a new log-in session with the
// move key to the chosen channel's hand-over; the way back to the character
// selection the same, to the character list. Bodies sent are hand-made
// fixtures; the keys made at run time are checked by size and use.
#include <gtest/gtest.h>

#include <string>

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr uint16_t kChangeNotice = 116;
constexpr size_t kKeySize = 16;

// A player of account "ab" standing on the demo map.
struct OnTheMap {
  RoadServer server;
  RoadClient client;
  Tesk::SESSION_KEY switchSession;
  Kt::GUID character;

  bool Reach() {
    Bytes entry;
    return server.Started() &&
           WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), switchSession, character, entry);
  }
  // Asks for channel 1 and returns the notice's move key; empty when the
  // notice does not come as it should.
  Bytes Move() {
    Bytes notice;
    if (!client.Send(switchSession, RoadFixture("channel_move_realm1_channel1.hex")) ||
        !client.NextOfType(switchSession, kChangeNotice, notice) || notice.size() != 2 + kKeySize) {
      return {};
    }
    return Slice(notice, 2, kKeySize);
  }
  // A new log-in session that offers the move key; the answer's type, 0
  // when none comes.
  uint16_t Relogin(const Bytes& key, Tesk::SESSION_KEY& login, Bytes& answer) {
    Bytes block;
    if (!client.Connect(server.LoginAddress(), login) || !client.Next(login, block)) return 0;
    if (!client.Send(login, Join(RoadFixture("channel_relogin_head.hex"), key)) || !client.Next(login, answer)) return 0;
    return TypeOf(answer);
  }
  // From the relogged session on as after a log-in: the channels of realm
  // 1, the hand-over to channel 1 and the switch log-in with its key; the
  // switch session's answer, empty when a step does not come as it should.
  Bytes SwitchAgain(const Tesk::SESSION_KEY& login, Tesk::SESSION_KEY& second) {
    Bytes answer, block;
    if (!client.Send(login, RoadFixture("channel_request_realm1.hex")) || !client.Next(login, answer) ||
        TypeOf(answer) != 13902 || !client.Send(login, RoadFixture("connect_realm1_channel1.hex")) ||
        !client.Next(login, answer) || TypeOf(answer) != 10 || answer.size() <= kKeySize) {
      return {};
    }
    const Bytes switchKey = Slice(answer, answer.size() - kKeySize, kKeySize);
    if (!client.Connect(server.SwitchAddress(), second) || !client.Next(second, block) ||
        !client.Send(second, Join(RoadFixture("switch_login_ab_x_head.hex"), switchKey)) ||
        !client.Next(second, answer)) {
      return {};
    }
    return answer;
  }
};

TEST(ChannelMoveTest, TheMoveClosesTheSwitchSessionAndTheKeyLeadsToTheChosenChannel) {
  OnTheMap map;
  ASSERT_TRUE(map.Reach());
  const Bytes key = map.Move();
  ASSERT_EQ(key.size(), kKeySize);
  EXPECT_NE(key, Bytes(kKeySize, 0));
  EXPECT_TRUE(map.client.WaitClosed(map.switchSession));
  EXPECT_TRUE(map.server.Logged("Aldric moves to realm 1 channel 1; 116 sent"));

  Tesk::SESSION_KEY login;
  Bytes answer;
  ASSERT_EQ(map.Relogin(key, login, answer), 13901);
  EXPECT_EQ(answer, RoadFixture("realm_list.hex"));
  EXPECT_TRUE(map.server.Logged("117: account ab back from a channel move"));
  // The road goes on as after a log-in.
  Tesk::SESSION_KEY second;
  EXPECT_EQ(map.SwitchAgain(login, second), RoadFixture("switch_accepted.hex"));
  EXPECT_TRUE(map.server.Logged("realm 1 channel 1; hand-over to"));
}

// Back to the character selection is a move to the channel the player is
// on: the same notice and close, and the way back ends at the character
// list.
TEST(ChannelMoveTest, BackToTheCharacterSelectionEndsAtTheCharacterListAgain) {
  OnTheMap map;
  ASSERT_TRUE(map.Reach());
  Bytes notice;
  ASSERT_TRUE(map.client.Send(map.switchSession, RoadFixture("character_selection_realm1_channel1.hex")));
  ASSERT_TRUE(map.client.NextOfType(map.switchSession, kChangeNotice, notice));
  ASSERT_EQ(notice.size(), 2 + kKeySize);
  EXPECT_TRUE(map.client.WaitClosed(map.switchSession));
  EXPECT_TRUE(map.server.Logged("Aldric goes back to the character selection from realm 1 channel 1; 116 sent"));

  Tesk::SESSION_KEY login;
  Bytes answer;
  ASSERT_EQ(map.Relogin(Slice(notice, 2, kKeySize), login, answer), 13901);
  Tesk::SESSION_KEY second;
  ASSERT_EQ(map.SwitchAgain(login, second), RoadFixture("switch_accepted.hex"));
  ASSERT_TRUE(map.client.Send(second, RoadFixture("character_list_request.hex")));
  ASSERT_TRUE(map.client.NextOfType(second, 4120, answer));
  EXPECT_TRUE(map.server.Logged("character list sent (4120): 1 of 1 characters"));
}

TEST(ChannelMoveTest, AMoveKeyServesOnceAndAnUnknownOneIsRefused) {
  OnTheMap map;
  ASSERT_TRUE(map.Reach());
  const Bytes key = map.Move();
  ASSERT_EQ(key.size(), kKeySize);
  Tesk::SESSION_KEY first, again, unknown;
  Bytes answer;
  ASSERT_EQ(map.Relogin(key, first, answer), 13901);
  ASSERT_EQ(map.Relogin(key, again, answer), 23);
  EXPECT_EQ(answer, RoadFixture("refusal_wrong_login.hex"));
  Bytes other = key;
  other[0] ^= 0xFF;
  ASSERT_EQ(map.Relogin(other, unknown, answer), 23);
  EXPECT_EQ(answer, RoadFixture("refusal_wrong_login.hex"));
  EXPECT_TRUE(map.server.Logged("refused (no such move key); 23 sent", 2));
}

TEST(ChannelMoveTest, ASecondMoveBeforeTheCloseIsRefused) {
  OnTheMap map;
  ASSERT_TRUE(map.Reach());
  const Bytes move = RoadFixture("channel_move_realm1_channel1.hex");
  ASSERT_TRUE(map.client.Send(map.switchSession, move));
  ASSERT_TRUE(map.client.Send(map.switchSession, move));
  EXPECT_TRUE(map.server.Logged("a move to realm 1 channel 1 refused: the player is already moving"));
  EXPECT_TRUE(map.client.WaitClosed(map.switchSession));
  size_t notices = 0;
  for (const std::string& line : map.server.LogLines()) notices += line.find("116 sent") != std::string::npos;
  EXPECT_EQ(notices, 1u);
}

// Requests the server leaves unanswered keep the player on the map; a body
// that is not a move request closes the session.
struct MoveCase {
  const char* what;
  Bytes body;
  bool closes;
  const char* logged;
};

class ChannelMoveRefusalTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ChannelMoveRefusalTest, NoNoticeIsSent) {
  const MoveCase& move = GetParam();
  OnTheMap map;
  ASSERT_TRUE(map.Reach());
  ASSERT_TRUE(map.client.Send(map.switchSession, move.body));
  if (move.closes) {
    EXPECT_TRUE(map.client.WaitClosed(map.switchSession));
  } else {
    EXPECT_TRUE(map.client.Quiet(map.switchSession));
  }
  EXPECT_TRUE(map.server.Logged(move.logged));
  for (const std::string& line : map.server.LogLines()) EXPECT_EQ(line.find("116 sent"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChannelMoveRefusalTest,
    ::testing::Values(
        MoveCase{"a channel the realm lacks", {0x03, 0x00, 0x01, 0x00, 0x09, 0x00, 0x01}, false,
                 "a move to realm 1 channel 9 refused: no such open channel"},
        MoveCase{"a realm the server lacks", {0x03, 0x00, 0x02, 0x00, 0x01, 0x00, 0x01}, false,
                 "a move to realm 2 channel 1 refused: no such open channel"},
        MoveCase{"neither a move nor the selection", {0x03, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02}, true,
                 " 3: closed: malformed body"},
        MoveCase{"a cut request", {0x03, 0x00, 0x01, 0x00, 0x01}, true, " 3: closed: malformed body"},
        MoveCase{"a byte past the flag", {0x03, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00}, true,
                 " 3: closed: malformed body"}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace roadtest
