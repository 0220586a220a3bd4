// Loading a scene file of about 5 MB (named, transformed nodes with extra
// data and shared properties) through the object stream, against reading
// the same file's bytes into memory.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

using bench::StartEngine;

// 190 branches with 190 leaves each make 36,100 leaves, or 36,291 nodes with the branches and the
// root.
constexpr int BRANCH_COUNT = 190;
constexpr int LEAVES_PER_BRANCH = 190;

// The node comes back without an owner; the caller has to attach it to a parent or hold it in a
// NiPointer.
NiNode* MakeNode(const std::string& kName, float fOffset) {
  auto* pkNode = new NiNode;
  pkNode->SetName(kName.c_str());
  pkNode->SetTranslate(NiPoint3(fOffset, 0.5f * fOffset, -fOffset));
  // A turn about z by 0.01 * offset radians.
  const float fHalf = 0.005f * fOffset;
  // The scalar part comes first, and the quaternion takes half the angle: an offset of 100 turns
  // by 1 radian, so fHalf is 0.5.
  pkNode->SetRotate(NiQuaternion(std::cos(fHalf), 0.0f, 0.0f, std::sin(fHalf)));
  pkNode->SetScale(1.0f + 0.001f * fOffset);
  auto* pkLevel = new NiIntegerExtraData;
  // Offsets are whole numbers here, so the cast loses nothing.
  pkLevel->SetValue(static_cast<int32_t>(fOffset));
  pkNode->AddExtraData("Level", pkLevel);
  return pkNode;
}

// Every branch shares one alpha property; every leaf names its material.
NiPointer<NiNode> MakeScene() {
  NiPointer<NiNode> spRoot = MakeNode("Root", 0.0f);
  spRoot->AttachProperty(new NiZBufferProperty);
  for (int iBranch = 0; iBranch < BRANCH_COUNT; ++iBranch) {
    NiNode* pkBranch = MakeNode("Branch" + std::to_string(iBranch), static_cast<float>(iBranch));
    // There is one property per branch, attached to each of its 190 leaves and not to the branch
    // node itself. Nothing holds it until the first leaf does, so a branch needs at least one
    // leaf.
    auto* pkAlpha = new NiAlphaProperty;
    // Branch numbers run from 0 to 189 and fit a byte, so each branch's property gets its own
    // value. More than 256 branches would make the values repeat.
    pkAlpha->SetTestRef(static_cast<uint8_t>(iBranch));
    for (int iLeaf = 0; iLeaf < LEAVES_PER_BRANCH; ++iLeaf) {
      NiNode* pkLeaf = MakeNode("Leaf" + std::to_string(iBranch) + "_" + std::to_string(iLeaf),
                                static_cast<float>(iLeaf));
      pkLeaf->AttachProperty(pkAlpha);
      pkLeaf->AddExtraData("Material", new NiStringExtraData(NiFixedString(iLeaf % 2 ? "stone" : "wood")));
      pkBranch->AttachChild(pkLeaf);
    }
    spRoot->AttachChild(pkBranch);
  }
  return spRoot;
}

// The scene file, written once by the stream into a temporary file that is
// removed at the end of the program; empty when it could not be written.
const std::string& SceneFile() {
  // Being a function-local static, this writes the file on the first call, before either benchmark
  // starts its timer, and removes it when the program ends.
  struct TempScene {
    TempScene() {
      StartEngine();
      kPath = (std::filesystem::temp_directory_path() / "vaelorn_scene_load_bench.nif").string();
      NiNIFStream kWriter;
      kWriter.InsertObject(MakeScene());
      // An empty path is the sign of failure: the load benchmark skips on it and the destructor
      // then has nothing to remove.
      if (!kWriter.Save(kPath.c_str())) kPath.clear();
    }
    ~TempScene() {
      std::error_code kError;
      // The error_code form reports a failed removal without throwing, which matters in a
      // destructor that runs at exit.
      if (!kPath.empty()) std::filesystem::remove(kPath, kError);
    }
    std::string kPath;
  };
  static TempScene s_kScene;
  return s_kScene.kPath;
}

int64_t FileSize(const std::string& kPath) {
  std::error_code kError;
  auto uiSize = std::filesystem::file_size(kPath, kError);
  // Any error counts as size 0, so callers need no separate check.
  return kError ? 0 : static_cast<int64_t>(uiSize);
}

void BM_ReadSceneFileBytes(benchmark::State& state) {
  const std::string& kPath = SceneFile();
  const int64_t iSize = FileSize(kPath);
  // The buffer is allocated once, outside the loop, so the baseline measures opening, reading and
  // closing alone.
  std::vector<char> kBuffer(static_cast<size_t>(iSize));
  bench::LoopTimer timer;
  for (auto _ : state) {
    std::FILE* pkFile = std::fopen(kPath.c_str(), "rb");
    size_t stRead = pkFile ? std::fread(kBuffer.data(), 1, kBuffer.size(), pkFile) : 0;
    if (pkFile) std::fclose(pkFile);
    if (stRead != kBuffer.size()) {
      state.SkipWithError("the scene file could not be read");
      break;
    }
    benchmark::DoNotOptimize(kBuffer.data());
    benchmark::ClobberMemory();
  }
  // The name "read" is the key that the load benchmark passes to ReportRatio. This benchmark is
  // registered first so that the baseline is there by then.
  bench::RecordBaseline("read", state, timer);
  state.SetBytesProcessed(state.iterations() * iSize);
}
BENCHMARK(BM_ReadSceneFileBytes)->Unit(benchmark::kMillisecond);

void BM_LoadSceneFile(benchmark::State& state) {
  const std::string& kPath = SceneFile();
  if (kPath.empty()) {
    state.SkipWithError("the scene file could not be written");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) {
    NiNIFStream kStream;
    // Exactly one top-level object is expected, because only the root was inserted when the file
    // was saved.
    if (!kStream.Load(kPath.c_str()) || kStream.GetObjectCount() != 1) {
      state.SkipWithError(kStream.GetLastErrorMessage());
      // SkipWithError does not leave the loop by itself, so the break is needed.
      break;
    }
    benchmark::DoNotOptimize(kStream.GetObjectAt(0));
  }
  bench::ReportRatio("read", state, timer);
  state.SetBytesProcessed(state.iterations() * FileSize(kPath));
  state.counters["file_bytes"] = static_cast<double>(FileSize(kPath));
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace
