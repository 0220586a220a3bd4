// Expeditions: teams, standby list, member list, master, wire forms, join
// requests and the map server's queries.
#include "rules/party/QdExpedition.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/util/Clock.h"
#include "base/util/ClockService.h"
#include "rules/party/tests/PartyTestSupport.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

using partytest::GuidOf;
using partytest::MemberOf;

// A user whose two GUIDs come from different bytes: user 50 has GuidOf(0x32) as character and
// GuidOf(0xB2) as member. Channel 9 is not the 0 that a join stores, so a test can tell whether
// the join replaced it.
SExpeditionUser UserOf(uint8_t n) {
  SExpeditionUser user;
  user.CharGuid = GuidOf(n);
  user.MemberGuid = GuidOf(static_cast<uint8_t>(0x80 + n));
  user.Name = L"U" + std::to_wstring(n);
  user.Level = static_cast<uint16_t>(n);
  user.Class = 2;
  user.Value = 77;
  user.HomeAddr = SHomeAddr{3, 70000};
  user.Location = SPartyLocation(5, Kt::GUID(), 9);
  return user;
}

// An expedition over parties held by the test as its party registry.
template <class E, class P>
class ExpeditionFixture {
 public:
  // The expedition gets the address of the map, not a copy, so a party put in or erased later
  // changes what the expedition can find.
  ExpeditionFixture() { expedition.SetPartyRegistry(&registry); }
  // Adds a party as the next team, so the first call makes team 1 and the second team 2. The
  // members get consecutive bytes: 4 members from 10 are 10 to 13. The reference returned points
  // into the heap object and stays good when the vector of owners grows.
  P& AddTeam(uint8_t partyByte, int members, uint8_t firstMember) {
    auto party = std::make_unique<P>();
    party->Init(GuidOf(partyByte), L"team", SPartyOption());
    // The qualified call runs the base party's add whatever P declares under that name, so a
    // global party's waiting set is not asked.
    for (int i = 0; i < members; ++i) party->QdParty::AddMember(MemberOf(static_cast<uint8_t>(firstMember + i)), true);
    P& added = *party;
    // The key is the GUID that Init has just set, so Init has to come first. The registry entry is
    // made before AddParty, so the expedition can find the party from the moment it is a team.
    registry[added.GetGuid()] = &added;
    expedition.AddParty(&added);
    parties.push_back(std::move(party));
    return added;
  }

  // The registry and the parties are declared before the expedition and are therefore destroyed
  // after it, so the pointers it works with outlive it.
  typename QdExpedition<P>::CONT_PARTY registry;
  std::vector<std::unique_ptr<P>> parties;
  E expedition;
};

using GlobalFixture = ExpeditionFixture<QdGlobalExpedition, QdGlobalParty>;
using LocalFixture = ExpeditionFixture<QdLocalExpedition, QdLocalParty>;

TEST(ExpeditionOption, ADefaultRecordIsItsHandMadeForm) {
  const vtest::Bytes fixture = vtest::Fixture("rules/party/tests/data/expedition_option_default.hex");
  Kt::Stream out;
  SExpeditionOption().WriteToPacket(out);
  EXPECT_EQ(WrittenBytes(out), fixture);
  // The record to be read starts from zeros, unlike the default one, so the equality at the end
  // can come only from the bytes read.
  SExpeditionOption read(0, 0, 0);
  EXPECT_EQ(read.Option, 0u);
  EXPECT_EQ(read.Level, 0);
  Kt::Stream in = StreamOf(fixture);
  ASSERT_TRUE(read.ReadFromPacket(in));
  EXPECT_TRUE(read == SExpeditionOption());
}

