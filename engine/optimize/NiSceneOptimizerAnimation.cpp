// The animation passes: key reduction within a tolerance, visibility and
// look-at controllers that cannot change anything, and controller time
// ranges handed to the interpolators.
#include "engine/optimize/NiSceneOptimizer.h"

#include <cmath>
#include <vector>

#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiBoolKey.h"
#include "engine/animation/NiEulerRotKey.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/animation/NiLookAtController.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/animation/NiPathController.h"
#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiRotKey.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformData.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/animation/NiVisController.h"
#include "engine/optimize/NiOptimizerChildren.h"

namespace {

using Key = NiAnimationKey;

// Values within this of each other count as one value.
constexpr float FLAT_EPSILON = 0.0001f;

// The keys of one array of a content and type.
struct KeyArray {
  // eContent and eType together pick the key class and so the byte size of one key. The array is
  // borrowed: pkKeys is read through this struct and not freed by it.
  Key::KeyContent eContent;
  Key::KeyType eType;
  uint32_t uiCount;
  const Key* pkKeys;

  uint8_t Size() const { return NiKeyFamilyTables::GetKeySize(eContent, eType); }
  // Steps by the size of the actual key class; plain indexing of a Key pointer would step by the
  // size of the base class and land inside a key.
  const Key* At(uint32_t i) const { return Key::KeyAt(pkKeys, i, Size()); }
  float Time(uint32_t i) const { return At(i)->m_fTime; }
};

// Keeps the first and last key and every interior key that drop does not
// take (drop sees the last key kept, the key and the next one); a final
// pair that merge joins becomes one key. The kept keys go into a new array
// of the same kind.
template <typename Drop, typename Merge>
void ReduceKeyArray(const KeyArray& kKeys, Drop drop, Merge merge, uint32_t& uiNewCount, Key*& pkNewKeys) {
  // The outputs are cleared first, so an unknown kind or an empty array gives null and 0.
  uiNewCount = 0;
  pkNewKeys = nullptr;
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(kKeys.eContent, kKeys.eType);
  if (!pkKind || !pkKind->pfnNewArray || !pkKind->pfnCopyKey || kKeys.uiCount == 0) return;
  std::vector<uint32_t> kKept = {0};
  // Each candidate is tested against the last kept key, not its direct neighbour, so a slow drift
  // is measured from where it began. With one or two keys the loop does not run.
  for (uint32_t k = 1; k + 1 < kKeys.uiCount; ++k)
    if (!drop(kKept.back(), k, k + 1)) kKept.push_back(k);
  if (kKeys.uiCount > 1) kKept.push_back(kKeys.uiCount - 1);
  // A size of 2 means that only the end keys are left. If they too hold one value, the first key
  // alone describes the channel: values 3, 3, 3 give the kept indices 0 and 2, then just 0.
  if (kKept.size() == 2 && merge(kKept[0], kKept[1])) kKept.pop_back();
  pkNewKeys = pkKind->pfnNewArray(static_cast<uint32_t>(kKept.size()));
  for (size_t i = 0; i < kKept.size(); ++i) pkKind->pfnCopyKey(Key::KeyAt(pkNewKeys, static_cast<uint32_t>(i), kKeys.Size()), kKeys.At(kKept[i]));
  uiNewCount = static_cast<uint32_t>(kKept.size());
}

// Where the key lies between two others; false when they share one time,
// which would divide by zero (such a key stays).
bool KeyFraction(const KeyArray& kKeys, uint32_t uiPrev, uint32_t uiKey, uint32_t uiNext, float& fFraction) {
  const float fSpan = kKeys.Time(uiNext) - kKeys.Time(uiPrev);
  if (fSpan == 0.0f) return false;
  // With times 1, 2 and 5 the key lies at (2 - 1) / (5 - 1) = 0.25.
  fFraction = (kKeys.Time(uiKey) - kKeys.Time(uiPrev)) / fSpan;
  return true;
}

float FloatOf(const KeyArray& kKeys, uint32_t i) { return NiFloatKey::ValueOf(kKeys.At(i)); }
NiPoint3 PointOf(const KeyArray& kKeys, uint32_t i) { return NiPosKey::ValueOf(kKeys.At(i)); }
NiQuaternion QuatOf(const KeyArray& kKeys, uint32_t i) { return NiRotKey::ValueOf(kKeys.At(i)); }

bool NearPoint(const NiPoint3& kA, const NiPoint3& kB, float fTolerance) {
  return std::fabs(kA.x - kB.x) <= fTolerance && std::fabs(kA.y - kB.y) <= fTolerance &&
         std::fabs(kA.z - kB.z) <= fTolerance;
}

// Compares the raw components: a quaternion and its negative describe the same rotation but count
// as far apart here.
bool NearQuat(const NiQuaternion& kA, const NiQuaternion& kB, float fTolerance) {
  return std::fabs(kA.w - kB.w) <= fTolerance && std::fabs(kA.x - kB.x) <= fTolerance &&
         std::fabs(kA.y - kB.y) <= fTolerance && std::fabs(kA.z - kB.z) <= fTolerance;
}

// The seven times at which a Bezier key's curve is compared.
void BezierSampleTimes(float fPrev, float fKey, float fNext, float afTimes[7]) {
  const float fA = fKey - fPrev, fB = fNext - fKey;
  // Quarter points of both spans plus the key itself: times 0, 4 and 12 give 1, 2, 3, 4, 6, 8 and
  // 10. The end times are left out, because both curves share the same end keys.
  const float afAll[7] = {fPrev + fA / 4, fPrev + fA / 2, fKey - fA / 4, fKey, fKey + fB / 4, fKey + fB / 2, fNext - fB / 4};
  for (int i = 0; i < 7; ++i) afTimes[i] = afAll[i];
}

// A two-key curve from the previous to the next key; adjust scales the
// tangents of float and position keys (a, b the spans around the key).
template <typename Adjust>
Key* TwoKeyCurve(const KeyArray& kKeys, uint32_t uiPrev, uint32_t uiNext, Adjust adjust) {
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(kKeys.eContent, kKeys.eType);
  // The pair holds copies, because the tangents are about to change and the source keys must stay
  // as they are for later tests. The caller has to free the pair; BezierKeyDroppable does so.
  Key* pkPair = pkKind->pfnNewArray(2);
  pkKind->pfnCopyKey(Key::KeyAt(pkPair, 0, kKeys.Size()), kKeys.At(uiPrev));
  pkKind->pfnCopyKey(Key::KeyAt(pkPair, 1, kKeys.Size()), kKeys.At(uiNext));
  adjust(Key::KeyAt(pkPair, 0, kKeys.Size()), Key::KeyAt(pkPair, 1, kKeys.Size()));
  // Comes after adjust, so that values derived from the tangents are computed from the scaled
  // ones.
  if (pkKind->pfnFillDerivedValues) pkKind->pfnFillDerivedValues(pkPair, 2, kKeys.Size());
  return pkPair;
}

// Whether the two-key curve stays within the tolerance of the whole curve
// at every sample around the key; sampleAll and samplePair evaluate, close
// compares.
template <typename Value, typename SampleAll, typename SamplePair, typename Close>
bool BezierKeyDroppable(const KeyArray& kKeys, uint32_t uiPrev, uint32_t uiKey, uint32_t uiNext, Key* pkPair,
                        SampleAll sampleAll, SamplePair samplePair, Close close) {
  float afTimes[7];
  BezierSampleTimes(kKeys.Time(uiPrev), kKeys.Time(uiKey), kKeys.Time(uiNext), afTimes);
  // The loop has no early return, so the pair is deleted whatever the outcome; after the first
  // miss the && skips the remaining evaluations.
  bool bDroppable = true;
  for (float fTime : afTimes) bDroppable = bDroppable && close(sampleAll(fTime), samplePair(pkPair, fTime));
  NiKeyFamilyTables::DeleteArray(kKeys.eContent, kKeys.eType, pkPair);
  return bDroppable;
}

// The tangent scales of a Bezier key's neighbours; false when the spans
// around it add up to nothing.
bool TangentScales(const KeyArray& kKeys, uint32_t uiPrev, uint32_t uiKey, uint32_t uiNext, float& fOut, float& fIn) {
  // Times 0, 4 and 12 give spans 4 and 8, so fOut = 4 / 12 and fIn = 8 / 12; the two scales add up
  // to 1.
  const float fA = kKeys.Time(uiKey) - kKeys.Time(uiPrev), fB = kKeys.Time(uiNext) - kKeys.Time(uiKey);
  if (fA + fB == 0.0f) return false;
  fOut = fA / (fA + fB);
  fIn = fB / (fA + fB);
  return true;
}

// Used by the Bezier reducers: two end keys of equal value can still have tangents that bend the
// curve between them, so one key could not stand for both.
bool NeverMerge(uint32_t, uint32_t) { return false; }

// Replaces a channel's keys by the reducer's; no keys empty the channel.
template <typename Reduce>
void ReduceChannel(const NiKeyChannel& kChannel, float fTolerance, Reduce reduce,
                   void (NiTransformData::*pfnReplace)(Key*, uint32_t, Key::KeyType), NiTransformData& kData) {
  uint32_t uiNewCount = 0;
  Key* pkNewKeys = nullptr;
  reduce(kChannel.GetNumKeys(), kChannel.GetKeys(), fTolerance, uiNewCount, pkNewKeys);
  (kData.*pfnReplace)(pkNewKeys, uiNewCount, kChannel.GetKeyType());
}

// Whether a bool interpolator never changes its value.
bool IsConstantBool(const NiBoolInterpolator& kInterpolator) {
  const NiBoolData* pkData = kInterpolator.GetBoolData();
  // Without data or keys there is nothing that could change over time, so this counts as constant.
  if (!pkData || pkData->GetNumKeys() == 0) return true;
  const bool bFirst = NiBoolKey::ValueOf(pkData->GetKeyAt(0));
  for (uint32_t i = 1; i < pkData->GetNumKeys(); ++i)
    if (NiBoolKey::ValueOf(pkData->GetKeyAt(i)) != bFirst) return false;
  return true;
}

void ApplyTimeRange(NiInterpController& kController) {
  const float fBegin = kController.GetLoKeyTime(), fEnd = kController.GetHiKeyTime();
  // Equal ends span no time, so there is nothing to hand on: 0 to 0 returns here, while 0 to 2
  // asks each interpolator for keys at 0 and 2.
  if (fBegin == fEnd && !std::isnan(fBegin)) return;
  for (uint16_t i = 0; i < kController.GetInterpolatorCount(); ++i)
    if (NiInterpolator* pkInterpolator = kController.GetInterpolator(i)) pkInterpolator->EnsureKeysAt(fBegin, fEnd);
}

}  // namespace

