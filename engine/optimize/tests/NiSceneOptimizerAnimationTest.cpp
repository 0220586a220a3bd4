// Key reduction, constant visibility and static look-at controllers, and
// the scene builder's controller pass.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiBoolKey.h"
#include "engine/animation/NiEulerRotKey.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiLookAtController.h"
#include "engine/animation/NiPosKey.h"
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
    // Given times are indexed without a check, so there must be as many of them as values.
    pkKey->m_fTime = kTimes.empty() ? static_cast<float>(i) : kTimes[i];
    pkKey->m_fValue = kValues[i];
  }
  return pkKeys;
}

// Answers the times of the surviving keys, which tell which keys stayed and not just how many.
// Both arrays are freed here, so the caller must not touch its keys afterwards.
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

// Four equal values need a single key, while a straight ramp needs its two ends. The ramp is tried
// again with a tolerance of 0.9, just under its step of 1, to show that the end at time 3 still
// stays. In 0, 5, 0 the middle key lies 5 off the line between its neighbours, far over 0.5.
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

// Bezier float keys at times 0, 1, 2, ... with the values and flat tangents.
Key* BezierFloatKeys(const std::vector<float>& kValues) {
  // Tangents are not set here, so the flat curve rests on the values the keys are created with.
  Key* pkKeys = optimizertest::NewKeys(Key::FLOATKEY, Key::BEZKEY, static_cast<uint32_t>(kValues.size()));
  for (uint32_t i = 0; i < kValues.size(); ++i) {
    auto* pkKey = static_cast<NiBezFloatKey*>(optimizertest::KeyOf(pkKeys, Key::FLOATKEY, Key::BEZKEY, i));
    pkKey->m_fTime = static_cast<float>(i);
    pkKey->m_fValue = kValues[i];
  }
  return pkKeys;
}

// Runs a reducer over the keys and answers how many it kept; both arrays
// are freed.
using KeyReducer = void (*)(uint32_t, const Key*, float, uint32_t&, Key*&);
// The content and type must be those of the keys and fit the reducer, because DeleteKeys frees
// both arrays by them. The reducer hands back a new array and leaves the old one to its caller.
uint32_t KeptKeyCount(KeyReducer reduce, Key::KeyContent eContent, Key::KeyType eType, Key* pkKeys, uint32_t uiCount,
                      float fTolerance) {
  uint32_t uiNewCount = 0;
  Key* pkNew = nullptr;
  reduce(uiCount, pkKeys, fTolerance, uiNewCount, pkNew);
  optimizertest::DeleteKeys(eContent, eType, pkNew);
  optimizertest::DeleteKeys(eContent, eType, pkKeys);
  return uiNewCount;
}

// The flat curve ends with two keys, where the linear reducer would leave one. The second curve
// has its middle key 5 away from a curve through the outer two, so with a tolerance of 0.5 it has
// to stay.
TEST(ReduceBezierFloatKeys, KeysGoOnlyWhereTheShorterCurveMatches) {
  struct Case {
    std::vector<float> kValues;
    float fTolerance;
    uint32_t uiKept;
  } cases[] = {
      // A flat curve loses its middle key, but the last pair is never merged.
      {{0, 0, 0}, 0.0f, 2},
      {{0, 5, 0}, 0.5f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kValues[1]);
    EXPECT_EQ(KeptKeyCount(Opt::ReduceBezierFloatKeys, Key::FLOATKEY, Key::BEZKEY, BezierFloatKeys(c.kValues),
                           static_cast<uint32_t>(c.kValues.size()), c.fTolerance),
              c.uiKept);
  }
}