// A reset leaves every part and value at 0 and only the flag on, whatever
// the record held.
TEST(ExpeditionOption, AResetZeroesAllButTheFlag) {
  // The three arguments share one 32-bit word: the low 16 bits, the next 8 and the top 8. These
  // values make 0x01010005, so each part holds something for Clear to remove.
  SExpeditionOption option(5, 0x10000, 0x1000000);
  option.Level = 30;
  option.Area = 2;
  option.MapParam = 55;
  option.Flag = false;
  option.Clear();
  EXPECT_EQ(option.GetExp(), 0u);
  EXPECT_EQ(option.GetItem(), 0u);
  EXPECT_EQ(option.GetPublic(), 0u);
  Kt::Stream out;
  option.WriteToPacket(out);
  // The record is 17 bytes: 16 zeros for the option word and the other values, then one byte for
  // the flag, which travels last.
  vtest::Bytes zeroed(16, 0);
  zeroed.push_back(1);
  EXPECT_EQ(WrittenBytes(out), zeroed);
}

TEST(ExpeditionOption, SettersKeepToTheirPart) {
  SExpeditionOption option;
  // Each of these values has zeros in the setter's own part and ones elsewhere. The default word
  // 0x01030003 has to come through all three calls unchanged.
  option.SetExp(0xFFFF0000);
  option.SetItem(0xFF00FFFF);
  option.SetPublic(0xFFFFFF);
  EXPECT_EQ(option.Option, 0x01030003u) << "values with nothing in the part change nothing";
  // The setter clears its own 8 bits and ORs in the whole value: 0x01030003 becomes 0x01000003,
  // and with 0x12010000 that gives 0x13010003. The top byte thus turns from 0x01 into 0x13.
  option.SetItem(0x12010000);
  EXPECT_EQ(option.Option, 0x13010003u) << "the value's bits outside the part are OR-ed in";
  EXPECT_EQ(option.GetPublic(), 0x13000000u);
}

TEST(ExpeditionMember, TheHandMadeRecordReadsAndWritesBack) {
  const vtest::Bytes fixture = vtest::Fixture("rules/party/tests/data/expedition_member.hex");
  tagExpeditionMember member;
  Kt::Stream in = StreamOf(fixture);
  ASSERT_TRUE(member.ReadFromPacket(in));
  EXPECT_EQ(member.CharGuid, GuidOf(1));
  EXPECT_EQ(member.Name, L"Ab");
  EXPECT_EQ(member.Level, 12);
  EXPECT_EQ(member.Class, 3);
  EXPECT_EQ(member.Active, 1);
  EXPECT_EQ(member.Team, 5);
  EXPECT_EQ(member.HP, 1000);
  EXPECT_EQ(member.MP, 2000);
  Kt::Stream out;
  member.WriteToPacket(out);
  EXPECT_EQ(WrittenBytes(out), fixture);
  Kt::Stream empty;
  // A default member has an empty name and so the shortest form there is, which ties kMinWireSize
  // to what WriteToPacket really writes.
  tagExpeditionMember().WriteToPacket(empty);
  EXPECT_EQ(empty.WrPos(), tagExpeditionMember::kMinWireSize);
}

TEST(Expedition, JoiningTakesTheFirstTeamWithRoom) {
  LocalFixture f;
  QdLocalParty* party = nullptr;
  int32_t team = 0;
  QdLocalExpedition& base = f.expedition;
  EXPECT_EQ(base.Join(UserOf(50), party, team), 9) << "no team";
  // Team 1 holds four members and is full, so the join below has to pass over it and answer team
  // 2, which is still empty.
  f.AddTeam(0xA0, 4, 1);
  QdLocalParty& second = f.AddTeam(0xB0, 0, 0);
  EXPECT_EQ(base.Join(UserOf(50), party, team), 1);
  EXPECT_EQ(party, &second);
  EXPECT_EQ(team, 2);
  tagPartyMember joined;
  ASSERT_TRUE(second.GetMember(GuidOf(50), joined));
  EXPECT_EQ(joined.Location.Channel, 0) << "this server's channel";
  EXPECT_EQ(joined.Value, 77u);
  EXPECT_EQ(joined.HomeAddr, (SHomeAddr{3, 70000}));
  EXPECT_EQ(second.GetMasterGuid(), GuidOf(50)) << "the first member of the party";
  // User 50 is in a team by now and gets 11 instead of a second place. The three users after it
  // fill team 2, which brings the total to 4 + 4 = 8.
  EXPECT_EQ(base.Join(UserOf(50), party, team), 11);
  for (uint8_t n = 51; n <= 53; ++n) EXPECT_EQ(base.Join(UserOf(n), party, team), 1) << int(n);
  EXPECT_EQ(f.expedition.GetMemberCount(), 8);
  // The answer is 13 for the total of eight, not the 9 given for want of a team, so the total is
  // tested before a team is looked for.
  EXPECT_EQ(base.Join(UserOf(60), party, team), 13) << "eight members";
}

