/*
 * Checks how the results of a skill hit reach its target: damage numbers, hit point gauge,
 * effects, death, last attacker and chat lines. Each test builds a QdActionResult, puts it into a
 * QdActionTargetList for the caster, applies the list and reads what the test actors, units and
 * registry recorded. The list names both sides by GUID and finds them through the registry, so a
 * character has to be registered before a list is applied to it. Applying a list as a whole marks
 * it and works once; partial damage leaves it unmarked. The last test follows a list through the
 * action pool, where the releasing thread decides when it is applied.
 */
#include <gtest/gtest.h>

#include <thread>

#include "client/script/QdTextLookup.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

namespace {

// Of type 1, which lacks the chain-attack bit: 1 & 2 is 0.
constexpr int32_t kHitSkill = 5001;
// Of type 2, and of type 3: the chain-attack bit without being of type 2.
constexpr int32_t kTypeTwoSkill = 5002;
// 3 & 2 is 2, so a test of the bit accepts this skill while a comparison with 2 rejects it.
constexpr int32_t kChainBitSkill = 5003;

// A local player's hit on a monster.
class ActionTargetListTest : public ActionTest {
 protected:
  // Ability 101 holds the hit points: 100 for the caster, 80 for the target, which is where the
  // first number of the expected gauge calls comes from. The caster is also the registry's player,
  // so its hits count as the local player's own and show numbers and chat lines without the option
  // for other players.
  ActionTargetListTest() : target(UT_MONSTER, L"Boar"), caster(UT_PLAYER, L"Hero") {
    skills.Add({kHitSkill, 1, 1, 0x2, 0, L"a_hit", {}});
    skills.Add({kTypeTwoSkill, 1, 2, 0x2, 0, L"a_chain_hit", {}});
    skills.Add({kChainBitSkill, 1, 3, 0x2, 0, L"a_bit_hit", {}});
    skills.AddEffect(9001, {{2040, 1}});
    skills.Build();
    caster.unit.SetAbil(101, 100, false, false);
    target.unit.SetAbil(101, 80, false, false);
    caster.actor.mine = caster.actor.underControl = true;
    target.actor.nifRoot = root;
    registry.Add(caster);
    registry.Add(target);
    registry.player = &caster.pilot;
    table.SetText(700107, L"#WHO# missed");
    table.SetText(700108, L"#WHO# missed you");
    table.SetText(700109, L"#WHO# blocked");
    table.SetText(700110, L"you blocked #WHO#");
    table.SetText(791590, L"#WHO# blocked part, #VAL#");
    table.SetText(791591, L"you blocked part of #WHO#, #VAL#");
    table.SetText(700005, L"#WHO# took #VAL#");
    g_pkTT = &table;
    // Each chat line is kept as mode, text and, for lines flagged as own, a trailing "|own", so
    // one string comparison checks all three.
    ActionSeams::Get().addChatLog = [this](int32_t mode, const std::wstring& text, bool own) {
      chat.push_back(std::to_wstring(mode) + L"|" + text + (own ? L"|own" : L""));
    };
  }
  // The global points into this fixture's table, which is destroyed right after this body, so it
  // has to be cleared here.
  ~ActionTargetListTest() override { g_pkTT = nullptr; }

  // remainHP fills the info's own field and is separate from the result's SetRemainHP; tests set
  // one, both or neither. The default stamp of 0 means the list is not checked against the
  // target's last stamp.
  QdActionTargetList ListOf(const QdActionResult& result, int32_t remainHP = -1, uint32_t stamp = 0) {
    QdActionTargetList list(caster.Guid(), 4, kHitSkill, stamp);
    QdActionTargetInfo info(target.Guid(), 0);
    info.kResult = result;
    info.iRemainHP = remainHP;
    list.Add(info);
    return list;
  }
  static QdActionResult Damage(int32_t value) {
    QdActionResult result;
    result.SetValue(value);
    return result;
  }
  std::vector<int32_t> Numbers() const {
    std::vector<int32_t> values;
    for (const auto& number : target.actor.damageNumbers) values.push_back(number.iValue);
    return values;
  }
  std::vector<int32_t> Effects() const {
    std::vector<int32_t> numbers;
    for (const auto& effect : target.actor.effects) numbers.push_back(effect.iEffectNo);
    return numbers;
  }

