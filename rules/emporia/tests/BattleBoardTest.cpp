// The emporia battle board: building the bracket, seating guilds, winners,
// mercenaries, rescheduling and the packet form.
#include "rules/emporia/QdEmporiaBattleBoard.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

// The fixture is read once, on the first call, and each later call returns a reference to the same
// static bytes, so a test that alters them must copy them first.
const vtest::Bytes& BoardBytes() {
  static const vtest::Bytes bytes = vtest::Fixture("rules/emporia/tests/data/battle_board.hex");
  return bytes;
}

// One byte drives the guid, the name and the emblem, so 0x30 gives a guild named G48. The defaults
// of zero for classes and level stand for a guild that sets no mercenary condition.
SEmporiaBattleGuild GuildOf(uint8_t first, uint64_t classes = 0, int16_t level = 0) {
  SEmporiaBattleGuild guild;
  guild.kGuild = SEmporiaGuild(CountingUnitGuid(first), L"G" + std::to_wstring(first), first);
  guild.kCond.i64ClassMask = classes;
  guild.kCond.sLevel = level;
  return guild;
}

TEST(BattleBoard, ThePlaceholderHasItsFixedBytes) {
  Kt::Stream stream;
  stream.Push(QdEmporiaBattleBoard::PlaceholderGuid());
  EXPECT_EQ(WrittenBytes(stream), vtest::HexBytes("ba e5 c1 cf 6b d1 aa 41 be 02 10 b2 53 8e ef b7"));
}

TEST(BattleBoard, TheBracketShape) {
  QdEmporiaBattleBoard board;
  // The attack list has to fill a whole bracket: 3, 7 or 63 times are accepted, 1 and 2 are not,
  // and an empty board is allowed. Attack ids count up from 0 and defence ids from 100, so 63
  // matches end at id 62, while 127 would run to 126 and collide.
  EXPECT_EQ(board.Build({1}, {}), Kt::E_FAIL);
  EXPECT_EQ(board.Build({1, 1}, {}), Kt::E_FAIL);
  EXPECT_EQ(board.Build({3, 2, 1}, {4, 5, 6, 7, 8, 9}), Kt::E_FAIL) << "six defence matches";
  EXPECT_EQ(board.Build(std::vector<int64_t>(127, 1), {}), Kt::E_FAIL) << "attack ids would reach the defence ids";
  EXPECT_EQ(board.Build(std::vector<int64_t>(63, 1), {}), Kt::S_OK);
  EXPECT_EQ(board.Build({}, {}), Kt::S_OK);
  ASSERT_EQ(board.Build({3, 2, 1}, {}), Kt::S_OK);
  const auto& attack = board.GetAttackMatches();
  // The final has null seats until winners arrive, whereas the first-round matches start with the
  // placeholder in both seats. The tests compare addresses, so the placeholder must be the board's
  // own object and not an equal copy.
  EXPECT_EQ(attack[0].pkAttacker, nullptr);
  for (const size_t i : {1u, 2u}) {
    EXPECT_EQ(attack[i].pkAttacker, &board.GetPlaceholder());
    EXPECT_EQ(attack[i].pkDefender, &board.GetPlaceholder());
    EXPECT_EQ(attack[i].pkNext, &attack[0]);
  }
  // With seven matches the first round is 3 to 6, so match 2 now waits for winners and its seats
  // are null. Match i leads to (i - 1) / 2, which takes match 6 to match 2.
  ASSERT_EQ(board.Build({7, 6, 6, 1, 1, 1, 1}, {}), Kt::S_OK);
  EXPECT_EQ(board.GetAttackMatches()[2].pkAttacker, nullptr);
  EXPECT_EQ(board.GetAttackMatches()[3].pkAttacker, &board.GetPlaceholder());
  EXPECT_EQ(board.GetAttackMatches()[6].pkNext, &board.GetAttackMatches()[2]);
  // A match may share the time of the one it leads to but not come after it: here match 2 at 4
  // would follow the final at 3. The failure also drops the board built before, so matches found
  // earlier must not be used after it.
  EXPECT_EQ(board.Build({3, 2, 4}, {}), Kt::E_FAIL) << "match 2 after the final";
  EXPECT_TRUE(board.GetAttackMatches().empty());
}