TEST(Expedition, AGoneTeamIsSkippedButStillNumbered) {
  LocalFixture f;
  QdLocalParty& gone = f.AddTeam(0xA0, 1, 1);
  f.AddTeam(0xB0, 1, 10);
  // Only the registry entry goes; the expedition keeps its team entry and the fixture keeps the
  // party object. Team 1 can no longer be found, yet the next team is still number 2.
  f.registry.erase(gone.GetGuid());
  QdLocalParty* party = nullptr;
  int32_t team = 0;
  QdLocalExpedition& base = f.expedition;
  EXPECT_EQ(base.Join(UserOf(50), party, team), 1);
  EXPECT_EQ(team, 2);
  // Member 10 and user 50 are counted. Member 1 sits in the party that the registry no longer
  // knows and drops out of the count.
  EXPECT_EQ(f.expedition.GetMemberCount(), 2);
  EXPECT_FALSE(f.expedition.AddParty(nullptr));
  // The join above left party pointing at team 2, so this is a second add of a party that is
  // already a team.
  EXPECT_FALSE(f.expedition.AddParty(party)) << "already a team";
  EXPECT_TRUE(party->IsExpeditionParty());
}

TEST(Expedition, StandbyCountsAsMembership) {
  GlobalFixture f;
  EXPECT_TRUE(f.expedition.AddStandby(MemberOf(1)));
  EXPECT_FALSE(f.expedition.AddStandby(MemberOf(1)));
  EXPECT_TRUE(f.expedition.IsMember(GuidOf(1)));
  EXPECT_EQ(f.expedition.GetMemberCount(), 1);
  tagExpeditionMember out;
  // The member list is kept apart from the teams: member 2 gets an entry for team 1 although the
  // expedition has no team at all. A second add is refused even with another team number.
  EXPECT_TRUE(f.expedition.AddMember(MemberOf(2), out, 1, true));
  EXPECT_FALSE(f.expedition.AddMember(MemberOf(2), out, 3, true));
  // Going on standby also rewrites the entry in the member list: its team changes from 1 to 5, the
  // number that stands for the standby list.
  f.expedition.AddStandby(MemberOf(2));
  ASSERT_TRUE(f.expedition.GetExpeditionMember(GuidOf(2), out));
  EXPECT_EQ(out.Team, 5);
  EXPECT_TRUE(f.expedition.RemoveStandby(GuidOf(1)));
  EXPECT_FALSE(f.expedition.RemoveStandby(GuidOf(1)));
}

TEST(Expedition, AddingToAnEmptyPartyMakesTheMemberItsMaster) {
  GlobalFixture f;
  QdGlobalParty& party = f.AddTeam(0xA0, 0, 0);
  // AddToParty needs no join request, even on the global expedition. It answers 1 for done, 11 for
  // someone already in and 9 for a null party.
  EXPECT_EQ(f.expedition.AddToParty(MemberOf(1), &party), 1);
  EXPECT_EQ(party.GetMasterGuid(), GuidOf(1));
  EXPECT_EQ(f.expedition.AddToParty(MemberOf(1), &party), 11);
  EXPECT_EQ(f.expedition.AddToParty(MemberOf(2), nullptr), 9);
}

