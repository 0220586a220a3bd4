// Parties: option and member records on the wire, adding and removing
// members, the master, the member state block, waiting characters, level
// sums and what a player in a party carries.
#include "rules/party/QdParty.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/party/tests/PartyTestSupport.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/tests/EffectDefRows.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

using partytest::GuidOf;
using partytest::MemberOf;

TEST(PartyOption, ADefaultRecordIsItsHandMadeForm) {
  const vtest::Bytes fixture = vtest::Fixture("rules/party/tests/data/party_option_default.hex");
  ASSERT_EQ(fixture.size(), 29u);
  Kt::Stream out;
  SPartyOption().WriteToPacket(out);
  EXPECT_EQ(WrittenBytes(out), fixture);

  SPartyOption read;
  // Clear moves the record away from its defaults, so the equality below has to come from the
  // bytes.
  read.Clear();
  Kt::Stream in = StreamOf(fixture);
  EXPECT_TRUE(read.ReadFromPacket(in));
  EXPECT_TRUE(read == SPartyOption());
}

TEST(PartyOption, AReadAnswersWhetherTheStreamEnded) {
  vtest::Bytes bytes = vtest::Fixture("rules/party/tests/data/party_option_default.hex");
  bytes.push_back(0x77);
  Kt::Stream in = StreamOf(bytes);
  SPartyOption read;
  read.Clear();
  // The result tells whether the stream is used up, not whether the fields could be read: a
  // complete record with one byte behind it answers false.
  EXPECT_FALSE(read.ReadFromPacket(in)) << "a byte of the next field remains";
  EXPECT_TRUE(read == SPartyOption()) << "the fields were read all the same";
  // Cut after the continent: the last three fields fail and stay, the stream has ended.
  SPartyOption cutRead;
  // The value 9 differs from the default of 4, so finding it after the read shows that the missing
  // field was left alone.
  cutRead.MaxMember = 9;
  Kt::Stream cut = StreamOf(vtest::Bytes(bytes.begin(), bytes.begin() + 20));
  EXPECT_TRUE(cutRead.ReadFromPacket(cut));
  EXPECT_EQ(cutRead.MaxMember, 9);
}

TEST(PartyOption, SettersKeepToTheirPart) {
  SPartyOption option;
  const uint32_t before = option.Option;
  // Neither 0 nor 0xFFFF0000 has a bit in the low half, and both leave the default word as it is.
  option.SetExp(0);
  option.SetExp(0xFFFF0000);
  EXPECT_EQ(option.Option, before);
  option.SetItem(0x10000);
  EXPECT_EQ(option.GetExp(), 3u);
  EXPECT_EQ(option.GetItem(), 0x10000u);
  EXPECT_EQ(option.GetPublicTitle(), 0x1000000u);
  // The low half is cleared and the whole value ORed in: 0x01010003 becomes 0x01010000, and with
  // 0xFF000005 that is 0xFF010005.
  option.SetExp(0xFF000005);
  EXPECT_EQ(option.Option, 0xFF010005u) << "the value's bits outside the part are OR-ed in";
  option.SetPublicTitle(0x02FFFFFF);
  EXPECT_EQ(option.Option, 0x02FFFFFFu);
  SPartyOption other;
  // This value has no bit in the low half either, but it is taken: the 3 is cleared, and its bit
  // 16 is already set in the item part, so the word ends as 0x01030000.
  other.SetExp(0x10000);
  EXPECT_EQ(other.Option, 0x01030000u) << "a value with nothing in the part clears it";
  const SPartyOption made(1, 0x30000, 0x1000000);
  EXPECT_EQ(made.Option, 0x01030001u);
  EXPECT_EQ(made.Level, 0);
  EXPECT_EQ(made.MaxMember, 4);
  // Adding 5 sets bits 1 and 4, and deleting 1 takes the first away, which leaves 4.
  option.AddState(0x5);
  option.DelState(0x1);
  EXPECT_EQ(option.State, 0x4);
}

