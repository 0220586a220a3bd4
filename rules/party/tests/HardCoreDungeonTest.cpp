// The hard-core dungeon contents: the vote, its forms, and how a party
// treats contents while they are attached.
#include "rules/party/QdHardCoreDungeon.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/party/QdParty.h"
#include "rules/party/tests/PartyTestSupport.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

using partytest::GuidOf;
using partytest::MemberOf;
using HardCore = QdPartyContents_HardCoreDungeon;

// Writes what it hears into variables of the test through references, so the values can be read
// once the run is gone. Those variables have to outlive the run.
class RecordingListener : public IHardCoreListener {
 public:
  explicit RecordingListener(int32_t& state, size_t& votes) : state_(state), votes_(votes) {}
  void OnEnd(int32_t state, const std::map<Kt::GUID, SHardCoreVote>& votes) override {
    state_ = state;
    votes_ = votes.size();
  }

 private:
  int32_t& state_;
  size_t& votes_;
};

TEST(HardCoreDungeon, AttachingMakesTheMasterAgreeAndTheOthersVoters) {
  QdGlobalParty party;
  party.AddMember(MemberOf(1), true);
  party.AddMember(MemberOf(2), true);
  party.AddMember(MemberOf(5), true);
  // The waiter is added before the contents, because attached contents refuse new waiters.
  ASSERT_EQ(party.AddWaiter(GuidOf(3)), QdParty::PR_DONE);
  // The contents are made with new and the test does not delete them once the party has accepted
  // them. The second ones live on the stack and may do so because the party turns them down.
  auto* contents = new HardCore;
  ASSERT_TRUE(party.SetContents(contents));
  HardCore second;
  EXPECT_FALSE(party.SetContents(&second)) << "one at a time";
  EXPECT_FALSE(party.SetContents(nullptr));
  EXPECT_EQ(contents->GetVote(GuidOf(1)), 1);
  EXPECT_EQ(contents->GetVote(GuidOf(2)), 0);
  // A waiting character is not a member, so attaching gives it no vote.
  EXPECT_EQ(contents->GetVote(GuidOf(3)), HardCore::kNotVoting);
  EXPECT_EQ(party.AddWaiter(GuidOf(4)), HardCore::kNoInvite);
  // Character 3 is on the waiting set and could otherwise join. The refusal comes from the
  // contents, whose answer goes before the party's own.
  EXPECT_EQ(party.AddMember(MemberOf(3), false), HardCore::kNoJoin);
  EXPECT_EQ(party.CheckAction1(), HardCore::kNoAction);
  EXPECT_EQ(party.CheckAction2(), HardCore::kNoAction);
  // A plain member takes just its own vote along. When the master leaves further down, the
  // contents go too, although member 5 takes over, so the contents pointer is not used after that.
  EXPECT_EQ(party.RemoveMember(GuidOf(2), Kt::GUID()), QdParty::PR_DONE);
  EXPECT_TRUE(party.HasContents()) << "a member left";
  EXPECT_EQ(contents->GetVote(GuidOf(2)), HardCore::kNotVoting);
  EXPECT_EQ(party.RemoveMember(GuidOf(1), GuidOf(5)), QdParty::PR_MASTER_CHANGED);
  EXPECT_FALSE(party.HasContents()) << "the master left";
  EXPECT_EQ(party.CheckAction1(), QdParty::PR_DONE);
}

TEST(HardCoreDungeon, AMasterlessPartyVotesWithTheNullGuid) {
  QdParty party;
  // Adding with false names no master, so the master's GUID is null. The agreement is stored under
  // that null GUID, and member 1 becomes a voter like the others.
  party.AddMember(MemberOf(1), false);
  auto* contents = new HardCore;
  party.SetContents(contents);
  EXPECT_EQ(contents->GetVote(Kt::GUID()), 1);
  EXPECT_EQ(contents->GetVote(GuidOf(1)), 0);
}