TEST(Expedition, TheMasterIsNamedOrDrawn) {
  RuleLogCapture log;
  GlobalFixture f;
  // Without a team there is nobody to choose, so the change is refused and logged.
  EXPECT_FALSE(f.expedition.ChangeMaster(GuidOf(1)));
  EXPECT_TRUE(log.Saw(L"[QdExpedition<class QdGlobalParty>::ChangeMaster]-[820] Cannot Expedition ChangeMaster"));
  f.AddTeam(0xA0, 2, 1);
  f.expedition.ChangeMaster(GuidOf(2));
  // Naming a master looks among the team members, but drawing one uses the member list. The list
  // is still empty here, so the null GUID finds nobody, the draw yields nothing, and the call
  // still answers true.
  EXPECT_TRUE(f.expedition.ChangeMaster(Kt::GUID())) << "members in teams but none in the member list";
  EXPECT_TRUE(f.expedition.GetMasterGuid().IsNull()) << "nothing drawn: the master becomes null";
  // The output is filled with member 7 beforehand, so an untouched record can be told from one
  // that was overwritten.
  tagPartyMember kept = MemberOf(7);
  EXPECT_TRUE(f.expedition.GetRand(kept));
  EXPECT_EQ(kept.CharGuid, GuidOf(7)) << "an empty member list picks nothing";
  EXPECT_TRUE(f.expedition.ChangeMaster(GuidOf(2)));
  EXPECT_EQ(f.expedition.GetMasterGuid(), GuidOf(2));
  tagExpeditionMember out;
  // The member list now has two entries to draw from. Character 9 is in no team, so the change
  // falls back to the draw, and the scripted 0 picks the first entry.
  f.expedition.AddMember(MemberOf(1), out, 1, true);
  f.expedition.AddMember(MemberOf(2), out, 1, true);
  ScriptedRandom draws{0};
  EXPECT_TRUE(f.expedition.ChangeMaster(GuidOf(9))) << "no such character: drawn";
  EXPECT_EQ(f.expedition.GetMasterGuid(), GuidOf(1));
}

TEST(Expedition, ClearAndClearMembersSplitTheReset) {
  GlobalFixture f;
  f.AddTeam(0xA0, 1, 1);
  f.expedition.Init(GuidOf(0x70), L"E", SExpeditionOption());
  tagExpeditionMember out;
  f.expedition.AddMember(MemberOf(1), out, 1, true);
  f.expedition.Clear();
  EXPECT_EQ(f.expedition.GetTeamCount(), 0);
  EXPECT_TRUE(f.expedition.GetExpeditionMember(GuidOf(1), out)) << "Clear keeps the member list";
  // The GUID is set again after Clear, so the last expectation depends on ClearMembers alone and
  // shows that it leaves the GUID in place.
  f.expedition.SetGuid(GuidOf(0x70));
  f.expedition.ClearMembers();
  EXPECT_FALSE(f.expedition.GetExpeditionMember(GuidOf(1), out));
  EXPECT_EQ(f.expedition.GetGuid(), GuidOf(0x70));
}

TEST(Expedition, FullFormsMergeTheMemberList) {
  GlobalFixture f;
  f.expedition.Init(GuidOf(0x70), L"Exp", SExpeditionOption(5, 0x10000, 0x1000000));
  // Member 1 goes on standby and into the member list as team 5, so the form carries the same
  // character in both lists.
  f.expedition.AddStandby(MemberOf(1));
  tagExpeditionMember out;
  f.expedition.AddMember(MemberOf(1), out, 5, true);
  Kt::Stream form;
  f.expedition.WriteToPacket(form);

  QdGlobalExpedition copy;
  tagExpeditionMember stale(MemberOf(9), 2, true);
  // The copy holds member 9, which the sender does not know. If the read replaced the member list
  // instead of merging into it, this entry would be lost.
  copy.AddMember(MemberOf(9), stale, 2, true);
  ASSERT_TRUE(copy.ReadFromPacket(form));
  EXPECT_EQ(copy.GetGuid(), GuidOf(0x70));
  EXPECT_EQ(copy.GetName(), L"Exp");
  EXPECT_EQ(copy.GetOption().GetExp(), 5u);
  EXPECT_TRUE(copy.IsStandby(GuidOf(1)));
  EXPECT_TRUE(copy.GetExpeditionMember(GuidOf(9), out)) << "a member absent from the form stays";

  // The sender's entry for member 1 now says team 3 and inactive, while the copy still says team 5
  // and active. The client read below therefore shows which side wins.
  tagExpeditionMember changed(MemberOf(1), 3, false);
  f.expedition.UpdateMember(changed);
  f.expedition.AddMember(MemberOf(2), out, 1, true);
  Kt::Stream client;
  f.expedition.WriteToPacket_Client(client);
  ASSERT_TRUE(copy.ReadFromPacket_Client(client));
  ASSERT_TRUE(copy.GetExpeditionMember(GuidOf(1), out));
  EXPECT_EQ(out.Team, 5) << "the client form keeps an entry held";
  EXPECT_TRUE(out.Active);
  EXPECT_TRUE(copy.GetExpeditionMember(GuidOf(2), out)) << "and adds the new ones";
}

