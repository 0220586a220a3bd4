/*
 * Checks three parts of a player that depend on time or order: the hyper move with its
 * authorisation guid and time limit, the anti-macro question, and the packet queue of the net
 * module. A hyper move runs from BeginHyperMove through StartHyperMove to EndHyperMove, which
 * compares the guid and the distance with those of the beginning. The macro tests move the clock
 * by hand and script the random draws, so the intervals and answers are exact. Guid generator and
 * macro settings are shared by all players, so the fixtures put them back afterwards.
 */
#include <gtest/gtest.h>

#include "rules/player/QdPlayer.h"
#include "rules/player/TSharedSettings.h"
#include "rules/player/tests/PlayerTestSupport.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

using playertest::GuidOf;
using playertest::PlayerTest;
using playertest::RecordingServerProcess;

class PlayerHyperMove : public PlayerTest {
 protected:
  PlayerHyperMove() {
    // A fixed guid lets the tests hand EndHyperMove the matching 0x70 or a wrong one.
    QdPlayer::SetGuidGenerator([](Kt::GUID& guid) {
      guid = GuidOf(0x70);
      return true;
    });
  }
  // Clears whichever generator is in place, including one a test has put in itself.
  ~PlayerHyperMove() override { QdPlayer::SetGuidGenerator(nullptr); }
};

TEST_F(PlayerHyperMove, TheEndMustLieWithinEightyOfTheStart) {
  // The limit is inclusive: 80 passes, 80.5 does not. The distance is written only on failure, so
  // the -1 set beforehand survives a successful end.
  const struct {
    float x;
    Kt::HRESULT result;
    bool moved;
  } ends[] = {{80.0f, 0, true}, {80.5f, QdPlayer::kHyperOutOfPlace, false}};
  for (const auto& end : ends) {
    QdPlayer player;
    ASSERT_TRUE(player.BeginHyperMove(1, 1000, POINT3()));
    float distance = -1.0f;
    EXPECT_EQ(player.EndHyperMove(POINT3(end.x, 0.0f, 0.0f), GuidOf(0x70), 1, distance), end.result);
    EXPECT_EQ(player.GetPos().x, end.moved ? end.x : 0.0f);
    EXPECT_EQ(distance, end.moved ? -1.0f : 80.5f);
    EXPECT_EQ(player.GetHyperMove().iType, 0) << "cleared either way";
  }
}

// A wrong authorisation is logged as such and ends as a move out of place,
// with its distance.
TEST_F(PlayerHyperMove, AWrongAuthorisationEndsOutOfPlace) {
  RuleLogCapture log;
  QdPlayer player;
  player.SetID(GuidOf(0x11));
  ASSERT_TRUE(player.BeginHyperMove(2, 1000, POINT3()));
  // The end lies 1.0 from the start, well inside the limit, so only the guid can cause the
  // refusal. Neither the position nor the recorded move may change.
  float distance = -1.0f;
  EXPECT_EQ(player.EndHyperMove(POINT3(1.0f, 0.0f, 0.0f), GuidOf(0x71), 1, distance), QdPlayer::kHyperOutOfPlace);
  EXPECT_EQ(distance, 1.0f);
  EXPECT_EQ(player.GetPos().x, 0.0f);
  EXPECT_EQ(player.GetMoveInfo2().kPos.x, 0.0f);
  EXPECT_TRUE(log.Saw(L"QdPlayer::EndHyperMove AuthGuid Is Not Same. PlayerGuid : " + GuidOf(0x11).str()));
  EXPECT_TRUE(log.Saw(L"QdPlayer::EndHyperMove IsInPos Fail. PlayerGuid : " + GuidOf(0x11).str()));
}

TEST_F(PlayerHyperMove, AnOrdinaryEndOnlyRecordsThePosition) {
  QdPlayer player;
  float distance = 0.0f;
  // With 0 as the third argument, neither the guid nor the distance of 500 is checked, and no move
  // has to be in progress.
  EXPECT_EQ(player.EndHyperMove(POINT3(500.0f, 0.0f, 0.0f), Kt::GUID(), 0, distance), 0);
  EXPECT_EQ(player.GetPos().x, 0.0f);
  EXPECT_EQ(player.GetMoveInfo2().kPos.x, 500.0f);
}

TEST_F(PlayerHyperMove, AFailedGuidClearsTheMove) {
  // Replaces the fixture's generator. A move without a guid could never be authorised, so the type
  // has to be back at 0.
  QdPlayer::SetGuidGenerator([](Kt::GUID&) { return false; });
  RuleLogCapture log;
  QdPlayer player;
  player.SetID(GuidOf(0x10));
  EXPECT_FALSE(player.BeginHyperMove(1, 5, POINT3()));
  EXPECT_EQ(player.GetHyperMove().iType, 0);
  EXPECT_TRUE(log.Saw(L"HyperMove Guid Generate Fail. PlayerGuid : " + GuidOf(0x10).str()));
}