TEST(BattleBoard, TheDefenceChain) {
  QdEmporiaBattleBoard board;
  // The second defence match at 4 comes before the first at 5 and is still accepted, because the
  // final pair of the chain is not compared. In {6, 5, 7} further down, the pair 6 and 5 is no
  // longer the final one, so that build fails.
  ASSERT_EQ(board.Build({3, 2, 1}, {5, 4}), Kt::S_OK) << "the last two defence matches are not compared";
  const auto& defence = board.GetDefenceMatches();
  // The winner of the attack final goes on to defence match 100, and each defence winner to the
  // next id. The defender seats of the chain hold the placeholder until a guild is set.
  EXPECT_EQ(board.GetAttackMatches()[0].pkNext, &defence[0]);
  EXPECT_EQ(defence[0].iId, 100u);
  EXPECT_EQ(defence[0].pkNext, &defence[1]);
  EXPECT_EQ(defence[1].pkDefender, &board.GetPlaceholder());
  EXPECT_EQ(board.Build({3, 2, 1}, {6, 5, 7}), Kt::E_FAIL);
  EXPECT_EQ(board.FindMatch(100), nullptr);
}

TEST(BattleBoard, GuildsAreSeatedBySlotAndAFailureLeavesNone) {
  QdEmporiaBattleBoard board;
  ASSERT_EQ(board.Build({3, 2, 1}, {5}), Kt::S_OK);
  // Slots number the seats as if they were one more round of the bracket: slot s belongs to match
  // (s - 1) / 2, odd slots attacking and even ones defending. Slots 3 and 4 are thus the two seats
  // of match 1. Slot 100 is the defender of defence match 100, and slot 0 makes a guild a
  // participant without a seat.
  ASSERT_EQ(board.SetGuilds({{3, GuildOf(0x30)}, {4, GuildOf(0x40)}, {100, GuildOf(0x50)}, {0, GuildOf(0x60)}}),
            Kt::S_OK);
  // This pointer is used across the later SetGuilds calls, which change the seats but leave the
  // matches where they are. Only a new Build or a packet read replaces the matches.
  const SEmporiaMatch* first = board.FindMatch(1);
  EXPECT_TRUE(first->IsSideGuild(SEmporiaMatch::kAttackerSide, CountingUnitGuid(0x30)));
  EXPECT_TRUE(first->IsSideGuild(SEmporiaMatch::kDefenderSide, CountingUnitGuid(0x40)));
  EXPECT_TRUE(board.FindMatch(100)->IsSideGuild(SEmporiaMatch::kDefenderSide, CountingUnitGuid(0x50)));
  EXPECT_TRUE(board.IsParticipant(CountingUnitGuid(0x60)));

  // Slots 3 to 6 are the seats of a three-match bracket, so 7 fits nowhere. The valid entry for
  // slot 5 is dropped along with it, and so are the guilds of the call before.
  EXPECT_EQ(board.SetGuilds({{5, GuildOf(0x70)}, {7, GuildOf(0x80)}}), Kt::E_FAIL);
  EXPECT_FALSE(board.IsParticipant(CountingUnitGuid(0x30))) << "a failing call leaves no participants";
  EXPECT_FALSE(board.IsParticipant(CountingUnitGuid(0x70)));
  EXPECT_EQ(first->pkAttacker, nullptr);
  ASSERT_EQ(board.SetGuilds({{3, GuildOf(0x30)}}), Kt::S_OK);
  EXPECT_TRUE(first->IsSideGuild(SEmporiaMatch::kAttackerSide, CountingUnitGuid(0x30)));

  // SetGuilds replaces the whole seating and does not add to it. A seat that loses its guild
  // becomes null, while the defender seat of match 2, which never had one, still shows the
  // placeholder.
  ASSERT_EQ(board.SetGuilds({{5, GuildOf(0x70)}}), Kt::S_OK);
  EXPECT_EQ(first->pkAttacker, nullptr) << "seats of the guilds before are emptied";
  EXPECT_TRUE(board.FindMatch(2)->IsSideGuild(SEmporiaMatch::kAttackerSide, CountingUnitGuid(0x70)));
  EXPECT_EQ(board.FindMatch(2)->pkDefender, &board.GetPlaceholder());
}

