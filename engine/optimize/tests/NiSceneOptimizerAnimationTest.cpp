// Key reduction, constant visibility and static look-at controllers, and
// the scene builder's controller pass.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiBoolKey.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiLookAtController.h"
#include "engine/animation/NiRotKey.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformData.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/animation/NiVisController.h"
#include "engine/optimize/NiSceneOptimizer.h"
#include "engine/optimize/tests/OptimizerFixtures.h"

namespace {

namespace Opt = NiSceneOptimizer;
using Key = NiAnimationKey;

// Linear float keys at times 0, 1, 2, ... with the values.
Key* FloatKeys(const std::vector<float>& kValues, const std::vector<float>& kTimes = {}) {
  Key* pkKeys = optimizertest::NewKeys(Key::FLOATKEY, Key::LINKEY, static_cast<uint32_t>(kValues.size()));
  for (uint32_t i = 0; i < kValues.size(); ++i) {
    auto* pkKey = static_cast<NiFloatKey*>(optimizertest::KeyOf(pkKeys, Key::FLOATKEY, Key::LINKEY, i));
    pkKey->m_fTime = kTimes.empty() ? static_cast<float>(i) : kTimes[i];
    pkKey->m_fValue = kValues[i];
  }
  return pkKeys;
}

std::vector<float> ReducedTimes(Key* pkKeys, uint32_t uiCount, float fTolerance) {
  uint32_t uiNewCount = 0;
  Key* pkNew = nullptr;
  Opt::ReduceLinearFloatKeys(uiCount, pkKeys, fTolerance, uiNewCount, pkNew);
  std::vector<float> kTimes;
  for (uint32_t i = 0; i < uiNewCount; ++i) kTimes.push_back(optimizertest::KeyOf(pkNew, Key::FLOATKEY, Key::LINKEY, i)->m_fTime);
  optimizertest::DeleteKeys(Key::FLOATKEY, Key::LINKEY, pkNew);
  optimizertest::DeleteKeys(Key::FLOATKEY, Key::LINKEY, pkKeys);
  return kTimes;
}

TEST(ReduceLinearFloatKeys, FlatRunsAndKeysOnTheLineGo) {
  struct Case {
    std::vector<float> kValues, kTimes;
    float fTolerance;
    std::vector<float> kKeptTimes;
  } cases[] = {
      {{0, 0, 0, 0}, {}, 0.0f, {0}},
      {{0, 1, 2, 3}, {}, 0.0f, {0, 3}},
      {{0, 1, 2, 3}, {}, 0.9f, {0, 3}},
      {{0, 5, 0}, {}, 0.5f, {0, 1, 2}},
      // A key between two keys of one time stays rather than divide by 0.
      {{0, 1, 2}, {1, 1, 1}, 0.0f, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kValues.size());
    EXPECT_EQ(ReducedTimes(FloatKeys(c.kValues, c.kTimes), static_cast<uint32_t>(c.kValues.size()), c.fTolerance),
              c.kKeptTimes);
  }
}

TEST(ReduceLinearRotationKeys, OppositeHemispheresKeepTheMiddleKey) {
  const NiQuaternion akQuats[3] = {{1, 0, 0, 0}, {0.7071068f, 0.7071068f, 0, 0}, {-1, 0, 0, 0}};
  Key* pkKeys = optimizertest::NewKeys(Key::ROTKEY, Key::LINKEY, 3);
  for (uint32_t i = 0; i < 3; ++i) {
    auto* pkKey = static_cast<NiRotKey*>(optimizertest::KeyOf(pkKeys, Key::ROTKEY, Key::LINKEY, i));
    pkKey->m_fTime = static_cast<float>(i);
    pkKey->m_kQuat = akQuats[i];
  }
  uint32_t uiNewCount = 0;
  Key* pkNew = nullptr;
  Opt::ReduceLinearRotationKeys(3, pkKeys, 0.1f, uiNewCount, pkNew);
  EXPECT_EQ(uiNewCount, 3u);
  optimizertest::DeleteKeys(Key::ROTKEY, Key::LINKEY, pkNew);
  optimizertest::DeleteKeys(Key::ROTKEY, Key::LINKEY, pkKeys);
}

TEST(OptimizeSubtreeControllers, ReducesKeysAndDropsConstantVisibility) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkMoving = new NiNode;
  spRoot->AttachChild(pkMoving);
  NiPointer<NiTransformData> spData = new NiTransformData;
  spData->ReplaceScaleKeys(FloatKeys({1, 1, 1, 1}), 4, Key::LINKEY);
  auto* pkTransform = new NiTransformController;
  pkTransform->SetInterpolator(new NiTransformInterpolator(spData));
  pkTransform->SetTarget(pkMoving);

  NiNode* pkBlinking = new NiNode;
  spRoot->AttachChild(pkBlinking);
  for (bool bConstant : {true, false}) {
    NiNode* pkTarget = bConstant ? pkMoving : pkBlinking;
    auto* pkData = new NiBoolData;
    Key* pkKeys = optimizertest::NewKeys(Key::BOOLKEY, Key::HOLDKEY, 2);
    for (uint32_t i = 0; i < 2; ++i) {
      auto* pkKey = static_cast<NiBoolKey*>(optimizertest::KeyOf(pkKeys, Key::BOOLKEY, Key::HOLDKEY, i));
      pkKey->m_fTime = static_cast<float>(i);
      pkKey->m_bBool = bConstant ? false : i == 1;
    }
    pkData->ReplaceKeys(pkKeys, 2, Key::HOLDKEY);
    auto* pkVis = new NiVisController;
    pkVis->SetInterpolator(new NiBoolInterpolator(pkData));
    pkVis->SetTarget(pkTarget);
    // As a loaded controller, it knows its keys' time range.
    pkVis->SetLoKeyTime(0.0f);
    pkVis->SetHiKeyTime(1.0f);
  }
  Opt::OptimizeSubtreeControllers(spRoot, true, true, true, true);
  // The constant hidden state was applied once and its controller dropped.
  EXPECT_TRUE(pkMoving->GetAppCulled());
  EXPECT_FALSE(pkMoving->GetController(&NiVisController::ms_kTypeRecord));
  EXPECT_TRUE(pkBlinking->GetController(&NiVisController::ms_kTypeRecord));
  EXPECT_EQ(spData->GetScaleKeys().GetNumKeys(), 1u);
}

TEST(RemoveStaticLookAtControllers, ALookAtAnAnimatedTargetStays) {
  for (bool bAnimatedTarget : {false, true}) {
    SCOPED_TRACE(bAnimatedTarget);
    NiPointer<NiNode> spRoot = new NiNode;
    NiNode* pkLooker = new NiNode;
    NiNode* pkMover = new NiNode;
    NiNode* pkTarget = new NiNode;
    spRoot->AttachChild(pkLooker);
    spRoot->AttachChild(pkMover);
    pkMover->AttachChild(pkTarget);
    if (bAnimatedTarget) {
      auto* pkTransform = new NiTransformController;
      pkTransform->SetTarget(pkMover);
    }
    auto* pkLookAt = new NiLookAtController;
    pkLookAt->SetLookAt(pkTarget);
    pkLookAt->SetTarget(pkLooker);
    Opt::KeepMap kMap;
    Opt::CollectObjectsToKeep(spRoot, kMap);
    EXPECT_TRUE(Opt::IsKept(kMap, pkTarget));
    Opt::RemoveStaticLookAtControllers(spRoot);
    EXPECT_EQ(pkLooker->GetController(&NiLookAtController::ms_kTypeRecord) != nullptr, bAnimatedTarget);
  }
}

}  // namespace
