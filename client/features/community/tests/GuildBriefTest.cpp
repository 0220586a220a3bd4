// The short records of guilds met in the world and the guild names over
// characters.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorNameStack.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/GuildColor.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;
using friendtest::Packet;
using friendtest::Sent;

// Checks how the guild manager keeps briefs: read from a packet, stored by guild GUID, and held
// for as long as a character is attached to them. A missing brief is requested from the server
// once, and further characters join the wait until the arrival ends it. Changes of a player's
// guild and renames go through the same manager and reach the attached characters or the drawn
// names. Most tests use the fixture's own manager, while the name display test goes through the
// shared instance that the installed service reads.
SGuildBrief Brief(wchar_t guild, const wchar_t* name, uint8_t mark) {
  SGuildBrief brief;
  brief.guild = GuidOf(guild);
  brief.name = name;
  brief.mark = mark;
  // Fixed for all briefs made here; the name display test finds this 2 again as byStar.
  brief.flag = 2;
  return brief;
}

class GuildBriefTest : public friendtest::FriendTest {
 protected:
  void TearDown() override {
    guild.Clear();
    FriendTest::TearDown();
  }
  QdClientGuildMgr guild;
};

TEST_F(GuildBriefTest, ABriefIsReadInWireOrder) {
  // After the GUID comes a four-byte little-endian length of 2, two UTF-16 units for "Va", the
  // mark 2A, which is 42, and the flag 01.
  Kt::Stream packet = Packet(Guid("99") + "02 00 00 00 56 00 61 00 2A 01");
  SGuildBrief brief;
  ASSERT_TRUE(brief.ReadFromPacket(packet));
  EXPECT_EQ(brief.guild, GuidOf(L'9'));
  EXPECT_EQ(brief.name, L"Va");
  EXPECT_EQ(brief.mark, 42);
  EXPECT_EQ(brief.flag, 1);
  // Only the flag is missing. The name was complete in the bytes, yet it must not reach the
  // record: a failed read leaves the name empty.
  Kt::Stream cut = Packet(Guid("99") + "02 00 00 00 56 00 61 00 2A");
  SGuildBrief kept;
  EXPECT_FALSE(kept.ReadFromPacket(cut));
  EXPECT_EQ(kept.name, L"");
}

TEST_F(GuildBriefTest, BriefsAreCopiedUpdatedAndForgottenWithTheirLastCharacter) {
  SGuildBrief out;
  EXPECT_FALSE(guild.FindGuildBrief(GuidOf(L'9'), out));
  EXPECT_FALSE(guild.RemoveCharacterFromBrief(GuidOf(L'9'), GuidOf(L'1')));
  ASSERT_TRUE(guild.AddGuildBrief(Brief(L'9', L"Vale", 3)));
  // GetGuildBrief also attaches the character to the record, here 1 and then 2. FindGuildBrief
  // only copies the record out, so it has no character to name.
  ASSERT_TRUE(guild.GetGuildBrief(GuidOf(L'9'), GuidOf(L'1'), out));
  ASSERT_TRUE(guild.GetGuildBrief(GuidOf(L'9'), GuidOf(L'2'), out));
  EXPECT_EQ(out.name, L"Vale");
  // A rename or a new mark replaces the record, keeping its characters.
  ASSERT_TRUE(guild.AddGuildBrief(Brief(L'9', L"Dale", 4)));
  ASSERT_TRUE(guild.FindGuildBrief(GuidOf(L'9'), out));
  EXPECT_EQ(out.name, L"Dale");
  EXPECT_EQ(out.mark, 4);
  // Character 2 is still attached after the replacement, so the record survives this removal and
  // goes with the next one.
  EXPECT_TRUE(guild.RemoveCharacterFromBrief(GuidOf(L'9'), GuidOf(L'1')));
  EXPECT_TRUE(guild.FindGuildBrief(GuidOf(L'9'), out));
  EXPECT_TRUE(guild.RemoveCharacterFromBrief(GuidOf(L'9'), GuidOf(L'2')));
  EXPECT_FALSE(guild.FindGuildBrief(GuidOf(L'9'), out));
}

