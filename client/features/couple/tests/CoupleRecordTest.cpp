// The own couple record (answer 7) and the partner's status (14), the
// couple made (5), broken (6, 11) and linked (28), the states of 8225
// waiting for their actors, and the program's installation.
#include <gtest/gtest.h>

#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdOption.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/couple/CoupleInstall.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/couple/QdCoupleEffectQueue.h"
#include "client/features/couple/tests/CoupleTestWorld.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/uiscript/QdUIScriptServices.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;
using friendtest::Sent;
using coupletest::kInfoAnswer;

QdClientCoupleMgr& Mgr() { return QdClientCoupleMgr::Instance(); }

// Answer 5, result 1: 1 and 2 made a couple with skills 100 and 200, the
// made flag, names "A" and "B", kind 0.
const std::string kMadeAnswer = "05 01 " + Guid("11") + Guid("22") + "02 00 00 00 64 00 00 00 C8 00 00 00 01 " +
                                "01 00 00 00 41 00 01 00 00 00 42 00 00";

// The local player is GUID 1 and the partner GUID 2. Neither is in the world until a test adds
// them, so each test picks who is present.
class CoupleRecordTest : public coupletest::CoupleTest {
 protected:
  void SetUp() override {
    CoupleTest::SetUp();
    me = GuidOf(L'1');
    partner = GuidOf(L'2');
    world.me = me;
  }
  // Both in the world, already a couple.
  void Couple() {
    // Marks the two actors only. The manager's own record stays as it was, so tests that need it
    // also send kInfoAnswer.
    world.Add(me, true).SetCoupleGuid(partner);
    world.Add(partner, true).SetCoupleGuid(me);
  }

  Kt::GUID me;
  Kt::GUID partner;
};

TEST_F(CoupleRecordTest, TheOwnRecordIsReadWholeAndKeepsThePartnersStatus) {
  QdPlayer& player = world.Add(me, true);
  player.SetCoupleGuid(partner);
  // The status comes before the record on purpose: status 4 and map 0x2A = 42 must outlive the
  // record that follows, which does not carry them.
  ASSERT_TRUE(Answer("0E 01 04 2A 00 00 00"));
  ASSERT_TRUE(Answer(kInfoAnswer));
  const SCoupleInfo& info = Mgr().GetCoupleInfo();
  EXPECT_EQ(info.kPartnerGuid, partner);
  EXPECT_EQ(info.kPartnerName, L"BC");
  EXPECT_EQ(info.iDays, 10);
  EXPECT_EQ(info.byFlag1, 1);
  EXPECT_EQ(info.byFlag2, 2);
  EXPECT_EQ(info.iValue1, 3);
  EXPECT_EQ(info.iValue2, 4);
  EXPECT_EQ(info.i64PlayTime, 600);
  EXPECT_EQ(info.byFlag3, 5);
  EXPECT_EQ(info.byKind, 5);
  EXPECT_EQ(info.iValue3, 6);
  EXPECT_EQ(info.kSecondGuid, GuidOf(L'3'));
  EXPECT_EQ(info.abyHomeAddress[0], 1);
  EXPECT_EQ(info.abyHomeAddress[5], 6);
  EXPECT_EQ(info.byPartnerStatus, 4);
  EXPECT_EQ(info.iPartnerMapNo, 42);
  // The player's partner GUID comes from the record's second GUID, 3, and not from the partner
  // GUID 2 checked above.
  EXPECT_EQ(player.GetPartnerGuid(), GuidOf(L'3'));
  EXPECT_EQ(player.GetCoupleState(), 5);
  ASSERT_FALSE(world.redrawn.empty());
  EXPECT_EQ(world.redrawn.back(), me);
  EXPECT_TRUE(Mgr().IsSweetHeart());
  EXPECT_TRUE(Mgr().IamHaveCouple());
}

TEST_F(CoupleRecordTest, ARecordCutShortIsDroppedAndAFailedOneBreaksTheCouple) {
  world.Add(me, true);
  ASSERT_TRUE(Answer(kInfoAnswer));
  // The name claims 2 letters but brings one. The GUID 4 before it is whole and differs from the
  // partner's, so a half-read record that was kept would show in the next check.
  EXPECT_FALSE(Answer("07 01 " + Guid("44") + "02 00 00 00 42 00"));
  EXPECT_EQ(Mgr().GetCoupleInfo().kPartnerGuid, partner);
  // Result 0 carries no record and empties the one held, the partner's status included.
  ASSERT_TRUE(Answer("07 00"));
  EXPECT_TRUE(Mgr().GetCoupleInfo().kPartnerGuid.IsNull());
  EXPECT_TRUE(Mgr().GetCoupleInfo().kPartnerName.empty());
  EXPECT_EQ(Mgr().GetCoupleInfo().byPartnerStatus, SCoupleInfo::kNoStatus);
  EXPECT_FALSE(Mgr().IsSweetHeart());
}