TEST(PartyMember, TheHandMadeRecordReadsAndWritesBack) {
  const vtest::Bytes fixture = vtest::Fixture("rules/party/tests/data/party_member.hex");
  ASSERT_EQ(fixture.size(), 94u);
  tagPartyMember member;
  Kt::Stream in = StreamOf(fixture);
  ASSERT_TRUE(member.ReadFromPacket(in));
  EXPECT_EQ(member.CharGuid, GuidOf(0x01));
  EXPECT_EQ(member.Level, 10);
  EXPECT_EQ(member.HP, 10000);
  EXPECT_EQ(member.MP, 5000);
  EXPECT_EQ(member.Class, 2);
  EXPECT_EQ(member.Location, SPartyLocation(11, GuidOf(0x11), 3));
  EXPECT_TRUE(member.Name.empty());
  EXPECT_EQ(member.Counter, 2);
  EXPECT_EQ(member.MemberGuid, GuidOf(0x21));
  EXPECT_EQ(member.Value, 7u);
  EXPECT_EQ(member.Pos.z, 3.0f);
  EXPECT_EQ(member.HomeAddr, (SHomeAddr{3, 70000}));
  Kt::Stream out;
  member.WriteToPacket(out);
  EXPECT_EQ(WrittenBytes(out), fixture);
  Kt::Stream empty;
  // The fixture has an empty name, and so does a default member, so both are of the least size.
  tagPartyMember().WriteToPacket(empty);
  EXPECT_EQ(empty.WrPos(), 94u);
}

TEST(PartyLocation, OrderedByChannelThenGroundThenInstance) {
  EXPECT_TRUE(SPartyLocation(9, GuidOf(1), 1) < SPartyLocation(1, GuidOf(1), 2));
  // The instance GUIDs are the other way round here, so the result is true only if the ground
  // number is compared before them.
  EXPECT_TRUE(SPartyLocation(-1, GuidOf(9), 2) < SPartyLocation(1, GuidOf(1), 2));
  EXPECT_TRUE(SPartyLocation(1, GuidOf(1), 2) < SPartyLocation(1, GuidOf(2), 2));
  EXPECT_FALSE(SPartyLocation(1, GuidOf(1), 2) == SPartyLocation(1, GuidOf(1), 3));
}

TEST(Party, TheCountTestComesBeforeTheDuplicateTest) {
  QdParty party;
  for (uint8_t i = 1; i <= 3; ++i) EXPECT_EQ(party.AddMember(MemberOf(i), true), QdParty::PR_DONE);
  // With three members there is still room, so the duplicate is noticed. The same call on four
  // members answers that the party is full, because the count is tested first.
  EXPECT_EQ(party.AddMember(MemberOf(1), true), QdParty::PR_ALREADY_MEMBER);
  EXPECT_EQ(party.AddMember(MemberOf(4), true), QdParty::PR_DONE);
  EXPECT_EQ(party.AddMember(MemberOf(1), true), QdParty::PR_FULL);
  SPartyOption option;
  // A maximum of 9 in the option does not let a fifth member in.
  option.MaxMember = 9;
  party.SetOption(option);
  EXPECT_EQ(party.AddMember(MemberOf(5), true), QdParty::PR_FULL) << "four whatever the option says";
  EXPECT_EQ(party.GetMasterGuid(), GuidOf(1));
}