TEST_F(GuildBriefTest, AMissingBriefIsAskedForOnceWhoeverWaits) {
  // No world, or the character selection world: nothing is asked.
  EXPECT_FALSE(guild.RequestGuildBrief(GuidOf(L'9'), GuidOf(L'2')));
  // Constructing the world is enough to make it the current one; it is not handed to the manager
  // anywhere.
  QdWorld world;
  world.SetID("w_char_sel");
  EXPECT_FALSE(guild.RequestGuildBrief(GuidOf(L'9'), GuidOf(L'2')));
  EXPECT_TRUE(Sent().empty());

  world.SetID("w_town");
  EXPECT_TRUE(guild.RequestGuildBrief(GuidOf(L'9'), GuidOf(L'2')));
  // True means that the character is now waiting, not that a packet went out: the request for
  // character 2 covers this one too.
  EXPECT_TRUE(guild.RequestGuildBrief(GuidOf(L'9'), GuidOf(L'3')));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 16 " + Guid("99")));
  // The arrival uses up the wait for this guild, so a second arrival finds nobody waiting and
  // returns false.
  EXPECT_TRUE(guild.OnGuildBriefArrived(GuidOf(L'9')));
  EXPECT_FALSE(guild.OnGuildBriefArrived(GuidOf(L'9')));
  // Once answered, the next character asks again.
  EXPECT_TRUE(guild.RequestGuildBrief(GuidOf(L'9'), GuidOf(L'3')));
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(GuildBriefTest, ThePlayersOwnCharacterWithoutGuildDataAsksForItOnce) {
  QdWorld world;
  FakePilotRegistry registry;
  FakeActionPilot me;
  // The character GUID passed below equals this one, which is how the manager can tell that the
  // player's own character is asking.
  me.guid = GuidOf(L'1');
  registry.player = &me;
  EXPECT_TRUE(guild.RequestGuildBrief(GuidOf(L'9'), GuidOf(L'1')));
  EXPECT_TRUE(guild.IsBusy());
  ASSERT_TRUE(guild.OnGuildBriefArrived(GuidOf(L'9')));
  EXPECT_TRUE(guild.RequestGuildBrief(GuidOf(L'9'), GuidOf(L'1')));
  // The first request sends 03, 02 and 2B for the guild data and then 16 for the brief. The second
  // one, after the arrival, sends only 16, which makes five packets.
  const std::string kExpected[] = {"B5 C3 03 " + Guid("99"), "B5 C3 02 " + Guid("99"), "B5 C3 2B " + Guid("99"),
                                   "B5 C3 16 " + Guid("99"), "B5 C3 16 " + Guid("99")};
  ASSERT_EQ(Sent().size(), std::size(kExpected));
  for (size_t i = 0; i < Sent().size(); ++i) EXPECT_EQ(Sent()[i], vtest::HexBytes(kExpected[i])) << i;
  // Clear also ends the wait for the guild data, which the arrival of a brief alone does not show.
  guild.Clear();
  EXPECT_FALSE(guild.IsBusy());
}

TEST_F(GuildBriefTest, APlayerLeavingItsGuildLeavesItsBrief) {
  FakePilotRegistry registry;
  QdPlayer player;
  player.SetGuildGuid(GuidOf(L'9'));
  FakeActionPilot pilot;
  pilot.unit = &player;
  registry.pilots[GuidOf(L'2')] = &pilot;
  FakeUnit monster;
  FakeActionPilot other;
  other.unit = &monster;
  registry.pilots[GuidOf(L'3')] = &other;
  ASSERT_TRUE(guild.AddGuildBrief(Brief(L'9', L"Vale", 3)));
  SGuildBrief out;
  // Attaches character 2 to the brief; without this, leaving the guild would have no last
  // character to remove.
  ASSERT_TRUE(guild.GetGuildBrief(GuidOf(L'9'), GuidOf(L'2'), out));

  // Not a player, or no pilot: nothing changes.
  EXPECT_FALSE(guild.SetCharacterGuild(GuidOf(L'3'), Kt::GUID::NullData()));
  EXPECT_FALSE(guild.SetCharacterGuild(GuidOf(L'4'), Kt::GUID::NullData()));
  EXPECT_TRUE(guild.FindGuildBrief(GuidOf(L'9'), out));
  // Joining another guild keeps the old brief; leaving drops the last one.
  ASSERT_TRUE(guild.SetCharacterGuild(GuidOf(L'2'), GuidOf(L'8')));
  EXPECT_EQ(player.GetGuildGuid(), GuidOf(L'8'));
  EXPECT_TRUE(guild.FindGuildBrief(GuidOf(L'9'), out));
  // Set on the player directly, past the manager, so that leaving starts from guild 9 again while
  // character 2 is still attached to its brief.
  player.SetGuildGuid(GuidOf(L'9'));
  // A null GUID stands for leaving. Character 2 was the only one attached, so the brief goes with
  // it.
  ASSERT_TRUE(guild.SetCharacterGuild(GuidOf(L'2'), Kt::GUID::NullData()));
  EXPECT_EQ(player.GetGuildGuid(), Kt::GUID::NullData());
  EXPECT_FALSE(guild.FindGuildBrief(GuidOf(L'9'), out));
}

// A rename redraws the names of the guild's players in the world, whether
// they asked for its brief or not; another guild's player, and an actor
// without a player, keep theirs.
TEST_F(GuildBriefTest, ARenameRedrawsEveryPlayerOfTheGuildInTheWorld) {
  QdWorld world;
  ActorServices& services = ActorServices::Get();
  // The services object is shared by the whole process, so the hook is kept here and put back at
  // the end.
  const auto saved = services.makeNameStack;
  std::map<const IActor*, int> drawn;
  // Each redraw asks for the name stack while the actor has none.
  services.makeNameStack = [&drawn](IActor& actor) {
    // Handing back no stack leaves the actor without one, so the next redraw asks again and the
    // count equals the number of redraws.
    ++drawn[&actor];
    return std::unique_ptr<IActorNameStack>();
  };
  QdPlayer member, stranger;
  member.SetGuildGuid(GuidOf(L'9'));
  stranger.SetGuildGuid(GuidOf(L'8'));
  FakeUnit monster;
  QdPilot memberPilot, strangerPilot, monsterPilot;
  memberPilot.SetUnit(&member);
  strangerPilot.SetUnit(&stranger);
  monsterPilot.SetUnit(&monster);
  const NiPointer<QdActor> actors[] = {new QdActor, new QdActor, new QdActor};
  QdPilot* pilots[] = {&memberPilot, &strangerPilot, &monsterPilot};
  NiPoint3 at(0, 0, 0);
  for (int i = 0; i < 3; ++i) {
    actors[i]->SetPilot(pilots[i]);
    ASSERT_TRUE(world.AddObject({GuidOf(static_cast<wchar_t>(L'2' + i)), actors[i], &at, QdWorld::OGT_PLAYER}));
  }

  // Answer 19 with result 01, the guild's GUID, a length of 1 and "Z". No brief of guild 9 was
  // added or requested, so the redraw has to find the player through the world.
  Kt::Stream renamed = Packet("19 01 " + Guid("99") + "01 00 00 00 5A 00");
  EXPECT_TRUE(guild.Recv_GuildAnswer(renamed));
  EXPECT_EQ(drawn[actors[0]], 1);
  // Indexing the map creates a missing entry as 0, so an actor that was never drawn passes this
  // check.
  EXPECT_EQ(drawn[actors[1]], 0);
  EXPECT_EQ(drawn[actors[2]], 0);

  // The hook refers to the local map and must not outlive it.
  services.makeNameStack = saved;
  // The world was declared first and is destroyed last, after the local pilots and units, so the
  // actors and pilots let go of them here.
  for (const NiPointer<QdActor>& actor : actors) actor->SetPilot(nullptr);
  for (QdPilot* pilot : pilots) pilot->SetUnit(nullptr);
}

TEST_F(GuildBriefTest, TheNameDisplayGetsTheBriefAndTheGuildsColour) {
  InstallCommunity();
  QdWorld world;
  QdClientGuildMgr& shared = QdClientGuildMgr::Instance();
  ActorNameServices::SGuildRecord record;
  ASSERT_TRUE(ActorNameServices::Get().guildRecord);
  // The lookup itself sends the request when the brief is missing, and returns false until the
  // brief is there.
  EXPECT_FALSE(ActorNameServices::Get().guildRecord(GuidOf(L'9'), GuidOf(L'2'), record));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 16 " + Guid("99")));
  shared.AddGuildBrief(Brief(L'9', L"Vale", 7));
  ASSERT_TRUE(ActorNameServices::Get().guildRecord(GuidOf(L'9'), GuidOf(L'2'), record));
  EXPECT_EQ(record.kName, L"Vale");
  EXPECT_EQ(record.byEmblem, 7);
  EXPECT_EQ(record.byStar, 2);
  NiColorA expected;
  // The colour is computed from the GUID alone, so the expected value needs no brief.
  GuildColorFromGuid(GuidOf(L'9'), expected);
  EXPECT_EQ(record.kColor.r, expected.r);
  EXPECT_EQ(record.kColor.b, expected.b);
  EXPECT_EQ(record.kColor.a, 1.0f);
  // Both the shared manager and the installed hook outlast this test, so they are emptied by hand;
  // the fixture clears only its own manager.
  shared.Clear();
  ActorNameServices::Get().guildRecord = nullptr;
}

}  // namespace