// Three equal points shrink to one key. (1, 1, 1) is the exact midpoint of its neighbours and
// goes, leaving two. (1, 0, 0) lies 1 away from the midpoint (0, 0, 0), over the tolerance of 0.5,
// so all three stay.
TEST(ReduceLinearPositionKeys, FlatRunsAndPointsOnTheLineGo) {
  struct Case {
    std::vector<NiPoint3> kPoints;
    float fTolerance;
    uint32_t uiKept;
  } cases[] = {
      {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0.0f, 1},
      {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, 0.0f, 2},
      {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, 0.5f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kPoints[1].x);
    // The array is made anew for each case, since KeptKeyCount frees it.
    Key* pkKeys = optimizertest::NewKeys(Key::POSKEY, Key::LINKEY, 3);
    for (uint32_t i = 0; i < 3; ++i) {
      auto* pkKey = static_cast<NiPosKey*>(optimizertest::KeyOf(pkKeys, Key::POSKEY, Key::LINKEY, i));
      pkKey->m_fTime = static_cast<float>(i);
      pkKey->m_Pos = c.kPoints[i];
    }
    EXPECT_EQ(KeptKeyCount(Opt::ReduceLinearPositionKeys, Key::POSKEY, Key::LINKEY, pkKeys, 3, c.fTolerance), c.uiKept);
  }
}

TEST(ReduceEulerRotationKeys, EachAxisIsReducedByItsOwnType) {
  // One Euler key is enough, as it carries a separate key array with its own type and length for
  // each of the three axes.
  Key* pkKeys = optimizertest::NewKeys(Key::ROTKEY, Key::EULERANGLEKEY, 1);
  auto* pkEuler = static_cast<NiEulerRotKey*>(pkKeys);
  pkEuler->SetAxisType(0, Key::LINKEY);
  pkEuler->SetAxisKeys(0, 4, FloatKeys({0, 0, 0, 0}));
  pkEuler->SetAxisType(1, Key::LINKEY);
  pkEuler->SetAxisKeys(1, 3, FloatKeys({0, 5, 0}));
  pkEuler->SetAxisType(2, Key::BEZKEY);
  pkEuler->SetAxisKeys(2, 3, BezierFloatKeys({0, 0, 0}));
  // The axis arrays are replaced inside the key, so there is no new array to take over and pkEuler
  // stays valid.
  Opt::ReduceEulerRotationKeys(1, pkKeys, 0.5f);
  // Axis 0 is flat and linear, so 4 keys become 1. Axis 1 has a peak of 5 against a tolerance of
  // 0.5 and keeps its 3. Axis 2 is flat too but ends with 2, which shows that the Bezier reducer
  // handled it, as the linear one would leave 1.
  EXPECT_EQ(pkEuler->GetNumKeys(0), 1u);
  EXPECT_EQ(pkEuler->GetNumKeys(1), 3u);
  EXPECT_EQ(pkEuler->GetNumKeys(2), 2u);
  optimizertest::DeleteKeys(Key::ROTKEY, Key::EULERANGLEKEY, pkKeys);
}

TEST(ReduceLinearRotationKeys, OppositeHemispheresKeepTheMiddleKey) {
  // The outer quaternions have opposite signs and so stand for the same rotation, while the middle
  // one is a quarter turn about x. With the middle key gone nothing would turn at all, although
  // the two outer keys are as far apart as unit quaternions can be.
  const NiQuaternion akQuats[3] = {{1, 0, 0, 0}, {0.7071068f, 0.7071068f, 0, 0}, {-1, 0, 0, 0}};
  Key* pkKeys = optimizertest::NewKeys(Key::ROTKEY, Key::LINKEY, 3);
  for (uint32_t i = 0; i < 3; ++i) {
    auto* pkKey = static_cast<NiRotKey*>(optimizertest::KeyOf(pkKeys, Key::ROTKEY, Key::LINKEY, i));
    pkKey->m_fTime = static_cast<float>(i);
    pkKey->m_kQuat = akQuats[i];
  }
  EXPECT_EQ(KeptKeyCount(Opt::ReduceLinearRotationKeys, Key::ROTKEY, Key::LINKEY, pkKeys, 3, 0.1f), 3u);
}

