/*
 * Exercises the unit itself, without tables or a running server: state and lifetime, message
 * routing to observers and servers, target and summon lists, random numbers, directions and the
 * damage and element arithmetic. A fake unit is changed through its setters and then read back, or
 * a log attached to it collects the messages it sends. Many tests call CAbilObject::SetAbil by its
 * qualified name, which stores a value without going through an override. Two things reach beyond
 * a single unit, the static server sender and the program's random generator, and the tests that
 * replace them confine the change to themselves.
 */
#include "rules/units/CUnit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/units/tests/FakeUnit.h"
#include "rules/units/tests/ScriptedRandom.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

Kt::Stream UnitPayload() {
  Kt::Stream payload;
  // A marker that is easy to find: the low byte is written first, so it shows up as efbe at the
  // end of the expected messages.
  payload.Push(uint16_t{0xBEEF});
  return payload;
}

TEST(CUnit, IsUnitTypeWantsEveryBitOfTheMask) {
  const FakeUnit boss(UT_BOSSMONSTER);
  EXPECT_TRUE(boss.IsUnitType(UT_MONSTER));
  EXPECT_TRUE(boss.IsUnitType(UT_BOSSMONSTER));
  const FakeUnit monster(UT_MONSTER);
  // A comparison for any common bit would wrongly call every monster a boss.
  EXPECT_FALSE(monster.IsUnitType(UT_BOSSMONSTER));  // shares a bit only
  const FakeUnit npc(UT_NPC);
  EXPECT_FALSE(npc.IsUnitType(UT_BOSSMONSTER));
}

TEST(CUnit, NewUnitIsInTheInitialState) {
  FakeUnit unit(UT_MONSTER);
  EXPECT_EQ(unit.GetState(), 0u);
  EXPECT_EQ(unit.GetAbil(101), 0);
  // Both answers follow from the hit points: ability 101 starts at 0, so a new unit counts as dead
  // although its state is 0.
  EXPECT_FALSE(unit.IsAlive());
  EXPECT_TRUE(unit.IsDead());
  EXPECT_EQ(unit.NextSequence(), 1u);
  EXPECT_EQ(unit.GetFlags(), 3);
  // Having no caller is expressed by the caller being the unit's own GUID, not by a null one.
  EXPECT_EQ(unit.GetCaller(), unit.GetID());
  EXPECT_FALSE(unit.HasCaller());
}

TEST(CUnit, InitResetsWhatTheUnitHeld) {
  FakeUnit unit;
  unit.CAbilObject::SetAbil(101, 50);
  unit.SetState(4);
  Kt::GUID other = Kt::GUID::Create();
  unit.SetCaller(other);
  unit.AddTarget(other, true);
  unit.SetLimitTime(7);
  unit.SetOpeningSkillNo(9);
  unit.SetUseOwnRandom(false);
  unit.Init();
  EXPECT_EQ(unit.GetAbil(101), 0);
  EXPECT_EQ(unit.GetState(), 0u);
  // The ID is null after Init, so a unit that is used again has no identity until one is set.
  EXPECT_TRUE(unit.GetID().IsNull());
  EXPECT_FALSE(unit.HasCaller());
  EXPECT_TRUE(unit.GetTarget().IsNull());
  EXPECT_EQ(unit.GetLimitTime(), 0);
  EXPECT_EQ(unit.GetOpeningSkillNo(), 0u);
  // The counter moves only for draws from the unit's own sequence. An increase of one shows that
  // Init undid SetUseOwnRandom(false).
  const uint32_t before = unit.GetRandomCount();
  unit.GetRandom();
  EXPECT_EQ(unit.GetRandomCount(), before + 1);  // own sequence again
}

TEST(CUnit, SequenceRunsToOneMillionAndOneThenRestarts) {
  FakeUnit unit;
  unit.SetSequence(1000000);
  EXPECT_EQ(unit.NextSequence(), 1000000u);
  EXPECT_EQ(unit.NextSequence(), 1000001u);
  // The restart is at 1, not 0. The highest number handed out is 1000001.
  EXPECT_EQ(unit.NextSequence(), 1u);
  EXPECT_EQ(unit.NextSequence(), 2u);
}

