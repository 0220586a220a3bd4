// The guide's quest talk against the test server over the loopback address,
// bytes written by hand: a talk request opens the demo quest's first
// dialog, an answer naming the accepting dialog accepts the quest (the
// player's quest state), takes the offer from the guide and opens that
// dialog, an answer naming none ends the talk, the quest request gives the
// quest up (out of the player's list) and the guide offers it again; talk with another
// NPC or of another quest is refused; the client's event starts and ends
// are logged; a body shorter or longer than its type says closes the
// session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, the guide of w_demo_01.
const Bytes kGuide = {0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C,
                      0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B, 0x0A, 0x01};
// Quest 1001.
const Bytes kQuest = {0xE9, 0x03, 0x00, 0x00};

class QuestsTest : public FightTest {
 protected:
  // 12432: the guide as talk object and NPC, kind 2, quest 1001, the dialog.
  static Bytes Dialog(const Bytes& dialogNo) {
    return Join(Join(Join(Join(Bytes{0x90, 0x30}, kGuide), kGuide), Join({0x02}, kQuest)), dialogNo);
  }
  // 12436 about quest 1001 from dialog 1 to the next dialog, no rewards.
  static Bytes Answer(const Bytes& npc, const Bytes& nextDialog) {
    return Join(Join(Join(Join(Join(Bytes{0x94, 0x30}, kGuide), npc), kQuest), Join({0x01, 0, 0, 0}, nextDialog)),
                Bytes(8, 0x00));
  }
};

TEST_F(QuestsTest, TalkAnswerAndAcceptTakeTheOfferFromTheGuide) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Join({0x93, 0x30}, kQuest), kGuide), {0x00})));
  EXPECT_TRUE(m_kServer.Logged(" 12435: quest talk 1001 with 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"));
  Bytes told;
  ASSERT_TRUE(NextOfType(12432, told));
  EXPECT_EQ(told, Dialog({0x01, 0, 0, 0}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, Answer(kGuide, {0x11, 0x27, 0, 0})));
  EXPECT_TRUE(m_kServer.Logged(" 12436: quest 1001 dialog 1 answered 10001 (rewards 0, 0)"));
  EXPECT_TRUE(m_kServer.Logged(" 12436: quest 1001 accepted"));
  // The quest in progress: one change event of kind 10 whose payload is the
  // quest and its state 1.
  ASSERT_TRUE(NextOfType(12348, told));
  ASSERT_GT(told.size(), 2u + 4 + 16 + 4 + 4 + 12);
  EXPECT_EQ(Bytes(told.begin() + 2, told.begin() + 6), (Bytes{0, 0, 0, 0})) << "no cause";
  EXPECT_EQ(Bytes(told.begin() + 22, told.begin() + 30), (Bytes{0x01, 0, 0, 0, 0x0A, 0, 0, 0}));
  EXPECT_EQ(Bytes(told.end() - 12, told.end()), (Bytes{0x08, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x01, 0, 0, 0}));
  ASSERT_TRUE(NextOfType(12428, told));
  EXPECT_EQ(told, Join(Join(Bytes{0x8C, 0x30, 0x01, 0, 0, 0}, kGuide), {0, 0, 0, 0}));
  ASSERT_TRUE(NextOfType(12432, told));
  EXPECT_EQ(told, Dialog({0x11, 0x27, 0, 0}));

  // The give-up: the quest leaves the player's list (state 0), and the
  // guide offers it again.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x96, 0x30}, kQuest)));
  EXPECT_TRUE(m_kServer.Logged(" 12438: quest 1001 given up"));
  ASSERT_TRUE(NextOfType(12348, told));
  EXPECT_EQ(Bytes(told.end() - 12, told.end()), (Bytes{0x08, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x00, 0, 0, 0}));
  ASSERT_TRUE(NextOfType(12428, told));
  EXPECT_EQ(told, GuideOffer());

  ASSERT_TRUE(m_kClient.Send(m_kSession, Answer(kGuide, {0, 0, 0, 0})));
  EXPECT_TRUE(m_kServer.Logged(" 12436: quest 1001 conversation closed"));
  ASSERT_TRUE(NextOfType(12432, told));
  EXPECT_EQ(told, Dialog({0, 0, 0, 0})) << "a dialog the quest does not hold ends the talk";
}

TEST_F(QuestsTest, TalkOfAnotherQuestOrNpcIsRefused) {
  Bytes other = kGuide;
  other.back() = 0x02;  // the guard of All_Npc.xml
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Join({0x93, 0x30}, kQuest), other), {0x01})));
  EXPECT_TRUE(m_kServer.Logged(" 12435: quest 1001 at 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A02 refused: "
                               "not offered on the demo map"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x96, 0x30}, {0x02, 0, 0, 0})));
  EXPECT_TRUE(m_kServer.Logged(" 12438: quest 2 at 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01 refused: "
                               "not offered on the demo map"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Answer(other, {0x11, 0x27, 0, 0})));
  EXPECT_TRUE(m_kServer.Logged(" 12436: quest 1001 at 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A02 refused: "
                               "not offered on the demo map"));
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

// The accept event's start (18001) and end (18002), event 1001 each.
TEST_F(QuestsTest, TheClientsEventScriptsAreLogged) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x51, 0x46, 0xE9, 0x03, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 18001: event 1001 started"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x52, 0x46, 0xE9, 0x03, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 18002: event 1001 ended"));
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

struct HostileQuestTalk {
  const char* what;
  Bytes body;
};

class QuestsHostileTest : public FightTest, public testing::WithParamInterface<HostileQuestTalk> {};

TEST_P(QuestsHostileTest, ClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(
    Quests, QuestsHostileTest,
    testing::Values(
        HostileQuestTalk{"talk without its remote byte", Join(Join({0x93, 0x30}, kQuest), kGuide)},
        HostileQuestTalk{"talk from afar of two", Join(Join(Join({0x93, 0x30}, kQuest), kGuide), {0x02})},
        HostileQuestTalk{"answer one value short",
                Join(Join(Join(Join(Bytes{0x94, 0x30}, kGuide), kGuide), kQuest), Bytes(12, 0x00))},
        HostileQuestTalk{"answer with a byte after it",
                Join(Join(Join(Join(Bytes{0x94, 0x30}, kGuide), kGuide), kQuest), Bytes(17, 0x00))},
        HostileQuestTalk{"request of three bytes", {0x96, 0x30, 0xE9, 0x03, 0x00}},
        HostileQuestTalk{"request with a byte after it", {0x96, 0x30, 0xE9, 0x03, 0x00, 0x00, 0x00}},
        HostileQuestTalk{"event start of three bytes", {0x51, 0x46, 0xE9, 0x03, 0x00}},
        HostileQuestTalk{"event end with a byte after it", {0x52, 0x46, 0xE9, 0x03, 0x00, 0x00, 0x00}}),
    [](const testing::TestParamInfo<HostileQuestTalk>& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace roadtest