TEST(Party, MembersWithoutAMaster) {
  QdParty party;
  // With false the first member does not become master, and the master's GUID stays null.
  EXPECT_EQ(party.AddMember(MemberOf(1), false), QdParty::PR_DONE);
  EXPECT_TRUE(party.GetMasterGuid().IsNull());
  EXPECT_TRUE(party.IsMaster(Kt::GUID()));
  // An unknown character answers PR_DONE as long as it is not the master, just as if it had left.
  EXPECT_EQ(party.RemoveMember(GuidOf(9), GuidOf(9)), QdParty::PR_DONE) << "no member";
  ScriptedRandom draws{0};
  // The null GUID equals the null master, so this counts as the master leaving although nobody
  // goes. Character 9 is no member and cannot succeed, so the mastership is drawn and falls to
  // member 1.
  EXPECT_EQ(party.RemoveMember(Kt::GUID(), GuidOf(9)), QdParty::PR_MASTER_CHANGED)
      << "the null master left: the mastership passes on";
  EXPECT_EQ(party.GetMasterGuid(), GuidOf(1));
  EXPECT_EQ(party.RemoveMember(GuidOf(1), Kt::GUID()), QdParty::PR_EMPTY);
  // Removing the last member and removing from an empty party give the same answer, so PR_EMPTY
  // does not tell whether anyone left.
  EXPECT_EQ(party.RemoveMember(GuidOf(1), Kt::GUID()), QdParty::PR_EMPTY);
}

TEST(Party, TheMasterPassesToTheSuccessorOrAtRandom) {
  QdParty party;
  for (uint8_t i = 1; i <= 4; ++i) party.AddMember(MemberOf(i), true);
  EXPECT_EQ(party.RemoveMember(GuidOf(1), GuidOf(3)), QdParty::PR_MASTER_CHANGED);
  EXPECT_EQ(party.GetMasterGuid(), GuidOf(3));
  // The leaving member is not the master, so the successor named in the call is ignored and member
  // 3 keeps the mastership.
  EXPECT_EQ(party.RemoveMember(GuidOf(2), GuidOf(4)), QdParty::PR_DONE);
  EXPECT_EQ(party.GetMasterGuid(), GuidOf(3));
  // The scripted draw is 1 although one candidate is left; member 4 is still the one chosen.
  ScriptedRandom draws{1};
  EXPECT_EQ(party.RemoveMember(GuidOf(3), GuidOf(9)), QdParty::PR_MASTER_CHANGED) << "no such successor";
  EXPECT_EQ(party.GetMasterGuid(), GuidOf(4)) << "the only member left";
  EXPECT_TRUE(party.ChangeMaster(GuidOf(4)));
  EXPECT_EQ(party.GetMasterGuid(), GuidOf(4));
}

TEST(Party, ChangingTheMasterOfAnEmptyPartyIsRefusedAndLogged) {
  // The capture is set up before the calls whose messages it has to see. Both ChangeMaster and
  // GetRand meet an empty member list, log it and answer false.
  RuleLogCapture log;
  QdParty party;
  party.Init(GuidOf(0x50), L"p", SPartyOption());
  EXPECT_FALSE(party.ChangeMaster(GuidOf(1)));
  EXPECT_TRUE(party.GetMasterGuid().IsNull());
  EXPECT_TRUE(log.Saw(L"[QdParty::ChangeMaster]-[503] Cannot Party ChangeMaster because MemberCount == 0 Party["));
  tagPartyMember* pick = nullptr;
  EXPECT_FALSE(party.GetRand(pick));
  EXPECT_TRUE(log.Saw(L"[QdParty::GetRand]-[467] Party member is null"));
}

TEST(Party, TheMaximumMemberCountFallsBackToFour) {
  QdParty party;
  SPartyOption option;
  // A maximum counts only from 1 to 4. The three values lie just below that range, further below
  // and just above it.
  for (const int32_t max : {0, -1, 5}) {
    option.MaxMember = max;
    party.SetOption(option);
    EXPECT_EQ(party.GetMaxMember(), 4) << max;
  }
  option.MaxMember = 2;
  party.SetOption(option);
  EXPECT_EQ(party.GetMaxMember(), 2);
}

// The state fields of the mask, as a member's client sends them.
Kt::Stream StateStream(std::initializer_list<uint16_t> values, const POINT3* pos) {
  // Each value goes out in 16 bits, even the class, which the record holds in 32. The caller keeps
  // the order in which the block is read: class, level, HP, MP, then the position.
  Kt::Stream stream;
  for (const uint16_t value : values) stream.Push(value);
  if (pos != nullptr) stream.Push(*pos);
  return stream;
}