TEST(CUnit, SetPosKeepsThePreviousPositionOnlyWhenItChanges) {
  FakeUnit unit;
  unit.SetPos(POINT3(1, 2, 3));
  unit.SetPos(POINT3(1, 2, 3));
  // If the second, identical call had copied the position, the last position would already be 1
  // here and the step before the move would be lost.
  EXPECT_EQ(unit.GetLastPos().x, 0.0f);
  unit.SetPos(POINT3(4, 5, 6));
  EXPECT_EQ(unit.GetLastPos().x, 1.0f);
  EXPECT_EQ(unit.GetLastPos().z, 3.0f);
  EXPECT_EQ(unit.GetPos().y, 5.0f);
}

TEST(CUnit, SendWithBit4TellsOnlyTheUnitItself) {
  FakeUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  unit.SetCaller(Kt::GUID::Create());
  // Bit 0x4 overrides the broadcast bit 0x2 and the caller bit 0x1 set with it, so a single
  // message results. Its flag field keeps 0x8 but not 0x10, and it carries no GUID.
  unit.Send(UnitPayload(), 0x7 | 0x8 | 0x10);
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0], vtest::HexBytes("6fea 08000000 efbe"));
}

TEST(CUnit, BroadcastWithoutCallerCarriesTheUnitsOwnGuid) {
  FakeUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  // Bits 0x1 and 0x2 together still give one message, since the unit has no caller. The flag field
  // keeps 0x20 and drops the two routing bits.
  unit.Send(UnitPayload(), 0x3 | 0x20);
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0], JoinUnitBytes({vtest::HexBytes("62ea 20000000"), UnitGuidBytes(unit.GetID()),
                                            vtest::HexBytes("efbe")}));
}

TEST(CUnit, OwnSideGoesToTheCallerAndOnePacketPerServer) {
  FakeUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  const Kt::GUID caller = Kt::GUID::Create();
  unit.SetCaller(caller);
  SERVER_IDENTITY first;
  first.nServerNo = 1;
  SERVER_IDENTITY second;
  second.nServerNo = 2;
  const Kt::GUID a = Kt::GUID::Create(), b = Kt::GUID::Create(), c = Kt::GUID::Create();
  unit.GetRecipients().emplace(first, a);
  // Added between the two recipients of the first server, to show that grouping goes by server and
  // not by the order of insertion.
  unit.GetRecipients().emplace(second, c);
  unit.GetRecipients().emplace(first, b);
  std::vector<std::pair<int16_t, vtest::Bytes>> sent;
  CUnit::SetServerSender([&sent](const SERVER_IDENTITY& server, const Kt::Stream& packet) {
    // Only the bytes up to the write position belong to the packet, so the copy stops there
    // instead of taking the whole buffer.
    sent.emplace_back(server.nServerNo, vtest::Bytes(packet.Data().begin(), packet.Data().begin() + packet.WrPos()));
  });
  unit.Send(UnitPayload(), 0x1 | 0x8);
  // The sender is static and outlives the test, while the lambda refers to the local vector. Left
  // in place, a later send to a server would write into a destroyed object.
  CUnit::SetServerSender(nullptr);
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0],
            JoinUnitBytes({vtest::HexBytes("79ea"), UnitGuidBytes(caller), vtest::HexBytes("08000000 efbe")}));
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].first, 1);
  // A server packet holds the number of recipients, their GUIDs and the payload. The flag 0x8
  // appears only in the observer's message.
  EXPECT_EQ(sent[0].second, JoinUnitBytes({vtest::HexBytes("4800 02000000"), UnitGuidBytes(a), UnitGuidBytes(b),
                                           vtest::HexBytes("efbe")}));
  EXPECT_EQ(sent[1].first, 2);
  EXPECT_EQ(sent[1].second, JoinUnitBytes({vtest::HexBytes("4800 01000000"), UnitGuidBytes(c), vtest::HexBytes("efbe")}));
}

TEST(CUnit, ObserversAreToldInAttachOrderUntilDetached) {
  FakeUnit unit;
  UnitMessageLog first, second;
  unit.Attach(&first);
  unit.Attach(&second);
  unit.Send(UnitPayload(), 0x4);
  unit.Detach(&first);
  unit.Send(UnitPayload(), 0x4);
  unit.DetachAll();
  unit.Send(UnitPayload(), 0x4);
  // The first log sees one send and the second sees two. The third send, after DetachAll, reaches
  // neither.
  EXPECT_EQ(first.messages.size(), 1u);
  EXPECT_EQ(second.messages.size(), 2u);
}

