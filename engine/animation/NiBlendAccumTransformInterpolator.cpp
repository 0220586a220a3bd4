/*
 * Blends the motion of several transform sources into one running transform, so that a looping
 * source carries on from where it ended instead of jumping back. UpdateTransform picks a path by
 * the number of sources. With one, m_kAccumulatedTransform is a parent applied to the source's
 * latest value; with several, it is the result itself, and each update composes the weighted sum
 * of the sources' deltas onto it. AddInterpInfo and RemoveInterpInfo convert between the two
 * meanings, and m_bReset asks the next update to start again from the current source value.
 */
#include "engine/animation/NiBlendAccumTransformInterpolator.h"

#include "engine/animation/NiTransformBlendSum.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBlendAccumTransformInterpolator, NiBlendInterpolator);

namespace {

// The transform with its translation (when set) turned by the frame.
NiQuatTransform Turned(NiQuatTransform kValue, const NiMatrix3& kFrame) {
  if (kValue.IsTranslateValid()) kValue.SetTranslate(kFrame * kValue.GetTranslate());
  return kValue;
}

}  // namespace

NiBlendAccumTransformInterpolator::NiBlendAccumTransformInterpolator(bool bManagerControlled, float fWeightThreshold,
                                                                     uint8_t ucArraySize)
    : NiBlendInterpolator(bManagerControlled, fWeightThreshold, ucArraySize), m_kAccumEntries(ucArraySize) {}

NiMatrix3 NiBlendAccumTransformInterpolator::IdentityFrame() {
  NiMatrix3 kIdentity;
  kIdentity.MakeIdentity();
  return kIdentity;
}

// Gives the rotation that carries directions from the source's axes to the accumulated ones, by
// undoing the source's rotation and applying the accumulated one. About a shared axis, 90 degrees
// accumulated and 30 in the source give a turn of 60. A missing rotation counts as none. The
// conjugate is the inverse just for unit quaternions.
NiMatrix3 NiBlendAccumTransformInterpolator::FrameFor(const NiQuatTransform& kValue) const {
  NiQuaternion kAccumulated =
      m_kAccumulatedTransform.IsRotateValid() ? m_kAccumulatedTransform.GetRotate() : NiQuaternion::IDENTITY;
  NiQuaternion kInverse = kValue.IsRotateValid() ? kValue.GetRotate().Conjugate() : NiQuaternion::IDENTITY;
  NiMatrix3 kFrame;
  (kAccumulated * kInverse).ToRotation(kFrame);
  return kFrame;
}

uint8_t NiBlendAccumTransformInterpolator::AddInterpInfo(NiInterpolator* pkInterpolator, float fWeight,
                                                         int8_t cPriority, float fEaseSpinner) {
  // Read before the base call, which may change the single index when a second source arrives.
  uint8_t ucPreviousSingle = m_ucSingleIdx;
  uint8_t ucIndex = NiBlendInterpolator::AddInterpInfo(pkInterpolator, fWeight, cPriority, fEaseSpinner);
  if (ucIndex == INVALID_INDEX) return ucIndex;
  m_kAccumEntries[ucIndex] = AccumEntry();
  if (m_ucInterpCount == 1) {
    m_bReset = true;
  } else if (m_ucInterpCount == 2 && ucPreviousSingle != INVALID_INDEX) {
    AccumEntry& kPrevious = m_kAccumEntries[ucPreviousSingle];
    if (kPrevious.m_kLastValue.IsTransformInvalid()) {
      kPrevious = AccumEntry();
    } else {
      if (!m_kAccumulatedTransform.IsTransformInvalid()) {
        // Going from one source to two, the parent becomes the full result by taking in the
        // previous source's last value. This must come before FrameFor, which reads the
        // accumulated rotation.
        m_kAccumulatedTransform = NiQuatTransform::ApplyParent(m_kAccumulatedTransform, kPrevious.m_kLastValue);
      }
      kPrevious.m_kRefFrame = FrameFor(kPrevious.m_kLastValue);
    }
  }
  return ucIndex;
}