TEST(BattleBoard, WinnersMoveOn) {
  QdEmporiaBattleBoard board;
  ASSERT_EQ(board.Build({3, 2, 1}, {5}), Kt::S_OK);
  // Guild 0x30 takes both seats of match 1 to show which side is credited when the winner's guid
  // fits either. Slot 5 puts 0x50 in match 2 against the placeholder.
  ASSERT_EQ(board.SetGuilds({{3, GuildOf(0x30)}, {4, GuildOf(0x30)}, {5, GuildOf(0x50)}}), Kt::S_OK);
  // The final has no guilds yet, which gives a different code from the E_FAIL of a match already
  // decided, as checked for match 1 below.
  EXPECT_EQ(board.CheckMatch(0), Kt::E_ACCESSDENIED);
  EXPECT_EQ(board.SetWinner(1, CountingUnitGuid(0x30)), Kt::S_OK);
  const SEmporiaMatch* first = board.FindMatch(1);
  EXPECT_EQ(first->byState, SEmporiaMatch::kDefenderWon) << "the same guild in both seats: the defender";
  EXPECT_EQ(board.CheckMatch(1), Kt::E_FAIL);
  EXPECT_TRUE(board.FindMatch(0)->IsSideGuild(SEmporiaMatch::kAttackerSide, CountingUnitGuid(0x30)));
  // A winner must sit in the match it wins. Guild 0x99 does not, and the refusal leaves match 2
  // open, so the next call can still decide it.
  EXPECT_EQ(board.SetWinner(2, CountingUnitGuid(0x99)), Kt::E_FAIL);
  EXPECT_EQ(board.SetWinner(2, CountingUnitGuid(0x50)), Kt::S_OK);
  EXPECT_TRUE(board.FindMatch(0)->IsSideGuild(SEmporiaMatch::kDefenderSide, CountingUnitGuid(0x50)));
  EXPECT_EQ(board.CheckMatch(0), Kt::S_OK);
  // By now 0x30 attacks and 0x50 defends in the final, so this win is a defender's. In match 100
  // the same guild takes the attacker seat.
  EXPECT_EQ(board.SetWinner(0, CountingUnitGuid(0x50)), Kt::S_OK);
  EXPECT_TRUE(board.FindMatch(100)->IsSideGuild(SEmporiaMatch::kAttackerSide, CountingUnitGuid(0x50)));
  const auto advance = board.FindMatch(0)->GetAdvance();
  EXPECT_EQ(advance.first, SEmporiaMatch::kDefenderWon);
  EXPECT_EQ(advance.second->kGuild.kGuid, CountingUnitGuid(0x50));
  SEmporiaGuild winner;
  EXPECT_EQ(board.FindMatch(0)->GetWinner(winner), Kt::S_OK);
  EXPECT_EQ(winner.kGuid, CountingUnitGuid(0x50));
  // A result of 1 instead of S_OK tells the caller that no match follows. The placeholder can be
  // named as winner because it holds the defender seat of match 100, but GetWinner then has no
  // real guild to give.
  EXPECT_EQ(board.SetWinner(100, QdEmporiaBattleBoard::PlaceholderGuid()), 1) << "the last match";
  EXPECT_EQ(board.FindMatch(100)->GetWinner(winner), Kt::E_FAIL) << "the placeholder won";
  EXPECT_EQ(board.SetWinner(101, CountingUnitGuid(0x50)), Kt::E_FAIL);
}

