// 100 actors of 20 bones each: one frame's update (the actor managers, then
// each model with its controllers) while every actor plays two blended
// sequences, against the same actors playing one. The ratio of the two is
// the cost of blending a second sequence.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

namespace {

// Builds two sets of actors from the same bone curves: one plays sequence 0, the other is given
// sequence 1 as well. Frame moves a set's clock on and updates each manager before its model, so
// the model's controllers run once the manager has dealt with that time. RunFrames keeps both sets
// for the whole process, which leaves their building out of the timed loops and lets each clock
// run on from one benchmark call to the next.
constexpr uint32_t ACTORS = 100;
constexpr uint32_t BONES = 20;
constexpr uint32_t KEYS = 30;
constexpr float FRAME = 1.0f / 30.0f;

using Key = NiAnimationKey;

NiTransformInterpolator* BoneCurve(float fPhase) {
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(Key::POSKEY, Key::LINKEY);
  NiAnimationKey* pkKeys = pkKind->pfnNewArray(KEYS);
  for (uint32_t k = 0; k < KEYS; ++k) {
    // The array holds the concrete key type, so the step between keys is the kind's own size, not
    // that of the base class pointer.
    auto* pkKey = static_cast<NiPosKey*>(NiAnimationKey::KeyAt(pkKeys, k, pkKind->ucKeySize));
    pkKey->m_fTime = static_cast<float>(k) / 10.0f;
    pkKey->m_Pos = NiPoint3(fPhase + static_cast<float>(k), 0.0f, 0.0f);
  }
  auto* pkData = new NiTransformData;
  pkData->ReplacePosKeys(pkKeys, KEYS, Key::LINKEY);
  return new NiTransformInterpolator(pkData);
}

NiControllerSequence* Clip(const char* pcName, float fPhase) {
  auto* pkSequence = new NiControllerSequence(NiFixedString(pcName), BONES, 0);
  for (uint32_t b = 0; b < BONES; ++b) {
    NiControllerSequence::TargetTag kTag;
    // Targets are named, not pointed to, so these names must match the bones that Actors attaches.
    kTag.m_kObjectName = NiFixedString(("Bone" + std::to_string(b)).c_str());
    kTag.m_kControllerType = NiFixedString("NiTransformController");
    pkSequence->AddInterpolator(BoneCurve(fPhase), kTag);
  }
  // (30 - 1) / 10 = 2.9 s, the time of BoneCurve's last key; a new key spacing there has to be
  // repeated here.
  pkSequence->SetKeyRange(0.0f, static_cast<float>(KEYS - 1) / 10.0f);
  return pkSequence;
}

struct Actors {
  explicit Actors(bool bTwo) {
    bench::StartEngine();
    for (uint32_t a = 0; a < ACTORS; ++a) {
      NiPointer<NiNode> spRoot = new NiNode;
      spRoot->SetName("Root");
      NiNode* pkParent = spRoot;
      for (uint32_t b = 0; b < BONES; ++b) {
        auto* pkBone = new NiNode;
        pkBone->SetName(NiFixedString(("Bone" + std::to_string(b)).c_str()));
        pkParent->AttachChild(pkBone);
        pkParent = pkBone;
      }
      NiPointer<NiKFMTool> spTool = new NiKFMTool;
      spTool->SetModelRoot(NiFixedString("Root"));
      spTool->AddSequence(0, NiFixedString("walk.kf"), 0);
      spTool->AddSequence(1, NiFixedString("wave.kf"), 0);
      NiPointer<NiActorManager> spActor = new NiActorManager(spTool, false);
      spActor->ChangeNIFRoot(spRoot);
      spActor->ChangeSequence(0, Clip("Walk", 0.0f));
      spActor->ChangeSequence(1, Clip("Wave", 0.5f));
      spActor->SetTargetAnimation(0);
      spActor->Update(0.0f);
      // Both sets are set up alike up to this point, so the second sequence is their one
      // difference.
      if (bTwo) spActor->ActivateSequence(1, 0, true, 0.5f, 0.0f, NiActorManager::INVALID_SEQUENCE_ID);
      m_kRoots.push_back(spRoot);
      m_kActors.push_back(spActor);
    }
  }
  void Frame() {
    m_fTime += FRAME;
    for (uint32_t a = 0; a < ACTORS; ++a) {
      m_kActors[a]->Update(m_fTime);
      m_kRoots[a]->Update(m_fTime);
    }
  }
  // Index a is the same actor in both vectors.
  std::vector<NiPointer<NiNode>> m_kRoots;
  std::vector<NiPointer<NiActorManager>> m_kActors;
  float m_fTime = 0.0f;
};

void RunFrames(benchmark::State& kState, bool bTwo) {
  // Whichever case runs first builds both sets, so both are in memory during either measurement.
  static Actors s_kOne(false);
  static Actors s_kTwo(true);
  Actors& kActors = bTwo ? s_kTwo : s_kOne;
  for (auto _ : kState) kActors.Frame();
  kState.SetItemsProcessed(kState.iterations() * ACTORS);
}

void BM_OneSequence(benchmark::State& kState) { RunFrames(kState, false); }
void BM_TwoBlendedSequences(benchmark::State& kState) { RunFrames(kState, true); }

BENCHMARK(BM_OneSequence);
BENCHMARK(BM_TwoBlendedSequences);

}  // namespace
