// Scene building at load time against the plain NIF load of the same files:
// the models of a map through the NIF cache with model preparation, and a
// skinned character through skin partitioning and shared-vertex weights.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "client/world/scene/QdNifCache.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/optimize/NiSceneOptimizer.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShape.h"

namespace {

// One pass over the map covers 40 * 6 = 240 shapes of 298 triangles each. SHAPES_PER_MODEL has to
// be even, since the models are built from groups of two shapes.
constexpr uint32_t MAP_MODELS = 40;
constexpr uint32_t SHAPES_PER_MODEL = 6;
constexpr uint16_t VERTICES_PER_SHAPE = 300;
constexpr uint32_t CHARACTER_BONES = 24;
constexpr uint16_t CHARACTER_VERTICES = 3000;

// A strip of triangles over a wavy row of vertices, placed at the offset.
NiTriShape* BenchStrip(uint16_t usVertices, float fOffset) {
  auto* pkPositions = new NiPoint3[usVertices];
  for (uint16_t i = 0; i < usVertices; ++i)
    pkPositions[i] = NiPoint3(static_cast<float>(i), static_cast<float>(i % 2) + fOffset, static_cast<float>(i % 7));
  // Each vertex after the second closes one more triangle, so 300 vertices give 298 triangles and
  // 894 indices. At least three vertices are needed for a triangle to exist.
  const auto usTriangles = static_cast<uint16_t>(usVertices - 2);
  auto* pusList = new uint16_t[3u * usTriangles];
  for (uint16_t t = 0; t < usTriangles; ++t) {
    // Triangle t takes vertices t, t + 1 and t + 2, written out as a plain list and not as a
    // strip. Neighbours share two vertices: 0, 1, 2 is followed by 1, 2, 3.
    pusList[3 * t] = t;
    pusList[3 * t + 1] = static_cast<uint16_t>(t + 1);
    pusList[3 * t + 2] = static_cast<uint16_t>(t + 2);
  }
  return new NiTriShape(usVertices, pkPositions, nullptr, nullptr, nullptr, 0, 0, usTriangles, pusList);
}

void SaveScene(NiNode* pkRoot, const std::string& kPath) {
  NiNIFStream kStream;
  // Only the root is inserted; the rest of the scene is reached through it. That is why the
  // loaders here ask for object 0.
  kStream.InsertObject(pkRoot);
  kStream.Save(kPath.c_str());
}

std::string BenchFolder() {
  const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "vaelorn_scene_building_bench";
  std::filesystem::create_directories(kFolder);
  // The trailing slash lets callers append a bare file name. The folder may exist from an earlier
  // run, which create_directories accepts.
  return kFolder.string() + "/";
}

// Models of a few groups of shapes each, two groups on one transform.
const std::vector<std::string>& MapModels() {
  // The files are written on the first call only. Both map benchmarks call this before their
  // loops, so building and saving stay out of the measured time.
  static const std::vector<std::string> s_kPaths = [] {
    bench::StartEngine();
    std::vector<std::string> kPaths;
    for (uint32_t m = 0; m < MAP_MODELS; ++m) {
      NiPointer<NiNode> spRoot = new NiNode;
      for (uint32_t g = 0; g < SHAPES_PER_MODEL / 2; ++g) {
        auto* pkGroup = new NiNode;
        // Groups 0, 1 and 2 land at x = 0, 1 and 0, so the first and the last share a transform
        // while the middle one differs.
        pkGroup->SetTranslate(NiPoint3(static_cast<float>(g % 2), 0, 0));
        for (uint32_t s = 0; s < 2; ++s) pkGroup->AttachChild(BenchStrip(VERTICES_PER_SHAPE, static_cast<float>(s)));
        spRoot->AttachChild(pkGroup);
      }
      kPaths.push_back(BenchFolder() + "model_" + std::to_string(m) + ".nif");
      SaveScene(spRoot, kPaths.back());
    }
    return kPaths;
  }();
  return s_kPaths;
}

// Two skinned meshes on one transform sharing their first row of vertices.
const std::string& CharacterFile() {
  static const std::string s_kPath = [] {
    bench::StartEngine();
    NiPointer<NiNode> spRoot = new NiNode;
    // These plain pointers stay valid because the root holds every bone as a child. Both meshes
    // are skinned to this one set.
    std::vector<NiAVObject*> kBones;
    for (uint32_t b = 0; b < CHARACTER_BONES; ++b) {
      auto* pkBone = new NiNode;
      spRoot->AttachChild(pkBone);
      kBones.push_back(pkBone);
    }
    for (int iMesh = 0; iMesh < 2; ++iMesh) {
      NiTriShape* pkShape = BenchStrip(CHARACTER_VERTICES, 0.0f);
      auto* pkRecords = new NiSkinData::BoneRecord[CHARACTER_BONES];
      for (uint32_t b = 0; b < CHARACTER_BONES; ++b) {
        std::vector<NiSkinData::VertexWeight> kWeights;
        for (uint16_t v = 0; v < CHARACTER_VERTICES; ++v) {
          // Runs of 50 vertices go to one bone after another, shifted by one for the second mesh.
          // Vertex 1,200 is in run 24, so it takes bones 0 and 1 in the first mesh but 1 and 2 in
          // the second. Vertices at equal positions thus carry different weights, which gives the
          // unifying step work to do.
          const uint32_t uiFirst = (v / 50 + static_cast<uint32_t>(iMesh)) % CHARACTER_BONES;
          if (b == uiFirst) kWeights.push_back({v, 0.6f});
          // The second bone wraps round as well: a vertex on bone 23 takes its other 0.4 from bone
          // 0. The two weights of a vertex add up to 1.
          if (b == (uiFirst + 1) % CHARACTER_BONES) kWeights.push_back({v, 0.4f});
        }
        pkRecords[b].m_kSkinToBone.MakeIdentity();
        pkRecords[b].m_usVerts = static_cast<uint16_t>(kWeights.size());
        // The array is sized to the exact count stored above, and the entries are copied because
        // kWeights ends with this pass. The 60 runs reach all 24 bones, so no bone has an empty
        // list.
        pkRecords[b].m_pkBoneVertData = new NiSkinData::VertexWeight[kWeights.size()];
        std::copy(kWeights.begin(), kWeights.end(), pkRecords[b].m_pkBoneVertData);
      }
      NiTransform kIdentity;
      kIdentity.MakeIdentity();
      auto* pkData = new NiSkinData(CHARACTER_BONES, pkRecords, kIdentity, pkShape->GetModelData()->GetVertices());
      pkShape->SetSkinInstance(new NiSkinInstance(pkData, spRoot, kBones.data()));
      spRoot->AttachChild(pkShape);
    }
    const std::string kPath = BenchFolder() + "character.nif";
    SaveScene(spRoot, kPath);
    return kPath;
  }();
  return s_kPath;
}

void PlainLoad(const std::string& kPath) {
  NiNIFStream kStream;
  kStream.Load(kPath.c_str());
  benchmark::DoNotOptimize(kStream.GetObjectAt(0));
}

void BM_MapModels_PlainLoad(benchmark::State& kState) {
  const std::vector<std::string>& kPaths = MapModels();
  // One iteration loads all 40 files, so the time shown is for the whole map and not for one
  // model.
  for (auto _ : kState)
    for (const std::string& kPath : kPaths) PlainLoad(kPath);
}
BENCHMARK(BM_MapModels_PlainLoad)->Unit(benchmark::kMillisecond);

void BM_MapModels_CacheAndPrepare(benchmark::State& kState) {
  const std::vector<std::string>& kPaths = MapModels();
  for (auto _ : kState) {
    // A new cache for each iteration makes every path load from its file again. With a cache kept
    // across iterations, the later ones could be served from memory and would no longer compare
    // with the plain load.
    QdNifCache kCache;
    for (const std::string& kPath : kPaths) OptimizeLoadedModel(kCache.Get(kPath.c_str()), false);
  }
}
BENCHMARK(BM_MapModels_CacheAndPrepare)->Unit(benchmark::kMillisecond);

void BM_Character_PlainLoad(benchmark::State& kState) {
  const std::string& kPath = CharacterFile();
  for (auto _ : kState) PlainLoad(kPath);
}
BENCHMARK(BM_Character_PlainLoad)->Unit(benchmark::kMillisecond);

void BM_Character_PartitionAndUnify(benchmark::State& kState) {
  const std::string& kPath = CharacterFile();
  for (auto _ : kState) {
    // The scene is loaded anew each time because the two steps below change it in place. The load
    // is therefore part of the figure, and the extra over the plain load is the cost of those
    // steps.
    NiNIFStream kStream;
    kStream.Load(kPath.c_str());
    auto* pkRoot = NiDynamicCast<NiNode>(kStream.GetObjectAt(0));
    NiSceneOptimizer::MakeSkinPartitions(pkRoot, true, true, 30, true);
    NiSceneOptimizer::UnifySharedVertexSkinWeights(pkRoot);
  }
}
BENCHMARK(BM_Character_PartitionAndUnify)->Unit(benchmark::kMillisecond);

}  // namespace