TEST_F(PlayerHyperMove, StartingSendsTheAuthorisationAndGuardsThePlayer) {
  RecordingServerProcess server;
  QdPlayer player;
  player.StartHyperMove();
  EXPECT_TRUE(server.sent.empty()) << "no move in progress";
  ASSERT_TRUE(player.BeginHyperMove(1, 5, POINT3()));
  player.StartHyperMove();
  ASSERT_EQ(server.Inner().size(), 1u);
  EXPECT_EQ(server.Inner()[0], playertest::JoinBytes({vtest::HexBytes("3A 4A"), playertest::GuidBytes(GuidOf(0x70))}));
  // 4204 is what keeps damage off the player during the move. It must be gone after EndHyperMove,
  // or the player would stay protected.
  EXPECT_NE(player.GetAbil(4204), 0);
  float distance = 0.0f;
  player.EndHyperMove(POINT3(), GuidOf(0x70), 1, distance);
  EXPECT_EQ(player.GetAbil(4204), 0);
}

TEST_F(PlayerHyperMove, TheLimitExpiresAcrossTheTickWrap) {
  // Elapsed time is an unsigned difference, so it survives the wrap: 0x100 - 0xFFFFF000 is 0x1100,
  // or 4352, which is past the limit of type 2, while 0xB00, or 2816, is within it. For type 1
  // exactly 10000 still passes and 10001 does not.
  const struct {
    int32_t type;
    uint32_t begin;
    uint32_t check;
    bool expired;
  } cases[] = {{1, 1000, 11000, false}, {1, 1000, 11001, true},   {2, 1000, 4001, true},
               {2, 0xFFFFF000u, 0xFFFFFB00u, false}, {2, 0xFFFFF000u, 0x100, true}};
  for (const auto& c : cases) {
    QdPlayer player;
    ASSERT_TRUE(player.BeginHyperMove(c.type, c.begin, POINT3()));
    player.CheckHyperMoveTime(c.check);
    EXPECT_EQ(player.GetHyperMove().iType == 0, c.expired) << c.type << " " << c.check;
  }
  // Without a move in progress there is nothing to expire, however large the tick.
  QdPlayer unlimited;
  unlimited.CheckHyperMoveTime(0x7FFFFFFF);
  EXPECT_EQ(unlimited.GetHyperMove().iType, 0);
}

class PlayerMacroCheck : public PlayerTest {
 protected:
  // The settings outlive the test, so the defaults are restored for whatever runs next.
  ~PlayerMacroCheck() override { TSharedSettings<SMacroCheckSettings>::Set(SMacroCheckSettings()); }
  void Seconds(uint32_t seconds) { Advance(seconds * 1000); }
};

TEST_F(PlayerMacroCheck, NoQuestionWithoutEverySetting) {
  // Only the last setting, the time to answer, is 0, and that alone keeps the check off through
  // 200 seconds of asking.
  TSharedSettings<SMacroCheckSettings>::Set(SMacroCheckSettings{10, 100, 2, 3, 0});
  QdPlayer player;
  for (int i = 0; i < 20; ++i) {
    Seconds(10);
    EXPECT_FALSE(player.IsMacroCheckDue());
  }
}

// The anti-macro fields of a record: counting on, the last check and the
// counting start given, every count 0.
vtest::Bytes MacroStateBytes(int64_t lastCheck, int64_t streakStart) {
  // The order and widths must match what ReadFromPacket takes: 3 single bytes, two 64-bit times, a
  // 32-bit answer and three 16-bit counts, 29 bytes in all.
  vtest::Bytes bytes = vtest::HexBytes("00 01 00");  // no question, counting, flag
  vtest::PutU64(bytes, static_cast<uint64_t>(lastCheck));
  vtest::PutU64(bytes, static_cast<uint64_t>(streakStart));
  vtest::PutU32(bytes, 0);                          // answer
  for (int i = 0; i < 3; ++i) vtest::PutU16(bytes, 0);  // wrong answers, steps, target
  return bytes;
}

// Checks every 10 s; a counting phase of 100 s; a question after 2 to 3
// steps (the draw gives 3); 30 s to answer.
TEST_F(PlayerMacroCheck, AQuestionBecomesDueAfterTheDrawnSteps) {
  TSharedSettings<SMacroCheckSettings>::Set(SMacroCheckSettings{10, 100, 2, 3, 30});
  // A draw of 1 on top of the minimum 2 gives the target of 3 steps.
  ScriptedRandom draws{1};
  QdMacroCheckTiming check;
  const int64_t now = QdMacroCheckTiming::Now();
  Kt::Stream state = StreamOf(MacroStateBytes(now, now));
  ASSERT_TRUE(check.ReadFromPacket(state));
  const bool expected[] = {false, false, true};
  // IsDue does the counting itself: a call after a full 10 s adds a step, one after 9 s does not.
  // The third step reaches the target.
  for (const bool due : expected) {
    Seconds(9);
    EXPECT_FALSE(check.IsDue()) << "within the interval";
    Seconds(1);
    EXPECT_EQ(check.IsDue(), due) << check.GetStreakCount();
  }
  EXPECT_EQ(check.GetStreakTarget(), 3);
  // 30 s have passed already, so this makes 110 s, beyond the counting phase of 100 s, and
  // counting ends.
  Seconds(80);
  EXPECT_FALSE(check.IsDue()) << "past the counting window";
  EXPECT_FALSE(check.IsCounting());
}

