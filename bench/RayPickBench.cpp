// Ray picks on a mesh of 10,000 triangles: through the mesh's oriented-box
// tree against the plain loop over every triangle of the pick walk.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/BenchEngine.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/collision/NiCollisionWalk.h"
#include "engine/collision/NiOBBTree.h"
#include "engine/collision/NiPick.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

// The grid gives 100 * 50 * 2 = 10,000 triangles over 101 * 51 = 5,151 vertices. The vertex count
// must stay within 16 bits, because both the indices and the count handed to the shape data are
// cast to uint16_t.
constexpr int COLUMNS = 100, ROWS = 50;  // two triangles per cell

struct Terrain {
  NiPointer<NiTriShape> spShape;
  NiCollisionData* pkData = nullptr;
  std::vector<NiPoint3> kOrigins;
};

// A gently rolling grid in the plane z = 0, and rays falling onto it.
Terrain& GetTerrain() {
  static Terrain s_kTerrain = [] {
    bench::StartEngine();
    Terrain kTerrain;
    const int iVertices = (COLUMNS + 1) * (ROWS + 1);
    auto* pkVertices = new NiPoint3[iVertices];
    for (int y = 0; y <= ROWS; ++y) {
      // Heights cycle through five steps from 0 to 0.4: x = 2, y = 1 gives 17 % 5 = 2 and so 0.2.
      // Rays that start at z = 10 are therefore above the whole mesh.
      for (int x = 0; x <= COLUMNS; ++x) pkVertices[y * (COLUMNS + 1) + x] = NiPoint3(x, y, 0.1f * ((x * 7 + y * 3) % 5));
    }
    auto* pusList = new uint16_t[COLUMNS * ROWS * 6];
    uint16_t* pusNext = pusList;
    for (int y = 0; y < ROWS; ++y) {
      for (int x = 0; x < COLUMNS; ++x) {
        // In the cell at (0, 0) the corner is 0 and the vertex above it is 101, so the two
        // triangles are 0, 1, 102 and 0, 102, 101. Both wind counter-clockwise seen from above,
        // the side the rays come from.
        auto usCorner = static_cast<uint16_t>(y * (COLUMNS + 1) + x);
        auto usAbove = static_cast<uint16_t>(usCorner + COLUMNS + 1);
        for (uint16_t usIndex : {usCorner, static_cast<uint16_t>(usCorner + 1), static_cast<uint16_t>(usAbove + 1),
                                 usCorner, static_cast<uint16_t>(usAbove + 1), usAbove}) {
          *pusNext++ = usIndex;
        }
      }
    }
    kTerrain.spShape = new NiTriShape(new NiTriShapeData(static_cast<uint16_t>(iVertices), pkVertices, nullptr, nullptr,
                                                         nullptr, 0, 0, COLUMNS * ROWS * 2, pusList));
    // The update must come before the world transform is read for the tree below. The tree gets
    // that transform once, which is enough because the shape never moves afterwards.
    kTerrain.spShape->Update(0.0f);
    kTerrain.pkData = new NiCollisionData(kTerrain.spShape);
    kTerrain.pkData->CreateOBBTree(1);
    kTerrain.pkData->GetOBBTree()->SetWorldTransform(kTerrain.spShape->GetWorldTransform());
    // The fixed seed and the shared static terrain give both benchmarks the same 256 origins, so
    // they pick along the same rays.
    std::mt19937 kRandom(7);
    std::uniform_real_distribution<float> kX(0.0f, COLUMNS), kY(0.0f, ROWS);
    for (int i = 0; i < 256; ++i) kTerrain.kOrigins.emplace_back(kX(kRandom), kY(kRandom), 10.0f);
    return kTerrain;
  }();
  return s_kTerrain;
}

const NiPoint3 g_kDown(0, 0, -1);

void BM_PickThroughTree(benchmark::State& kState) {
  Terrain& kTerrain = GetTerrain();
  NiPick kPick(4, 4);
  size_t stRay = 0;
  for (auto _ : kState) {
    // Results and the hit flag start afresh for each ray, so no pick sees what an earlier one
    // left. The other benchmark clears its results inside the timed loop too, which keeps the cost
    // on both sides.
    kPick.ClearResults();
    bool bHit = false;
    kTerrain.pkData->GetOBBTree()->PickRay(kTerrain.kOrigins[stRay++ % kTerrain.kOrigins.size()], g_kDown, kPick,
                                           bHit, kTerrain.spShape);
    benchmark::DoNotOptimize(bHit);
  }
}
BENCHMARK(BM_PickThroughTree);

void BM_PickEveryTriangle(benchmark::State& kState) {
  Terrain& kTerrain = GetTerrain();
  NiPick kPick(4, 4);
  size_t stRay = 0;
  for (auto _ : kState) {
    kPick.ClearResults();
    // Same origins in the same order as the tree benchmark, wrapping round after 256 rays.
    bool bHit = NiCollisionWalk::PickTriangles(kTerrain.kOrigins[stRay++ % kTerrain.kOrigins.size()], g_kDown, kPick,
                                               *kTerrain.spShape);
    benchmark::DoNotOptimize(bHit);
  }
}
BENCHMARK(BM_PickEveryTriangle);

}  // namespace