TEST(Expedition, MemberCountsAreBoundedByTheBytesLeft) {
  vtest::Bytes form;
  vtest::PutU32(form, 0);  // standby list
  // Everything between the two lists, as zeros: the GUID, the master, a name of length 0, the
  // option, both maxima and 16 more bytes.
  const vtest::Bytes fixed(16 + 16 + 4 + SExpeditionOption::kWireSize + 4 + 4 + 16, 0);
  form.insert(form.end(), fixed.begin(), fixed.end());
  vtest::PutU32(form, 2);  // two members announced
  const vtest::Bytes one = vtest::Fixture("rules/party/tests/data/expedition_member.hex");
  // One record follows where two are announced. The bytes left cannot hold two records of the
  // least size, so the count is refused as a whole and even the record that is there is not read.
  form.insert(form.end(), one.begin(), one.end());
  QdGlobalExpedition expedition;
  Kt::Stream in = StreamOf(form);
  EXPECT_FALSE(expedition.ReadFromPacket(in));
  tagExpeditionMember out;
  EXPECT_FALSE(expedition.GetExpeditionMember(GuidOf(1), out)) << "the count was refused";

  vtest::Bytes standby;
  vtest::PutU32(standby, 1000);
  Kt::Stream refused = StreamOf(standby);
  // The standby list gets an entry before the read, so its absence afterwards shows that a refused
  // count clears the list.
  expedition.AddStandby(MemberOf(1));
  EXPECT_FALSE(expedition.ReadFromPacket(refused));
  EXPECT_FALSE(expedition.IsStandby(GuidOf(1))) << "a refused count empties the standby list";

  // The fields after a refused standby count are read all the same.
  vtest::Bytes rest;
  // No standby record follows the count. The reader has to take the 32 bytes right behind it as
  // the two GUIDs, or the name and the maximum below would come out shifted.
  vtest::PutU32(rest, 1000);
  rest.insert(rest.end(), 32, 0);  // Guid, Master
  // A text is its number of characters in 32 bits, then two bytes for each: 1, then 45 00 for the
  // letter E.
  vtest::PutU32(rest, 1);
  rest.push_back('E');
  rest.push_back(0);
  rest.insert(rest.end(), SExpeditionOption::kWireSize, 0);
  vtest::PutU32(rest, 7);  // MaxMember
  rest.insert(rest.end(), 4 + 16, 0);
  vtest::PutU32(rest, 0);  // no members
  Kt::Stream goesOn = StreamOf(rest);
  // The fields after the list are read into place, but the refused count still makes the whole
  // read answer false.
  EXPECT_FALSE(expedition.ReadFromPacket(goesOn));
  EXPECT_EQ(expedition.GetName(), L"E");
  EXPECT_EQ(expedition.GetMaxMember(), 7);
}