TEST(Party, GaugeChangesOfAHundredthOrAtTheEndsAreReported) {
  QdParty party;
  tagPartyMember member = MemberOf(1);
  // HP goes from 9950 to 10000, a step of just 50, but it is reported because it reaches the end.
  // MP goes from 5000 to 5099, a step of 99 and not at an end, so it is stored without being
  // reported.
  member.HP = 9950;
  member.MP = 5000;
  party.AddMember(member, true);
  Kt::Stream full = StateStream({10000, 5099}, nullptr);
  EXPECT_EQ(party.UpdateMemberState(GuidOf(1), QdParty::kStateHP | QdParty::kStateMP, full), 0x04)
      << "a position follows 0x04";
  // An unknown character answers 0 even with every field asked for.
  Kt::Stream none;
  EXPECT_EQ(party.UpdateMemberState(GuidOf(9), 0x1F, none), 0);
  const POINT3 far(0.0f, 100.0f, 0.0f);
  Kt::Stream move = StateStream({}, &far);
  // The result can name more than was sent: 0x16 includes 0x04, the bit for HP, although the
  // stream held just a position.
  EXPECT_EQ(party.UpdateMemberState(GuidOf(1), QdParty::kStatePos, move), 0x16);
  EXPECT_EQ(move.RemainSize(), 0u);
  // From y 100 to y 150 is a step of 50, which is stored but not reported: the answer names the
  // level alone.
  const POINT3 near(0.0f, 150.0f, 0.0f);
  Kt::Stream level = StateStream({7}, &near);
  EXPECT_EQ(party.UpdateMemberState(GuidOf(1), QdParty::kStateLevel, level), QdParty::kStateLevel);
  EXPECT_EQ(level.RemainSize(), 0u) << "a level and a position";
  tagPartyMember read;
  ASSERT_TRUE(party.GetMember(GuidOf(1), read));
  EXPECT_EQ(read.HP, 10000);
  EXPECT_EQ(read.MP, 5099);
  EXPECT_EQ(read.Level, 7);
  EXPECT_EQ(read.Pos.y, 150.0f);
}

TEST(Party, AShortStateBlockKeepsTheFieldsItLacks) {
  QdParty party;
  tagPartyMember member = MemberOf(1);
  member.Class = 4;
  member.Level = 30;
  member.HP = 800;
  member.Pos = POINT3(1.0f, 2.0f, 3.0f);
  party.AddMember(member, true);
  // Two bytes for three fields and the position that goes with them. The class takes the bytes and
  // is the one bit answered, so the result shows which fields really arrived.
  Kt::Stream cut = StateStream({5}, nullptr);  // class only; level, HP and position missing
  EXPECT_EQ(party.UpdateMemberState(GuidOf(1), QdParty::kStateClass | QdParty::kStateLevel | QdParty::kStateHP, cut),
            QdParty::kStateClass);
  tagPartyMember read;
  ASSERT_TRUE(party.GetMember(GuidOf(1), read));
  EXPECT_EQ(read.Class, 5);
  EXPECT_EQ(read.Level, 30);
  EXPECT_EQ(read.HP, 800);
  EXPECT_EQ(read.Pos.x, 1.0f);
}

TEST(Party, TheStateBlockWritesTheMaskedFields) {
  QdParty party;
  tagPartyMember member = MemberOf(1);
  member.Class = 0x10002;
  member.Level = 3;
  member.HP = 100;
  member.Pos = POINT3(1.0f, 2.0f, 3.0f);
  party.AddMember(member, true);
  Kt::Stream stream;
  // An empty mask and an unknown character both answer false, and nothing may have been written by
  // then, or the stream would hold half a block.
  EXPECT_FALSE(party.WriteMemberState(GuidOf(1), 0, stream));
  EXPECT_FALSE(party.WriteMemberState(GuidOf(2), 1, stream));
  EXPECT_EQ(stream.WrPos(), 0u);
  ASSERT_TRUE(party.WriteMemberState(GuidOf(1), 0x05, stream));
  // The mask byte 05 comes first, then the class 0x10002 cut to its low 16 bits as 02 00, HP 100
  // as 64 00, and three floats for the position. The level is not in the mask and is left out; the
  // whole block is 17 bytes.
  EXPECT_EQ(WrittenBytes(stream), vtest::HexBytes("05 02 00 64 00 00 00 80 3f 00 00 00 40 00 00 40 40"));
}