TEST(HardCoreDungeon, EachVoterAnswersOnce) {
  HardCore vote;
  vote.AddVoter(GuidOf(1));
  vote.AddVoter(GuidOf(2));
  vote.SetVote(GuidOf(2), 0);
  EXPECT_EQ(vote.BeginVote(), Kt::S_OK);
  EXPECT_EQ(vote.BeginVote(), Kt::E_FAIL);
  EXPECT_EQ(vote.GetVote(GuidOf(1)), 0) << "agreements go back to unanswered";
  // The vote cannot end while a voter is still at 0.
  EXPECT_EQ(vote.EndVote(), Kt::E_FAIL);
  // Answer 0 is accepted but counts as no answer, so the voter may still send 3. After that any
  // further answer is denied.
  EXPECT_EQ(vote.SetVote(GuidOf(1), 0), Kt::S_OK);
  EXPECT_EQ(vote.GetVote(GuidOf(1)), 0) << "answer 0 leaves it unanswered";
  EXPECT_EQ(vote.SetVote(GuidOf(1), 3), Kt::S_OK);
  EXPECT_EQ(vote.SetVote(GuidOf(1), 1), Kt::E_ACCESSDENIED);
  EXPECT_EQ(vote.SetVote(GuidOf(9), 1), Kt::E_FAIL);
  // Handing in a GUID counts as agreeing and stores 1. With voter 1 at 3 and voter 2 at 1 nobody
  // is at 0, which is all IsAllVoted asks for.
  EXPECT_EQ(vote.SetVoteGuid(GuidOf(2), GuidOf(0x40)), Kt::S_OK);
  EXPECT_EQ(vote.GetVote(GuidOf(2)), 1);
  EXPECT_TRUE(vote.IsAllVoted());
  EXPECT_EQ(vote.EndVote(), Kt::S_OK);
  EXPECT_EQ(vote.GetState(), HardCore::HS_VOTED);
  EXPECT_EQ(vote.BeginVote(), Kt::E_FAIL);

  // Without voters nobody is unanswered, so the vote can end at once.
  HardCore empty;
  empty.BeginVote();
  EXPECT_EQ(empty.EndVote(), Kt::S_OK);
}

// The member walk goes in member order and drops the votes its functor
// answers false for.
TEST(HardCoreDungeon, TheMemberWalkGoesInOrderAndDropsWhatItRefuses) {
  HardCore vote;
  // The voters are added as 3, 1, 2 and walked as 1, 2, 3, so the order comes from the GUIDs.
  // Voter 3 is still reached after voter 2 has been dropped in the middle of the walk.
  for (int member : {3, 1, 2}) vote.AddVoter(GuidOf(member));
  std::vector<Kt::GUID> seen;
  vote.ForEachVote([&seen](const Kt::GUID& member, const SHardCoreVote&) {
    seen.push_back(member);
    return !(member == GuidOf(2));
  });
  EXPECT_EQ(seen, (std::vector<Kt::GUID>{GuidOf(1), GuidOf(2), GuidOf(3)}));
  ASSERT_EQ(vote.GetVotes().size(), 2u);
  EXPECT_EQ(vote.GetVotes().count(GuidOf(2)), 0u);
}

TEST(HardCoreDungeon, TheVoteFormIsItsHandMadeBytes) {
  const vtest::Bytes fixture = vtest::Fixture("rules/party/tests/data/hardcore_vote.hex");
  HardCore vote;
  Kt::Stream in = StreamOf(fixture);
  ASSERT_TRUE(vote.ReadVoteFromPacket(in));
  EXPECT_EQ(vote.GetState(), HardCore::HS_VOTING);
  EXPECT_EQ(vote.GetParam(), 42);
  EXPECT_EQ(vote.GetGroundKey().iIndex, 9);
  EXPECT_EQ(vote.GetVotes().size(), 2u);
  EXPECT_FALSE(vote.IsAllVoted());
  Kt::Stream out;
  vote.WriteVoteToPacket(out);
  EXPECT_EQ(WrittenBytes(out), fixture);

  // One byte is missing at the very end, yet not even the first voter is read: the count of two is
  // held against the bytes left. The object is the one used above, so its two earlier votes are
  // gone as well.
  vtest::Bytes cut(fixture.begin(), fixture.end() - 1);
  Kt::Stream short_in = StreamOf(cut);
  EXPECT_FALSE(vote.ReadVoteFromPacket(short_in));
  EXPECT_TRUE(vote.GetVotes().empty()) << "a count beyond the bytes reads no voter";
}