namespace NiSceneOptimizer {

void ReduceLinearFloatKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance, uint32_t& uiNewCount,
                           NiAnimationKey*& pkNewKeys) {
  const KeyArray kKeys{Key::FLOATKEY, Key::LINKEY, uiCount, pkKeys};
  const auto Drop = [&](uint32_t uiPrev, uint32_t uiKey, uint32_t uiNext) {
    const float fPrev = FloatOf(kKeys, uiPrev), fKey = FloatOf(kKeys, uiKey), fNext = FloatOf(kKeys, uiNext);
    // Flat runs are caught first, by an absolute limit. The line test below is relative to the
    // change between the neighbours, which is close to zero here, so rounding noise could keep
    // such keys.
    if (std::fabs(fPrev - fKey) <= FLAT_EPSILON && std::fabs(fKey - fNext) <= FLAT_EPSILON) return true;
    float fFraction;
    if (!KeyFraction(kKeys, uiPrev, uiKey, uiNext, fFraction)) return false;
    const float fLine = fPrev + fFraction * (fNext - fPrev);
    // Neighbours 0 and 10 with the key halfway in time put the line at 5. At tolerance 0.2 the key
    // may be off by 2, so 6 goes and 8 stays. At tolerance 0 the allowance is 0, and a key exactly
    // on the line still goes because the comparison is strict.
    return !(std::fabs(fKey - fLine) > std::fabs(fNext - fPrev) * fTolerance);
  };
  const auto Merge = [&](uint32_t uiA, uint32_t uiB) {
    return std::fabs(FloatOf(kKeys, uiA) - FloatOf(kKeys, uiB)) <= FLAT_EPSILON;
  };
  ReduceKeyArray(kKeys, Drop, Merge, uiNewCount, pkNewKeys);
}

void ReduceLinearPositionKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance,
                              uint32_t& uiNewCount, NiAnimationKey*& pkNewKeys) {
  const KeyArray kKeys{Key::POSKEY, Key::LINKEY, uiCount, pkKeys};
  const auto Drop = [&](uint32_t uiPrev, uint32_t uiKey, uint32_t uiNext) {
    const NiPoint3 kPrev = PointOf(kKeys, uiPrev), kKey = PointOf(kKeys, uiKey), kNext = PointOf(kKeys, uiNext);
    if (NearPoint(kPrev, kKey, FLAT_EPSILON) && NearPoint(kKey, kNext, FLAT_EPSILON)) return true;
    float fFraction;
    if (!KeyFraction(kKeys, uiPrev, uiKey, uiNext, fFraction)) return false;
    const NiPoint3 kLine = kPrev + (kNext - kPrev) * fFraction;
    // The allowance grows with the distance between the neighbours. When a point moves out and
    // back, x = 0, 5, 0, that distance is 0, so the middle key stays at tolerance 0.5 just as at
    // 0.
    return !((kKey - kLine).Length() > (kNext - kPrev).Length() * fTolerance);
  };
  const auto Merge = [&](uint32_t uiA, uint32_t uiB) {
    return NearPoint(PointOf(kKeys, uiA), PointOf(kKeys, uiB), FLAT_EPSILON);
  };
  ReduceKeyArray(kKeys, Drop, Merge, uiNewCount, pkNewKeys);
}

void ReduceLinearRotationKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance,
                              uint32_t& uiNewCount, NiAnimationKey*& pkNewKeys) {
  const KeyArray kKeys{Key::ROTKEY, Key::LINKEY, uiCount, pkKeys};
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(Key::ROTKEY, Key::LINKEY);
  const auto Drop = [&](uint32_t uiPrev, uint32_t uiKey, uint32_t uiNext) {
    const NiQuaternion kPrev = QuatOf(kKeys, uiPrev), kKey = QuatOf(kKeys, uiKey), kNext = QuatOf(kKeys, uiNext);
    // Unlike floats and positions, rotations use the caller's tolerance as an absolute limit on
    // each component, here and in Merge; at tolerance 0 only exactly equal keys count as flat.
    if (NearQuat(kPrev, kKey, fTolerance) && NearQuat(kKey, kNext, fTolerance)) return true;
    float fFraction;
    if (!KeyFraction(kKeys, uiPrev, uiKey, uiNext, fFraction)) return false;
    // Neighbours with a dot product of zero or less are at right angles or further apart as
    // four-component vectors, for instance a quaternion and its negative with dot -1. The path
    // between such a pair is ambiguous, so the key in the middle stays to fix it.
    if (NiQuaternion::Dot(kPrev, kNext) <= 0.0f) return false;
    NiQuaternion kLine;
    pkKind->pfnInterpolate(fFraction, kKeys.At(uiPrev), kKeys.At(uiNext), &kLine);
    return NearQuat(kKey, kLine, fTolerance);
  };
  const auto Merge = [&](uint32_t uiA, uint32_t uiB) { return NearQuat(QuatOf(kKeys, uiA), QuatOf(kKeys, uiB), fTolerance); };
  ReduceKeyArray(kKeys, Drop, Merge, uiNewCount, pkNewKeys);
}

void ReduceBezierFloatKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance, uint32_t& uiNewCount,
                           NiAnimationKey*& pkNewKeys) {
  const KeyArray kKeys{Key::FLOATKEY, Key::BEZKEY, uiCount, pkKeys};
  const auto Drop = [&](uint32_t uiPrev, uint32_t uiKey, uint32_t uiNext) {
    float fOut, fIn;
    if (!TangentScales(kKeys, uiPrev, uiKey, uiNext, fOut, fIn)) return false;
    // Only the tangents facing the gap are scaled, the first key's outgoing and the second key's
    // incoming one; the outer two play no part between the keys.
    Key* pkPair = TwoKeyCurve(kKeys, uiPrev, uiNext, [&](Key* pkFirst, Key* pkSecond) {
      static_cast<NiBezFloatKey*>(pkFirst)->m_OutTan *= fOut;
      static_cast<NiBezFloatKey*>(pkSecond)->m_InTan *= fIn;
    });
    const float fAllowed = std::fabs(FloatOf(kKeys, uiNext) - FloatOf(kKeys, uiPrev)) * fTolerance;
    // The reference is the whole source array, not the keys kept so far, so errors from earlier
    // drops do not add up.
    return BezierKeyDroppable<float>(
        kKeys, uiPrev, uiKey, uiNext, pkPair,
        [&](float fTime) { return NiFloatKey::InterpolateKeysClamped(fTime, pkKeys, Key::BEZKEY, uiCount, kKeys.Size()); },
        [&](Key* pkPairKeys, float fTime) {
          return NiFloatKey::InterpolateKeysClamped(fTime, pkPairKeys, Key::BEZKEY, 2, kKeys.Size());
        },
        [&](float fA, float fB) { return std::fabs(fA - fB) <= fAllowed; });
  };
  ReduceKeyArray(kKeys, Drop, NeverMerge, uiNewCount, pkNewKeys);
}

void ReduceBezierPositionKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance,
                              uint32_t& uiNewCount, NiAnimationKey*& pkNewKeys) {
  const KeyArray kKeys{Key::POSKEY, Key::BEZKEY, uiCount, pkKeys};
  const auto Drop = [&](uint32_t uiPrev, uint32_t uiKey, uint32_t uiNext) {
    float fOut, fIn;
    if (!TangentScales(kKeys, uiPrev, uiKey, uiNext, fOut, fIn)) return false;
    Key* pkPair = TwoKeyCurve(kKeys, uiPrev, uiNext, [&](Key* pkFirst, Key* pkSecond) {
      static_cast<NiBezPosKey*>(pkFirst)->m_OutTan = static_cast<NiBezPosKey*>(pkFirst)->m_OutTan * fOut;
      static_cast<NiBezPosKey*>(pkSecond)->m_InTan = static_cast<NiBezPosKey*>(pkSecond)->m_InTan * fIn;
    });
    const float fAllowed = (PointOf(kKeys, uiNext) - PointOf(kKeys, uiPrev)).Length() * fTolerance;
    return BezierKeyDroppable<NiPoint3>(
        kKeys, uiPrev, uiKey, uiNext, pkPair,
        [&](float fTime) { return NiPosKey::InterpolateKeysClamped(fTime, pkKeys, Key::BEZKEY, uiCount, kKeys.Size()); },
        [&](Key* pkPairKeys, float fTime) {
          return NiPosKey::InterpolateKeysClamped(fTime, pkPairKeys, Key::BEZKEY, 2, kKeys.Size());
        },
        [&](const NiPoint3& kA, const NiPoint3& kB) { return (kA - kB).Length() <= fAllowed; });
  };
  ReduceKeyArray(kKeys, Drop, NeverMerge, uiNewCount, pkNewKeys);
}

void ReduceBezierRotationKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance,
                              uint32_t& uiNewCount, NiAnimationKey*& pkNewKeys) {
  const KeyArray kKeys{Key::ROTKEY, Key::BEZKEY, uiCount, pkKeys};
  const auto Drop = [&](uint32_t uiPrev, uint32_t uiKey, uint32_t uiNext) {
    // No tangents are scaled for rotations, so adjust is empty and there is no zero-span exit as
    // in the other two Bezier reducers.
    Key* pkPair = TwoKeyCurve(kKeys, uiPrev, uiNext, [](Key*, Key*) {});
    return BezierKeyDroppable<NiQuaternion>(
        kKeys, uiPrev, uiKey, uiNext, pkPair,
        [&](float fTime) { return NiRotKey::InterpolateKeysClamped(fTime, pkKeys, Key::BEZKEY, uiCount, kKeys.Size()); },
        [&](Key* pkPairKeys, float fTime) {
          return NiRotKey::InterpolateKeysClamped(fTime, pkPairKeys, Key::BEZKEY, 2, kKeys.Size());
        },
        [&](const NiQuaternion& kA, const NiQuaternion& kB) { return NearQuat(kA, kB, fTolerance); });
  };
  ReduceKeyArray(kKeys, Drop, NeverMerge, uiNewCount, pkNewKeys);
}

void ReduceEulerRotationKeys(uint32_t uiCount, NiAnimationKey* pkKeys, float fTolerance) {
  if (uiCount == 0 || !pkKeys) return;
  auto& kEuler = *static_cast<NiEulerRotKey*>(pkKeys);
  for (uint32_t uiAxis = 0; uiAxis < NiEulerRotKey::AXES; ++uiAxis) {
    if (kEuler.GetNumKeys(uiAxis) <= 1) continue;
    uint32_t uiNewCount = 0;
    NiAnimationKey* pkNewKeys = nullptr;
    if (kEuler.GetType(uiAxis) == Key::LINKEY)
      ReduceLinearFloatKeys(kEuler.GetNumKeys(uiAxis), kEuler.GetKeys(uiAxis), fTolerance, uiNewCount, pkNewKeys);
    else if (kEuler.GetType(uiAxis) == Key::BEZKEY)
      ReduceBezierFloatKeys(kEuler.GetNumKeys(uiAxis), kEuler.GetKeys(uiAxis), fTolerance, uiNewCount, pkNewKeys);
    else
      continue;
    kEuler.SetAxisKeys(uiAxis, uiNewCount, pkNewKeys);
  }
}

