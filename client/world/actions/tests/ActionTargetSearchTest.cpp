/*
 * Exercises QdAction's target search, its check of a single target and an action's own target list
 * against fake surroundings. The fixture sets one caster and five enemy monsters in the fake
 * world; a test defines skill 3001, runs a search and reads back the indices found or the area
 * query the world recorded. The fake world ignores geometry but puts its area entries through
 * QdAction::IsTargetable, so a search passes through the tested code twice. Skills have to be
 * added and built first, because the definitions are read from a shared hub.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/SkillFuncSeams.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/skills/CEffect.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr int32_t kSearchSkill = 3001;
constexpr int32_t kExcludedEffect = 7701;

// A local player casting at five monsters 1 to 5 units away.
class ActionTargetSearchTest : public ActionTest {
 protected:
  // Index, distance and slot run together: index 12 in an answer means targets[2] at distance 3.
  // The caster is under control because an action's own list is otherwise not searched, and it is
  // registry.player because Search passes no pilot and relies on the player being the caster.
  ActionTargetSearchTest() {
    caster.unit.SetAbil(101, 100, false, false);
    caster.actor.underControl = true;
    registry.Add(caster);
    registry.player = &caster.pilot;
    for (int i = 0; i < 5; ++i) {
      targets.push_back(std::make_unique<ActionTestCharacter>(UT_MONSTER));
      ActionTestCharacter& target = *targets.back();
      target.unit.SetAbil(101, 50, false, false);
      target.actor.abvIndex = static_cast<uint8_t>(10 + i);
      registry.Add(target);
      caster.actor.enemies[&target.actor] = true;
      world.area.push_back({&target, static_cast<float>(i + 1)});
    }
  }
  // This body runs before the members and the base fixture are torn down, so the effects go while
  // the clock and the effect definitions still exist.
  ~ActionTargetSearchTest() override {
    for (const auto& target : targets) target->unit.GetEffectMgr().Clear();
  }

  // Gives the skill effect 7701 and that effect a row without abilities. A later Add for number
  // 3001 replaces the skill's row, as the table is keyed by skill number.
  void AddSkill(int32_t targetType, std::vector<std::pair<int32_t, int32_t>> abils) {
    skills.Add({kSearchSkill, 1, 1, targetType, kExcludedEffect, L"a_search", std::move(abils)});
    skills.AddEffect(kExcludedEffect, {});
    skills.Build();
  }
  // Starts the game clock, then puts effect 7701 on the target. Call AddSkill first, which
  // supplies the effect's definition. A failed ASSERT_NE leaves just this helper; the calling test
  // goes on.
  void GiveExcludedEffect(ActionTestCharacter& target) {
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 5, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
    SEffectCreateInfo info;
    info.iType = 4;
    info.iEffectNo = kExcludedEffect;
    info.dwFlags = 0x1;
    ASSERT_NE(target.unit.AddEffect(info), nullptr);
  }
  // Returns the indices in the order of the output list, so comparisons check order as well as
  // membership. With maxTargets 0 the limit comes from the skill's ability 1007. The 10.0f sizes
  // filter nothing here, since the fake world offers its whole area list.
  std::vector<uint8_t> Search(bool unique, int32_t maxTargets = 0) {
    QdActionTargetList output;
    QdAction::FindTargets(kSearchSkill, QdAction::FIND_RANGE, NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), 10.0f, 10.0f,
                          10.0f, nullptr, maxTargets, unique, &output, nullptr, false);
    std::vector<uint8_t> found;
    for (const QdActionTargetInfo& info : output.GetTargets()) found.push_back(info.byABVIndex);
    return found;
  }

  Kt::ManualClock clock;
  ActionTestCharacter caster;
  std::vector<std::unique_ptr<ActionTestCharacter>> targets;
};

}  // namespace

// The limit is 3 and targets[1], index 11, carries the effect. With unique the search passes over
// it and still fills three places: 10, 12, 13. Without unique it uses up one of the three, which
// leaves 10 and 12.
TEST_F(ActionTargetSearchTest, ExcludedEffectIsSkippedAndCountedOnlyWithoutUnique) {
  AddSkill(0x2, {{1007, 3}, {2250, 1}});
  GiveExcludedEffect(*targets[1]);
  EXPECT_EQ(Search(true), (std::vector<uint8_t>{10, 12, 13}));
  EXPECT_EQ(Search(false), (std::vector<uint8_t>{10, 12}));
}

// Three separate grounds for refusal: ability 4204 at 1, ability 101 at 0 and a hidden actor. They
// strike out 10, 12 and 13; 11 and 14 remain although the limit would allow five.
TEST_F(ActionTargetSearchTest, UntargetableUnitsAreNeverFound) {
  AddSkill(0x2, {{1007, 5}});
  targets[0]->unit.SetAbil(4204, 1, false, false);
  targets[2]->unit.SetAbil(101, 0, false, false);
  targets[3]->actor.hidden = true;
  EXPECT_EQ(Search(true), (std::vector<uint8_t>{11, 14}));
  EXPECT_TRUE(Search(true, 0).size() == 2u);
}

TEST_F(ActionTargetSearchTest, CasterAloneAndNothingWithoutMaximum) {
  AddSkill(0x1, {{1007, 5}});
  caster.actor.abvIndex = 3;
  // Target type 0x1 yields the caster without asking the world, hence the empty query list.
  EXPECT_EQ(Search(true), (std::vector<uint8_t>{3}));
  EXPECT_TRUE(world.queries.empty());
  QdActionPool::Instance().Destroy();
  // Type 0x2 would need an area query, but without ability 1007 there is no maximum and the search
  // ends before it.
  skills.Add({kSearchSkill, 1, 1, 0x2, 0, L"a_search", {}});
  skills.Build();
  EXPECT_TRUE(Search(true).empty());
  EXPECT_TRUE(world.queries.empty());
}

// Bit 0x20 turns the test on ability 101 around: targets[4] at 0 is found and the four living
// monsters are refused.
TEST_F(ActionTargetSearchTest, DeadOnlySkillsFindTheDead) {
  AddSkill(0x2 | 0x20, {{1007, 5}});
  targets[4]->unit.SetAbil(101, 0, false, false);
  EXPECT_EQ(Search(true), (std::vector<uint8_t>{14}));
}

// Checks the group mask handed to the world, not what is found. A player with 0x2 asks for 0x1008
// and a monster for 0x10004; on ground 8226 the player asks for 0x1100C, which is both masks
// together. In single mode a monster with 0x80 gets 0x100C, the same as an entity with 0x2.
TEST_F(ActionTargetSearchTest, GroupMaskFollowsTheCasterKind) {
  struct Case {
    EUnitType casterType;
    int32_t targetType;
    int32_t ground;
    bool singleMode;
    uint32_t groups;
  };
  const Case cases[] = {
      {UT_PLAYER, 0x2, 0, false, 0x1008},     {UT_MONSTER, 0x2, 0, false, 0x10004},
      {UT_ENTITY, 0x2, 0, false, 0x100C},     {UT_PLAYER, 0x4, 0, false, 0x4},
      {UT_MONSTER, 0x4, 0, false, 0x8},       {UT_PLAYER, 0x800, 0, false, 0x10000},
      {UT_PLAYER, 0x2, 8226, false, 0x1100C}, {UT_MONSTER, 0x80, 0, true, 0x100C},
  };
  for (const Case& c : cases) {
    skills.Add({kSearchSkill, 1, 1, c.targetType, 0, L"a_search", {{1007, 5}}});
    skills.Build();
    ActionTestCharacter other(c.casterType);
    other.unit.SetAbil(101, 100, false, false);
    registry.Add(other);
    world.groundMasks.clear();
    if (c.ground != 0) world.groundMasks.insert(c.ground);
    // The lambda refers to the current table row; the base fixture's destructor puts the default
    // seams back.
    ActionSeams::Get().singleMode = [&c] { return c.singleMode; };
    world.queries.clear();
    QdActionTargetList output;
    QdAction::FindTargets(kSearchSkill, QdAction::FIND_WIDE, NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), 1, 1, 1, nullptr,
                          0, true, &output, &other.pilot, false);
    ASSERT_EQ(world.queries.size(), 1u) << c.targetType;
    EXPECT_EQ(world.queries[0].uiGroups, c.groups) << c.casterType << " " << c.targetType;
    // `other` dies at the end of this pass while the registry keeps a bare pointer, so its entry
    // has to go first.
    registry.pilots.erase(other.Guid());
  }
}

// Calls IsTargetable directly, target before caster. The bits work together: 0x801 refuses
// targets[0] because it is no summon, while 0x802 admits it as an enemy through 0x2. The partner
// bit 0x80 is stricter, and 0x82 refuses that same enemy.
TEST_F(ActionTargetSearchTest, SummonCoupleAndGuildTypesSetTheAnswer) {
  // The caster's summon, couple partner and guild mate are targets 1, 2 and
  // 3 (all enemies); target 0 is none of them.
  ASSERT_TRUE(caster.unit.AddSummonUnit(targets[1]->Guid(), 0, 0, 8));
  caster.unit.couple = targets[2]->Guid();
  caster.unit.guild = Kt::GUID::Create();
  struct Case {
    int32_t targetType;
    int target;  // -1: the caster itself
    bool targetable;
  };
  const Case cases[] = {
      {0x801, -1, false},  // the caster is no summon of its own
      {0x801, 1, true},    {0x801, 0, false},
      {0x802, 0, true},    // an enemy: admitted after the summon test
      {0x82, 0, false},    // an enemy that is not the partner
      {0x82, 2, true},     {0x81, -1, true},   {0x80, -1, false},
      {0x101, -1, true},   {0x100, -1, false},
      {0x102, 3, false},   // a monster has no guild of the caster's
      {0x2, 0, true},
  };
  for (const Case& c : cases) {
    // The pool is emptied before the skill changes, so that nothing made under the former row is
    // left in it.
    QdActionPool::Instance().Destroy();
    skills.Add({kSearchSkill, 1, 1, c.targetType, 0, L"a_search", {{1007, 5}}});
    skills.Build();
    IActionActor* target = c.target < 0 ? static_cast<IActionActor*>(&caster.actor) : &targets[c.target]->actor;
    EXPECT_EQ(QdAction::IsTargetable(kSearchSkill, target, &caster.actor), c.targetable)
        << std::hex << c.targetType << " " << std::dec << c.target;
  }
  // A guild mate who is a player is admitted.
  ActionTestCharacter mate(UT_PLAYER);
  mate.unit.guild = caster.unit.guild;
  mate.unit.SetAbil(101, 50, false, false);
  registry.Add(mate);
  caster.actor.enemies[&mate.actor] = true;
  QdActionPool::Instance().Destroy();
  skills.Add({kSearchSkill, 1, 1, 0x102, 0, L"a_search", {{1007, 5}}});
  skills.Build();
  EXPECT_TRUE(QdAction::IsTargetable(kSearchSkill, &mate.actor, &caster.actor));
  // The two guild GUIDs now differ, null against the mate's, so the mate is refused.
  caster.unit.guild = Kt::GUID();
  EXPECT_FALSE(QdAction::IsTargetable(kSearchSkill, &mate.actor, &caster.actor));
  // Two players of no guild share its null GUID; the caster itself must be
  // in one.
  mate.unit.guild = Kt::GUID();
  EXPECT_TRUE(QdAction::IsTargetable(kSearchSkill, &mate.actor, &caster.actor));
  QdActionPool::Instance().Destroy();
  skills.Add({kSearchSkill, 1, 1, 0x101, 0, L"a_search", {{1007, 5}}});
  skills.Build();
  EXPECT_FALSE(QdAction::IsTargetable(kSearchSkill, &caster.actor, &caster.actor));
}

// With the enemy table cleared, single mode alone makes targets[0] an enemy. The caster stays out
// because type 0x2 lacks bit 0x1.
TEST_F(ActionTargetSearchTest, SingleModeMakesEveryOtherTargetAnEnemy) {
  ActionSeams::Get().singleMode = [] { return true; };
  AddSkill(0x2, {{1007, 5}});
  caster.actor.enemies.clear();
  EXPECT_TRUE(QdAction::IsTargetable(kSearchSkill, &targets[0]->actor, &caster.actor));
  EXPECT_FALSE(QdAction::IsTargetable(kSearchSkill, &caster.actor, &caster.actor));
}

TEST_F(ActionTargetSearchTest, TheDefinitionSearchComesBeforeANativeStateOnlyForTheList) {
  AddSkill(0x2, {{1007, 5}, {541, 0}});
  AddActionXml("a_search", R"(<ACTION ID="a_search" USE_CFUNC="TRUE" USE_CFUNC_ONTARGET="TRUE">)"
                           R"(<FSM SCRIPT="CommonSkillAction"/></ACTION>)");
  // Puts the skill hooks back on leaving the test, also after a failed ASSERT; the base fixture
  // resets ActionSeams but not these.
  struct SeamsReset {
    ~SeamsReset() { SkillFuncSeams::Get() = SkillFuncSeams(); }
  } reset;
  int stateSearches = 0;
  // Counts the calls that reach the native state and reports no target.
  SkillFuncSeams::Get().onFindTarget = [&stateSearches](IActionActor*, QdAction*, QdActionTargetList*) {
    ++stateSearches;
    return 0;
  };
  QdAction* action = QdActionPool::Instance().CreateAction("a_search");
  ASSERT_NE(action, nullptr);
  ASSERT_NE(action->GetNativeState(), nullptr);
  action->CreateActionTargetList(&caster.actor, action, true, false);
  EXPECT_EQ(stateSearches, 0);
  EXPECT_EQ(world.queries.size(), 1u);
  EXPECT_EQ(action->GetTargetList().size(), 5);
  // The existence check asks the native state first.
  EXPECT_FALSE(action->CheckTargetExist(&caster.actor, "a_search"));
  EXPECT_EQ(stateSearches, 1);
  EXPECT_EQ(world.queries.size(), 1u);
  // The test took this action from the pool itself and handed it to no actor, so it has to release
  // it.
  QdActionPool::Instance().ReleaseAction(action);
}

// The trailing 120 lands in iRange. With these abilities the search goes out as a bar, and its
// single query gathers the five monsters.
TEST_F(ActionTargetSearchTest, SkillRangeShapesTheSearchByDefinition) {
  skills.Add({kSearchSkill, 1, 1, 0x2, 0, L"a_search", {{1007, 5}, {541, 1}, {545, 0}, {591, 10}}, 0, 0, 120});
  skills.Build();
  AddActionXml("a_search", R"(<ACTION ID="a_search" USE_CFUNC_ONTARGET="TRUE"><FSM SCRIPT="Act_Search"/></ACTION>)");
  QdAction* action = QdActionPool::Instance().CreateAction("a_search");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->CreateActionTargetList(&caster.actor, action, true, false), 0);
  ASSERT_EQ(world.queries.size(), 1u);
  EXPECT_EQ(world.queries[0].iFindType, QdAction::FIND_BAR);
  EXPECT_EQ(action->GetTargetList().size(), 5);
  // A remote actor does not search unless forced.
  caster.actor.underControl = false;
  action->CreateActionTargetList(&caster.actor, action, true, false);
  EXPECT_EQ(world.queries.size(), 1u);
  QdActionPool::Instance().ReleaseAction(action);
}