TEST(BattleBoard, WhichSideOfTheNextMatch) {
  SEmporiaMatch match;
  // Two matches share a next match, the odd id feeding its attacker seat and the even id its
  // defender seat. Id 0 is the exception: the final's winner attacks the first defence match,
  // whose defender seat is set separately.
  for (const uint32_t id : {0u, 1u, 3u, 101u}) {
    match.iId = id;
    EXPECT_TRUE(match.IsAttackerSideOfNext()) << id;
  }
  for (const uint32_t id : {2u, 4u}) {
    match.iId = id;
    EXPECT_FALSE(match.IsAttackerSideOfNext()) << id;
  }
}

TEST(BattleBoard, MercenaryConditionsMerge) {
  SEmporiaBattleGuild a = GuildOf(1, 0x2, 30), b = GuildOf(2, 0x4, 0);
  SEmporiaMatch match;
  match.pkAttacker = &a;
  match.pkDefender = &b;
  // Guild b has level 0, so its class mask 0x4 is ignored too and the result is a's condition
  // alone. Once b asks for level 20, the merge takes the lower level, 20, and joins the masks: 0x2
  // | 0x4 = 0x6.
  SMercenaryLimit merged = match.GetMercenaryCond();
  EXPECT_EQ(merged.sLevel, 30) << "an unset condition is left out";
  EXPECT_EQ(merged.i64ClassMask, 0x2u);
  b.kCond.sLevel = 20;
  merged = match.GetMercenaryCond();
  EXPECT_EQ(merged.sLevel, 20);
  EXPECT_EQ(merged.i64ClassMask, 0x6u);
  // The first argument of SMercenaryLimit is a class number that selects a bit: class 1 is bit
  // 0x2, which a accepts, and class 2 is 0x4, which it does not. The level must be at least 30, so
  // 29 fails.
  EXPECT_TRUE(a.kCond.IsIn(SMercenaryLimit(1, 30)));
  EXPECT_FALSE(a.kCond.IsIn(SMercenaryLimit(1, 29)));
  EXPECT_FALSE(a.kCond.IsIn(SMercenaryLimit(2, 90)));
}

class MercenaryBoard : public ::testing::Test {
 protected:
  // The clock is set before the game clock begins from it, and now is read only after that, so the
  // match times below are exact offsets from the game clock's own time. Both first-round matches
  // start in 90 seconds and the final in 600. Only guild 0x30 sets a condition: class 1 from level
  // 10.
  MercenaryBoard() {
    clock.SetLocalTime(2024, 1, 3, 12);
    const win32::SYSTEMTIME start = clock.LocalTime();
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
    now = static_cast<int64_t>(Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(1));
    EXPECT_EQ(board.Build({now + 600 * kSecond, now + 90 * kSecond, now + 90 * kSecond}, {}), Kt::S_OK);
    EXPECT_EQ(board.SetGuilds({{3, GuildOf(0x30, 0x2, 10)}, {4, GuildOf(0x40)}}), Kt::S_OK);
  }
  // Match times count in units of 100 nanoseconds, so one second is 10,000,000 of them.
  static constexpr int64_t kSecond = 10000000;
  Kt::ManualClock clock;
  int64_t now = 0;
  QdEmporiaBattleBoard board;
};

TEST_F(MercenaryBoard, CandidatesOfAGuildStillPlaying) {
  const SMercenaryLimit candidate = SMercenaryLimit(1, 15);
  EXPECT_FALSE(board.IsMercenaryCandidate(candidate)) << "not in play yet";
  // The state is written directly to put the match in play without running the schedule. The same
  // candidate, class 1 at level 15, is refused before this line and accepted after it.
  board.FindMatch(1)->byState = 0x1;
  EXPECT_TRUE(board.IsMercenaryCandidate(candidate));
  EXPECT_FALSE(board.IsMercenaryCandidate(SMercenaryLimit(2, 15)));
}