TEST(Party, CountersStayWithinZeroToFour) {
  QdParty party;
  party.AddMember(MemberOf(1), true);
  // Six steps up end at 4 and six down end at 0: a step past either end leaves the counter where
  // it is. An unknown character gets a code of its own instead.
  for (int i = 0; i < 6; ++i) party.ChangeMemberCounter(GuidOf(1), true);
  EXPECT_EQ(party.GetMemberCounter(GuidOf(1)), 4);
  for (int i = 0; i < 6; ++i) party.ChangeMemberCounter(GuidOf(1), false);
  EXPECT_EQ(party.GetMemberCounter(GuidOf(1)), 0);
  EXPECT_EQ(party.ChangeMemberCounter(GuidOf(2), true), QdParty::PR_NOT_MEMBER);
  EXPECT_TRUE(party.SetMemberHomeAddr(GuidOf(1), SHomeAddr{3, 70000}));
  EXPECT_FALSE(party.SetMemberHomeAddr(GuidOf(2), SHomeAddr{3, 70000}));
}

TEST(Party, TheWireFormRoundTripsAndReadsOnPastAShortEnd) {
  QdParty party;
  party.Init(GuidOf(0x50), L"Team", SPartyOption());
  for (uint8_t i = 1; i <= 3; ++i) party.AddMember(MemberOf(i), true);
  Kt::Stream stream;
  party.WriteToPacket(stream);
  QdParty copy;
  ASSERT_TRUE(copy.ReadFromPacket(stream));
  EXPECT_EQ(copy.GetMemberCount(), 3u);
  EXPECT_EQ(copy.GetName(), L"Team");
  EXPECT_EQ(copy.GetMasterGuid(), GuidOf(1));
  EXPECT_TRUE(copy.GetGuid().IsNull()) << "the GUID is not on the wire";

  // The member count in this form is a single byte, here 5, with the records right behind it.
  vtest::Bytes five{5};
  for (uint8_t i = 1; i <= 5; ++i) {
    Kt::Stream member;
    MemberOf(i).WriteToPacket(member);
    const vtest::Bytes bytes = WrittenBytes(member);
    five.insert(five.end(), bytes.begin(), bytes.end());
  }
  // Five records as counted, and nothing after them: the members are read,
  // the fields after them stay as they were (a text without its count reads
  // as empty).
  Kt::Stream in = StreamOf(five);
  EXPECT_FALSE(copy.ReadFromPacket(in));
  // The read takes five members although AddMember stops at four: the count on the wire is
  // followed, not the limit of the party.
  EXPECT_EQ(copy.GetMemberCount(), 5u);
  EXPECT_TRUE(copy.GetName().empty());
  // The copy is still the one that read the full form, so the master is left from that first read.
  EXPECT_EQ(copy.GetMasterGuid(), GuidOf(1));
  EXPECT_EQ(in.RemainSize(), 0u);
}