TEST(CUnit, DyingSetsTheDeadStateAndTellsTheObservers) {
  FakeUnit unit;
  unit.CAbilObject::SetAbil(101, 10);
  EXPECT_TRUE(unit.IsAlive());
  UnitMessageLog log;
  unit.Attach(&log);
  unit.OnDie();
  EXPECT_EQ(unit.GetState(), kUnitStateDead);
  // OnDie leaves a time stamp that must not be 0. The hit points of 10 set above do not keep the
  // unit alive once the state is set.
  EXPECT_NE(unit.GetDeadTime(), 0u);
  EXPECT_FALSE(unit.IsAlive());  // whatever the hit points
  ASSERT_EQ(log.messages.size(), 1u);
  // The notice is the bare message number, with no GUID or payload.
  EXPECT_EQ(log.messages[0], vtest::HexBytes("61ea"));
}

TEST(CUnit, ChangeNoticesGoOnlyToPlayersAndPets) {
  struct ChangeCase {
    EUnitType type;
    size_t changes;  // of the three notices
  };
  for (const ChangeCase& c : {ChangeCase{UT_PLAYER, 3}, ChangeCase{UT_PET, 2}, ChangeCase{UT_MONSTER, 0}}) {
    FakeUnit unit(c.type);
    UnitMessageLog log;
    unit.Attach(&log);
    unit.NotifyChange1();
    unit.NotifyChange2();
    unit.NotifyChange3();
    EXPECT_EQ(log.messages.size(), c.changes) << c.type;
    // The third message exists only for a player. For a pet, index 2 would lie past the end of the
    // log.
    if (c.changes == 3) {
      EXPECT_EQ(log.messages[2], vtest::HexBytes("6bea 3802"));
    }
    if (c.changes >= 1) {
      EXPECT_EQ(log.messages[0], vtest::HexBytes("6bea 0100"));
    }
  }
}

TEST(CUnit, TargetStateChecks) {
  struct TargetStateCase {
    int32_t hp, abil4204, abil4201;
    uint32_t mask;
    bool allowed;
  };
  // Reading the rows: with no hit points the target is refused unless the mask has 0x20. Abilities
  // 4204 and 4201 each refuse a hostile mask of 0x2, while mask 0 ignores both.
  const TargetStateCase cases[] = {{0, 0, 0, 0x0, false}, {0, 0, 0, 0x20, true}, {5, 0, 0, 0x0, true},
                                   {5, 1, 0, 0x2, false}, {5, 0, 1, 0x2, false}, {5, 1, 1, 0x0, true}};
  for (const TargetStateCase& c : cases) {
    FakeUnit unit;
    unit.CAbilObject::SetAbil(101, c.hp);
    unit.CAbilObject::SetAbil(4204, c.abil4204);
    unit.CAbilObject::SetAbil(4201, c.abil4201);
    EXPECT_EQ(unit.CheckTargetState(c.mask), c.allowed) << c.hp << " " << c.mask;
  }
}

TEST(CUnit, ActionTargetSetsTheAttackTargetUnlessDown) {
  FakeUnit unit;
  const Kt::GUID target = Kt::GUID::Create();
  unit.SetActionTarget(target);
  EXPECT_EQ(unit.GetStateRecord().iKind, 3);
  EXPECT_EQ(unit.GetStateRecord().kGuid, target);
  // Kind 6 is the downed state. The record keeps its old target while it lasts, yet the action
  // target itself still moves to the new one.
  unit.GetStateRecord().iKind = 6;
  const Kt::GUID next = Kt::GUID::Create();
  unit.SetActionTarget(next);
  EXPECT_EQ(unit.GetStateRecord().kGuid, target);
  EXPECT_EQ(unit.GetActionTarget(), next);
  unit.SetActionTarget(Kt::GUID());
  EXPECT_TRUE(unit.GetActionTarget().IsNull());
}

TEST(CUnit, TargetsKeepTheFrontAsCurrent) {
  FakeUnit unit;
  const Kt::GUID a = Kt::GUID::Create(), b = Kt::GUID::Create();
  unit.AddTarget(a, false);
  unit.AddTarget(b, false);
  unit.AddTarget(a, false);  // already there
  EXPECT_EQ(unit.GetTargetList().size(), 2u);
  EXPECT_EQ(unit.GetTarget(), a);
  // Adding a known target with true moves it to the front instead of storing it twice: the order
  // becomes b, a and the size stays 2.
  unit.AddTarget(b, true);
  EXPECT_EQ(unit.GetTarget(), b);
  EXPECT_EQ(unit.GetTargetList().size(), 2u);
  unit.DeleteTarget(b);
  EXPECT_EQ(unit.GetTarget(), a);
  // A null GUID is ignored by AddTarget, even when asked for at the front. SetTarget with null is
  // what clears the current target.
  unit.AddTarget(Kt::GUID(), true);
  EXPECT_EQ(unit.GetTargetList().size(), 1u);
  unit.SetTarget(Kt::GUID());
  EXPECT_TRUE(unit.GetTarget().IsNull());
}

TEST(CUnit, WaypointsPopInOrderThenTheOrigin) {
  FakeUnit unit;
  unit.PushWaypoint(POINT3(1, 0, 0));
  unit.PushWaypoint(POINT3(2, 0, 0));
  EXPECT_EQ(unit.PopWaypoint().x, 1.0f);
  EXPECT_EQ(unit.PopWaypoint().x, 2.0f);
  // An empty queue is not an error; it yields (0, 0, 0).
  EXPECT_EQ(unit.PopWaypoint().x, 0.0f);
}

TEST(CUnit, UnitsSeededAlikeDrawAlike) {
  FakeUnit writer, reader;
  writer.SetRandomSeed(12345);
  // Passing on the seed alone is enough for two units to agree, as long as both start drawing from
  // it at the same point.
  reader.SetRandomSeed(writer.GetRandomSeed());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(writer.GetRandom(), reader.GetRandom());
  EXPECT_EQ(reader.GetRandomCount(), 3u);
  reader.SetUseOwnRandom(false);
  // Replaces the program's generator with a scripted value: 123456 modulo 100000 is 23456. The
  // unit's own counter stays at 3 because its own sequence is not used.
  ScriptedRandom shared{123456};
  EXPECT_EQ(reader.GetRandom(), 23456u);  // below 100000 from the program's generator
  EXPECT_EQ(reader.GetRandomCount(), 3u);
}

TEST(CUnit, TouchedTargetsAreMarkedOrAppended) {
  FakeUnit unit;
  const Kt::GUID a = Kt::GUID::Create(), b = Kt::GUID::Create();
  unit.AddTarget(a, false);
  unit.TouchTarget(b);
  ASSERT_EQ(unit.GetTargetList().size(), 2u);
  // Touching b leaves the untouched entry a in state 1 and adds b at the end in state 2.
  EXPECT_EQ(unit.GetTargetList()[0].byState, 1);
  EXPECT_EQ(unit.GetTargetList()[1].byState, 2);
  EXPECT_EQ(unit.GetTargetList()[1].kGuid, b);
  unit.SetReserveTarget(b);
  // Moves the reserve to the front of the list and empties the reserve, so it can be used only
  // once.
  unit.UseReserveTarget(true);
  EXPECT_EQ(unit.GetTarget(), b);
  EXPECT_TRUE(unit.GetReserveTarget().IsNull());
}

TEST(CUnit, SummonsAreRefusedByCountClassAndRecentRelease) {
  FakeUnit unit;
  const Kt::GUID a = Kt::GUID::Create(), b = Kt::GUID::Create(), c = Kt::GUID::Create();
  // The arguments are the unit, its class, the flags and the maximum. Flag 0x1 refuses a class
  // that is already present, and 0x2 lifts the maximum.
  EXPECT_TRUE(unit.AddSummonUnit(a, 7, 0, 2));
  EXPECT_FALSE(unit.AddSummonUnit(a, 8, 0, 2));   // already summoned
  EXPECT_FALSE(unit.AddSummonUnit(b, 7, 0x1, 2));  // class present
  EXPECT_TRUE(unit.AddSummonUnit(b, 8, 0, 2));
  EXPECT_FALSE(unit.AddSummonUnit(c, 9, 0, 2));    // full
  EXPECT_TRUE(unit.AddSummonUnit(c, 9, 0x2, 2));   // the maximum ignored
  EXPECT_TRUE(unit.HasSummonClass(8));
  EXPECT_TRUE(unit.DeleteSummonUnit(a));
  EXPECT_FALSE(unit.DeleteSummonUnit(a));
  EXPECT_EQ(unit.GetSummonUnitCount(), 2u);
  // Removing a closes the gap, so b moves to index 0. An index past the end gives a null GUID.
  EXPECT_EQ(unit.GetSummonUnit(0), b);
  EXPECT_TRUE(unit.GetSummonUnit(2).IsNull());
  EXPECT_FALSE(unit.IsSummonUnit(a, false));
  EXPECT_TRUE(unit.IsSummonUnit(a, true));  // released just now
  // Flag 0x2 lifts the maximum but not the wait after a release, which is the reason for this
  // refusal.
  EXPECT_FALSE(unit.AddSummonUnit(a, 7, 0x2, 2));
  // The limit is 10000 ticks inclusive: 15000 - 5000 still counts as recent, one tick more does
  // not. In the wrapped case unsigned subtraction gives 256 + 100 = 356 ticks.
  EXPECT_TRUE(CUnit::ReleasedRecently(5000, 15000));
  EXPECT_FALSE(CUnit::ReleasedRecently(5000, 15001));
  EXPECT_TRUE(CUnit::ReleasedRecently(0xFFFFFF00u, 100));  // across the tick wrap
}