NiPointer<NiInterpolator> NiBlendAccumTransformInterpolator::RemoveInterpInfo(uint8_t ucIndex) {
  // Removing the sole source folds its last value into the accumulated transform, so the position
  // reached is kept for the next source. It has to happen before the base call, while the count
  // and the single index still describe the entry.
  if (m_ucInterpCount == 1 && ucIndex == m_ucSingleIdx && !m_kAccumulatedTransform.IsTransformInvalid() &&
      !m_kAccumEntries[ucIndex].m_kLastValue.IsTransformInvalid()) {
    m_kAccumulatedTransform =
        NiQuatTransform::ApplyParent(m_kAccumulatedTransform, m_kAccumEntries[ucIndex].m_kLastValue);
  }
  NiPointer<NiInterpolator> spRemoved = NiBlendInterpolator::RemoveInterpInfo(ucIndex);
  if (spRemoved && m_ucInterpCount == 1) {
    m_bReset = true;
    // The blended path keeps a per-update delta in m_kDeltaValue, whereas UpdateSingle keeps a
    // whole cycle's motion there. A fresh entry stops the old delta from being taken for a cycle.
    m_kAccumEntries[m_ucSingleIdx] = AccumEntry();
  }
  return spRemoved;
}

bool NiBlendAccumTransformInterpolator::GrowEntries() {
  if (!NiBlendInterpolator::GrowEntries()) return false;
  // Entry i here belongs to entry i of the base class, so both arrays must have the same size.
  m_kAccumEntries.resize(m_kEntries.size());
  return true;
}

bool NiBlendAccumTransformInterpolator::GetAccumulatedTransform(NiQuatTransform& kValue) const {
  if (m_kAccumulatedTransform.IsTransformInvalid()) return false;
  kValue = m_ucInterpCount == 1 ? NiQuatTransform::ApplyParent(m_kAccumulatedTransform,
                                                               m_kAccumEntries[m_ucSingleIdx].m_kLastValue)
                                : m_kAccumulatedTransform;
  return true;
}

NiQuatTransform NiBlendAccumTransformInterpolator::SourceValue(NiInterpolator* pkSource, float fTime,
                                                               NiObjectNET* pkTarget) {
  NiQuatTransform kValue;
  // A source that fails yields an invalid transform, whatever it may have written, and callers
  // test for that.
  if (!pkSource->UpdateTransform(fTime, pkTarget, kValue)) kValue.MakeInvalid();
  return kValue;
}

bool NiBlendAccumTransformInterpolator::UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) {
  m_fLastTime = fTime;
  if (m_ucInterpCount == 0) return false;
  return m_ucInterpCount == 1 ? UpdateSingle(fTime, pkTarget, kValue) : UpdateBlended(fTime, pkTarget, kValue);
}

bool NiBlendAccumTransformInterpolator::UpdateSingle(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) {
  float fEntryTime = SingleEntryTime(fTime);
  if (fEntryTime == INVALID_TIME) return false;
  AccumEntry& kEntry = m_kAccumEntries[m_ucSingleIdx];
  if (fEntryTime != kEntry.m_fLastTime) {
    // The source passed the end of its cycle and started again: the whole
    // cycle's motion is added once.
    if (kEntry.m_fLastTime != INVALID_TIME && fEntryTime < kEntry.m_fLastTime) {
      // The cycle's motion is worked out on the first wrap and reused on later ones, which saves
      // two extra evaluations of the source.
      if (kEntry.m_kDeltaValue.IsTransformInvalid()) {
        float fBegin = 0.0f, fEnd = 0.0f;
        m_pkSingleInterpolator->GetKeyTimeRange(fBegin, fEnd);
        NiQuatTransform kEndValue = SourceValue(m_pkSingleInterpolator, fEnd, pkTarget);
        NiQuatTransform kBeginValue = SourceValue(m_pkSingleInterpolator, fBegin, pkTarget);
        kEntry.m_kDeltaValue = NiQuatTransform::ApplyParent(kEndValue, NiQuatTransform::InvertParent(kBeginValue));
      }
      if (!m_kAccumulatedTransform.IsTransformInvalid()) {
        // Take a source that moves from 2 to 12 without turning: the cycle adds 12 - 2 = 10. If
        // the parent was -2, it becomes 8, and a source value of 3 after the wrap gives 11, one
        // past the 10 reached at the end.
        m_kAccumulatedTransform = NiQuatTransform::ApplyParent(m_kAccumulatedTransform, kEntry.m_kDeltaValue);
      }
    }
    kEntry.m_kLastValue = SourceValue(m_pkSingleInterpolator, fEntryTime, pkTarget);
  }
  kEntry.m_fLastTime = fEntryTime;
  if (m_bReset || m_kAccumulatedTransform.IsTransformInvalid()) {
    // The parent is set so that applying it to the current source value gives back the earlier
    // accumulated transform. The output therefore does not jump when a source takes over, whatever
    // value it starts from.
    NiQuatTransform kRebase = NiQuatTransform::InvertParent(kEntry.m_kLastValue);
    if (!m_kAccumulatedTransform.IsTransformInvalid()) {
      kRebase = NiQuatTransform::ApplyParent(m_kAccumulatedTransform, kRebase);
    }
    m_kAccumulatedTransform = kRebase;
    m_bReset = false;
  }
  if (m_kAccumulatedTransform.IsTransformInvalid()) return false;
  kValue = NiQuatTransform::ApplyParent(m_kAccumulatedTransform, kEntry.m_kLastValue);
  return true;
}