TEST(HardCoreDungeon, TheDataFormCountsTheAgreedOnly) {
  HardCore vote;
  vote.AddVoter(GuidOf(1));
  vote.AddVoter(GuidOf(2));
  vote.AddVoter(GuidOf(3));
  vote.BeginVote();
  // Voter 1 stays unanswered, voter 2 agrees and voter 3 answers 2. The form therefore counts one
  // and lists voter 2 with the GUID it handed in; the 12 zeros after it are three empty counts.
  vote.SetVoteGuid(GuidOf(2), GuidOf(0x40));
  vote.SetVote(GuidOf(3), 2);
  Kt::Stream out;
  vote.WriteDataToPacket(out);
  vtest::Bytes expected = vtest::HexBytes("01 00 00 00");
  const vtest::Bytes pair = JoinUnitBytes({UnitGuidBytes(GuidOf(2)), UnitGuidBytes(GuidOf(0x40))});
  expected.insert(expected.end(), pair.begin(), pair.end());
  const vtest::Bytes empties = vtest::HexBytes("00 00 00 00 00 00 00 00 00 00 00 00");
  expected.insert(expected.end(), empties.begin(), empties.end());
  EXPECT_EQ(WrittenBytes(out), expected);
}

TEST(HardCoreDungeon, DataReadsAddToWhatIsHeld) {
  HardCore source;
  SHardCoreSubData sub;
  sub.kValues[5] = 6;
  sub.wValue = 7;
  // The sub data carries a stream of its own. The value leaves it low byte first, as dd cc bb aa,
  // and the copy read back starts at position 0.
  sub.Data.Push(uint32_t{0xAABBCCDD});
  source.GetSubData()[GuidOf(1)].emplace(GuidOf(2), sub);
  SHardCoreEntry entry;
  entry.i64Value = -3;
  entry.byFlag = 1;
  source.GetEntries().push_back(entry);
  source.GetMemberData()[GuidOf(3)].Value = 11;
  Kt::Stream out;
  source.WriteDataToPacket(out);

  HardCore target;
  target.GetMemberData()[GuidOf(3)].Value = 99;
  uint32_t agreed = 0;
  // WriteDataToPacket starts with the count of those who agreed, but ReadDataFromPacket starts
  // behind it, so the caller takes it off first. It is 0 here, so no GUID pairs follow.
  ASSERT_TRUE(out.Pop(agreed));
  ASSERT_TRUE(target.ReadDataFromPacket(out));
  EXPECT_EQ(target.GetMemberData().at(GuidOf(3)).Value, 99) << "a character already present keeps its record";
  const SHardCoreSubData& read = target.GetSubData().at(GuidOf(1)).at(GuidOf(2));
  EXPECT_EQ(read.kValues.at(5), 6);
  EXPECT_EQ(read.wValue, 7);
  EXPECT_EQ(read.Data.RdPos(), 0u);
  EXPECT_EQ(WrittenBytes(read.Data), vtest::HexBytes("dd cc bb aa"));
  ASSERT_EQ(target.GetEntries().size(), 1u);
  EXPECT_EQ(target.GetEntries().front().i64Value, -3);
}

TEST(HardCoreDungeon, TheRunStartsAtTheGameClock) {
  Kt::ManualClock clock;
  clock.SetLocalTime(2024, 1, 3, 12);
  const win32::SYSTEMTIME now = clock.LocalTime();
  // The game clock is started from the manual clock before the run is made, because Init takes its
  // start time from it.
  Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
  int32_t endState = -1;
  size_t endVotes = 0;
  {
    // The inner block ends the life of the run, and that is when the listener is called. Until
    // then endState keeps its -1.
    QdHardCoreDungeonParty run;
    run.SetListener(new RecordingListener(endState, endVotes));
    EXPECT_EQ(run.Init(GuidOf(0x60), GuidOf(9), {GuidOf(1), GuidOf(2)}), Kt::S_OK);
    EXPECT_EQ(run.GetState(), HardCore::HS_VOTING);
    EXPECT_EQ(run.GetVote(GuidOf(9)), 1);
    // The vote counts as complete right after Init, although nobody has called SetVote.
    EXPECT_TRUE(run.IsAllVoted());
    EXPECT_EQ(run.GetStartTime(), Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(1));
    // Two zeros would also be equal, so the start time is checked to be a real one.
    EXPECT_NE(run.GetStartTime(), 0u);
  }
  EXPECT_EQ(endState, 1) << "the listener hears the end";
  EXPECT_EQ(endVotes, 3u);
}

}  // namespace
