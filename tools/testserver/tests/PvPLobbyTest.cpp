// The PvP lobby against the test server over the loopback address, bytes
// written by hand: the contents request enters the exercise lobby with its
// room and users, a room asked for is logged with its level bounds and
// joined with the options as they came, the password never logged, and the
// start makes the room ready and counts down on the server's clock; a second
// start while its match runs is refused; the room comes back after the
// result, and the contents request from a room leaves it for the lobby.
// Leaving the lobby is logged.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// The room "Duel": waiting, none of 2 players in, 3 minutes, no point goal,
// team room, type 1, ground 7, locked, levels -5 to 15, no key, no match.
Bytes Duel() {
  return Join(Join({0x01}, Wide("Duel")), Join({0x00, 0x02, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0x00, 0x07, 0, 0, 0,
                                                0x01, 0xFB, 0xFF, 0x0F, 0x00, 0, 0, 0, 0},
                                               Bytes(16, 0)));
}

// Password "1234", three rounds, items allowed.
const Bytes kOptions = {0x04, 0, 0, 0, 0x31, 0x32, 0x33, 0x34, 0x03, 0x02};

class PvPLobbyTest : public FightTest {
 protected:
  // A lobby user as 30746 lists one: kind 1, no ranking place, the GUID,
  // level, class and name, no guild, an empty report.
  static Bytes LobbyUser(const Bytes& guid, uint8_t level, uint8_t classNo, const std::string& name) {
    return Join(Join(Join(Join(Bytes{0x01, 0xFF, 0xFF, 0xFF, 0xFF}, guid), {level, 0x00, classNo, 0, 0, 0}), Wide(name)),
                Bytes(16 + 48, 0));
  }
  // The member map of one: Aldric, the master in team 1, seat 0, no entry.
  Bytes Master() const {
    return Join(Join(Join(Bytes{0x01, 0, 0, 0}, GuidBytes(m_kPlayer)),
                     Slice(LobbyUser(GuidBytes(m_kPlayer), 3, 1, "Aldric"), 1, 4 + 16 + 6 + 16 + 64)),
                Join(Bytes(16 + 16, 0), {0x00, 0x01, 0x00, 0x04, 0x00}));
  }
  // The lobby's three users as 30746 lists them: Aldric, then
  // 5A1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0B01 and ...02.
  Bytes LobbyUsers() const {
    const Bytes aldric = LobbyUser(GuidBytes(m_kPlayer), 3, 1, "Aldric");
    const Bytes brenna = LobbyUser({0x3C, 0x0A, 0x1E, 0x5A, 0x4F, 0x2B, 0x8E, 0x4C, 0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B,
                                    0x0B, 0x01},
                                   12, 1, "Brenna");
    const Bytes corvin = LobbyUser({0x3C, 0x0A, 0x1E, 0x5A, 0x4F, 0x2B, 0x8E, 0x4C, 0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B,
                                    0x0B, 0x02},
                                   8, 2, "Corvin");
    return Join(Join(Join(Bytes{0x03, 0, 0, 0}, aldric), brenna), corvin);
  }
};

TEST_F(PvPLobbyTest, TheContentsRequestEntersTheExerciseLobbyWithItsRoomAndUsers) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xEC, 0x77, 0x06, 0, 0, 0, 0x05, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 30700: contents 6 refused: the demo map has only the PvP lobby"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xEC, 0x77, 0x02, 0, 0, 0, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 30700: the PvP lobby 2 entered: 1 room, 3 users"));
  Bytes told;
  ASSERT_TRUE(NextOfType(30702, told));
  // Unranked, lobby 2, no notice; room 1: "Meadow duel", 1 of 2, 3
  // minutes, type 1, no level limit, key 1.
  const Bytes room = Join(Join({0x01}, Wide("Meadow duel")),
                          Join({0x01, 0x02, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0x00, 0, 0, 0, 0,
                                0x01, 0, 0, 0},
                               Bytes(16, 0)));
  EXPECT_EQ(told, Join(Bytes{0xEE, 0x77, 0, 0, 0, 0, 0x02, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 0x01, 0, 0, 0}, room));
  ASSERT_TRUE(NextOfType(30746, told));
  EXPECT_EQ(told, Join(Bytes{0x1A, 0x78}, LobbyUsers()));
}

// Leaving the lobby has no body; one with a byte closes the session.
TEST_F(PvPLobbyTest, LeavingTheLobbyIsLoggedAndABodyRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xEF, 0x77}));
  EXPECT_TRUE(m_kServer.Logged(" 30703: the PvP lobby left"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xEF, 0x77, 0x00}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged("30703: closed: malformed body"));
}