void NiBlendAccumTransformInterpolator::ComputeDelta(uint8_t ucIndex, float fTime, NiObjectNET* pkTarget) {
  AccumEntry& kEntry = m_kAccumEntries[ucIndex];
  NiInterpolator* pkSource = m_kEntries[ucIndex].m_spInterpolator;
  if (!pkSource || fTime == kEntry.m_fLastTime) {
    // No time has passed or there is no source, so the entry adds no motion but still takes its
    // share of the weight.
    kEntry.m_kDeltaValue = NiQuatTransform::Identity();
    kEntry.m_fLastTime = fTime;
    return;
  }
  if (m_bReset || kEntry.m_kLastValue.IsTransformInvalid()) {
    m_bReset = false;
    // The first sample serves as its own starting point, so a source that joins late brings in no
    // jump from its absolute position.
    kEntry.m_kLastValue = SourceValue(pkSource, fTime, pkTarget);
    kEntry.m_kRefFrame = FrameFor(kEntry.m_kLastValue);
  }
  NiQuatTransform kValue = SourceValue(pkSource, fTime, pkTarget);
  // An earlier time than last means the source wrapped, and the motion is taken in two pieces. For
  // a source running from 0 to 10 that was at 9 and is now at 1, they are 1 and 1, so the delta is
  // 2 and not -8.
  if (kEntry.m_fLastTime != INVALID_TIME && fTime < kEntry.m_fLastTime) {
    float fBegin = 0.0f, fEnd = 0.0f;
    pkSource->GetKeyTimeRange(fBegin, fEnd);
    NiQuatTransform kEndValue = SourceValue(pkSource, fEnd, pkTarget);
    NiQuatTransform kBeginValue = SourceValue(pkSource, fBegin, pkTarget);
    NiQuatTransform kToEnd = Turned(
        NiQuatTransform::Compose(NiQuatTransform::Invert(kEntry.m_kLastValue), kEndValue), kEntry.m_kRefFrame);
    // The piece up to the end uses the old frame. The frame is then taken anew from the begin
    // value, and it also serves the updates that follow in this cycle.
    kEntry.m_kRefFrame = FrameFor(kBeginValue);
    NiQuatTransform kFromBegin =
        Turned(NiQuatTransform::Compose(NiQuatTransform::Invert(kBeginValue), kValue), kEntry.m_kRefFrame);
    kEntry.m_kDeltaValue = NiQuatTransform::Compose(kToEnd, kFromBegin);
  } else {
    kEntry.m_kDeltaValue =
        Turned(NiQuatTransform::Compose(NiQuatTransform::Invert(kEntry.m_kLastValue), kValue), kEntry.m_kRefFrame);
  }
  kEntry.m_kLastValue = kValue;
  kEntry.m_fLastTime = fTime;
}

