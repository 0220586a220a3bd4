/*
 * Supplies a translation, and a rotation when the curve follows the path, to a caller's
 * NiQuatTransform by evaluating an NiPathCurve. The last successful result is cached with its
 * time, so asking again for the same time skips the evaluation. Keys are exposed as two channels,
 * PATH and PERCENTAGE, which the channel getters reach through ChannelData. Only the fraction keys
 * lie on the time axis, so time ranges and sequence copies deal with them alone.
 */
#include "engine/animation/NiPathInterpolator.h"

#include "engine/animation/NiQuatTransform.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPathInterpolator, NiKeyBasedInterpolator);

NiPathInterpolator::NiPathInterpolator(NiPosData* pkPathData, NiFloatData* pkPercentData)
    : m_kCurve(pkPathData, pkPercentData) {}

NiPathInterpolator::~NiPathInterpolator() = default;

bool NiPathInterpolator::UpdateTransform(float fTime, NiObjectNET*, NiQuatTransform& kValue) {
  const bool bFollow = m_kCurve.GetFlag(NiPathCurve::FOLLOW);
  if (fTime == m_fLastTime) {
    // An invalid cached position means there is no value for this time, and the caller's transform
    // is marked to match.
    if (IsInvalid(m_kPosition)) {
      kValue.MakeInvalid();
      return false;
    }
    kValue.SetTranslate(m_kPosition);
    if (bFollow) kValue.SetRotate(m_kRotation);
    return true;
  }
  NiMatrix3 kRotate;
  // Evaluate returns false before it writes anything, so a failure leaves the cached position, the
  // cached time and kValue untouched.
  if (!m_kCurve.Evaluate(fTime, m_kPosition, bFollow ? &kRotate : nullptr)) return false;
  if (bFollow) {
    // The matrix is converted once and kept, so that a repeated request can reuse the rotation.
    m_kRotation.FromRotation(kRotate);
    kValue.SetRotate(m_kRotation);
  }
  kValue.SetTranslate(m_kPosition);
  // Recorded only after success, so the cached time belongs to the cached position.
  m_fLastTime = fTime;
  return true;
}

void NiPathInterpolator::GetKeyTimeRange(float& fBegin, float& fEnd) const {
  const NiFloatData* pkData = m_kCurve.GetPercentData();
  // Without fraction keys the range collapses to 0, 0. The path keys' times are no substitute, as
  // they are matched against fractions.
  if (!pkData || pkData->GetNumKeys() == 0) {
    fBegin = fEnd = 0.0f;
    return;
  }
  fBegin = pkData->GetKeyAt(0)->m_fTime;
  fEnd = pkData->GetKeyAt(pkData->GetNumKeys() - 1)->m_fTime;
}

void NiPathInterpolator::EnsureKeysAt(float fStart, float fEnd) {
  if (NiFloatData* pkData = m_kCurve.GetPercentData()) pkData->EnsureKeysAtEnds(fStart, fEnd);
}

NiInterpolator* NiPathInterpolator::MakeSequenceCopy(float fBegin, float fEnd) {
  auto* pkCopy = static_cast<NiPathInterpolator*>(NiKeyBasedInterpolator::MakeSequenceCopy(fBegin, fEnd));
  if (NiFloatData* pkData = m_kCurve.GetPercentData()) {
    // The copy receives fraction data of its own for the requested range. Its path is left whole,
    // so the lengths measured along it still apply.
    pkCopy->m_kCurve.SetPercentData(pkData->CopyKeyRange(fBegin, fEnd));
    // The saved index referred to the former key list and may lie beyond the end of the new one.
    pkCopy->m_kCurve.ResetPercentIndex();
  }
  return pkCopy;
}

const NiKeyArrayData* NiPathInterpolator::ChannelData(uint16_t usChannel) const {
  if (usChannel == PATH) return m_kCurve.GetPathData();
  if (usChannel == PERCENTAGE) return m_kCurve.GetPercentData();
  // A null for an unknown channel looks the same as a channel without data, so the getters answer
  // both with zero, BASEKEY or null.
  return nullptr;
}

uint32_t NiPathInterpolator::GetChannelKeyCount(uint16_t usChannel) const {
  const NiKeyArrayData* pkData = ChannelData(usChannel);
  return pkData ? pkData->GetNumKeys() : 0;
}

NiPathInterpolator::KeyType NiPathInterpolator::GetChannelKeyType(uint16_t usChannel) const {
  const NiKeyArrayData* pkData = ChannelData(usChannel);
  return pkData ? pkData->GetKeyType() : NiAnimationKey::BASEKEY;
}

NiPathInterpolator::KeyContent NiPathInterpolator::GetChannelKeyContent(uint16_t usChannel) const {
  // The content follows from the channel alone and is reported even when no data is attached.
  if (usChannel == PATH) return NiAnimationKey::POSKEY;
  if (usChannel == PERCENTAGE) return NiAnimationKey::FLOATKEY;
  return NiAnimationKey::NUMKEYCONTENTS;
}

NiAnimationKey* NiPathInterpolator::GetChannelKeys(uint16_t usChannel) const {
  const NiKeyArrayData* pkData = ChannelData(usChannel);
  return pkData ? pkData->GetKeys() : nullptr;
}

uint8_t NiPathInterpolator::GetChannelKeySize(uint16_t usChannel) const {
  const NiKeyArrayData* pkData = ChannelData(usChannel);
  return pkData ? pkData->GetKeySize() : 0;
}

NiObject* NiPathInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPathInterpolator;
  CopyMembers(pkClone, kContext);
  // The curve's key data is shared with the clone, while the cached time, position and rotation
  // are not copied here.
  pkClone->m_kCurve.CopyFrom(m_kCurve);
  return pkClone;
}

void NiPathInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::LoadFromStream(kStream);
  // The flags are read from the stream in every case here, whereas NiPathController may have to
  // take them from an older flag word.
  m_kCurve.LoadFields(kStream, true);
}

void NiPathInterpolator::LinkFromStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::LinkFromStream(kStream);
  m_kCurve.Link(kStream);
}

bool NiPathInterpolator::RegisterForSave(NiNIFStream& kStream) {
  // The curve's data is registered only if the base class accepts the registration.
  if (!NiKeyBasedInterpolator::RegisterForSave(kStream)) return false;
  m_kCurve.RegisterData(kStream);
  return true;
}

void NiPathInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::SaveToStream(kStream);
  m_kCurve.SaveFields(kStream);
}

bool NiPathInterpolator::IsEqual(const NiObject* pkOther) const {
  // The base comparison has to come first, because the cast depends on its success.
  return NiKeyBasedInterpolator::IsEqual(pkOther) &&
         m_kCurve.IsEqual(static_cast<const NiPathInterpolator*>(pkOther)->m_kCurve);
}

void NiPathInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