TEST_F(CoupleRecordTest, TheStatusNoticeTellsOfThePartnerOnlyWhenHeComesFromNowhere) {
  world.Add(me, true);
  QdOption::Instance().SetValue("ETC", "NOTIFY_COUPLE", 1, nullptr);
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
  // The chat manager is shared by the whole program, so the test counts from what is already
  // there.
  const size_t before = chat.NotifyCount();
  // No partner's name known yet.
  ASSERT_TRUE(Answer("0E 01 01 00 00 00 00"));
  EXPECT_EQ(chat.NotifyCount(), before);
  // Brings the partner's name but leaves the map at 0, so the next notice still finds him coming
  // from nowhere.
  ASSERT_TRUE(Answer(kInfoAnswer));
  ASSERT_TRUE(Answer("0E 01 01 0A 00 00 00"));
  EXPECT_EQ(chat.NotifyCount(), before + 1);
  // The map was not 0 any more.
  ASSERT_TRUE(Answer("0E 01 01 0B 00 00 00"));
  EXPECT_EQ(chat.NotifyCount(), before + 1);
  // The map is stored even when nothing is told: 0x0B = 11.
  EXPECT_EQ(Mgr().GetCoupleInfo().iPartnerMapNo, 11);
  while (chat.NotifyCount() > before) chat.PopNotifyList();
}

TEST_F(CoupleRecordTest, AMadeCoupleMarksBothLearnsItsSkillsAndAsksForTheRecord) {
  world.Add(me, true);
  world.Add(partner, true);
  ASSERT_TRUE(Answer(kMadeAnswer));
  EXPECT_EQ(world.players[me].GetCoupleGuid(), partner);
  EXPECT_EQ(world.players[partner].GetCoupleGuid(), me);
  // One effect for each of the two actors, the partner's second.
  ASSERT_EQ(world.effects.size(), 2u);
  EXPECT_EQ(world.effects[0].second, "ef_couple_heart_begin_01/Couple_Make");
  EXPECT_EQ(world.effects[1].first, partner);
  // The answer names both A and B; the line names the other one, not the local player.
  EXPECT_TRUE(LastLineIs(L"T450031 B"));
  EXPECT_EQ(world.rebuilt, 2);
  ASSERT_EQ(Sent().size(), 1u);
  // The first two bytes are the packet number with the low byte first, 0xC419 = 50201; 7 is the
  // command that asks for the record.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("19 C4 07"));
}