TEST(GlobalExpedition, JoinRequestsAndTheirExpiryAcrossTheWrap) {
  Kt::ManualClock clock;
  // The tick starts 30000 before the 32-bit end and a request lasts 60000, so the expiry of the
  // first request wraps round to 29999.
  clock.SetTick(0xFFFFFFFFu - 30000);
  GlobalFixture f;
  EXPECT_EQ(f.expedition.AddJoinRequest(Kt::GUID()), 13);
  EXPECT_EQ(f.expedition.AddJoinRequest(GuidOf(1)), 1);
  clock.Advance(10);
  // A repeated request is refused with 10 and does not extend the first one, whose expiry stays
  // 29999. The request of character 2 comes 10 ticks later and expires at 30009.
  EXPECT_EQ(f.expedition.AddJoinRequest(GuidOf(1)), 10);
  EXPECT_EQ(f.expedition.AddJoinRequest(GuidOf(2)), 1);
  QdGlobalExpedition::CONT_JOIN_REQUEST requests;
  f.expedition.GetJoinRequests(requests);
  const uint32_t expiry = requests.at(GuidOf(1));
  EXPECT_EQ(expiry, 0xFFFFFFFFu - 30000 + 60000) << "the first request's time, past the wrap";
  f.expedition.ExpireJoinRequests(expiry);
  EXPECT_TRUE(f.expedition.HasJoinRequest(GuidOf(1))) << "equal is kept";
  // A request goes once the tick is greater than its expiry: 30000 is past 29999 but not past
  // 30009, so only the first one goes.
  f.expedition.ExpireJoinRequests(expiry + 1);
  EXPECT_FALSE(f.expedition.HasJoinRequest(GuidOf(1)));
  EXPECT_TRUE(f.expedition.HasJoinRequest(GuidOf(2)));
  // As an unsigned number 0xFFFFFFF0 is far above 30009, so the second request goes although it
  // was made after that tick.
  f.expedition.ExpireJoinRequests(0xFFFFFFF0u);
  EXPECT_FALSE(f.expedition.HasJoinRequest(GuidOf(2))) << "the comparison is unsigned: a tick before the wrap is later";
  EXPECT_EQ(f.expedition.RemoveJoinRequest(GuidOf(2)), 9);
}

TEST(GlobalExpedition, RequestsAreRefusedForMembersAndAtExactlyEight) {
  GlobalFixture f;
  f.AddTeam(0xA0, 4, 1);
  EXPECT_EQ(f.expedition.AddJoinRequest(GuidOf(1)), 24);
  f.AddTeam(0xB0, 4, 10);
  EXPECT_EQ(f.expedition.AddJoinRequest(GuidOf(50)), 13);
  // The two teams make exactly eight and refuse the request above. The standby member raises the
  // count to nine, and the request is then taken, because the test is for equality with eight.
  f.expedition.AddStandby(MemberOf(40));
  EXPECT_EQ(f.expedition.AddJoinRequest(GuidOf(50)), 1) << "nine members: not refused for the count";
}

TEST(GlobalExpedition, JoiningNeedsARequestAndConsumesIt) {
  GlobalFixture f;
  f.AddTeam(0xA0, 4, 1);
  QdGlobalParty* party = nullptr;
  int32_t team = 0;
  EXPECT_EQ(f.expedition.Join(UserOf(50), party, team), 9);
  ASSERT_EQ(f.expedition.AddJoinRequest(GuidOf(50)), 1);
  // Both joins answer 9, the first for want of a request and the second for want of room. The
  // empty request set afterwards shows that the second got further: the request is used up even
  // when the join fails.
  EXPECT_EQ(f.expedition.Join(UserOf(50), party, team), 9) << "the only team is full";
  EXPECT_FALSE(f.expedition.HasJoinRequest(GuidOf(50)));
}