// A count past the member records sent: the members end at the first record
// that does not read whole, and no member is made of it.
TEST(Party, ACountPastTheRecordsSentStoresOnlyTheMembersReadWhole) {
  const vtest::Bytes member = vtest::Fixture("rules/party/tests/data/party_member.hex");
  ASSERT_EQ(member.size(), 94u);
  const struct {
    const char* what;
    uint8_t count;
    // The 30 bytes end inside the location, which starts at byte 26 of a record. The 86 bytes end
    // inside the position, which starts at byte 76, so nearly all the fields of that record are
    // there.
    size_t secondBytes;  // bytes of a second copy after the first record
  } cases[] = {
      {"three counted, one sent", 3, 0},
      {"two counted, the second cut inside its location", 2, 30},
      {"two counted, the second cut near its end", 2, 86},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    vtest::Bytes body{entry.count};
    body.insert(body.end(), member.begin(), member.end());
    // The second copy is the beginning of the same record, cut after the given number of bytes; 0
    // adds nothing.
    body.insert(body.end(), member.begin(), member.begin() + static_cast<std::ptrdiff_t>(entry.secondBytes));
    QdParty party;
    Kt::Stream in = StreamOf(body);
    EXPECT_FALSE(party.ReadFromPacket(in));
    EXPECT_EQ(party.GetMemberCount(), 1u);
    EXPECT_TRUE(party.IsMember(GuidOf(0x01)));
    // A record with no bytes keeps its null character GUID, so a member under the null GUID would
    // show that a failed record had been stored.
    EXPECT_FALSE(party.IsMember(Kt::GUID())) << "no member at its defaults";
  }
}

TEST(Party, TheFirstMemberOnTheMastersGround) {
  QdParty party;
  tagPartyMember master = MemberOf(2);
  // The master and member 3 share ground number 7 but differ in instance and channel. Member 1
  // comes first by GUID but stands on ground 8.
  master.Location = SPartyLocation(7, Kt::GUID(), 1);
  tagPartyMember same = MemberOf(3);
  same.Location = SPartyLocation(7, GuidOf(9), 2);
  tagPartyMember other = MemberOf(1);
  other.Location = SPartyLocation(8, Kt::GUID(), 1);
  party.AddMember(master, true);
  Kt::GUID found;
  // The master is alone here, and fewer than two members give no answer even though the master
  // would match.
  EXPECT_FALSE(party.GetMemberOnMasterGround(Kt::GUID(), found)) << "one member";
  party.AddMember(other, true);
  party.AddMember(same, true);
  ASSERT_TRUE(party.GetMemberOnMasterGround(Kt::GUID(), found));
  EXPECT_EQ(found, GuidOf(2)) << "the master itself qualifies";
  // The GUID given is left out. With the master excluded, member 3 qualifies, so the ground number
  // alone decides and not the instance or the channel.
  ASSERT_TRUE(party.GetMemberOnMasterGround(GuidOf(2), found));
  EXPECT_EQ(found, GuidOf(3));
  std::vector<Kt::GUID> onChannel;
  // The master and member 1 are on channel 1, and the master is excluded. The answer holds the
  // member GUID, not the character GUID.
  party.GetChannelMembers(onChannel, true, 1, GuidOf(2));
  EXPECT_EQ(onChannel, (std::vector<Kt::GUID>{MemberOf(1).MemberGuid}));
}

TEST(GlobalParty, AddsComeFromTheWaitingSet) {
  QdGlobalParty party;
  // An add that is not forced needs an entry in the waiting set. Forcing it skips that test.
  EXPECT_EQ(party.AddMember(MemberOf(1), false), QdParty::PR_NOT_WAITING);
  EXPECT_EQ(party.AddMember(MemberOf(1), true), QdParty::PR_DONE) << "forced";
  // The null GUID is turned down with the code for a full party, although the party has one
  // member.
  EXPECT_EQ(party.AddWaiter(Kt::GUID()), QdParty::PR_FULL);
  EXPECT_EQ(party.AddWaiter(GuidOf(1)), QdParty::PR_WAITER_IS_MEMBER);
  EXPECT_EQ(party.AddWaiter(GuidOf(2)), QdParty::PR_DONE);
  EXPECT_EQ(party.AddWaiter(GuidOf(2)), QdParty::PR_ALREADY_WAITING);
  // There is one member, but a waiting character also keeps it from being the sole one.
  EXPECT_FALSE(party.IsSoleMember());
  // The add uses up the entry in the waiting set, so character 2 is not a member and a waiter at
  // the same time.
  EXPECT_EQ(party.AddMember(MemberOf(2), false), QdParty::PR_DONE);
  EXPECT_FALSE(party.IsWaiter(GuidOf(2)));
  EXPECT_FALSE(party.IsWaiter(Kt::GUID()));

  SPartyOption option;
  // Two members and a maximum of 2 refuse a waiter. A forced third member makes the count 3, which
  // no longer equals the maximum, so the next waiter is accepted.
  option.MaxMember = 2;
  party.SetOption(option);
  EXPECT_EQ(party.AddWaiter(GuidOf(3)), QdParty::PR_FULL);
  party.AddMember(MemberOf(3), true);
  EXPECT_EQ(party.AddWaiter(GuidOf(4)), QdParty::PR_DONE) << "the test is equality";
  party.AddWaiter(GuidOf(0x10));
  // The 9 put in beforehand is gone afterwards: the list is replaced, not added to.
  std::vector<Kt::GUID> waiting{GuidOf(9)};
  party.GetWaiterGuids(waiting);
  EXPECT_EQ(waiting, (std::vector<Kt::GUID>{GuidOf(4), GuidOf(0x10)}));
}

