// The demo map's chat against the test server over the loopback address:
// a line (bytes written by hand) is logged with its UTF-16 units and comes
// back as received chat under the speaker's name, a whisper to a name
// nobody on the map has is refused, a typing notice is logged and told to
// nobody else; a line whose counts run past its bytes closes the session.
// The map's system notice is told once, after the first map entry. Asking
// for fireworks brings the fire-love messages.
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// "Aldric" as a wide text: its count, then its UTF-16 units.
const Bytes kAldric = {0x06, 0, 0, 0, 0x41, 0, 0x6C, 0, 0x64, 0, 0x72, 0, 0x69, 0, 0x63, 0};

using ChatRoomTest = FightTest;

TEST_F(ChatRoomTest, ALineIsLoggedAndToldUnderTheSpeakersName) {
  const Bytes hello = {0x53, 0xC3, 0x02, 0x05, 0, 0, 0, 0x68, 0, 0x65, 0, 0x6C, 0, 0x6C, 0, 0x6F, 0,
                       0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
  ASSERT_TRUE(m_kClient.Send(m_kSession, hello));
  EXPECT_TRUE(m_kServer.Logged(" 50003: chat mode 2 \"hello\" (68 00 65 00 6C 00 6C 00 6F 00)"));
  Bytes told;
  ASSERT_TRUE(NextOfType(50004, told));
  const Bytes expected = Join(Join(Join(Bytes{0x54, 0xC3, 0x02}, GuidBytes(m_kPlayer)), kAldric),
                              {0x05, 0, 0, 0, 0x68, 0, 0x65, 0, 0x6C, 0, 0x6C, 0, 0x6F, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
  EXPECT_EQ(told, expected);
}

TEST_F(ChatRoomTest, AWhisperToNobodyIsRefusedAndAnItemLinkTravels) {
  // "/w demo2 hi": mode 4, "hi", white, no links, "demo2".
  const Bytes whisper = {0x53, 0xC3, 0x04, 0x02, 0, 0, 0, 0x68, 0, 0x69, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0,
                         0x05, 0, 0, 0, 0x64, 0, 0x65, 0, 0x6D, 0, 0x6F, 0, 0x32, 0};
  ASSERT_TRUE(m_kClient.Send(m_kSession, whisper));
  EXPECT_TRUE(m_kServer.Logged(" 50003: whisper to demo2 refused: nobody of that name on the map"));
  Bytes refusal;
  ASSERT_TRUE(NextOfType(50004, refusal));
  EXPECT_EQ(refusal, (Bytes{0x54, 0xC3, 0x00, 0x02}));
  // A whisper to oneself by name reaches oneself once.
  const Bytes self = {0x53, 0xC3, 0x04, 0x01, 0, 0, 0, 0x79, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(self, kAldric)));
  Bytes told;
  ASSERT_TRUE(NextOfType(50004, told));
  EXPECT_EQ(told, Join(Join(Join(Bytes{0x54, 0xC3, 0x04}, GuidBytes(m_kPlayer)), kAldric),
                       {0x01, 0, 0, 0, 0x79, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  // One group of one "IT" link with two data bytes comes back as it went.
  const Bytes link = {0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x49, 0, 0x54, 0, 0, 0, 0, 0, 0x02, 0, 0, 0, 0xAB, 0xCD};
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x53, 0xC3, 0x02, 0x01, 0, 0, 0, 0x7A, 0, 0x10, 0x20, 0x30, 0x40}, link)));
  ASSERT_TRUE(NextOfType(50004, told));
  EXPECT_EQ(told, Join(Join(Join(Join(Bytes{0x54, 0xC3, 0x02}, GuidBytes(m_kPlayer)), kAldric),
                            {0x01, 0, 0, 0, 0x7A, 0, 0x10, 0x20, 0x30, 0x40}),
                       link));
}

// A person-to-person line (mode 7) names its partner by GUID and ends with
// its window kind; it travels in its own form: the partner, 0 for the
// partner's line, the speaker's name, the window kind, the text, its colour.
TEST_F(ChatRoomTest, APersonToPersonLineTravelsInItsOwnFormOrIsUnreachable) {
  const Bytes hi = {0x53, 0xC3, 0x07, 0x02, 0, 0, 0, 0x68, 0, 0x69, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x00};
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(hi, GuidBytes(m_kPlayer)), {0x01})));
  Bytes told;
  ASSERT_TRUE(NextOfType(50004, told));
  EXPECT_EQ(told, Join(Join(Join(Join(Bytes{0x54, 0xC3, 0x07}, GuidBytes(m_kPlayer)), {0x00}), kAldric),
                       {0x01, 0x02, 0, 0, 0, 0x68, 0, 0x69, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  const Bytes nobody(16, 0x77);
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(hi, nobody), {0x01})));
  EXPECT_TRUE(m_kServer.Logged("person-to-person line to 77777777-7777-7777-7777-777777777777 refused"));
  ASSERT_TRUE(NextOfType(50004, told));
  EXPECT_EQ(told, Join(Join(Bytes{0x54, 0xC3, 0x07}, nobody), {0x02}));
}