  NiPointer<NiNode> root = new NiNode;
  QdTextLookup table;
  std::vector<std::wstring> chat;
  ActionTestCharacter target;
  ActionTestCharacter caster;
};

}  // namespace

// The second application of a marked list does nothing, so 10 appears once. An empty list has
// nothing to apply and stays unmarked.
TEST_F(ActionTargetListTest, ListsApplyOnceAndEmptyListsStayUnmarked) {
  QdActionTargetList list = ListOf(Damage(10));
  list.ApplyActionEffects(false, false, 0.0f, false);
  EXPECT_TRUE(list.IsActionEffectApplied());
  list.ApplyActionEffects(false, false, 0.0f, false);
  EXPECT_EQ(Numbers(), std::vector<int32_t>{10});
  QdActionTargetList empty(caster.Guid(), 4, kHitSkill);
  empty.ApplyActionEffects(false, false, 0.0f, false);
  EXPECT_FALSE(empty.IsActionEffectApplied());
}

// Ability 108 is the number of hits the damage is spread over: 100 / 3 gives three numbers of 33,
// and the remainder of 1 is not shown.
TEST_F(ActionTargetListTest, HitCountSplitsTheNumberAndStopsAtItsBound) {
  QdActionResult result = Damage(100);
  result.SetAbil(108, 3);
  ListOf(result).ApplyActionEffects(false, false, 0.0f, true);
  EXPECT_EQ(Numbers(), (std::vector<int32_t>{33, 33, 33}));
  target.actor.damageNumbers.clear();
  result.SetValue(2000000000);
  // A million hits would each still have 2000 to show, so only the bound keeps the count of
  // numbers down.
  result.SetAbil(108, 1000000);
  ListOf(result).ApplyActionEffects(false, false, 0.0f, true);
  EXPECT_EQ(target.actor.damageNumbers.size(), static_cast<size_t>(QdActionTargetList::MAX_DISPLAYED_HITS));
}

// Hit points from a list whose stamp is not newer than the target's last one are dropped: 7
// against 7 changes nothing, while 8 is applied and remembered.
TEST_F(ActionTargetListTest, SyncStampsKeepHitPointsMonotonic) {
  QdActionResult result = Damage(30);
  result.SetRemainHP(50);
  target.pilot.lastHPStamp = 7;
  ListOf(result, 50, 7).ApplyActionEffects(false, false, 0.0f, true);
  EXPECT_EQ(target.actor.Count("RefreshHPGaugeBar"), 0);
  ListOf(result, 50, 8).ApplyActionEffects(false, false, 0.0f, true);
  EXPECT_TRUE(target.actor.Has("RefreshHPGaugeBar 80 50 1"));
  EXPECT_EQ(target.pilot.lastHPStamp, 8u);
  // Stamp 0 gets through although the last stamp is 8. The info says 0 and the result says 50; the
  // gauge goes to 0, so the info's value decides.
  ListOf(result, 0, 0).ApplyActionEffects(false, false, 0.0f, true);
  EXPECT_TRUE(target.actor.Has("RefreshHPGaugeBar 80 0 0"));
}

TEST_F(ActionTargetListTest, RevivalSetsHitPointsAndStateOnly) {
  QdActionResult result;
  result.SetRevive(true);
  // A revived unit has to end up alive, so remaining hit points of 0 become 1.
  result.SetRemainHP(0);
  result.AddEffect(9001);
  target.unit.SetAbil(101, 0, false, false);
  // The qualified call runs CUnit's own version, bypassing any override, to put the unit into the
  // state that revival must replace with 4.
  target.unit.CUnit::SetState(0x30001);
  ListOf(result).ApplyActionEffects(false, false, 0.0f, true);
  EXPECT_EQ(target.unit.GetAbil(101), 1);
  EXPECT_EQ(target.unit.GetState(), 4u);
  EXPECT_TRUE(target.actor.effects.empty());
}