void ReduceTransformKeys(NiTransformController* pkController, float fTolerance) {
  auto* pkInterpolator = pkController ? NiDynamicCast<NiTransformInterpolator>(pkController->GetInterpolator()) : nullptr;
  NiTransformData* pkData = pkInterpolator ? pkInterpolator->GetTransformData() : nullptr;
  if (!pkData) return;
  const NiKeyChannel& kRot = pkData->GetRotKeys();
  // Euler rotation is tested first and without a count: its axis channels sit inside one key, so
  // the more-than-one test of the other branches would skip it.
  if (kRot.GetKeyType() == Key::EULERANGLEKEY) {
    ReduceEulerRotationKeys(kRot.GetNumKeys(), kRot.GetKeys(), fTolerance);
  } else if (kRot.GetNumKeys() > 1 && kRot.GetKeyType() == Key::LINKEY) {
    ReduceChannel(kRot, fTolerance, ReduceLinearRotationKeys, &NiTransformData::ReplaceRotKeys, *pkData);
    // An index remembered from the longer array could point past the end of the new one.
    pkInterpolator->ResetRotKeyIndex();
  } else if (kRot.GetNumKeys() > 1 && kRot.GetKeyType() == Key::BEZKEY) {
    ReduceChannel(kRot, fTolerance, ReduceBezierRotationKeys, &NiTransformData::ReplaceRotKeys, *pkData);
    pkInterpolator->ResetRotKeyIndex();
  }
  const NiKeyChannel& kPos = pkData->GetPosKeys();
  if (kPos.GetNumKeys() > 1 && kPos.GetKeyType() == Key::LINKEY) {
    ReduceChannel(kPos, fTolerance, ReduceLinearPositionKeys, &NiTransformData::ReplacePosKeys, *pkData);
    pkInterpolator->ResetPosKeyIndex();
  } else if (kPos.GetNumKeys() > 1 && kPos.GetKeyType() == Key::BEZKEY) {
    ReduceChannel(kPos, fTolerance, ReduceBezierPositionKeys, &NiTransformData::ReplacePosKeys, *pkData);
    pkInterpolator->ResetPosKeyIndex();
  }
  const NiKeyChannel& kScale = pkData->GetScaleKeys();
  if (kScale.GetNumKeys() > 1 && kScale.GetKeyType() == Key::LINKEY) {
    ReduceChannel(kScale, fTolerance, ReduceLinearFloatKeys, &NiTransformData::ReplaceScaleKeys, *pkData);
    pkInterpolator->ResetScaleKeyIndex();
  } else if (kScale.GetNumKeys() > 1 && kScale.GetKeyType() == Key::BEZKEY) {
    ReduceChannel(kScale, fTolerance, ReduceBezierFloatKeys, &NiTransformData::ReplaceScaleKeys, *pkData);
    pkInterpolator->ResetScaleKeyIndex();
  }
  // Both steps need the final keys of all three channels. The time range can shrink: a flat
  // channel merged to its first key no longer reaches its old end time.
  pkInterpolator->CollapseKeys();
  pkController->RecomputeTimeRange();
}

void ReduceAnimationKeys(NiAVObject* pkObject, float fTolerance) {
  if (!pkObject) return;
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController; pkController = pkController->GetNext())
    if (auto* pkTransform = NiDynamicCast<NiTransformController>(pkController)) ReduceTransformKeys(pkTransform, fTolerance);
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { ReduceAnimationKeys(pkChild, fTolerance); });
}

bool CollectConstantVisControllers(NiAVObject* pkObject, std::vector<NiVisController*>& kArray) {
  if (!pkObject) return !kArray.empty();
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController; pkController = pkController->GetNext()) {
    auto* pkVis = NiDynamicCast<NiVisController>(pkController);
    auto* pkBool = pkVis ? NiDynamicCast<NiBoolInterpolator>(pkVis->GetInterpolator()) : nullptr;
    if (pkBool && IsConstantBool(*pkBool)) kArray.push_back(pkVis);
  }
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { CollectConstantVisControllers(pkChild, kArray); });
  // The answer describes the whole array, including what earlier calls added, which is why the
  // results of the child calls above can be ignored.
  return !kArray.empty();
}

void RemoveConstantVisControllers(NiAVObject* pkObject) {
  std::vector<NiVisController*> kControllers;
  kControllers.reserve(100);
  // Collecting comes first, because removing a controller during the walk would break the chain
  // that GetNext follows.
  if (!CollectConstantVisControllers(pkObject, kControllers)) return;
  for (NiVisController* pkController : kControllers) {
    // Keeps the controller alive through the loop body, since the target may hold the last other
    // reference and gives it up in RemoveController.
    NiPointer<NiTimeController> spHeld = pkController;
    // Evaluated even when its last time was already 0.
    pkController->SetForceUpdate(true);
    // Writes the constant value into the target before the controller goes, so the object keeps
    // the visibility it had under it. As the value does not change over time, time 0 serves as
    // well as another.
    pkController->Update(0.0f);
    if (NiObjectNET* pkTarget = pkController->GetTarget()) pkTarget->RemoveController(pkController);
  }
}