TEST_F(CoupleRecordTest, ACoupleMadeWhileThePlayerIsAwayAsksNothing) {
  // The player is known but not in the world. The answer is still accepted and gives a line, but
  // no effect plays and no record is asked for.
  world.Add(me, false);
  ASSERT_TRUE(Answer(kMadeAnswer));
  EXPECT_TRUE(world.effects.empty());
  EXPECT_TRUE(LastLineIs(L"T450045"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CoupleRecordTest, BreakingUpClearsBothMarksAndTheRecord) {
  Couple();
  ASSERT_TRUE(Answer(kInfoAnswer));
  // The packet names only the local player, yet the partner's mark must go as well.
  ASSERT_TRUE(Answer("06 01 " + Guid("11")));
  EXPECT_TRUE(world.players[me].GetCoupleGuid().IsNull());
  EXPECT_TRUE(world.players[partner].GetCoupleGuid().IsNull());
  EXPECT_TRUE(Mgr().GetCoupleInfo().kPartnerGuid.IsNull());
  EXPECT_EQ(world.rebuilt, 1);
  EXPECT_TRUE(LastLineIs(L"T450042"));
  EXPECT_FALSE(Mgr().IamHaveCouple());

  // Another's break-up leaves the own record; the server's break-up of
  // the player tells its own line.
  Couple();
  // The first break-up emptied the record, so it is sent again; otherwise the check that it
  // survives would prove nothing.
  ASSERT_TRUE(Answer(kInfoAnswer));
  // The GUID is the partner's this time: the marks go, but the record stays because the packet
  // does not name the local player.
  ASSERT_TRUE(Answer("06 02 " + Guid("22")));
  EXPECT_TRUE(world.players[me].GetCoupleGuid().IsNull());
  EXPECT_EQ(Mgr().GetCoupleInfo().kPartnerGuid, partner);
  ASSERT_TRUE(Answer("0B 00 " + Guid("11")));
  EXPECT_TRUE(LastLineIs(L"T450058"));
  Couple();
  // With a name in the packet the line names that person; the next case sends a name of 0 letters
  // and gets another line.
  ASSERT_TRUE(Answer("06 02 " + Guid("11") + "01 00 00 00 42 00"));
  EXPECT_TRUE(LastLineIs(L"T450044 B"));
  Couple();
  ASSERT_TRUE(Answer("06 02 " + Guid("11") + "00 00 00 00"));
  EXPECT_TRUE(LastLineIs(L"T450047"));
}

TEST_F(CoupleRecordTest, ALinkReachesAPilotOutsideTheWorld) {
  // Added outside the world, so the link must be set on the pilot's data without needing an actor.
  QdPlayer& other = world.Add(GuidOf(L'4'), false);
  ASSERT_TRUE(Answer("1C 01 " + Guid("44") + Guid("55") + "05"));
  EXPECT_EQ(other.GetPartnerGuid(), GuidOf(L'5'));
  EXPECT_EQ(other.GetCoupleState(), 5);
  ASSERT_TRUE(Answer("1D 01 01 00 00 00"));
  // The same command with its number cut from four bytes to two is refused.
  EXPECT_FALSE(Answer("1D 01 01 00"));
}

// A warp plays on both actors at once, waits whole for a partner still
// being built, or plays on the player alone when the partner is elsewhere;
// each actor's effect plays once.
TEST_F(CoupleRecordTest, AWarpPlaysOnceOnEachActorThatIsOrWillBeThere) {
  const std::string kWarp = "ef_couple_heart_warp_01/Couple_Warf";
  struct Case {
    const char* name;
    bool partnerHere;
    bool partnerReserved;
    std::vector<Kt::GUID> playedAtOnce;
  };
  // The order matters: the checks after the loop go on from the last case, whose partner is still
  // queued.
  const std::vector<Case> cases = {
      {"both here", true, false, {me, partner}},
      {"partner elsewhere", false, false, {me}},
      {"partner being built", false, true, {}},
  };
  QdCoupleEffectQueue& queue = QdCoupleEffectQueue::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The queue is one for the program and the world is kept between cases, so leftovers of one
    // case would count in the next.
    world.actors.clear();
    world.reserved.clear();
    world.effects.clear();
    world.messages.clear();
    queue.Clear();
    Couple();
    // Couple has just put both actors in, so the partner is taken out only afterwards.
    if (!c.partnerHere) world.actors.erase(partner);
    if (c.partnerReserved) world.reserved.insert(partner);
    queue.Push(me, QdCoupleEffectQueue::kWarp);
    ASSERT_TRUE(queue.Process(me));
    std::vector<Kt::GUID> played;
    for (const auto& effect : world.effects) {
      EXPECT_EQ(effect.second, kWarp);
      played.push_back(effect.first);
    }
    EXPECT_EQ(played, c.playedAtOnce);
    // The player's message comes at once in every case, even when the effects wait for the
    // partner.
    EXPECT_EQ(world.messages, std::vector<uint8_t>{3});
    EXPECT_FALSE(queue.IsQueued(me));
    // Only a partner still being built takes over the warp; one who is elsewhere is not queued.
    EXPECT_EQ(queue.IsQueued(partner), c.partnerReserved);
  }
  // The partner's actor arrives: both play now, once, and the partner is
  // not told the local player's message.
  EXPECT_FALSE(queue.Process(partner)) << "not yet there";
  world.effects.clear();
  world.reserved.clear();
  world.actors.insert(partner);
  ASSERT_TRUE(queue.Process(partner));
  EXPECT_FALSE(queue.IsQueued(partner));
  ASSERT_EQ(world.effects.size(), 2u);
  // The order is turned round from the first case: the player being processed plays first, and
  // that is now the partner.
  EXPECT_EQ(world.effects[0].first, partner);
  EXPECT_EQ(world.effects[1].first, me);
  // Still the one message from the loop's last case, as the list was not cleared.
  EXPECT_EQ(world.messages.size(), 1u);
  EXPECT_FALSE(queue.Process(partner)) << "played once";
}

TEST_F(CoupleRecordTest, AStateWaitsWithoutAWorldAndOnlyTheLastOneStays) {
  Couple();
  world.world = false;
  QdCoupleEffectQueue& queue = QdCoupleEffectQueue::Instance();
  queue.Push(partner, 1);
  // Replaces the 1 pushed before it, as the queue keeps one state for each player.
  queue.Push(partner, QdCoupleEffectQueue::kWarp);
  // Without a world the try fails but the state is kept, so the same call works once the world is
  // back.
  EXPECT_FALSE(queue.Process(partner));
  world.world = true;
  ASSERT_TRUE(queue.Process(partner));
  // The second state, a warp, played on both.
  EXPECT_EQ(world.effects.size(), 2u);
  // The state belonged to the partner, so the local player gets no message.
  EXPECT_TRUE(world.messages.empty());
}

// InstallCouple writes into services shared by the program. The fixture saves what was there and
// puts it back, so later tests do not run with the couple's hooks.
class CoupleInstallTest : public CoupleRecordTest {
 protected:
  void SetUp() override {
    CoupleRecordTest::SetUp();
    savedLoaded = ActorServices::Get().coupleLoaded;
    savedMarried = ActorNameServices::Get().localCoupleMarried;
    savedResets = QdResetRegistry::Instance();
  }
  void TearDown() override {
    ActorServices::Get().coupleLoaded = savedLoaded;
    ActorNameServices::Get().localCoupleMarried = savedMarried;
    QdResetRegistry::Instance() = savedResets;
    // These two hooks are not saved, so they are emptied instead of restored.
    QdClientWorldServices::InstallCoupleMove(nullptr);
    QdClientUIScriptServices::InstallCoupleName(nullptr);
    CoupleRecordTest::TearDown();
  }

  ProgramInstallScope installed;
  std::function<void(const Kt::GUID&)> savedLoaded;
  std::function<bool()> savedMarried;
  QdResetRegistry savedResets = QdResetRegistry::Instance();
};

TEST_F(CoupleInstallTest, TheProgramHandsTheCouplePacketsAndActorsToTheManager) {
  InstallCouple();
  Couple();
  Kt::Stream answer = friendtest::Packet(kInfoAnswer);
  ASSERT_NE(Ports().Receiver(EPacketReceiver::CouplePacket), nullptr);
  // Goes through the registered receiver and not the manager, so the test fails when the
  // installation leaves it out.
  Ports().Receiver(EPacketReceiver::CouplePacket)(50202, answer);
  EXPECT_EQ(Mgr().GetCoupleInfo().kPartnerName, L"BC");
  QdClientUIScriptServices services;
  EXPECT_EQ(services.CoupleName(), L"BC");
  EXPECT_TRUE(ActorNameServices::Get().localCoupleMarried());

  world.actors.erase(partner);
  QdCoupleEffectQueue::Instance().Push(partner, QdCoupleEffectQueue::kWarp);
  world.actors.insert(partner);
  // Push does not play by itself; this hook, called when an actor has loaded, is what takes the
  // waiting state out.
  ActorServices::Get().coupleLoaded(partner);
  EXPECT_FALSE(QdCoupleEffectQueue::Instance().IsQueued(partner));

  // The server moving the player records the move's kind as the player's
  // couple state and plays it at once: kind 3 is the pair's warp arrival.
  QdClientWorldServices worldServices;
  world.messages.clear();
  world.effects.clear();
  // An older state waits here so that the check below can tell it from the move's kind 0.
  QdCoupleEffectQueue::Instance().Push(me, 1);
  worldServices.OnMyPositionChanged(me, 0);
  EXPECT_FALSE(QdCoupleEffectQueue::Instance().IsQueued(me));
  EXPECT_EQ(world.messages, std::vector<uint8_t>{0}) << "the move's kind, not the state that waited";
  // Kind 0 is no warp, so it gives a message and no effect.
  EXPECT_TRUE(world.effects.empty());
  world.messages.clear();
  worldServices.OnMyPositionChanged(me, QdCoupleEffectQueue::kWarp);
  EXPECT_EQ(world.messages, std::vector<uint8_t>{QdCoupleEffectQueue::kWarp});
  ASSERT_EQ(world.effects.size(), 2u);
  EXPECT_EQ(world.effects[0].first, me);
  EXPECT_EQ(world.effects[1].first, partner);
  world.actors.erase(me);
  // Without an actor the move's state cannot play and waits until the loaded hook runs.
  worldServices.OnMyPositionChanged(me, 1);
  EXPECT_TRUE(QdCoupleEffectQueue::Instance().IsQueued(me)) << "no actor yet";
  world.actors.insert(me);
  ActorServices::Get().coupleLoaded(me);
  EXPECT_FALSE(QdCoupleEffectQueue::Instance().IsQueued(me));

  // Notice 5 with flag 1, the flag value that shows a line.
  Kt::Stream notice = friendtest::Packet("05 01");
  Ports().Receiver(EPacketReceiver::CoupleCommand)(50302, notice);
  EXPECT_TRUE(LastLineIs(L"T450122"));

  // The couple reset registered by the installation must empty the record filled at the start of
  // this test.
  QdResetRegistry::Instance().Run(QdResetRegistry::COUPLE);
  EXPECT_TRUE(Mgr().GetCoupleInfo().kPartnerName.empty());
}

}  // namespace
