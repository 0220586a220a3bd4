// The skill areas of the units around the player and their selection
// markers.
#include <gtest/gtest.h>

#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/skill/QdMonSkillTargetMan.h"
#include "client/world/skill/SkillAreaSeams.h"
#include "client/world/skill/tests/SkillAreaTestSupport.h"

namespace {

constexpr int32_t kPlayerSkill = 1001;
constexpr int32_t kMonsterSkill = 2001;

class MonSkillTargetManTest : public ::testing::Test {
 protected:
  MonSkillTargetManTest() {
    for (ActionTestCharacter* character : {&player, &monster}) {
      character->unit.SetAbil(101, 100, false, false);
      registry.Add(*character);
    }
    registry.player = &player.pilot;
    player.actor.enemies[&monster.actor] = true;
    world.area = {{&monster, 10.0f}};
    // Counts the loads and returns a fresh empty node, so the tests need no scene files.
    SkillAreaSeams::Get().getNif = [this](const std::string&) {
      ++markerLoads;
      return new NiNode;
    };
    // Notes where the scene stands at the moment of the draw, since its translation may be changed
    // again afterwards.
    SkillAreaSeams::Get().cullAndDraw = [this](NiRenderer*, const NiCamera*, NiNode* scene) {
      markerDraws.push_back(scene->GetTranslate());
    };
    man.Init();
  }
  // The actions are declared after the characters and so are destroyed before them; clearing the
  // current pointers keeps the characters from holding dead actions. The hooks capture this
  // fixture but live in a process-wide object, so they must be emptied before the fixture goes.
  ~MonSkillTargetManTest() override {
    player.actor.current = nullptr;
    monster.actor.current = nullptr;
    man.Clear();
    QdActionPool::Instance().Destroy();
    SkillAreaSeams::Get() = SkillAreaSeams();
  }

  // The player's skill searches (type 2); the monster's skill has the area
  // abilities.
  void AddSkills(std::vector<std::pair<int32_t, int32_t>> areaAbils) {
    // The skills differ in their abilities: the player's has a fixed one, while the monster's come
    // from the test and shape the outline that is drawn for it.
    skills.Add({kPlayerSkill, 1, 2, 0x2, 0, L"", {{1007, 5}}});
    skills.Add({kMonsterSkill, 1, 2, 0x2, 0, L"", std::move(areaAbils)});
    skills.Build();
    playerAction.SetActionNo(kPlayerSkill);
    monsterAction.SetActionNo(kMonsterSkill);
    player.actor.current = &playerAction;
    monster.actor.current = &monsterAction;
  }

  ClientServicesRecorder services;
  ActionSkillTable skills;
  FakeActionWorld world;
  FakePilotRegistry registry;
  ActionTestCharacter player{UT_PLAYER, L"Player"};
  ActionTestCharacter monster{UT_MONSTER, L"Monster"};
  QdAction playerAction;
  QdAction monsterAction;
  scenetest::TestRenderer renderer;
  QdMonSkillTargetMan man;
  int markerLoads = 0;
  std::vector<NiPoint3> markerDraws;
};

TEST_F(MonSkillTargetManTest, ABoxOfRangeZeroStandsUpright) {
  // Ability 541 with value 1 gives a box, and 545 gives its size of 40. No range ability is set,
  // so the box has no length.
  AddSkills({{541, 1}, {545, 40}});
  man.EnableTargetAreaDisplay(true);
  monster.actor.movingDir = NiPoint3(1.0f, 0.0f, 0.0f);
  man.Draw(&renderer, nullptr, nullptr);
  ASSERT_EQ(man.GetTargetList().size(), 1);
  EXPECT_EQ(LinesDrawn(renderer), 1u);
  const SkillAreaOutline& outline = *man.GetOutline();
  EXPECT_EQ(outline.GetShape(), SkillAreaOutline::SHAPE_BOX);
  const NiPoint3* vertex = outline.GetLines(SkillAreaOutline::SHAPE_BOX)->GetModelData()->GetVertices();
  // A ground and C ground coincide: no length.
  EXPECT_EQ(vertex[5], vertex[6]);
  // Points 5 and 8 are the ground corners on either side of the unit, so the 40 of ability 545 has
  // become the width.
  EXPECT_NEAR((vertex[5] - vertex[8]).Length(), 40.0f, 1e-4f);
}

TEST_F(MonSkillTargetManTest, TheSecondAreaNeedsAbility544) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> abils;
    size_t drawn;
  };
  // The first case has no 544 and draws one outline. The others add 544 and 546 and draw two,
  // whatever the shape in 541.
  const Case cases[] = {{{{541, 0}, {545, 30}}, 1u}, {{{541, 0}, {545, 30}, {544, 1}, {546, 60}}, 2u},
                        {{{541, 2}, {545, 30}, {544, 1}, {546, 60}}, 2u}};
  for (const Case& c : cases) {
    AddSkills(c.abils);
    man.EnableTargetAreaDisplay(true);
    // The renderer keeps its calls, so without this the second case would count the first case's
    // outline too.
    renderer.m_kCalls.clear();
    man.Draw(&renderer, nullptr, nullptr);
    EXPECT_EQ(LinesDrawn(renderer), c.drawn);
  }
}