// The divisor is applied as a whole-number division: 10 / 4 shows 2, and the gauge goes to 78
// instead of the 70 the result carries. With -3 the quotient is -3, which is not positive and so
// shows no number and moves no gauge.
TEST_F(ActionTargetListTest, OnlyDamageShowsAFractionAndADivisorOfZeroOnlyTheRest) {
  QdActionResult result = Damage(10);
  result.SetRemainHP(70);
  result.SetHitReaction(true);
  result.AddEffect(9001);
  struct Case {
    int32_t divisor;
    std::vector<int32_t> numbers;
    const char* gauge;  // nullptr: the hit points stay
  };
  const Case cases[] = {
      {4, {2}, "RefreshHPGaugeBar 80 78 1"},
      {0, {}, nullptr},   // no quotient: no number, no hit points
      {-3, {}, nullptr},  // a negative part shows nothing
  };
  for (const Case& c : cases) {
    target.actor.damageNumbers.clear();
    target.actor.effects.clear();
    target.actor.calls.clear();
    QdActionTargetList list = ListOf(result);
    list.ApplyOnlyDamage(c.divisor, true, 0.0f);
    EXPECT_EQ(Numbers(), c.numbers) << c.divisor;
    if (c.gauge != nullptr) {
      EXPECT_TRUE(target.actor.Has(c.gauge)) << c.divisor;
    } else {
      EXPECT_FALSE(target.actor.Has("RefreshHPGaugeBar 80 78 1")) << c.divisor;
    }
    // The hit reaction and the effects go on whatever the divisor.
    EXPECT_EQ(Effects(), (std::vector<int32_t>{100001901, 9001})) << c.divisor;
    // Partial damage does not use the list up, so a full application can still follow it.
    EXPECT_FALSE(list.IsActionEffectApplied());
  }
}

// Partial damage tests the type's bit, so types 2 and 3 both count as chain attacks. Applying to
// one target needs type 2 exactly, so type 3 is not counted there. Type 1 counts in neither.
TEST_F(ActionTargetListTest, PartialDamageCountsChainAttacksByTheTypeBit) {
  struct Case {
    int32_t skillNo;
    bool partial;
    bool counted;
  };
  for (const Case& c : {Case{kTypeTwoSkill, true, true}, Case{kTypeTwoSkill, false, true},
                        Case{kChainBitSkill, true, true}, Case{kChainBitSkill, false, false},
                        Case{kHitSkill, true, false}}) {
    caster.actor.calls.clear();
    QdActionTargetList list(caster.Guid(), 4, c.skillNo);
    QdActionTargetInfo info(target.Guid(), 0);
    info.kResult = Damage(10);
    list.Add(info);
    if (c.partial) {
      list.ApplyOnlyDamage(2, false, 0.0f);
    } else {
      list.ApplyActionEffects(target.Guid());
    }
    EXPECT_EQ(caster.actor.Has("AddChainAttack " + std::to_string(c.skillNo)), c.counted)
        << c.skillNo << (c.partial ? " partial" : " one target");
  }
}

// An attached effect is held back when the last effect added is the death number. In the first
// result 100002101 is last, so the attached 9001 is not played.
TEST_F(ActionTargetListTest, TheLastEffectNumberDecidesDeath) {
  QdActionResult dying = Damage(5);
  dying.AddEffect(100002101);
  dying.AddAttachedEffect(9001, 3);
  ListOf(dying).ApplyActionEffects(false, true, 0.0f, true);
  EXPECT_EQ(Effects(), std::vector<int32_t>{100002101});
  target.actor.effects.clear();
  QdActionResult revived = dying;
  // With 9001 added after the death number the target no longer counts as dying. The list then
  // shows 9001 twice, once as the plain effect and once as the attached one.
  revived.AddEffect(9001);
  ListOf(revived).ApplyActionEffects(false, true, 0.0f, true);
  EXPECT_EQ(Effects(), (std::vector<int32_t>{100002101, 9001, 9001}));
}