TEST_F(PlayerMacroCheck, AnswersCloseTheQuestionInTime) {
  TSharedSettings<SMacroCheckSettings>::Set(SMacroCheckSettings{10, 100, 2, 3, 30});
  ScriptedRandom draws{2, 0, 5};
  QdPlayer player;
  uint16_t code = 0;
  int32_t answer = 0;
  player.StartMacroCheck(code, answer);
  EXPECT_EQ(answer, 5);
  EXPECT_EQ(code, '2' + 5 % 8);
  EXPECT_FALSE(player.IsMacroCheckDue()) << "a question is open";
  // A wrong answer is counted but leaves the question open, so the time to answer keeps running.
  EXPECT_FALSE(player.CheckMacroAnswer(3));
  EXPECT_EQ(player.GetMacroCheck().GetWrongAnswers(), 1);
  Seconds(29);
  EXPECT_FALSE(player.IsMacroAnswerLate());
  // From the full 30 s on the answer is late. CheckMacroAnswer still accepts the right one, so
  // lateness has to be asked for separately, and before the answer closes the question.
  Seconds(1);
  EXPECT_TRUE(player.IsMacroAnswerLate());
  EXPECT_TRUE(player.CheckMacroAnswer(5));
  EXPECT_FALSE(player.IsMacroAnswerLate());
}

class PlayerNetModule : public PlayerTest {};

TEST_F(PlayerNetModule, QueuedPacketsGoOutOldestFirst) {
  RecordingServerProcess server;
  QdPlayer player;
  player.SetNetModule(GuidOf(0x20), SERVER_IDENTITY{1, 2, 3, 4});
  QdPlayer::NET_MODULE& module = player.GetNetModule();
  module.SetDirect(false);
  // The third argument allows queuing. 200 packets fit without anything being sent; one that may
  // not queue is refused and leaves the queue as it is.
  for (uint16_t i = 0; i < 200; ++i) EXPECT_TRUE(module.Send(Kt::Stream(i), false, true));
  EXPECT_FALSE(module.Send(Kt::Stream(uint16_t{999}), false, false)) << "may not queue";
  EXPECT_TRUE(server.sent.empty());
  EXPECT_TRUE(module.Send(Kt::Stream(uint16_t{200}), false, true));
  ASSERT_EQ(server.sent.size(), 1u) << "above 200 the oldest goes out";
  EXPECT_EQ(server.Inner()[0], vtest::HexBytes("00 00"));
  EXPECT_EQ(server.sent[0].first, (SERVER_IDENTITY{1, 2, 3, 4}));
  // The packet is wrapped with the receiver's guid and its own length, 2, ahead of its two bytes.
  EXPECT_EQ(server.sent[0].second,
            playertest::JoinBytes({vtest::HexBytes("48 00  01 00 00 00"), playertest::GuidBytes(GuidOf(0x20)),
                                   vtest::HexBytes("02 00 00 00  00 00")}));
  // Packet 1 is pushed out and lost here, since the server refuses it. The queue then holds 2 to
  // 201, which SetDirect(true) sends in that order, from 02 00 to C9 00.
  server.accept = false;
  EXPECT_TRUE(module.Send(Kt::Stream(uint16_t{201}), false, true)) << "queued, though the oldest it pushed out was refused";
  server.accept = true;
  server.sent.clear();
  module.SetDirect(true);
  ASSERT_EQ(server.sent.size(), 200u);
  EXPECT_EQ(server.Inner().front(), vtest::HexBytes("02 00"));
  EXPECT_EQ(server.Inner().back(), vtest::HexBytes("C9 00"));
  EXPECT_EQ(module.GetQueueSize(), 0u);
}

TEST_F(PlayerNetModule, WhatIsQueuedAtTheEndIsDropped) {
  RecordingServerProcess server;
  {
    // The player must end before the server does, so that anything sent while it is destroyed
    // would still be recorded.
    QdPlayer player;
    player.Reset();
    player.Send(Kt::Stream(uint16_t{7}), 0x9);
    EXPECT_EQ(player.GetNetModule().GetQueueSize(), 1u);
  }
  EXPECT_TRUE(server.sent.empty());
}

}  // namespace
