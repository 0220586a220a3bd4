// 200 live projectiles per frame, flying and tested for hits against twenty
// units around them (none of which they may hit, so every frame searches),
// against the same 200 flying without hit tests. The ratio of the two
// within one run is the figure.
#include <benchmark/benchmark.h>

#include "base/memory/TSingleton.h"
#include "bench/BenchEngine.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/projectile/IProjectileWorld.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "client/world/projectile/QdProjectileMan.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr int kLiveProjectiles = 200;
constexpr int kUnitsAround = 20;
constexpr int32_t kBenchSkill = 1001;

// Area searches answer the units around, as the action tests' world does,
// without keeping a log of the queries.
class BenchProjectileWorld : public FakeActionWorld, public IProjectileWorld {
 public:
  void RayCheckObjectRange(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3&, uint32_t,
                           float, int32_t, bool unique, IActionActor* caster) override {
    Candidates(candidates, actionNo, unique, caster);
  }
  void RayCheckObjectBar(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3&,
                         const NiPoint3&, uint32_t, float, float, int32_t, bool unique, IActionActor* caster) override {
    Candidates(candidates, actionNo, unique, caster);
  }
  void AttachToRoot(int32_t, NiAVObject*, bool) override {}
  int32_t GetMissionLevel() const override { return 0; }
  void ApplyExtraShaderMap(NiAVObject*) override {}

 private:
  void Candidates(QdSortedObjectList& candidates, int32_t actionNo, bool unique, IActionActor* caster) {
    for (const SArea& entry : area) {
      if (!QdAction::IsTargetable(actionNo, &entry.pkCharacter->actor, caster)) continue;
      if (unique && IsInSortedObject(candidates, entry.pkCharacter->Guid())) continue;
      AddSortedObject(candidates, entry.pkCharacter->Guid(), entry.fDistance);
    }
  }
};

// One enemy-targeting skill of one level, as the definition tables give it.
void BuildBenchSkill() {
  tagTblDefSkill row;
  row.m0 = kBenchSkill;
  row.m4 = 1;
  row.m78[0] = -1;
  row.m96[2] = kBenchSkill;
  row.m96[3] = 0x2;
  row.abilRows[0] = kBenchSkill;
  tagTblDefSkillAbil abil;
  abil.rowNo = kBenchSkill;
  abil.abilType[0] = 1007;
  abil.abilValue[0] = 1;
  abil.abilType[1] = 3190;
  abil.abilValue[1] = 1;
  CSkillDefMgr::CONT_ROW rows;
  CSkillDefMgr::CONT_ABIL_ROW abils;
  rows[tagTBL_KEY<int>(kBenchSkill)] = row;
  abils[tagTBL_KEY<int>(kBenchSkill)] = abil;
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(rows, abils);
}

// The world, the caster and the units around it, and 200 projectiles
// fired from the origin towards a far target.
class ProjectileBenchScene {
 public:
  explicit ProjectileBenchScene(bool hitTests) {
    bench::StartEngine();
    BuildBenchSkill();
    ProjectileSeams::Get().getNif = [](const std::string&) {
      NiNode* scene = new NiNode;
      scene->SetName("Scene Root");
      return scene;
    };
    services.AddDocument("p_bench", R"(<PROJECTILE ID="p_bench"><NIF_PATH>p.nif</NIF_PATH><PARAM SPEED="1"/>)"
                                    R"(<COLLISION_SPHERE><COLL_ITEM RANGE="20"/></COLLISION_SPHERE></PROJECTILE>)");
    caster.unit.SetAbil(101, 100, false, false);
    registry.Add(caster);
    for (ActionTestCharacter& unit : around) {
      unit.unit.SetAbil(101, 100, false, false);
      registry.Add(unit);
      world.area.push_back({&unit, 10.0f});
    }
    for (int i = 0; i < kLiveProjectiles; ++i) {
      QdProjectile* projectile = g_kProjectileMan.CreateNewProjectile("p_bench", nullptr, caster.Guid());
      projectile->SetParentActionInfo(kBenchSkill, 1, 0);
      projectile->SetParentPilotGuid(caster.Guid());
      projectile->SetWorldPos(NiPoint3(static_cast<float>(i), 1.0f, 0.0f));
      projectile->SetTargetLoc(NiPoint3(1e6f, 1.0f, 0.0f));
      world.accumTime = 1.0f;
      projectile->Fire(true);
      projectile->SetCheckCollision(hitTests);
    }
  }
  ~ProjectileBenchScene() {
    g_kProjectileMan.Clear();
    ProjectileSeams::Get() = ProjectileSeams();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
  }

  // One frame of every live projectile.
  void Frame() {
    world.accumTime += 0.016f;
    g_kProjectileMan.Update(world.accumTime, 0.016f);
  }

 private:
  ClientServicesRecorder services;
  BenchProjectileWorld world;
  FakePilotRegistry registry;
  ActionTestCharacter caster{UT_MONSTER, L"Caster"};
  ActionTestCharacter around[kUnitsAround];
};

void BM_ProjectilesWithHitTests(benchmark::State& state) {
  ProjectileBenchScene scene(true);
  for (auto _ : state) scene.Frame();
  state.SetItemsProcessed(state.iterations() * kLiveProjectiles);
}
BENCHMARK(BM_ProjectilesWithHitTests);

void BM_ProjectilesWithoutHitTests(benchmark::State& state) {
  ProjectileBenchScene scene(false);
  for (auto _ : state) scene.Frame();
  state.SetItemsProcessed(state.iterations() * kLiveProjectiles);
}
BENCHMARK(BM_ProjectilesWithoutHitTests);

}  // namespace
