// The per-frame hit test: spheres and the swept bar, the behind test, and
// which hits each client reports.
#include <gtest/gtest.h>

#include <cstring>

#include "client/world/projectile/tests/ProjectileTestSupport.h"

namespace {

// Calls CheckCollision directly, with position and clock set by hand, so a test decides exactly
// what lies between two checks. The units in world.area are the candidates, and Arrow_OnCollision
// answers for the hit. An answer of 1 leads on to the report, read back from services.sent, and 0
// to the target list event. Who fired matters: the player is this client's own pilot, while the
// caster stands for somebody else's.
constexpr int32_t kHitSkill = 1001;
// Away from the origin, which a sphere's last position cannot be.
const NiPoint3 kHitStart(0.0f, 10.0f, 0.0f);

class ProjectileHitTest : public ProjectileTest {
 protected:
  ProjectileHitTest() {
    registry.Add(other);
    // Caster and player each have the other two units as enemies, so either can be the firer in a
    // test.
    caster.actor.enemies = {{&player.actor, true}, {&other.actor, true}};
    player.actor.enemies = {{&caster.actor, true}, {&other.actor, true}};
    world.accumTime = 1.0f;
    for (ActionTestCharacter* character : {&caster, &player, &other}) character->unit.SetAbil(101, 100, false, false);
  }
  // The member other is destroyed before the base destructor runs, so the manager is emptied here,
  // while that unit still exists.
  ~ProjectileHitTest() override { g_kProjectileMan.Clear(); }

  void AddSkill(std::vector<std::pair<int32_t, int32_t>> abils) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = kHitSkill;
    skill.iTargetType = 0x2;
    skill.kAbils = std::move(abils);
    skills.Add(skill);
    skills.Build();
  }
  // Fired from the start along +x by the pilot, testing for hits.
  NiPointer<QdProjectile> Testing(const Kt::GUID& by, const std::string& body = "") {
    NiPointer<QdProjectile> projectile = Flying(R"(<SCRIPT>Arrow</SCRIPT><PARAM SPEED="10"/>)" + body, kHitSkill);
    // Replaces the caster, whom Flying has set as the parent, so that a test can choose whose
    // projectile it is.
    projectile->SetParentPilotGuid(by);
    projectile->LoadToPosition(kHitStart);
    projectile->SetTargetLoc(NiPoint3(100.0f, 10.0f, 0.0f));
    projectile->Fire(true);
    projectile->SetCheckCollision(true);
    return projectile;
  }
  // The target GUIDs of the last report sent.
  std::vector<Kt::GUID> ReportedTargets() const {
    std::vector<Kt::GUID> guids;
    if (services.sent.empty()) return guids;
    const std::vector<uint8_t>& bytes = services.sent.back();
    // The count follows 38 bytes: 2 for the packet number, 16 for the caster's GUID, 16 for four
    // integers and 4 for the flight time.
    const size_t count = bytes.at(38);
    for (size_t i = 0; i < count; ++i) {
      Kt::GUID guid;
      // Each target takes 17 bytes, a GUID of 16 and one for its shape, so the second GUID starts
      // at 39 + 17 = 56. The copy avoids reading a GUID from an unaligned address.
      std::memcpy(&guid, bytes.data() + 39 + 17 * i, sizeof(guid));
      guids.push_back(guid);
    }
    return guids;
  }

  ActionTestCharacter other{UT_PLAYER, L"Other"};
};