// "Fireworks!" said on the map brings the speaker three fire-love
// megaphone messages (50604, kind 3), in order, after the line itself.
TEST_F(ChatRoomTest, AskingForFireworksBringsTheFireLoveMessages) {
  const Bytes fireworks = {0x53, 0xC3, 0x02, 0x0A, 0, 0, 0, 0x46, 0, 0x69, 0, 0x72, 0, 0x65, 0, 0x77, 0, 0x6F, 0,
                           0x72, 0, 0x6B, 0, 0x73, 0, 0x21, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
  ASSERT_TRUE(m_kClient.Send(m_kSession, fireworks));
  EXPECT_TRUE(m_kServer.Logged(" 50003: fire-love messages sent (50604): 3"));
  const Bytes head = {0xAC, 0xC5, 0, 0, 0, 0, 0x03, 0, 0, 0};
  const Bytes noItemNoLinks = {0, 0, 0, 0, 0, 0, 0, 0};
  const Bytes brenna = {0x06, 0, 0, 0, 0x42, 0, 0x72, 0, 0x65, 0, 0x6E, 0, 0x6E, 0, 0x61, 0};
  const Bytes cedric = {0x06, 0, 0, 0, 0x43, 0, 0x65, 0, 0x64, 0, 0x72, 0, 0x69, 0, 0x63, 0};
  const Bytes dana = {0x04, 0, 0, 0, 0x44, 0, 0x61, 0, 0x6E, 0, 0x61, 0};
  const Bytes edwin = {0x05, 0, 0, 0, 0x45, 0, 0x64, 0, 0x77, 0, 0x69, 0, 0x6E, 0};
  const Bytes freya = {0x05, 0, 0, 0, 0x46, 0, 0x72, 0, 0x65, 0, 0x79, 0, 0x61, 0};
  Bytes told;
  ASSERT_TRUE(NextOfType(50604, told));
  EXPECT_EQ(told, Join(Join(Join(Join(head, kAldric), kAldric), brenna), noItemNoLinks));
  ASSERT_TRUE(NextOfType(50604, told));
  EXPECT_EQ(told, Join(Join(Join(Join(head, kAldric), cedric), dana), noItemNoLinks));
  ASSERT_TRUE(NextOfType(50604, told));
  EXPECT_EQ(told, Join(Join(Join(Join(head, kAldric), edwin), freya), noItemNoLinks));
}

// "Megaphone!" said on the map is called out to the speaker as a server
// megaphone (50604, scope 3, kind 0) carrying the line, no second name, no
// item and no links.
TEST_F(ChatRoomTest, AskingForTheMegaphoneCallsTheLineOut) {
  const Bytes megaphone = {0x4D, 0, 0x65, 0, 0x67, 0, 0x61, 0, 0x70, 0, 0x68, 0, 0x6F, 0, 0x6E, 0, 0x65, 0, 0x21, 0};
  const Bytes line = Join(Bytes{0x0A, 0, 0, 0}, megaphone);
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Bytes{0x53, 0xC3, 0x02}, line), {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0})));
  EXPECT_TRUE(m_kServer.Logged(" 50003: server megaphone sent (50604)"));
  Bytes told;
  ASSERT_TRUE(NextOfType(50604, told));
  const Bytes head = {0xAC, 0xC5, 0x03, 0, 0, 0, 0, 0, 0, 0};
  const Bytes noSecondNoItemNoLinks = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(told, Join(Join(Join(head, kAldric), line), noSecondNoItemNoLinks));
}

TEST_F(ChatRoomTest, TypingIsLoggedAndToldToNobodyElse) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x51, 0xC3, 0x02, 0x01}));
  EXPECT_TRUE(m_kServer.Logged(" 50001: typing mode 2 on"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

// 50406 with one notice 80101: map 0, then "Hi!" given whole.
TEST(ChatRoomNoticeTest, TheMapsNoticeIsToldOnceAfterTheFirstMapEntry) {
  RoadServer server(kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                    {{"notice.xml", "<NOTICE TEXT=\"Hi!\"/>\n"}});
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry;
  ASSERT_TRUE(WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), session, player, entry));
  Bytes notice;
  ASSERT_TRUE(client.Next(session, notice));
  EXPECT_EQ(notice, (Bytes{0xE6, 0xC4, 0x01, 0, 0, 0, 0xE5, 0x38, 0x01, 0, 0, 0, 0, 0,
                           0x03, 0, 0, 0, 0x48, 0, 0x69, 0, 0x21, 0}));
  EXPECT_TRUE(server.Logged(" 21262: system notice sent (50406): \"Hi!\""));
  ASSERT_TRUE(client.Send(session, {0x0e, 0x53}));
  EXPECT_TRUE(server.Logged(" 21262: map ready", 2));
  EXPECT_TRUE(client.Quiet(session));
}

struct Hostile {
  const char* what;
  Bytes body;
};

class ChatRoomHostileTest : public FightTest, public testing::WithParamInterface<Hostile> {};

TEST_P(ChatRoomHostileTest, ClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(
    Chat, ChatRoomHostileTest,
    testing::Values(
        Hostile{"text count past the body", {0x53, 0xC3, 0x02, 0xFF, 0xFF, 0, 0, 0x68, 0}},
        Hostile{"link groups past the body",
                {0x53, 0xC3, 0x02, 0x01, 0, 0, 0, 0x68, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40}},
        Hostile{"link data past the body",
                {0x53, 0xC3, 0x02, 0x01, 0, 0, 0, 0x68, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0x01, 0, 0, 0,
                 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0x01}},
        Hostile{"whisper without its name", {0x53, 0xC3, 0x04, 0x01, 0, 0, 0, 0x68, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        Hostile{"a byte after the line", {0x53, 0xC3, 0x02, 0x01, 0, 0, 0, 0x68, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x00}},
        Hostile{"typing of three", {0x51, 0xC3, 0x02, 0x03}}),
    [](const testing::TestParamInfo<Hostile>& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace roadtest