TEST_F(PvPLobbyTest, AnAskedRoomIsLoggedWithoutItsPasswordAndJoined) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0xF3, 0x77}, Duel()), kOptions)));
  EXPECT_TRUE(m_kServer.Logged(" 30707: body withheld: it carries a room password (65 bytes)"));
  EXPECT_TRUE(m_kServer.Logged(" 30707: room \"Duel\" asked: type 1, levels -5 to 15 (FB FF 0F 00), locked, 3 rounds, "
                               "options 2"));
  Bytes told;
  ASSERT_TRUE(NextOfType(30710, told));
  // Room 2 joined (result 0, no notice); the room with 1 player and key 2,
  // the options as sent, Aldric its master in team 1, no open seats.
  Bytes joinedRoom = Duel();
  joinedRoom[1 + 4 + 8] = 0x01;
  joinedRoom[joinedRoom.size() - 20] = 0x02;
  EXPECT_EQ(told, Join(Join(Join(Join(Bytes{0xF6, 0x77, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x00}, joinedRoom), kOptions),
                            Master()),
                       Bytes(4, 0)));
  for (const std::string& line : m_kServer.LogLines()) EXPECT_EQ(line.find("1234"), std::string::npos) << line;
}

TEST_F(PvPLobbyTest, TheStartMakesTheRoomReadyAndCountsDownHalfASecondLater) {
  const uint64_t started = m_kNow->load();
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0xFD, 0x77}, Duel())));
  EXPECT_TRUE(m_kServer.Logged(" 30717: room \"Duel\" started: type 1"));
  Bytes told;
  ASSERT_TRUE(NextOfType(30503, told));
  EXPECT_EQ(told, Bytes({0x27, 0x77, 0x01, 0x00}));
  At(started + 499);
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  At(started + 500);
  ASSERT_TRUE(NextOfType(30504, told));
  EXPECT_EQ(told, Bytes({0x28, 0x77, 0x01, 0x00, 0xB8, 0x0B, 0, 0}));
}

TEST_F(PvPLobbyTest, ASecondStartWhileTheMatchRunsIsRefused) {
  const uint64_t started = m_kNow->load();
  const Bytes start = Join({0xFD, 0x77}, Duel());
  ASSERT_TRUE(m_kClient.Send(m_kSession, start));
  Bytes told;
  ASSERT_TRUE(NextOfType(30503, told));
  // The match ends with its result 9.5 s after the start.
  At(started + 9499);
  ASSERT_TRUE(m_kClient.Send(m_kSession, start));
  EXPECT_TRUE(m_kServer.Logged(" 30717: room \"Duel\" start refused: its match runs"));
  for (uint16_t type : {30504, 30505, 30574, 30506}) ASSERT_TRUE(NextOfType(type, told)) << type;
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "one match, and no second ready";
  At(started + 9500);
  ASSERT_TRUE(NextOfType(30514, told));
  ASSERT_TRUE(m_kClient.Send(m_kSession, start));
  ASSERT_TRUE(NextOfType(30503, told)) << "a match that ended starts again";
  EXPECT_TRUE(m_kServer.Logged(" 30717: room \"Duel\" started: type 1", 2));
}

// Five seconds to read the result, then the room again: its one member,
// no open seats, and the lobby's users.
TEST_F(PvPLobbyTest, TheRoomComesBackFiveSecondsAfterTheResult) {
  const uint64_t started = m_kNow->load();
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0xFD, 0x77}, Duel())));
  Bytes told;
  ASSERT_TRUE(NextOfType(30503, told));
  At(started + 9500);
  ASSERT_TRUE(NextOfType(30514, told));
  At(started + 14499);
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  At(started + 14500);
  ASSERT_TRUE(NextOfType(30713, told));
  EXPECT_EQ(told, Join(Join(Join(Bytes{0xF9, 0x77}, Master()), Bytes(4, 0)), LobbyUsers()));
}

// Asked for from a room, the lobby is entered as from the map and the room
// is left; from the lobby, or after leaving it, no room is left.
TEST_F(PvPLobbyTest, TheContentsRequestFromARoomLeavesItForTheLobby) {
  const Bytes lobby = {0xEC, 0x77, 0x02, 0, 0, 0, 0x00, 0x00};
  Bytes told;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0xF3, 0x77}, Duel()), kOptions)));
  ASSERT_TRUE(NextOfType(30710, told));
  ASSERT_TRUE(m_kClient.Send(m_kSession, lobby));
  EXPECT_TRUE(m_kServer.Logged(" 30700: room \"Duel\" left for the lobby"));
  EXPECT_TRUE(m_kServer.Logged(" 30700: the PvP lobby 2 entered: 1 room, 3 users"));
  ASSERT_TRUE(NextOfType(30702, told));
  ASSERT_TRUE(NextOfType(30746, told));
  EXPECT_EQ(told, Join(Bytes{0x1A, 0x78}, LobbyUsers()));
  ASSERT_TRUE(m_kClient.Send(m_kSession, lobby));
  EXPECT_TRUE(m_kServer.Logged(" 30700: the PvP lobby 2 entered: 1 room, 3 users", 2));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0xF3, 0x77}, Duel()), kOptions)));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xEF, 0x77}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, lobby));
  EXPECT_TRUE(m_kServer.Logged(" 30700: the PvP lobby 2 entered: 1 room, 3 users", 3));
  size_t left = 0;
  for (const std::string& line : m_kServer.LogLines()) left += line.find("left for the lobby") != std::string::npos;
  EXPECT_EQ(left, 1u);
}

}  // namespace
}  // namespace roadtest