// Only transform and path controllers count as animation here. With bCheckAncestors the parents
// are asked too, up to the root, whose null parent ends the recursion with false.
bool IsAnimated(const NiAVObject* pkObject, bool bCheckAncestors) {
  if (!pkObject) return false;
  if (pkObject->GetController(&NiTransformController::ms_kTypeRecord) ||
      pkObject->GetController(&NiPathController::ms_kTypeRecord))
    return true;
  return bCheckAncestors && IsAnimated(pkObject->GetParent(), true);
}

void RemoveStaticLookAtControllers(NiAVObject* pkObject) {
  if (!pkObject) return;
  std::vector<NiTimeController*> kStatic;
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController; pkController = pkController->GetNext()) {
    if (auto* pkLookAt = NiDynamicCast<NiLookAtController>(pkController)) {
      // Both sides must be still, along with their ancestors, since a moving parent changes the
      // direction between them. A controller without a target to look at is left in place.
      if (pkLookAt->GetLookAt() && !IsAnimated(pkObject, true) && !IsAnimated(pkLookAt->GetLookAt(), true))
        kStatic.push_back(pkController);
    } else if (auto* pkTransform = NiDynamicCast<NiTransformController>(pkController)) {
      auto* pkInterpolator = NiDynamicCast<NiLookAtInterpolator>(pkTransform->GetInterpolator());
      // The object itself is not tested in this branch: IsAnimated would find this very transform
      // controller and answer true. A translate or scale part means the controller does more than
      // look at something, so it stays.
      if (pkInterpolator && pkInterpolator->GetLookAt() && !IsAnimated(pkInterpolator->GetLookAt(), true) &&
          !pkInterpolator->GetPartInterpolator(NiLookAtInterpolator::TRANSLATE) &&
          !pkInterpolator->GetPartInterpolator(NiLookAtInterpolator::SCALE))
        kStatic.push_back(pkController);
    }
  }
  // Removed before the children are visited, since a child's ancestor test would otherwise still
  // meet a transform controller that is about to go.
  for (NiTimeController* pkController : kStatic) pkObject->RemoveController(pkController);
  NiForEachOptimizerChild(pkObject, [](NiAVObject* pkChild) { RemoveStaticLookAtControllers(pkChild); });
}

void ApplyControllerTimeRanges(NiAVObject* pkObject) {
  if (!pkObject) return;
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController; pkController = pkController->GetNext())
    if (auto* pkInterp = NiDynamicCast<NiInterpController>(pkController)) ApplyTimeRange(*pkInterp);
  // Properties have controllers of their own, which the walk over the object's list does not
  // reach. A property shared by two objects is handled once for each.
  const NiAVObject::PropertyList& kProperties = pkObject->GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos)) {
    for (NiTimeController* pkController = kProperties.Get(kPos)->GetControllers(); pkController;
         pkController = pkController->GetNext())
      if (auto* pkInterp = NiDynamicCast<NiInterpController>(pkController)) ApplyTimeRange(*pkInterp);
  }
  NiForEachOptimizerChild(pkObject, [](NiAVObject* pkChild) { ApplyControllerTimeRanges(pkChild); });
}

void OptimizeSubtreeControllers(NiAVObject* pkRoot, bool bReduceKeys, bool bRemoveConstantVisibility,
                                bool bRemoveStaticLookAt, bool bApplyTimeRanges) {
  // Reduction runs before the time ranges are applied, because it recomputes a controller's range
  // and could drop keys that were just put at the range ends. Removing controllers in between
  // spares the last pass from working on them. Each pass accepts a null root and does nothing.
  if (bReduceKeys) ReduceAnimationKeys(pkRoot, 0.0f);
  if (bRemoveConstantVisibility) RemoveConstantVisControllers(pkRoot);
  if (bRemoveStaticLookAt) RemoveStaticLookAtControllers(pkRoot);
  if (bApplyTimeRanges) ApplyControllerTimeRanges(pkRoot);
}

}  // namespace NiSceneOptimizer
