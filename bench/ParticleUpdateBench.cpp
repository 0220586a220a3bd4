// One frame of 200 particle systems of 500 live particles each (a box
// emitter at a constant rate, age/death, gravity, colour, position and
// bound update, driven by their emitter controllers), against a plain loop
// moving the same number of points by velocity times time.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchEngine.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiColorData.h"
#include "engine/animation/NiColorKey.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/particles/NiPSysAgeDeathModifier.h"
#include "engine/particles/NiPSysBoundUpdateModifier.h"
#include "engine/particles/NiPSysBoxEmitter.h"
#include "engine/particles/NiPSysColorModifier.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiPSysGravityModifier.h"
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/particles/NiParticleLibrary.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr int SYSTEM_COUNT = 200;
constexpr int PARTICLES_PER_SYSTEM = 500;
constexpr float FRAME_TIME = 1.0f / 60.0f;

// White at birth, clear at death.
NiColorData* FadingColours() {
  // The kind supplies both the allocator and the key size for linear colour keys. KeyAt needs that
  // size to step through the array, because indexing a base-class pointer would use the wrong
  // stride. Between the two keys alpha falls linearly, to 0.5 at time 0.5.
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(NiAnimationKey::COLORKEY, NiAnimationKey::LINKEY);
  NiAnimationKey* pkKeys = pkKind->pfnNewArray(2);
  auto* pkFirst = static_cast<NiColorKey*>(NiAnimationKey::KeyAt(pkKeys, 0, pkKind->ucKeySize));
  auto* pkLast = static_cast<NiColorKey*>(NiAnimationKey::KeyAt(pkKeys, 1, pkKind->ucKeySize));
  pkFirst->m_fTime = 0.0f;
  pkFirst->m_Color = NiColorA(1, 1, 1, 1);
  pkLast->m_fTime = 1.0f;
  pkLast->m_Color = NiColorA(1, 1, 1, 0);
  auto* pkData = new NiColorData;
  pkData->ReplaceKeys(pkKeys, 2, NiAnimationKey::LINKEY);
  return pkData;
}

// Particles live a second and are born at 500 a second: 500 live once
// the first second has passed.
struct ParticleScene {
  // Parent of all the systems and also the object the gravity modifiers refer to.
  NiPointer<NiNode> spRoot;
  std::vector<NiPointer<NiParticleSystem>> kSystems;
  // Entry i drives kSystems[i]; Frame pairs the two vectors by index, so they must be filled
  // together.
  std::vector<NiPointer<NiPSysEmitterCtlr>> kControllers;
  // The scene's clock in seconds. It only moves forward, so measured frames carry on from where
  // the warm-up stopped.
  float fTime = 0.0f;

  ParticleScene() {
    bench::StartEngine();
    spRoot = new NiNode;
    // One set of colour keys serves all 200 colour modifiers; this pointer keeps it alive while
    // they are created.
    NiPointer<NiColorData> spColours = FadingColours();
    for (int i = 0; i < SYSTEM_COUNT; ++i) {
      // Room for 520 particles where about 500 are expected. At 500 / 60, or about 8.3 births a
      // frame, the spare 20 covers more than two frames of births, so small timing differences do
      // not reach the limit.
      auto* pkSystem = new NiParticleSystem(PARTICLES_PER_SYSTEM + 20, true, false, false);
      spRoot->AttachChild(pkSystem);
      pkSystem->AddModifier(new NiPSysAgeDeathModifier("death", false, nullptr));
      pkSystem->AddModifier(new NiPSysBoxEmitter("box", nullptr, 2, 2, 2, 5.0f, 1.0f, 0.3f, 0.3f, 0, 3.1f,
                                                 NiColorA(1, 1, 1, 1), 0.2f, 1.0f, 0.0f, 0.05f));
      pkSystem->AddModifier(new NiPSysGravityModifier("gravity", spRoot, NiPoint3(0, 0, -1), 0.0f, 2.0f,
                                                      NiPSysGravityModifier::FORCE_PLANAR, 0.0f, 1.0f));
      pkSystem->AddModifier(new NiPSysColorModifier("colour", spColours));
      pkSystem->AddModifier(new NiPSysPositionModifier("move"));
      pkSystem->AddModifier(new NiPSysBoundUpdateModifier("bound", -1));
      // "box" must match the name of the emitter modifier added above, since the controller finds
      // its emitter by name.
      NiPointer<NiPSysEmitterCtlr> spEmit = new NiPSysEmitterCtlr("box");
      // Interpolator 0 is the birth rate in particles per second, and interpolator 1 switches the
      // emitter on.
      spEmit->SetInterpolator(new NiFloatInterpolator(static_cast<float>(PARTICLES_PER_SYSTEM)), 0);
      spEmit->SetInterpolator(new NiBoolInterpolator(true), 1);
      spEmit->SetLoKeyTime(0.0f);
      // An end time far beyond the benchmark's clock keeps emission going: a million seconds is 60
      // million frames of 1/60 s.
      spEmit->SetHiKeyTime(1e6f);
      spEmit->SetTarget(pkSystem);
      kSystems.emplace_back(pkSystem);
      kControllers.push_back(spEmit);
    }
    // Places the nodes before the first particle step. The loop after it runs about 90 frames,
    // past the one-second lifetime, so deaths already balance births when measuring starts.
    spRoot->Update(0.0f);
    while (fTime < 1.5f) Frame();
  }

  // Advances the clock once and gives every controller and system that same time. Each controller
  // goes before its system, so the emitter is driven for this frame before the system is updated.
  void Frame() {
    fTime += FRAME_TIME;
    for (int i = 0; i < SYSTEM_COUNT; ++i) {
      kControllers[i]->Update(fTime);
      kSystems[i]->UpdateSystem(fTime);
    }
  }

  // Sums active particles, not capacity, so a steady scene gives about 200 x 500 = 100,000 and not
  // 104,000.
  int LiveParticles() const {
    int iLive = 0;
    for (const NiPointer<NiParticleSystem>& spSystem : kSystems)
      iLive += spSystem->GetPSysData()->GetActiveVertexCount();
    return iLive;
  }
};

// The scene and its warm-up are built outside the timed loop. Each iteration moves the same scene
// on by one more frame instead of replaying one.
void BM_ParticleSystemsFrame(benchmark::State& state) {
  ParticleScene kScene;
  for (auto _ : state) {
    kScene.Frame();
    benchmark::ClobberMemory();
  }
  // Shows whether the load was as intended: a count well below 100,000 would mean the time belongs
  // to a lighter scene.
  state.counters["live"] = kScene.LiveParticles();
}
BENCHMARK(BM_ParticleSystemsFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the same number of points moved by velocity times time.
void BM_PlainPointLoop(benchmark::State& state) {
  const int iCount = SYSTEM_COUNT * PARTICLES_PER_SYSTEM;
  // Both arrays are allocated before timing. With this velocity, one step moves a point by about
  // 0.0167, 0.0083 and -0.0042.
  std::vector<NiPoint3> kPositions(iCount), kVelocities(iCount, NiPoint3(1.0f, 0.5f, -0.25f));
  for (auto _ : state) {
    for (int i = 0; i < iCount; ++i) kPositions[i] += kVelocities[i] * FRAME_TIME;
    // Without these two calls the compiler could drop or merge the position writes, as nothing
    // else reads them.
    benchmark::DoNotOptimize(kPositions.data());
    benchmark::ClobberMemory();
  }
}
// No ratio is computed here; the shared microsecond unit lets the two times be compared directly.
BENCHMARK(BM_PlainPointLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
