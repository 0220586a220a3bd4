#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/skills/CEffect.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr int32_t kSearchSkill = 3001;
constexpr int32_t kExcludedEffect = 7701;

// A local player casting at five monsters 1 to 5 units away.
class ActionTargetSearchTest : public ActionTest {
 protected:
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
  ~ActionTargetSearchTest() override {
    for (const auto& target : targets) target->unit.GetEffectMgr().Clear();
  }

  void AddSkill(int32_t targetType, std::vector<std::pair<int32_t, int32_t>> abils) {
    skills.Add({kSearchSkill, 1, 1, targetType, kExcludedEffect, L"a_search", std::move(abils)});
    skills.AddEffect(kExcludedEffect, {});
    skills.Build();
  }
  void GiveExcludedEffect(ActionTestCharacter& target) {
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 5, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
    SEffectCreateInfo info;
    info.iType = 4;
    info.iEffectNo = kExcludedEffect;
    info.dwFlags = 0x1;
    ASSERT_NE(target.unit.AddEffect(info), nullptr);
  }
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

TEST_F(ActionTargetSearchTest, ExcludedEffectIsSkippedAndCountedOnlyWithoutUnique) {
  AddSkill(0x2, {{1007, 3}, {2250, 1}});
  GiveExcludedEffect(*targets[1]);
  EXPECT_EQ(Search(true), (std::vector<uint8_t>{10, 12, 13}));
  EXPECT_EQ(Search(false), (std::vector<uint8_t>{10, 12}));
}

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
  EXPECT_EQ(Search(true), (std::vector<uint8_t>{3}));
  EXPECT_TRUE(world.queries.empty());
  QdActionPool::Instance().Destroy();
  skills.Add({kSearchSkill, 1, 1, 0x2, 0, L"a_search", {}});
  skills.Build();
  EXPECT_TRUE(Search(true).empty());
  EXPECT_TRUE(world.queries.empty());
}

TEST_F(ActionTargetSearchTest, DeadOnlySkillsFindTheDead) {
  AddSkill(0x2 | 0x20, {{1007, 5}});
  targets[4]->unit.SetAbil(101, 0, false, false);
  EXPECT_EQ(Search(true), (std::vector<uint8_t>{14}));
}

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
    ActionSeams::Get().singleMode = [&c] { return c.singleMode; };
    world.queries.clear();
    QdActionTargetList output;
    QdAction::FindTargets(kSearchSkill, QdAction::FIND_WIDE, NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), 1, 1, 1, nullptr,
                          0, true, &output, &other.pilot, false);
    ASSERT_EQ(world.queries.size(), 1u) << c.targetType;
    EXPECT_EQ(world.queries[0].uiGroups, c.groups) << c.casterType << " " << c.targetType;
    registry.pilots.erase(other.Guid());
  }
}

TEST_F(ActionTargetSearchTest, CategoriesAddUpOnTheCaster) {
  // The caster and its summons: the caster stays admitted though it is no
  // summon of its own.
  AddSkill(0x801, {{1007, 5}});
  EXPECT_TRUE(QdAction::IsTargetable(kSearchSkill, &caster.actor, &caster.actor));
  EXPECT_FALSE(QdAction::IsTargetable(kSearchSkill, &targets[0]->actor, &caster.actor));
  ActionSeams::Get().singleMode = [] { return true; };
  QdActionPool::Instance().Destroy();
  skills.Add({kSearchSkill, 1, 1, 0x2, 0, L"a_search", {{1007, 5}}});
  skills.Build();
  caster.actor.enemies.clear();
  EXPECT_TRUE(QdAction::IsTargetable(kSearchSkill, &targets[0]->actor, &caster.actor));
  EXPECT_FALSE(QdAction::IsTargetable(kSearchSkill, &caster.actor, &caster.actor));
}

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