TEST_F(MercenaryBoard, TheWaitUntilTheMatch) {
  float seconds = 7.0f;
  // The arguments are the character, its own guild and its class and level. Guild 0x30 is on the
  // board, so its member cannot be hired, and the wait keeps its old value of 7.
  EXPECT_FALSE(board.FindMercenaryMatch(CountingUnitGuid(0x90), CountingUnitGuid(0x30), SMercenaryLimit(1, 15),
                                        seconds));
  EXPECT_EQ(seconds, 7.0f) << "a member of a participating guild";
  board.FindMatch(1)->byState = 0x2;
  ASSERT_TRUE(board.FindMercenaryMatch(CountingUnitGuid(0x90), CountingUnitGuid(0x99),
                                       SMercenaryLimit(1, 15), seconds));
  // The manual clock does not advance by itself, so the wait is exactly the 90 seconds set up in
  // the fixture.
  EXPECT_EQ(seconds, 90.0f);
  // Mercenaries are given by match id, then by guild, then as a list of characters. Once 0x90 is
  // listed for match 1, the same query reports no wait.
  ASSERT_EQ(board.SetMercenaries({{1, {{CountingUnitGuid(0x30), {CountingUnitGuid(0x90)}}}}}), Kt::S_OK);
  ASSERT_TRUE(board.FindMercenaryMatch(CountingUnitGuid(0x90), CountingUnitGuid(0x99),
                                       SMercenaryLimit(1, 15), seconds));
  EXPECT_EQ(seconds, 0.0f) << "already a mercenary";
  EXPECT_FALSE(board.FindMercenaryMatch(CountingUnitGuid(0x91), CountingUnitGuid(0x99),
                                        SMercenaryLimit(3, 15), seconds));
  EXPECT_EQ(seconds, 0.0f);
}

TEST(BattleBoard, ReschedulingMovesTheEarliestWaitingStage) {
  QdEmporiaBattleBoard board;
  ASSERT_EQ(board.Build({30, 20, 20}, {40, 50}), Kt::S_OK);
  // Matches 1 and 2 at time 20 are the earliest that still wait, so they move to 5 and the final
  // stays at 30.
  board.RescheduleNext(5);
  int64_t time = 0;
  board.GetMatchTime(1, time);
  EXPECT_EQ(time, 5);
  board.GetMatchTime(0, time);
  EXPECT_EQ(time, 30) << "the later stage waits";
  // With all three attack matches out of the waiting state, the next call passes over them and
  // moves defence match 100 from 40 to 7. Match 101 is a stage of its own and keeps 50.
  for (const uint32_t id : {0u, 1u, 2u}) board.FindMatch(id)->byState = 0x10;
  board.RescheduleNext(7);
  board.GetMatchTime(100, time);
  EXPECT_EQ(time, 7);
  board.GetMatchTime(101, time);
  EXPECT_EQ(time, 50);
  EXPECT_EQ(board.GetMatchTime(102, time), Kt::E_FAIL);
}

TEST(BattleBoard, TheHandMadeBoardReadsAndWritesBack) {
  QdEmporiaBattleBoard board;
  Kt::Stream in = StreamOf(BoardBytes());
  ASSERT_TRUE(board.ReadFromPacket(in));
  ASSERT_EQ(board.GetAttackMatches().size(), 3u);
  const SEmporiaMatch* first = board.FindMatch(1);
  EXPECT_TRUE(first->IsSideGuild(SEmporiaMatch::kAttackerSide, CountingUnitGuid(0x21)));
  // An empty seat must come back as the board's own placeholder object, since other code tells it
  // by address. The links checked below are rebuilt from the ids after reading.
  EXPECT_EQ(first->pkDefender, &board.GetPlaceholder());
  EXPECT_TRUE(first->IsSideMercenary(SEmporiaMatch::kAttackerSide, CountingUnitGuid(0x51)));
  EXPECT_EQ(first->pkNext, board.FindMatch(0));
  EXPECT_EQ(board.FindMatch(0)->pkNext, board.FindMatch(100));
  EXPECT_EQ(board.FindMatch(100)->pkDefender, &board.GetPlaceholder());
  Kt::Stream out;
  board.WriteToPacket(out);
  EXPECT_EQ(WrittenBytes(out), BoardBytes());
}

