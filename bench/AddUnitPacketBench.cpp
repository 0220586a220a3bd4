// The world's add-unit notice of 200 monsters against reading the same unit
// list alone: what the handler costs on top of the reading. Units go to the
// main-thread placing (no workers) on a world without a scene or actor
// definitions, which refuses them ("placed" shows how many stood): the
// figure is the walk, the attempts and the release, not building actors.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "rules/units/QdMonster.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "rules/units/tests/FakeUnitDefinitions.h"

namespace {

constexpr int32_t kMonsterNo = 7;
constexpr int kUnits = 200;

Kt::GUID GuidOf(int index) {
  Kt::GUID guid;
  uint8_t bytes[16] = {};
  std::memcpy(bytes, &index, sizeof(index));
  bytes[15] = 0x5A;
  static_assert(sizeof(guid) == sizeof(bytes));
  std::memcpy(static_cast<void*>(&guid), bytes, sizeof(bytes));
  return guid;
}

struct Setup {
  Setup() {
    bench::StartEngine();
    RegisterUnitKinds(Kt::TSingleton<QdTotalObjectMgr>::Instance());
    CMonsterDef& monster = definitions.monsters[kMonsterNo];
    monster.SetAbil(1, 5);
    monster.SetAbil(7001, 1000);
    g_iUseAddUnitThread = 0;
    world = std::make_unique<QdWorld>();
    UNIT_PTR_ARRAY units;
    for (int i = 0; i < kUnits; ++i) {
      auto* unit = new QdMonster;
      unit->SetID(GuidOf(i));
      unit->SetAbil(2, kMonsterNo, false, false);
      unit->SetPos(POINT3(static_cast<float>(i), 2.0f, 3.0f));
      unit->SetAbil(101, 900, false, false);
      units.push_back({false, unit, false, false});
    }
    units.WriteToPacket(packet, 0);
    for (auto& entry : units) delete entry.m_pkUnit;
    units.clear();
  }
  FakeUnitDefinitions definitions;
  std::unique_ptr<QdWorld> world;
  Kt::Stream packet;
};

Setup& Shared() {
  static Setup setup;
  return setup;
}

void BM_ReadUnitList(benchmark::State& state) {
  Setup& setup = Shared();
  bench::LoopTimer timer;
  for (auto _ : state) {
    Kt::Stream stream = setup.packet;
    UNIT_PTR_ARRAY units;
    units.ReadFromPacket(stream, false);
    benchmark::DoNotOptimize(units.size());
  }
  bench::RecordBaseline("BM_ReadUnitList", state, timer);
}
BENCHMARK(BM_ReadUnitList);

void BM_AddUnitNotice(benchmark::State& state) {
  Setup& setup = Shared();
  size_t placed = 0;
  bench::LoopTimer timer;
  for (auto _ : state) {
    Kt::Stream stream = setup.packet;
    lwWorld::AddUnits(*setup.world, stream);
    placed = setup.world->GetObjects(0).size() + setup.world->GetObjects(1).size();
    setup.world->RemoveAllObject(false);
  }
  bench::ReportRatio("BM_ReadUnitList", state, timer);
  state.counters["placed"] = static_cast<double>(placed);
}
BENCHMARK(BM_AddUnitNotice);

}  // namespace
