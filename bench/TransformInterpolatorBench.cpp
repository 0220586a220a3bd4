// 1000 transform interpolators of 100 position, rotation and scale keys
// each, sampled at steadily increasing times (each search starts from the
// key found last) against random times (most searches start from the first
// key). The ratio of the two is the worth of the cached search position.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/BenchEngine.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiRotKey.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/system/NiPointer.h"

namespace {

// Samples one shared set of interpolators at two lists of times, one rising and one random, to
// show how much the order of times matters. Scene builds the interpolators and both lists once,
// and Sample runs either list over all interpolators. Nothing but the times differs between the
// two benchmarks.
constexpr uint32_t INTERPOLATORS = 1000;
constexpr uint32_t KEYS = 100;
// Keys sit at whole times from 0 to 99, so the last key's time is one less than their number.
constexpr float DURATION = static_cast<float>(KEYS - 1);
constexpr uint32_t SAMPLES = 64;

using Key = NiAnimationKey;

// The cast is unchecked, so K must be the key class that belongs to the content passed.
template <class K>
K* NewKeys(Key::KeyContent eContent) {
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(eContent, Key::LINKEY);
  return static_cast<K*>(pkKind->pfnNewArray(KEYS));
}

NiTransformInterpolator* Interpolator(uint32_t uiSeed) {
  auto* pkPos = NewKeys<NiPosKey>(Key::POSKEY);
  auto* pkRot = NewKeys<NiRotKey>(Key::ROTKEY);
  auto* pkScale = NewKeys<NiFloatKey>(Key::FLOATKEY);
  for (uint32_t k = 0; k < KEYS; ++k) {
    float fTime = static_cast<float>(k);
    // The seed shifts the angle so that neighbours hold different keys: seed 10 at key 5 gives
    // 0.75.
    float fAngle = 0.05f * static_cast<float>(k + uiSeed);
    pkPos[k].m_fTime = pkRot[k].m_fTime = pkScale[k].m_fTime = fTime;
    pkPos[k].m_Pos = NiPoint3(fTime, std::sin(fAngle), std::cos(fAngle));
    // Cosine and sine of one angle keep the quaternion at unit length.
    pkRot[k].m_kQuat = NiQuaternion(std::cos(fAngle), 0.0f, 0.0f, std::sin(fAngle));
    pkScale[k].m_fValue = 1.0f + 0.01f * fTime;
  }
  auto* pkData = new NiTransformData;
  pkData->ReplacePosKeys(pkPos, KEYS, Key::LINKEY);
  pkData->ReplaceRotKeys(pkRot, KEYS, Key::LINKEY);
  pkData->ReplaceScaleKeys(pkScale, KEYS, Key::LINKEY);
  return new NiTransformInterpolator(pkData);
}

struct Scene {
  Scene() {
    bench::StartEngine();
    for (uint32_t i = 0; i < INTERPOLATORS; ++i) m_kInterpolators.push_back(Interpolator(i));
    // A fixed seed keeps the random times the same from run to run.
    std::mt19937 kRandom(17);
    std::uniform_real_distribution<float> kTime(0.0f, DURATION);
    for (uint32_t s = 0; s < SAMPLES; ++s) {
      // Steps of 99/64, about 1.55, move one or two keys on each time; the last sample is about
      // 97.45, short of the final key.
      m_kIncreasing.push_back(DURATION * static_cast<float>(s) / SAMPLES);
      m_kRandom.push_back(kTime(kRandom));
    }
  }
  std::vector<NiPointer<NiTransformInterpolator>> m_kInterpolators;
  std::vector<float> m_kIncreasing;
  std::vector<float> m_kRandom;
};

Scene& GetScene() {
  static Scene s_kScene;
  return s_kScene;
}

void Sample(benchmark::State& kState, const std::vector<float>& kTimes) {
  Scene& kScene = GetScene();
  NiQuatTransform kValue;
  for (auto _ : kState) {
    // All interpolators are sampled at one time before the next, as in a frame. When the rising
    // list starts over, time falls back to 0, so one sample in 64 does not follow on from the one
    // before.
    for (float fTime : kTimes) {
      for (const auto& spInterpolator : kScene.m_kInterpolators) {
        spInterpolator->UpdateTransform(fTime, nullptr, kValue);
        benchmark::DoNotOptimize(kValue);
      }
    }
  }
  kState.SetItemsProcessed(kState.iterations() * kTimes.size() * INTERPOLATORS);
}

void BM_IncreasingTimes(benchmark::State& kState) { Sample(kState, GetScene().m_kIncreasing); }
void BM_RandomTimes(benchmark::State& kState) { Sample(kState, GetScene().m_kRandom); }

BENCHMARK(BM_IncreasingTimes);
BENCHMARK(BM_RandomTimes);

}  // namespace