// Applying a whole list records the attacker only when the result has a hit reaction; applying it
// to one named target records the attacker without one.
TEST_F(ActionTargetListTest, AShownHitRecordsTheCasterAsTheTargetsLastAttacker) {
  QdActionResult result = Damage(5);
  result.AddEffect(9001);
  ListOf(result).ApplyActionEffects(false, true, 0.0f, true);
  EXPECT_EQ(target.unit.GetLastAttacker(), Kt::GUID()) << "no hit reaction";
  EXPECT_TRUE(target.unit.GetAttackerList().empty());

  result.SetHitReaction(true);
  ListOf(result).ApplyActionEffects(false, true, 0.0f, true);
  EXPECT_EQ(target.unit.GetLastAttacker(), caster.Guid());
  EXPECT_EQ(target.unit.GetAttackerList(), (CUnit::CONT_ATTACKER{{caster.Guid(), 3}}));
  EXPECT_EQ(target.unit.GetAttackerGuid(), Kt::GUID()) << "the hit calculation's attacker stays its own";

  // Cleared so that the last check cannot pass on the value left by the application before it.
  target.unit.SetLastAttacker(Kt::GUID());
  result.SetHitReaction(false);
  ListOf(result).ApplyActionEffects(target.Guid());
  EXPECT_EQ(target.unit.GetLastAttacker(), caster.Guid()) << "one target's effects need no hit reaction";
}

// A true first argument lets only 11101 and 100002101 through; 100002103 is held back although it
// is a death number as well.
TEST_F(ActionTargetListTest, WithoutReactionsOnlyResurrectionAndDeathReachTheTarget) {
  QdActionResult result = Damage(5);
  for (int32_t effect : {11101, 100002101, 100002103, 9001}) result.AddEffect(effect);
  ListOf(result).ApplyActionEffects(true, true, 0.0f, true);
  EXPECT_EQ(Effects(), (std::vector<int32_t>{11101, 100002101}));
  target.actor.effects.clear();
  // Ability 517 on the target is stricter than that argument: even with the argument false, only
  // 11101 is left and death is held back too.
  target.unit.SetAbil(517, 1, false, false);
  ListOf(result).ApplyActionEffects(false, true, 0.0f, true);
  EXPECT_EQ(Effects(), std::vector<int32_t>{11101});
}

// The list is marked before the skill is looked up, so an unknown skill uses it up without any
// effect: no gauge call, no death effect, and the hit points stay at 80.
TEST_F(ActionTargetListTest, MissingSkillDefinitionEndsTheApplicationOnceMarked) {
  QdActionResult result = Damage(80);
  result.SetRemainHP(0);
  result.AddEffect(100002101);
  QdActionTargetList list(caster.Guid(), 4, 424242);
  QdActionTargetInfo info(target.Guid(), 0);
  info.kResult = result;
  info.iRemainHP = 0;
  list.Add(info);
  list.ApplyActionEffects(true, true, 0.0f, true);
  EXPECT_TRUE(list.IsActionEffectApplied());
  EXPECT_FALSE(target.actor.Has("RefreshHPGaugeBar 80 0 0"));
  EXPECT_TRUE(Effects().empty());
  EXPECT_EQ(target.unit.GetAbil(101), 80);
}

// A unit that is still loading has no pilot to play a death on, so its reservation is removed
// instead. Either death number causes this, and whether the results were confirmed makes no
// difference.
TEST_F(ActionTargetListTest, ALoadingUnitIsDroppedForEitherDeathNumber) {
  struct Case {
    std::vector<int32_t> effects;
    bool confirmed;
    bool dropped;
  };
  const Case cases[] = {
      {{100002101}, false, true}, {{100002101}, true, true}, {{9001, 100002103}, false, true},
      {{9001}, true, false},      {{}, true, false},
  };
  for (const Case& c : cases) {
    registry.removedReserved.clear();
    // This GUID is never added to the registry, which is what makes the unit count as not yet
    // present.
    const Kt::GUID loading = Kt::GUID::Create();
    QdActionTargetList list(caster.Guid(), 4, kHitSkill);
    QdActionTargetInfo info(loading, 0);
    for (int32_t effectNo : c.effects) info.kResult.AddEffect(effectNo);
    list.Add(info);
    list.SetResultsConfirmed(c.confirmed);
    list.ApplyActionEffects(true, true, 0.0f, true);
    EXPECT_EQ(registry.removedReserved, c.dropped ? std::vector<Kt::GUID>{loading} : std::vector<Kt::GUID>{})
        << c.effects.size() << " " << c.confirmed;
  }
}

// Ability 526 is the damage thrown back at the attacker and 552 the hit points it has left. At 40
// the gauge moves and ability 101 keeps its 100; at 0 ability 101 is set to 0 and the death effect
// plays.
TEST_F(ActionTargetListTest, ReflectionKillsWhenTheAttackersHitPointsReadZero) {
  struct Case {
    int32_t attackerHP;  // -1: the result carries no ability 552
    bool dead;
    const char* gauge;
  };
  const Case cases[] = {
      {40, false, "RefreshHPGaugeBar 100 40 1"},
      {0, true, nullptr},
      {-1, true, nullptr},  // an absent ability reads 0
  };
  for (const Case& c : cases) {
    // Built anew for each case, because a death sets the attacker's hit points to 0 and leaves an
    // effect behind.
    ActionTestCharacter attacker(UT_PLAYER, L"Hero");
    attacker.unit.SetAbil(101, 100, false, false);
    attacker.actor.mine = attacker.actor.underControl = true;
    registry.Add(attacker);
    QdActionResult result = Damage(10);
    result.SetAbil(526, 7);
    result.SetRemainHP(70);
    if (c.attackerHP >= 0) result.SetAbil(552, c.attackerHP);
    QdActionTargetList list(attacker.Guid(), 4, kHitSkill, 0);
    QdActionTargetInfo info(target.Guid(), 0);
    info.kResult = result;
    list.Add(info);
    list.ApplyActionEffects(true, false, 0.0f, false);
    ASSERT_EQ(attacker.actor.damageNumbers.size(), 1u) << c.attackerHP;
    EXPECT_EQ(attacker.actor.damageNumbers[0].iValue, 7);
    EXPECT_EQ(attacker.unit.GetAbil(101), c.dead ? 0 : 100) << c.attackerHP;
    std::vector<int32_t> effects;
    for (const auto& effect : attacker.actor.effects) effects.push_back(effect.iEffectNo);
    EXPECT_EQ(effects, c.dead ? std::vector<int32_t>{100002101} : std::vector<int32_t>{}) << c.attackerHP;
    if (c.gauge != nullptr) EXPECT_TRUE(attacker.actor.Has(c.gauge));
    // The attacker ends with this round of the loop, so its registry entry has to go first.
    registry.pilots.erase(attacker.Guid());
  }
}

// Each line names the side that is not the local player, here the Boar, whether it attacks or is
// hit. Lines about hits on the local player are flagged as own. A block of 1 is complete and has
// no amount; a block of 2 is partial and shows one.
TEST_F(ActionTargetListTest, ChatLinesNameTheOtherSide) {
  struct Case {
    bool victimIsPlayer;
    bool missed;
    uint8_t blocked;
    const wchar_t* line;
  };
  const Case cases[] = {
      {false, true, 0, L"15|Boar missed"},
      {true, true, 0, L"15|Boar missed you|own"},
      {false, false, 1, L"15|Boar blocked"},
      {true, false, 1, L"15|you blocked Boar|own"},
      {false, false, 2, L"15|Boar blocked part, 12"},
      {true, false, 2, L"15|you blocked part of Boar, 12|own"},
  };
  for (const Case& c : cases) {
    chat.clear();
    // The value is negative to show that the chat line drops the sign: -12 is written as 12.
    QdActionResult result = Damage(-12);
    result.SetMissed(c.missed);
    result.SetBlocked(c.blocked);
    const IActionPilot* victim = c.victimIsPlayer ? &caster.pilot : &target.pilot;
    const IActionPilot* attacker = c.victimIsPlayer ? &target.pilot : &caster.pilot;
    QdActionTargetList::AddDamageLogMessage(attacker, victim, result.GetValue(), &result);
    EXPECT_EQ(chat, std::vector<std::wstring>{c.line}) << c.missed << " " << int(c.blocked);
  }
  // A shown value of 0 writes nothing.
  chat.clear();
  QdActionResult zero = Damage(0);
  QdActionTargetList::AddDamageLogMessage(&caster.pilot, &target.pilot, 0, &zero);
  EXPECT_TRUE(chat.empty());
}