TEST(GlobalExpedition, JoiningATeamChecksItsNumberAndSetsTheTeamBeforeTheAdd) {
  GlobalFixture f;
  f.AddTeam(0xA0, 1, 1);
  f.AddTeam(0xB0, 1, 10);
  f.AddTeam(0xC0, 1, 20);
  QdGlobalParty& fourth = f.AddTeam(0xD0, 3, 30);
  tagExpeditionMember out;
  // Member 50 has an entry in the member list but is in no team yet, so each JoinTeam below can be
  // followed by the team number in that entry.
  f.expedition.AddMember(MemberOf(50), out, 1, true);
  QdGlobalParty* party = nullptr;
  // Team numbers start at 1, so 0 and -1 lie below the range and 5 lies past the four teams.
  for (const int32_t team : {0, -1, 5}) EXPECT_EQ(f.expedition.JoinTeam(MemberOf(50), team, party), 9) << team;
  EXPECT_EQ(f.expedition.JoinTeam(MemberOf(50), 4, party), 1);
  EXPECT_EQ(party, &fourth);
  ASSERT_TRUE(f.expedition.GetExpeditionMember(GuidOf(50), out));
  EXPECT_EQ(out.Team, 4);
  // Team 4 began with three members and took member 50 as its fourth, so member 51 finds it full
  // and gets 13.
  EXPECT_EQ(f.expedition.JoinTeam(MemberOf(51), 4, party), 13);
  EXPECT_EQ(f.expedition.JoinTeam(MemberOf(50), 2, party), 11);
  ASSERT_TRUE(f.expedition.GetExpeditionMember(GuidOf(50), out));
  EXPECT_EQ(out.Team, 2) << "the entry takes the team before the add, and keeps it when the add refuses";

  GlobalFixture few;
  few.AddTeam(0xA0, 1, 1);
  // Number 3 would be a valid team, but this expedition has just one. The answer is the same 9 as
  // for a number out of range.
  EXPECT_EQ(few.expedition.JoinTeam(MemberOf(50), 3, party), 9) << "a team without an entry";
  EXPECT_FALSE(few.expedition.CanJoinTeam(3));
}

TEST(GlobalExpedition, CanJoinTeamCountsTheStandbyAsTeamFive) {
  GlobalFixture f;
  Kt::Stream form;
  vtest::Bytes bytes;
  // The form is built by hand to set the two maxima through a read: no standby, zeros up to the
  // option, then 8 members and 4 teams, and no entries in the member list.
  vtest::PutU32(bytes, 0);
  const vtest::Bytes fixed(16 + 16 + 4 + SExpeditionOption::kWireSize, 0);
  bytes.insert(bytes.end(), fixed.begin(), fixed.end());
  vtest::PutU32(bytes, 8);  // maximum members
  vtest::PutU32(bytes, 4);  // maximum teams
  const vtest::Bytes tail(16 + 4, 0);
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  Kt::Stream in = StreamOf(bytes);
  ASSERT_TRUE(f.expedition.ReadFromPacket(in));
  EXPECT_EQ(f.expedition.GetMaxTeam(), 4);
  // Team 1 has three members and one free place; team 2 has four and none.
  f.AddTeam(0xA0, 3, 1);
  f.AddTeam(0xB0, 4, 10);
  EXPECT_FALSE(f.expedition.CanJoinTeam(0));
  EXPECT_TRUE(f.expedition.CanJoinTeam(1));
  EXPECT_FALSE(f.expedition.CanJoinTeam(2));
  // Three on standby leave room for a fourth, although 3 + 4 + 3 is more than the 8 members read
  // above: a place is judged by its own list, not by the total.
  for (uint8_t n = 40; n < 43; ++n) f.expedition.AddStandby(MemberOf(n));
  EXPECT_TRUE(f.expedition.CanJoinTeam(5));
  f.expedition.AddStandby(MemberOf(43));
  EXPECT_FALSE(f.expedition.CanJoinTeam(5));
  EXPECT_FALSE(f.expedition.CanJoinTeam(6));
}