// Only the participants can refuse a board; the matches are read without
// further checks and linked by their ids, and a link that would lead back
// along the chain is not made.
TEST(BattleBoard, OnlyBadParticipantsRefuseABoard) {
  // These offsets follow the fixture's layout. The first sum passes the participant count and the
  // data after it, and lands at 63 on the defence count. The second adds that count, one defence
  // match of 45 bytes and the attack count, and lands at 116 on the first attack match. A changed
  // fixture needs new sums.
  const size_t defenceAt = 4 + 16 + 6 + 1 + 16 + 4 + 16;
  const size_t attackAt = defenceAt + 4 + 45 + 4;
  struct Case {
    const char* what;
    size_t offset;
    vtest::Bytes bytes;
    bool read;
    size_t defence;
    size_t attack;
  };
  // Each case overwrites four bytes in place, so the length stays the same. The id 3 goes into the
  // second attack match, at index 1, and (3 - 1) / 2 = 1 would link that match to itself. The
  // defence id becomes 101 where 100 belongs.
  const Case cases[] = {
      {"a defence id out of its place", defenceAt + 4, vtest::HexBytes("65 00 00 00"), true, 1, 3},
      {"an attack id naming itself", attackAt + 45, vtest::HexBytes("03 00 00 00"), true, 1, 3},
      // The attack count is then read from the defence match's id (100):
      // refused as well.
      {"a defence count beyond the bytes", defenceAt, vtest::HexBytes("09 00 00 00"), true, 0, 0},
      {"a participant count beyond the bytes", 0, vtest::HexBytes("ff 00 00 00"), false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vtest::Bytes bytes = BoardBytes();
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
    QdEmporiaBattleBoard board;
    Kt::Stream in = StreamOf(bytes);
    EXPECT_EQ(board.ReadFromPacket(in), c.read);
    EXPECT_EQ(board.GetDefenceMatches().size(), c.defence);
    EXPECT_EQ(board.GetAttackMatches().size(), c.attack);
    // A board that is read keeps its participants even when its match lists were refused and left
    // empty.
    EXPECT_EQ(board.IsParticipant(CountingUnitGuid(0x21)), c.read);
    for (const SEmporiaMatch& match : board.GetAttackMatches()) EXPECT_NE(match.pkNext, &match) << match.iId;
    if (c.attack == 3) {
      EXPECT_EQ(board.GetAttackMatches()[0].pkNext, &board.GetDefenceMatches()[0]);
      EXPECT_EQ(board.GetDefenceMatches()[0].pkNext, nullptr);
    }
    // Every walk along the links ends.
    float seconds = 0.0f;
    // The result does not matter here: a loop in the links would show as a call that never
    // returns.
    board.FindMercenaryMatch(CountingUnitGuid(0x70), CountingUnitGuid(0x71), SMercenaryLimit(), seconds);
  }

  // This packet has no participants, six defence matches of 4 + 41 = 45 bytes each and no attack
  // matches. Build refuses six defence matches, but reading accepts them and links each to the
  // next, with the last leading nowhere.
  vtest::Bytes six;
  vtest::PutU32(six, 0);
  vtest::PutU32(six, 6);
  for (uint32_t j = 0; j < 6; ++j) {
    vtest::PutU32(six, 100 + j);
    six.resize(six.size() + 41, 0);
  }
  vtest::PutU32(six, 0);
  QdEmporiaBattleBoard board;
  Kt::Stream in = StreamOf(six);
  EXPECT_TRUE(board.ReadFromPacket(in)) << "six defence matches";
  ASSERT_EQ(board.GetDefenceMatches().size(), 6u);
  for (size_t j = 0; j + 1 < 6; ++j) EXPECT_EQ(board.GetDefenceMatches()[j].pkNext, &board.GetDefenceMatches()[j + 1]);
  EXPECT_EQ(board.GetDefenceMatches()[5].pkNext, nullptr);
}

}  // namespace