TEST(OptimizeSubtreeControllers, ReducesKeysAndDropsConstantVisibility) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkMoving = new NiNode;
  spRoot->AttachChild(pkMoving);
  NiPointer<NiTransformData> spData = new NiTransformData;
  spData->ReplaceScaleKeys(FloatKeys({1, 1, 1, 1}), 4, Key::LINKEY);
  auto* pkTransform = new NiTransformController;
  pkTransform->SetInterpolator(new NiTransformInterpolator(spData));
  // SetTarget puts the controller on the node, which is where the optimizer and GetController find
  // it.
  pkTransform->SetTarget(pkMoving);

  NiNode* pkBlinking = new NiNode;
  spRoot->AttachChild(pkBlinking);
  // The first round gives pkMoving, which already has a transform controller, a visibility that is
  // false at both keys. The second gives pkBlinking one that changes from false at time 0 to true
  // at time 1.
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
  // The changing visibility has to survive, or the node would stop blinking.
  EXPECT_TRUE(pkBlinking->GetController(&NiVisController::ms_kTypeRecord));
  // The four equal scale keys became one. The test's own pointer sees it because the keys are
  // replaced inside the shared data object.
  EXPECT_EQ(spData->GetScaleKeys().GetNumKeys(), 1u);
}

// The keys lie at times 1 and 2. A range from 0 to 3 reaches past them on both sides and adds a
// key at each end, making 4. A range from 1 to 1 has no length and leaves the 2 keys as they are.
TEST(ApplyControllerTimeRanges, InterpolatorsGetKeysAtTheControllersEnds) {
  for (bool bEmptyRange : {false, true}) {
    SCOPED_TRACE(bEmptyRange);
    NiPointer<NiNode> spRoot = new NiNode;
    NiPointer<NiBoolData> spData = new NiBoolData;
    Key* pkKeys = optimizertest::NewKeys(Key::BOOLKEY, Key::HOLDKEY, 2);
    for (uint32_t i = 0; i < 2; ++i) {
      auto* pkKey = static_cast<NiBoolKey*>(optimizertest::KeyOf(pkKeys, Key::BOOLKEY, Key::HOLDKEY, i));
      pkKey->m_fTime = static_cast<float>(i + 1);
      pkKey->m_bBool = i == 1;
    }
    spData->ReplaceKeys(pkKeys, 2, Key::HOLDKEY);
    auto* pkVis = new NiVisController;
    pkVis->SetInterpolator(new NiBoolInterpolator(spData));
    pkVis->SetTarget(spRoot);
    pkVis->SetLoKeyTime(bEmptyRange ? 1.0f : 0.0f);
    pkVis->SetHiKeyTime(bEmptyRange ? 1.0f : 3.0f);
    Opt::ApplyControllerTimeRanges(spRoot);
    EXPECT_EQ(spData->GetNumKeys(), bEmptyRange ? 2u : 4u);
  }
}

// The target itself has no controller in either case. In the second its parent pkMover has one, so
// the pass has to look up the target's ancestors to see that it can move.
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
      // No interpolator is set: the presence of a transform controller is enough for the node to
      // count as animated.
      auto* pkTransform = new NiTransformController;
      pkTransform->SetTarget(pkMover);
    }
    auto* pkLookAt = new NiLookAtController;
    pkLookAt->SetLookAt(pkTarget);
    pkLookAt->SetTarget(pkLooker);
    Opt::KeepMap kMap;
    // Collected before the removal, since the look-at controller is the link by which the target
    // is found. In the static case that link is gone afterwards.
    Opt::CollectObjectsToKeep(spRoot, kMap);
    EXPECT_TRUE(Opt::IsKept(kMap, pkTarget));
    Opt::RemoveStaticLookAtControllers(spRoot);
    EXPECT_EQ(pkLooker->GetController(&NiLookAtController::ms_kTypeRecord) != nullptr, bAnimatedTarget);
  }
}

}  // namespace