TEST(GlobalExpedition, TheSummaryShowsTheMastersRecord) {
  GlobalFixture f;
  f.expedition.Init(GuidOf(0x70), L"E", SExpeditionOption());
  Kt::Stream out;
  f.expedition.WriteSummary(out);
  SExpeditionSummary summary;
  ASSERT_TRUE(summary.ReadFromPacket(out));
  EXPECT_TRUE(summary.MasterGuid.IsNull());
  EXPECT_TRUE(summary.MasterName.empty());
  // Nothing is left over, so the summary reads exactly what WriteSummary wrote, also when there is
  // no master.
  EXPECT_EQ(out.RemainSize(), 0u);
  f.AddTeam(0xA0, 2, 1);
  // The master is found in the team, and the name in the summary comes from that party record.
  f.expedition.ChangeMaster(GuidOf(2));
  Kt::Stream second;
  f.expedition.WriteSummary(second);
  ASSERT_TRUE(summary.ReadFromPacket(second));
  EXPECT_EQ(summary.ExpeditionGuid, GuidOf(0x70));
  EXPECT_EQ(summary.MasterGuid, GuidOf(2));
  EXPECT_EQ(summary.MasterName, L"M2");
  EXPECT_EQ(summary.MemberCount, 2);
  // The sum is 63 bytes, 4 of them for the two characters of M2. Reading does not move the write
  // position, so it can be checked after the read.
  EXPECT_EQ(second.WrPos(), 16u + 16 + 4 + 4 + 4 + 1 + 1 + 17);
}

TEST(LocalExpedition, TheMapServersQueries) {
  LocalFixture f;
  QdLocalParty& first = f.AddTeam(0xA0, 0, 0);
  QdLocalParty& second = f.AddTeam(0xB0, 0, 0);
  EXPECT_EQ(f.expedition.JoinParty(UserOf(1), &first), 1);
  EXPECT_EQ(f.expedition.JoinParty(UserOf(2), &second), 1);
  int32_t sum = 0;
  EXPECT_FALSE(first.GetLevelSum(UserOf(1).Location, sum)) << "the expedition's adds leave the sums";
  f.expedition.AddStandby(MemberOf(3));
  std::vector<Kt::GUID> at;
  // User 2 is at the same location and is left out as the GUID to exclude. Standby member 3 is
  // listed after the team members.
  EXPECT_TRUE(f.expedition.GetMemberGuidsAt(UserOf(1).Location, at, GuidOf(2)));
  EXPECT_EQ(at, (std::vector<Kt::GUID>{GuidOf(1), GuidOf(3)}));
  EXPECT_EQ(f.expedition.CheckStandbyEmpty(), 39);
  f.expedition.RemoveStandby(GuidOf(3));
  EXPECT_EQ(f.expedition.CheckStandbyEmpty(), 1);
  QdLocalParty stranger;
  // The result says no more than that a party was given: removing one that is no team answers true
  // and leaves the count at 2, while null answers false.
  EXPECT_TRUE(f.expedition.RemoveParty(&stranger));
  EXPECT_EQ(f.expedition.GetTeamCount(), 2);
  EXPECT_TRUE(f.expedition.RemoveParty(&first));
  EXPECT_EQ(f.expedition.GetTeamCount(), 1);
  EXPECT_FALSE(f.expedition.RemoveParty(nullptr));
  // A character without an entry is answered with team 1, so the number alone does not show that
  // the character belongs to the expedition.
  EXPECT_EQ(f.expedition.GetMemberTeam(GuidOf(9)), 1);
  tagExpeditionMember out;
  f.expedition.AddMember(UserOf(2), out, 2, true);
  // UserOf sets no HP, and the entry made from the user starts at 0.
  EXPECT_EQ(out.HP, 0);
  EXPECT_EQ(f.expedition.GetMemberTeam(GuidOf(2)), 2);
  // The entry stays in the list with Active at 0. A character without an entry answers false.
  EXPECT_TRUE(f.expedition.SetMemberInactive(GuidOf(2)));
  ASSERT_TRUE(f.expedition.GetExpeditionMember(GuidOf(2), out));
  EXPECT_EQ(out.Active, 0);
  EXPECT_FALSE(f.expedition.SetMemberInactive(GuidOf(9)));
}

}  // namespace