TEST(CUnit, DirectionsFromTheFacing) {
  FakeUnit unit;
  struct DirectionCase {
    uint32_t flags;
    float x, y;
  };
  // The unit faces (0, 1, 0). Bit 0x4 adds forward, 0x8 backward, 0x1 left and 0x2 right, and the
  // sum is scaled to length 1: (-1, 1) becomes (-0.707, 0.707). No bits give the zero vector,
  // which is not scaled.
  for (const DirectionCase& c : {DirectionCase{0x5, -0.70710677f, 0.70710677f}, DirectionCase{0x6, 0.70710677f, 0.70710677f},
                                 DirectionCase{0x0, 0.0f, 0.0f}, DirectionCase{0x8, 0.0f, -1.0f}}) {
    const POINT3 d = unit.GetDirection(c.flags);
    EXPECT_FLOAT_EQ(d.x, c.x) << c.flags;
    EXPECT_FLOAT_EQ(d.y, c.y) << c.flags;
    EXPECT_EQ(d.z, 0.0f);
  }
}

// The facing direction's three bytes are also its 32-bit value: what the
// actor, pets and the player's extra record set and read is what
// GetDirection turns into a vector.
TEST(CUnit, TheFrontDirectionIsTheFacingsThreeBytes) {
  FakeUnit unit;
  unit.Init();
  // x is the lowest byte, y the next and z the third, so y = 1 reads as 0x100.
  EXPECT_EQ(unit.GetFrontDirection(), 0x100) << "(0, 1, 0)";
  const struct {
    int32_t set;
    int32_t read;
    float x, y;
  } cases[] = {
      {0x03FE01, 0x03FE01, 0.4472136f, -0.8944272f},  // (1, -2, 3): x and y of F only
      {5, 5, 1.0f, 0.0f},                             // a direction code in the low byte
      {0x7F000005, 5, 1.0f, 0.0f},                    // the top byte is not kept
      {0, 0, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    unit.SetFrontDirection(c.set);
    EXPECT_EQ(unit.GetFrontDirection(), c.read) << c.set;
    const POINT3 d = unit.GetDirection(0x4);
    EXPECT_FLOAT_EQ(d.x, c.x) << c.set;
    EXPECT_FLOAT_EQ(d.y, c.y) << c.set;
  }
}

TEST(CUnit, FlagChangesAreAnnouncedUnlessSilentOrUnchanged) {
  FakeUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  unit.SetFlags(3, false);
  EXPECT_TRUE(log.messages.empty());
  unit.SetFlags(1, false);
  ASSERT_EQ(log.messages.size(), 1u);
  // Going from 3 to 1 drops bit 0x2, and the message ends in that bit; the new value 1 is not
  // sent.
  EXPECT_EQ(log.messages[0], vtest::HexBytes("75ea 00 02"));
  unit.SetFlags(6, true);
  EXPECT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(unit.GetFlags(), 6);
}

TEST(CUnit, LimitTimeCountsDownAbility3072) {
  FakeUnit unit;
  unit.CAbilObject::SetAbil(3072, 1);
  EXPECT_EQ(unit.UpdateLimitTime(100), 0);  // not alive
  unit.CAbilObject::SetAbil(101, 10);
  unit.SetLimitTime(150);
  EXPECT_EQ(unit.UpdateLimitTime(100), 1);
  EXPECT_EQ(unit.GetLimitTime(), 50);
  EXPECT_EQ(unit.GetAbil(3072), 1);
  // Only 50 are left against a step of 100. The time stops at 0 instead of going negative, and
  // reaching 0 also clears ability 3072.
  EXPECT_EQ(unit.UpdateLimitTime(100), 1);
  EXPECT_EQ(unit.GetLimitTime(), 0);
  EXPECT_EQ(unit.GetAbil(3072), 0);
}

TEST(CUnit, DamageIsTakenUpToTheHitPoints) {
  FakeUnit unit;
  int32_t damage = 30, remaining = -1;
  // A unit without hit points takes no damage: the call returns false and does not mark the effect
  // manager as damaged.
  EXPECT_FALSE(unit.TakeDamage(damage, remaining));
  EXPECT_FALSE(unit.GetEffectMgr().IsDamaged());
  unit.CAbilObject::SetAbil(101, 20);
  EXPECT_TRUE(unit.TakeDamage(damage, remaining));
  // The damage is passed by reference and cut from 30 to the 20 hit points there were, so the
  // caller must go on with the changed value.
  EXPECT_EQ(damage, 20);
  EXPECT_EQ(remaining, 0);
  EXPECT_TRUE(unit.GetEffectMgr().IsDamaged());
  EXPECT_EQ(unit.GetAbil(101), 20);  // the caller stores it
}

TEST(CUnit, GroggyPhaseRateAndFactor) {
  FakeUnit unit;
  unit.CAbilObject::SetAbil(3383, 200);
  unit.CAbilObject::SetAbil(3384, 300);
  unit.CAbilObject::SetAbil(7703, 5000);
  EXPECT_EQ(unit.GetGroggyPhaseRate(), 0);
  // Without a phase in ability 6330 the factor is 1, although ability 7703 is already set.
  EXPECT_EQ(unit.GetGroggyFactor(&unit), 1.0f);
  unit.CAbilObject::SetAbil(6330, 2);
  // Ability 6330 picks the phase: 2 reads the rate from 3383 and 3 reads it from 3384. A null unit
  // gives the neutral factor 1.
  EXPECT_EQ(unit.GetGroggyPhaseRate(), 200);
  EXPECT_EQ(unit.GetGroggyFactor(&unit), 0.5f);
  EXPECT_EQ(unit.GetGroggyFactor(nullptr), 1.0f);
  unit.CAbilObject::SetAbil(6330, 3);
  EXPECT_EQ(unit.GetGroggyPhaseRate(), 300);
}

TEST(CUnit, ElementSumsUseTheSharedTypesAndTheirCompanions) {
  FakeUnit unit;
  // The values differ on purpose between the types, so that a wrong or missing companion changes
  // the totals below.
  for (const auto& [type, value] : {std::pair<uint16_t, int32_t>{30011, 100}, {30015, 100}, {30181, 10}, {30180, 5},
                                    {30021, 1000}, {30191, 1000}, {30190, 5000}, {30025, 0},
                                    {30031, 500}, {30035, 500}, {30201, 500}, {30200, 1000},
                                    {30055, 100}, {30221, 10}, {30220, 5}, {30231, 1000}, {30230, 5000}}) {
    unit.CAbilObject::SetAbil(type, value);
  }
  // (100 + 10 + 5) x (1 + (1000 + 5000 + 1000) / 10000)
  EXPECT_EQ(unit.CalcElementAttack(30011, 0, 0x1), 195);
  // 30015 adds no companion, its own rate 30025 does:
  // (100 + 10) x (1 + (0 + 5000 + 1000) / 10000)
  EXPECT_EQ(unit.CalcElementAttack(30015, 0, 0x1), 176);
  EXPECT_EQ(unit.CalcElementAttack(30055, 0, 0x1), 176);  // the same in the second family, 30065 with 30230
  // With 0x4 the unit's own 115 stays out and the given 50 is the base, but the unit's rates still
  // apply: 50 x 1.7 = 85.
  EXPECT_EQ(unit.CalcElementAttack(30011, 50, 0x4), 85);  // the inventory holds nothing
  EXPECT_EQ(unit.CalcElementAttack(30031, 50, 0x1), 0);   // not an attack type
  // The 2000 is 500 from 30031, 500 from 30201 and 1000 from 30200. Type 30035 goes without the
  // last one, which leaves 1000.
  EXPECT_EQ(unit.CalcElementRate(30031, 300, 0x1), 60);   // 300 x 2000 / 10000
  EXPECT_EQ(unit.CalcElementRate(30035, 300, 0x1), 30);   // 300 x 1000 / 10000
  EXPECT_EQ(unit.CalcElementRate(30031, 300, 0x4), 0);
  EXPECT_EQ(unit.CalcElementRate(30021, 300, 0x1), 0);    // an attack's own rate
}

}  // namespace