TEST(Party, TheMemberListIsCountedInThirtyTwoBits) {
  QdParty party;
  // The members are added as 2, then 1, so the order on the wire shows that they are sorted by
  // character GUID.
  party.AddMember(MemberOf(2), true);
  party.AddMember(MemberOf(1), true);
  Kt::Stream out;
  party.WriteMembersToPacket(out);
  // Four bytes of count, 94 for each of the two records and two for each character of a name:
  // names of two characters give 4 + 188 + 8 = 200.
  ASSERT_EQ(out.Data().size(), 4u + 2 * 94 + 2 * 2 * (MemberOf(1).Name.size()));
  EXPECT_EQ(vtest::Bytes(out.Data().begin(), out.Data().begin() + 4), vtest::HexBytes("02000000"));
  tagPartyMember first;
  // The read position is moved past the count so that the first record can be read by itself.
  out.RdPos(4);
  ASSERT_TRUE(first.ReadFromPacket(out));
  EXPECT_EQ(first.CharGuid, GuidOf(1)) << "in character order";
}

TEST(GlobalParty, AWaitingMemberLeavesOnlyTheWaitingSet) {
  QdGlobalParty party;
  party.AddMember(MemberOf(1), true);
  party.AddMember(MemberOf(2), true);
  ASSERT_EQ(party.AddWaiter(GuidOf(3)), QdParty::PR_DONE);
  // The base party's add does not touch the waiting set, so character 3 is now both a member and a
  // waiter.
  party.QdParty::AddMember(MemberOf(3), false);
  // The waiting entry goes first and the membership stays. It takes a second call to remove the
  // member.
  EXPECT_EQ(party.RemoveMember(GuidOf(3), Kt::GUID()), QdParty::PR_WAITER_LEFT);
  EXPECT_TRUE(party.IsMember(GuidOf(3)));
  EXPECT_EQ(party.RemoveMember(GuidOf(3), Kt::GUID()), QdParty::PR_DONE);
  EXPECT_EQ(party.RemoveMember(GuidOf(2), Kt::GUID()), QdParty::PR_DONE);
  EXPECT_TRUE(party.IsSoleMember());
}