bool NiBlendAccumTransformInterpolator::UpdateBlended(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) {
  NormalizeWeights();
  for (uint32_t i = 0; i < m_kEntries.size(); ++i) {
    auto ucIndex = static_cast<uint8_t>(i);
    float fEntryTime = EntryTime(ucIndex, fTime);
    if (IsOccupied(ucIndex) && m_kEntries[i].m_fNormalizedWeight != 0.0f && fEntryTime != INVALID_TIME) {
      ComputeDelta(ucIndex, fEntryTime, pkTarget);
    }
  }
  // Nothing accumulated yet: the sources' values start it.
  bool bFromValues = m_kAccumulatedTransform.IsTransformInvalid();
  // Identity leaves the composition below unchanged, so the sum of the sources' values becomes the
  // result. The flag is read first because the transform is valid from here on.
  if (bFromValues) m_kAccumulatedTransform = NiQuatTransform::Identity();
  NiTransformBlendSum kSum;
  float fTotal = 1.0f;
  for (uint32_t i = 0; i < m_kEntries.size(); ++i) {
    const InterpEntry& kEntry = m_kEntries[i];
    if (!kEntry.m_spInterpolator || kEntry.m_fNormalizedWeight <= 0.0f) continue;
    if (EntryTime(static_cast<uint8_t>(i), fTime) == INVALID_TIME) {
      // Sources without a time drop out of the total. With weights 0.5, 0.3 and 0.2 and the last
      // one out, Result gets 0.8.
      fTotal -= kEntry.m_fNormalizedWeight;
      continue;
    }
    const AccumEntry& kAccum = m_kAccumEntries[i];
    kSum.Add(bFromValues ? kAccum.m_kLastValue : kAccum.m_kDeltaValue, kEntry.m_fNormalizedWeight);
  }
  NiQuatTransform kBlend = kSum.Result(fTotal);
  if (kBlend.IsTransformInvalid()) return false;
  // The blend is one update's motion, so calling this again for the same time composes identity
  // deltas and does not move the result twice.
  m_kAccumulatedTransform = NiQuatTransform::Compose(m_kAccumulatedTransform, kBlend);
  if (m_kAccumulatedTransform.IsTransformInvalid()) return false;
  kValue = m_kAccumulatedTransform;
  return true;
}

NiObject* NiBlendAccumTransformInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBlendAccumTransformInterpolator;
  CopyMembers(pkClone, kContext);
  pkClone->m_kAccumEntries = m_kAccumEntries;
  pkClone->m_kAccumulatedTransform = m_kAccumulatedTransform;
  return pkClone;
}

void NiBlendAccumTransformInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBlendInterpolator::LoadFromStream(kStream);
  // The entry count is not stored separately; it comes from the base class, which must load first.
  // An entry's last time is not streamed either and starts at its default.
  m_kAccumEntries.assign(m_kEntries.size(), AccumEntry());
  for (AccumEntry& kEntry : m_kAccumEntries) {
    kEntry.m_kLastValue.LoadBinary(kStream);
    kEntry.m_kDeltaValue.LoadBinary(kStream);
    NiLoadMatrix(kStream, kEntry.m_kRefFrame);
  }
  m_kAccumulatedTransform.LoadBinary(kStream);
}

void NiBlendAccumTransformInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBlendInterpolator::SaveToStream(kStream);
  for (AccumEntry& kEntry : m_kAccumEntries) {
    kEntry.m_kLastValue.SaveBinary(kStream);
    kEntry.m_kDeltaValue.SaveBinary(kStream);
    NiSaveMatrix(kStream, kEntry.m_kRefFrame);
  }
  m_kAccumulatedTransform.SaveBinary(kStream);
}

bool NiBlendAccumTransformInterpolator::IsEqual(const NiObject* pkOther) const {
  // Compares the base state and the accumulated transform; the entries' last values, deltas and
  // frames do not take part.
  return NiBlendInterpolator::IsEqual(pkOther) &&
         static_cast<const NiBlendAccumTransformInterpolator*>(pkOther)->m_kAccumulatedTransform ==
             m_kAccumulatedTransform;
}

void NiBlendAccumTransformInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBlendInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  m_kAccumulatedTransform.AddDebugStrings(kLines);
}

// Replaces just the parts that are valid in kValue. With one source, the reset makes the next
// update compute a new parent, so the output resumes from the transform set here.
void NiBlendAccumTransformInterpolator::SetAccumulatedTransform(const NiQuatTransform& kValue) {
  if (kValue.IsTranslateValid()) m_kAccumulatedTransform.SetTranslate(kValue.GetTranslate());
  if (kValue.IsRotateValid()) m_kAccumulatedTransform.SetRotate(kValue.GetRotate());
  if (kValue.IsScaleValid()) m_kAccumulatedTransform.SetScale(kValue.GetScale());
  m_bReset = true;
}

void NiBlendAccumTransformInterpolator::ResetAccumulation() {
  // With several sources the identity is a valid transform, so UpdateBlended goes on adding deltas
  // from there and does not start from the sources' values.
  m_kAccumulatedTransform = GetInterpCount() == 1 ? NiQuatTransform() : NiQuatTransform::Identity();
  m_bReset = true;
}