TEST_F(ProjectileHitTest, ATunnellingPassIsCaughtByTheSweptBar) {
  AddSkill({{3190, 1}});
  ActionScripts scripts("function Arrow_OnCollision(p, a, l) Record('hit') return 0 end "
                        "function Arrow_OnTargetListModified(p) return true end");
  NiPointer<QdProjectile> projectile = Testing(player.Guid(), R"(<NIF_PATH COLLISION_SCALE="2">p.nif</NIF_PATH>)");
  // With range searches finding nothing, only the swept bar can produce the hit.
  world.rangeFinds = false;
  world.area = {{&other, 5.0f}};
  projectile->CheckCollision();
  // The first check has no earlier position to sweep from; it only leaves one for the next.
  EXPECT_TRUE(world.bars.empty());
  EXPECT_EQ(projectile->GetCollSphereList().size(), 1u);
  projectile->SetWorldPos(NiPoint3(80.0f, 10.0f, 0.0f));
  projectile->CheckCollision();
  ASSERT_EQ(world.bars.size(), 1u);
  EXPECT_EQ(world.bars[0].kStart, kHitStart);
  EXPECT_EQ(world.bars[0].kDirection, NiPoint3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(world.bars[0].fLength, 80.0f);
  // The default sphere of 30 under the collision scale.
  EXPECT_EQ(world.bars[0].fWidth, 60.0f);
  EXPECT_EQ(scripts.Calls(), "hit");
}

TEST_F(ProjectileHitTest, AfterAHitThePauseIsNotSwept) {
  AddSkill({{3190, 1}});
  ActionScripts scripts("function Arrow_OnCollision(p, a, l) Record('hit') return 0 end "
                        "function Arrow_OnTargetListModified(p) return true end");
  NiPointer<QdProjectile> projectile = Testing(player.Guid());
  projectile->SetMultipleAttack(true);
  world.area = {{&other, 5.0f}};
  projectile->CheckCollision();
  // Only 0.2 seconds after the hit, the unit is still in the area but is not hit again, even with
  // multiple attacks on.
  world.accumTime = 1.2f;
  projectile->CheckCollision();
  EXPECT_EQ(scripts.Calls(), "hit");
  world.rangeFinds = false;
  projectile->SetWorldPos(NiPoint3(50.0f, 10.0f, 0.0f));
  world.accumTime = 1.5f;
  projectile->CheckCollision();
  // The move of 50 would have been swept, as in the test above, had the hit not started a pause.
  EXPECT_TRUE(world.bars.empty());
  EXPECT_EQ(scripts.Calls(), "hit");
}

TEST_F(ProjectileHitTest, AHitBehindTheFirerCountsOnlyWhenTheSkillAllowsIt) {
  for (const int32_t allowed : {0, 1}) {
    AddSkill({{3190, allowed}});
    ActionScripts scripts("function Arrow_OnCollision(p, a, l) Record('hit') return 0 end "
                          "function Arrow_OnTargetListModified(p) return true end");
    NiPointer<QdProjectile> projectile = Testing(player.Guid());
    // The shot goes along +x, so a centre at x = -50 lies behind the firer. The value of ability
    // 3190 then decides whether the hit counts.
    other.actor.hitCenter = NiPoint3(-50.0f, 5.0f, 0.0f);
    world.area = {{&other, 5.0f}};
    projectile->CheckCollision();
    EXPECT_EQ(scripts.Calls(), allowed != 0 ? "hit" : "") << allowed;
    g_kProjectileMan.Clear();
  }
}

TEST_F(ProjectileHitTest, AnotherCastersProjectileIsReportedOnlyForThisClientsPlayer) {
  AddSkill({{3190, 1}});
  ActionScripts scripts("function Arrow_OnCollision(p, a, l) return 1 end");
  NiPointer<QdProjectile> projectile = Testing(caster.Guid());
  // The other unit stands first in the list, yet the report names only the player.
  projectile->GetTargetList().Add(QdActionTargetInfo(other.Guid(), 0));
  projectile->GetTargetList().Add(QdActionTargetInfo(player.Guid(), 1));
  world.area = {{&player, 5.0f}};
  projectile->CheckCollision();
  EXPECT_EQ(ReportedTargets(), std::vector<Kt::GUID>{player.Guid()});
  EXPECT_TRUE(projectile->GetBroadcasted());
  // A single-hit projectile tests no more once reported.
  const size_t queries = world.queries.size();
  // Moved well on, so that a pause after the hit cannot be why no further search is made.
  world.accumTime = 5.0f;
  projectile->CheckCollision();
  EXPECT_EQ(world.queries.size(), queries);
}

TEST_F(ProjectileHitTest, HitsOnlyOnOtherUnitsAreNotReportedByThisClient) {
  AddSkill({{3190, 1}});
  ActionScripts scripts("function Arrow_OnCollision(p, a, l) return 1 end");
  NiPointer<QdProjectile> projectile = Testing(caster.Guid());
  // The search finds the player, but the target list holds only the other unit, and the list
  // decides what is reported.
  projectile->GetTargetList().Add(QdActionTargetInfo(other.Guid(), 0));
  world.area = {{&player, 5.0f}};
  projectile->CheckCollision();
  EXPECT_TRUE(services.sent.empty());
}

TEST_F(ProjectileHitTest, TheCastersClientReportsAtMostTheSkillsTargetCount) {
  // Ability 1007 is 1 here: of the two listed targets only the first goes into the report.
  AddSkill({{3190, 1}, {1007, 1}});
  ActionScripts scripts("function Arrow_OnCollision(p, a, l) return 1 end");
  NiPointer<QdProjectile> projectile = Testing(player.Guid());
  projectile->GetTargetList().Add(QdActionTargetInfo(other.Guid(), 0));
  projectile->GetTargetList().Add(QdActionTargetInfo(caster.Guid(), 0));
  world.area = {{&other, 5.0f}};
  projectile->CheckCollision();
  EXPECT_EQ(ReportedTargets(), std::vector<Kt::GUID>{other.Guid()});
}

TEST_F(ProjectileHitTest, NoTargetsFromTheScriptRaiseTheListEventThatMayRemove) {
  AddSkill({{3190, 1}});
  ActionScripts scripts("function Arrow_OnCollision(p, a, l) return 0 end "
                        "function Arrow_OnTargetListModified(p) Record('modified') return false end");
  NiPointer<QdProjectile> projectile = Testing(player.Guid());
  world.area = {{&other, 5.0f}};
  projectile->CheckCollision();
  EXPECT_EQ(scripts.Calls(), "modified");
  // The false from the list event removes the projectile, and with no targets nothing is sent.
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_REMOVING);
  EXPECT_TRUE(services.sent.empty());
}

}  // namespace