// Option 0 hides the numbers of another player's hits and option 1 shows them, but such hits write
// no chat line either way. A target of type UT_SUB_PLAYER shows no number even when the local
// player hits it with the option on.
TEST_F(ActionTargetListTest, NumbersBetweenOtherPlayersFollowTheOption) {
  ActionTestCharacter other(UT_PLAYER, L"Other");
  ActionTestCharacter sub(UT_SUB_PLAYER);
  registry.Add(other);
  int32_t option = 0;
  ActionSeams::Get().graphicValue = [&option](const std::string& key) {
    return key == "DISPLAY_OTHERPLAYER_DAMAGE" ? option : -1;
  };
  const QdActionResult result = Damage(9);
  QdActionTargetList::ShowDamageNumber(&other.actor, &target.actor, 9, 0.0f, false, &result);
  EXPECT_TRUE(target.actor.damageNumbers.empty());
  option = 1;
  QdActionTargetList::ShowDamageNumber(&other.actor, &target.actor, 9, 0.0f, false, &result);
  EXPECT_EQ(Numbers(), std::vector<int32_t>{9});
  EXPECT_TRUE(chat.empty());
  QdActionTargetList::ShowDamageNumber(&caster.actor, &sub.actor, 9, 0.0f, false, &result);
  EXPECT_TRUE(sub.actor.damageNumbers.empty());
  // The function refers to the local option variable, so it is removed before that variable goes
  // out of scope.
  ActionSeams::Get().graphicValue = nullptr;
}

// A number is hidden when the ground has mask 4, the difficulty is 8 and the stage has reached the
// configured one: stage 19 of 20 still shows it, stage 20 does not, and at difficulty 7 stage 20
// shows it again.
TEST_F(ActionTargetListTest, HardDefenceGroundsHideNumbersFromTheConfiguredStage) {
  int32_t stage = 0;
  ActionSeams::Get().defenceStage = [&stage] { return stage; };
  world.groundMasks = {4};
  struct Case {
    int32_t difficulty;
    int32_t stage;
    int32_t hideFrom;
    bool shown;
  };
  const Case cases[] = {
      {8, 19, 20, true}, {8, 20, 20, false}, {7, 20, 20, true}, {8, 2, 2, false}, {8, 1, 2, true},
  };
  const QdActionResult result = Damage(9);
  for (const Case& c : cases) {
    world.difficulty = c.difficulty;
    stage = c.stage;
    QdActionTargetList::SetDamageHideStage(c.hideFrom);
    target.actor.damageNumbers.clear();
    QdActionTargetList::ShowDamageNumber(&caster.actor, &target.actor, 9, 0.0f, false, &result);
    EXPECT_EQ(!target.actor.damageNumbers.empty(), c.shown) << c.difficulty << " " << c.stage << " " << c.hideFrom;
  }
  world.groundMasks.clear();
  target.actor.damageNumbers.clear();
  QdActionTargetList::ShowDamageNumber(&caster.actor, &target.actor, 9, 0.0f, false, &result);
  EXPECT_EQ(Numbers(), std::vector<int32_t>{9}) << "other grounds show every stage";
  // The stage is set through a static function and outlives the fixture, so 20 is put back for the
  // tests that follow.
  QdActionTargetList::SetDamageHideStage(20);
}

// Releasing on the main thread applies the results at once; releasing on another thread only
// queues them until ApplyPendingResults is called.
TEST_F(ActionTargetListTest, ReleasedActionsApplyTheirResultsOnceOnTheMainThread) {
  AddActionXml("a_hit", R"(<ACTION ID="a_hit"/>)");
  QdActionPool& pool = QdActionPool::Instance();
  // Marks the calling thread as the main one, so it has to run before the first release.
  pool.SetMainThread();
  QdAction* action = pool.CreateAction("a_hit");
  action->SetTargetList(ListOf(Damage(6)));
  pool.ReleaseAction(action);
  // ReleaseAction takes the pointer by reference and clears it, so the caller is not left with a
  // released action.
  EXPECT_EQ(action, nullptr);
  EXPECT_EQ(Numbers(), std::vector<int32_t>{6});

  QdAction* released = pool.CreateAction("a_hit");
  released->SetTargetList(ListOf(Damage(8)));
  std::thread worker([&pool, &released] { pool.ReleaseAction(released); });
  // Joined before anything is read, so the numbers and the pending count are compared only after
  // the worker's release has finished.
  worker.join();
  EXPECT_EQ(Numbers(), std::vector<int32_t>{6});
  EXPECT_EQ(pool.GetPendingResultCount(), 1u);
  pool.ApplyPendingResults();
  // The second call finds the queue empty; without that, 8 would appear twice.
  pool.ApplyPendingResults();
  EXPECT_EQ(Numbers(), (std::vector<int32_t>{6, 8}));
}