TEST_F(MonSkillTargetManTest, TheListIsRebuiltOnEveryDrawWithoutAnInterval) {
  AddSkills({{541, 0}, {545, 30}});
  man.EnableTargetAreaDisplay(true);
  man.Draw(&renderer, nullptr, nullptr);
  man.Draw(&renderer, nullptr, nullptr);
  // With no interval set, each of the two draws asks the world again.
  EXPECT_EQ(world.queries.size(), 2u);
  uint32_t clock = 1000;
  SkillAreaSeams::Get().timeGetTime = [&clock] { return clock; };
  // From here the clock decides. The draw at 1000 makes the third query, 1400 is only 400 later
  // and keeps the list, and 1600 is 600 later, past the 500, and makes the fourth.
  man.SetUpdateInterval(500);
  man.Draw(&renderer, nullptr, nullptr);
  clock = 1400;
  man.Draw(&renderer, nullptr, nullptr);
  EXPECT_EQ(world.queries.size(), 3u);
  clock = 1600;
  man.Draw(&renderer, nullptr, nullptr);
  EXPECT_EQ(world.queries.size(), 4u);
}

TEST_F(MonSkillTargetManTest, MarksAloneRefreshTheListAndMarkEachUnit) {
  AddSkills({{541, 0}, {545, 30}});
  NiPointer<NiNode> root = new NiNode;
  NiNode* charRoot = new NiNode;
  // The mark must stand at this named node and not at the root, which stays at the origin; the
  // expected position below tells the two apart.
  charRoot->SetName("char_root");
  charRoot->SetTranslate(NiPoint3(3.0f, 4.0f, 5.0f));
  root->AttachChild(charRoot);
  // Brings the world transforms up to date, so that the child's offset counts before anything
  // reads it.
  root->Update(0.0f);
  monster.actor.nifRoot = root;
  man.SetDrawTargetMark(true);
  man.Draw(&renderer, nullptr, nullptr);
  // The area display was never switched on, so no outline appears even though the target list was
  // refreshed for the marks.
  EXPECT_EQ(LinesDrawn(renderer), 0u);
  // Two marker scenes are loaded although only one is drawn for the single unit.
  EXPECT_EQ(markerLoads, 2);
  ASSERT_EQ(markerDraws.size(), 1u);
  EXPECT_EQ(markerDraws[0], NiPoint3(3.0f, 4.0f, 5.0f));
  monster.actor.nifRoot = nullptr;
}

TEST_F(MonSkillTargetManTest, OtherSkillsSearchWithTheDefaultAttack) {
  // Type 3 in place of 2 means that the player's current skill does not supply the search, so the
  // default attack has to.
  skills.Add({kPlayerSkill, 1, 3, 0x2, 0, L"", {}});
  skills.Add({kMonsterSkill, 1, 2, 0x2, 0, L"a_attack", {{1007, 5}}});
  skills.Build();
  playerAction.SetActionNo(kPlayerSkill);
  player.actor.current = &playerAction;
  man.SetDrawTargetMark(true);
  man.Draw(&renderer, nullptr, nullptr);
  // No hook names the default attack yet, so there is nothing to search with and the list stays
  // empty.
  EXPECT_TRUE(man.GetTargetList().empty());
  services.AddDocument("a_attack", R"(<ACTION ID="a_attack"/>)");
  // Answers only for the default attack's kind, so the list can fill only if the manager asks for
  // that one.
  SkillAreaSeams::Get().findActionID = [](const IActionPilot&, int32_t kind) {
    return kind == QdMonSkillTargetMan::DEFAULT_ATTACK_KIND ? std::string("a_attack") : std::string();
  };
  man.Draw(&renderer, nullptr, nullptr);
  EXPECT_EQ(man.GetTargetList().size(), 1);
}

}  // namespace