TEST(LocalParty, LevelsAreSummedPerLocation) {
  QdLocalParty party;
  const SPartyLocation here(7, Kt::GUID(), 1), there(7, Kt::GUID(), 2);
  for (uint8_t i = 1; i <= 3; ++i) {
    tagPartyMember member = MemberOf(i);
    member.Level = static_cast<uint16_t>(10 * i);
    // Members 1 and 2 bring 10 + 20 to one channel and member 3 brings 30 to the other, so both
    // sums are 30 although the counts differ.
    member.Location = i == 3 ? there : here;
    party.AddMember(member, true);
  }
  int32_t sum = 0;
  ASSERT_TRUE(party.GetLevelSum(here, sum));
  EXPECT_EQ(sum, 30);
  ASSERT_TRUE(party.GetLevelSum(there, sum));
  EXPECT_EQ(sum, 30);
  // The level moves along with the member: 10 leaves the first location and joins the 30 at the
  // second, which makes 40 there and leaves 20 behind.
  EXPECT_TRUE(party.SetMemberLocation(GuidOf(1), there));
  ASSERT_TRUE(party.GetLevelSum(there, sum));
  EXPECT_EQ(sum, 40);
  party.RemoveMember(GuidOf(2), Kt::GUID());
  // Member 2 was the last one there, so the location has no sum any more and the query answers
  // false, not a sum of 0.
  EXPECT_FALSE(party.GetLevelSum(here, sum));
  std::vector<Kt::GUID> at{GuidOf(9)};
  // The 9 put in beforehand stays, unlike in the list of waiters, so a caller can gather several
  // locations into one vector. Member 3 is there too but is excluded.
  EXPECT_TRUE(party.GetMemberGuidsAt(there, at, GuidOf(3)));
  EXPECT_EQ(at, (std::vector<Kt::GUID>{GuidOf(9), GuidOf(1)})) << "appended";
}

// Fills the shared definition tables with three classes and two effects, and empties them again in
// the destructor, because the manager is a singleton and would carry the rows into the next test.
class PartyState : public ::testing::Test {
 protected:
  PartyState() {
    CONT_DEFCLASS classes;
    CONT_DEFCLASS_ABIL abils;
    // Class 1 names effect 700, class 2 none, class 3 effect 701.
    const int32_t effects[] = {700, 0, 701};
    abils[tagTBL_KEY<int>(0)] = tagTblDefClassAbil();  // the row an unused slot names
    for (int32_t classNo = 1; classNo <= 3; ++classNo) {
      tagTblDefClass row;
      row.classNo = classNo;
      row.level = 1;
      // The first slot names the ability row with the number of the class, and that row holds the
      // effect. For class 3 the way goes from class row 3 over ability row 3 to effect 701.
      row.abilRows[0] = classNo;
      classes[tagTBL_KEY<int>(classNo)] = row;
      abils[tagTBL_KEY<int>(classNo)] = AbilRowOf<tagTblDefClassAbil>(classNo, {{3101, effects[classNo - 1]}});
    }
    defs().GetClassDefMgr().Build(&classes, &abils);
    UnitEffectDefRows rows;
    rows.Add(700, 1, {});
    rows.Add(701, 2, {});
    defs().GetEffectDefMgr().Build(rows.rows, rows.abilRows);
  }
  ~PartyState() override {
    defs().GetClassDefMgr().Clear();
    defs().GetEffectDefMgr().Clear();
  }
  static QdControlDefMgr& defs() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
};

TEST_F(PartyState, TheClassesAreWalkedUpToTheFirstWithoutAnEffect) {
  QdPlayer player;
  // The player carries the effects of classes 1 and 3, so what is left afterwards shows how far
  // the walk over the classes went.
  player.AddEffect(700, 0, nullptr, nullptr, 0);
  player.AddEffect(701, 0, nullptr, nullptr, 0);
  // The party GUID is still null, and the function returns without touching the effects.
  ClearPartyState(&player, false);
  EXPECT_NE(player.FindEffect(700), nullptr) << "no party: nothing happens";
  player.SetPartyGuid(GuidOf(0x50));
  // With true the effects are cleared and the party GUID stays; the same call with false further
  // down clears the GUID too.
  ClearPartyState(&player, true);
  EXPECT_EQ(player.FindEffect(700), nullptr);
  EXPECT_NE(player.FindEffect(701), nullptr) << "class 2 names none: the walk stops before class 3";
  EXPECT_TRUE(player.HasPartyGuid()) << "kept";
  ClearPartyState(&player, false);
  EXPECT_FALSE(player.HasPartyGuid());
  // A null player is allowed and does nothing.
  ClearPartyState(nullptr, false);
}

}  // namespace
