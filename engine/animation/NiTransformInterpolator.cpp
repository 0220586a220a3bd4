/*
 * Computes a transform for a time by overwriting, part by part, a stored pose with values
 * interpolated from the transform data; parts whose channel has no keys keep their pose value.
 * Pose and last result are the same member, so an update changes what later calls, copies and
 * comparisons see. The data may be shared between interpolators, while the pose and the
 * per-channel search hints belong to each one. Channel numbers map to key channels in one private
 * lookup that the other channel queries build on.
 */
#include "engine/animation/NiTransformInterpolator.h"

#include <algorithm>

#include "engine/animation/NiEulerRotKey.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiPosKey.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTransformInterpolator, NiKeyBasedInterpolator);

namespace {

// Parts can be unset one by one; a transform with a single valid part still counts as a result.
bool AnyPartValid(const NiQuatTransform& kTransform) {
  return kTransform.IsScaleValid() || kTransform.IsRotateValid() || kTransform.IsTranslateValid();
}

// Whether the channel's keys can become one pose value: a single key (not
// of the Euler kind) or linear or hold keys of one value.
bool IsConstant(const NiKeyChannel& kKeys) {
  // The Euler kind is turned down before the count is looked at: such a key keeps its times in its
  // axes, so even a count of 1 may be moving.
  if (kKeys.GetNumKeys() == 0 || kKeys.GetKeyType() == NiAnimationKey::EULERANGLEKEY) return false;
  return kKeys.GetNumKeys() == 1 || kKeys.HoldsOneValue();
}

}  // namespace

NiTransformInterpolator::~NiTransformInterpolator() = default;

void NiTransformInterpolator::SetStaticRotation(const NiQuaternion& kRotation) {
  m_kTransformValue.SetRotate(kRotation);
  // The keys have to go, since the next update would otherwise write their value over the rotation
  // just set.
  if (m_spData) m_spData->ReplaceRotKeys(nullptr, 0, NiAnimationKey::BASEKEY);
}

void NiTransformInterpolator::SetStaticTranslation(const NiPoint3& kTranslation) {
  m_kTransformValue.SetTranslate(kTranslation);
  if (m_spData) m_spData->ReplacePosKeys(nullptr, 0, NiAnimationKey::BASEKEY);
}

bool NiTransformInterpolator::UpdateTransform(float fTime, NiObjectNET*, NiQuatTransform& kValue) {
  // A repeated time is answered from the stored result without searching the keys again.
  if (fTime == m_fLastTime) {
    kValue = m_kTransformValue;
    return AnyPartValid(m_kTransformValue);
  }
  if (m_spData) {
    const NiKeyChannel& kPos = m_spData->GetPosKeys();
    // A channel without keys is skipped, not reset, so its part of the pose stays valid or unset
    // as it was.
    if (kPos.GetNumKeys()) {
      m_kTransformValue.SetTranslate(NiPosKey::InterpolateKeys(fTime, kPos.GetKeys(), kPos.GetKeyType(),
                                                               kPos.GetNumKeys(), m_uiLastTransIdx, kPos.GetKeySize()));
    }
    const NiKeyChannel& kRot = m_spData->GetRotKeys();
    if (kRot.GetNumKeys()) {
      m_kTransformValue.SetRotate(NiRotKey::InterpolateKeys(fTime, kRot.GetKeys(), kRot.GetKeyType(),
                                                            kRot.GetNumKeys(), m_uiLastRotIdx, kRot.GetKeySize()));
    }
    const NiKeyChannel& kScale = m_spData->GetScaleKeys();
    if (kScale.GetNumKeys()) {
      m_kTransformValue.SetScale(NiFloatKey::InterpolateKeys(fTime, kScale.GetKeys(), kScale.GetKeyType(),
                                                             kScale.GetNumKeys(), m_uiLastScaleIdx, kScale.GetKeySize()));
    }
  }
  kValue = m_kTransformValue;
  // With no valid part the time is not remembered, so the next call with the same time goes
  // through the channels again instead of taking the shortcut above.
  if (!AnyPartValid(m_kTransformValue)) return false;
  m_fLastTime = fTime;
  return true;
}

// Data another holder shares stays as it is: emptying its channels would
// leave that holder without keys and without the pose taken from them.
void NiTransformInterpolator::CollapseKeys() {
  if (!m_spData || m_spData->GetRefCount() > 1) return;
  const NiKeyChannel& kPos = m_spData->GetPosKeys();
  if (IsConstant(kPos)) {
    // The value is read before the release, because ValueOf reads from the keys being released.
    // For example, two linear keys that both hold (1, 2, 3) leave that translation in the pose and
    // a channel with 0 keys.
    m_kTransformValue.SetTranslate(NiPosKey::ValueOf(kPos.GetKeys()));
    m_spData->ReplacePosKeys(nullptr, 0, NiAnimationKey::BASEKEY);
  }
  const NiKeyChannel& kRot = m_spData->GetRotKeys();
  if (IsConstant(kRot)) {
    m_kTransformValue.SetRotate(NiRotKey::ValueOf(kRot.GetKeys()));
    m_spData->ReplaceRotKeys(nullptr, 0, NiAnimationKey::BASEKEY);
  }
  const NiKeyChannel& kScale = m_spData->GetScaleKeys();
  if (IsConstant(kScale)) {
    m_kTransformValue.SetScale(NiFloatKey::ValueOf(kScale.GetKeys()));
    m_spData->ReplaceScaleKeys(nullptr, 0, NiAnimationKey::BASEKEY);
  }
  // The interpolator was the only holder, so this lets the data go; from here on updates return
  // the pose alone.
  if (m_spData->IsEmpty()) m_spData = nullptr;
}

void NiTransformInterpolator::GetKeyTimeRange(float& fBegin, float& fEnd) const {
  const NiKeyChannel* pkRot = GetChannel(ROTATION);
  if (!pkRot || pkRot->GetKeyType() != NiAnimationKey::EULERANGLEKEY || !pkRot->GetKeys()) {
    // Without data, or with rotation keys of another kind, the general range from the base class
    // is enough.
    NiKeyBasedInterpolator::GetKeyTimeRange(fBegin, fEnd);
    return;
  }
  // The Euler key's times live in its axes.
  static_cast<const NiEulerRotKey*>(pkRot->GetKeys())->GetAxisTimeRange(fBegin, fEnd);
  // A range of 0 to 0 counts as axes without keys, so it must not pull the start down to 0. With
  // position keys from 1 to 3, axes at 0 to 0 give 1 to 3, while axes at 0.5 to 2 give 0.5 to 3.
  bool bAxes = fBegin != 0.0f || fEnd != 0.0f;
  for (uint16_t usChannel : {POSITION, SCALE}) {
    const NiKeyChannel* pkKeys = GetChannel(usChannel);
    if (!pkKeys || !pkKeys->GetNumKeys()) continue;
    // Only the first and last key are looked at, which relies on the keys being in time order.
    float fFirst = pkKeys->GetKeys()->m_fTime;
    float fLast = pkKeys->GetKeyAt(pkKeys->GetNumKeys() - 1)->m_fTime;
    fBegin = bAxes ? std::min(fBegin, fFirst) : fFirst;
    fEnd = bAxes ? std::max(fEnd, fLast) : fLast;
    bAxes = true;
  }
}

void NiTransformInterpolator::EnsureKeysAt(float fStart, float fEnd) {
  if (m_spData) m_spData->EnsureKeysAt(fStart, fEnd);
}

NiInterpolator* NiTransformInterpolator::MakeSequenceCopy(float fBegin, float fEnd) {
  // The cast needs the base class to hand back a copy of this same class.
  auto* pkCopy = static_cast<NiTransformInterpolator*>(NiKeyBasedInterpolator::MakeSequenceCopy(fBegin, fEnd));
  if (m_spData) {
    // The copy gets its own cut keys in place of data it might share, so later edits to them don't
    // reach this interpolator. The hints start over with them: a hint of 40 would lie outside a
    // cut channel of 5 keys.
    pkCopy->m_spData = m_spData->CopyKeyRange(fBegin, fEnd);
    pkCopy->m_uiLastTransIdx = pkCopy->m_uiLastRotIdx = pkCopy->m_uiLastScaleIdx = 0;
  }
  return pkCopy;
}

// Null means either no data or a channel number above 2; the queries below turn it into 0 keys,
// BASEKEY, null keys or a key size of 0.
const NiKeyChannel* NiTransformInterpolator::GetChannel(uint16_t usChannel) const {
  if (!m_spData) return nullptr;
  switch (usChannel) {
    case POSITION:
      return &m_spData->GetPosKeys();
    case ROTATION:
      return &m_spData->GetRotKeys();
    case SCALE:
      return &m_spData->GetScaleKeys();
    default:
      return nullptr;
  }
}

uint32_t NiTransformInterpolator::GetChannelKeyCount(uint16_t usChannel) const {
  const NiKeyChannel* pkKeys = GetChannel(usChannel);
  return pkKeys ? pkKeys->GetNumKeys() : 0;
}

NiTransformInterpolator::KeyType NiTransformInterpolator::GetChannelKeyType(uint16_t usChannel) const {
  const NiKeyChannel* pkKeys = GetChannel(usChannel);
  return pkKeys ? pkKeys->GetKeyType() : NiAnimationKey::BASEKEY;
}

// Depends on the channel number alone, so it answers even when there is no data.
NiTransformInterpolator::KeyContent NiTransformInterpolator::GetChannelKeyContent(uint16_t usChannel) const {
  switch (usChannel) {
    case POSITION:
      return NiAnimationKey::POSKEY;
    case ROTATION:
      return NiAnimationKey::ROTKEY;
    case SCALE:
      return NiAnimationKey::FLOATKEY;
    default:
      return NiAnimationKey::NUMKEYCONTENTS;
  }
}

NiAnimationKey* NiTransformInterpolator::GetChannelKeys(uint16_t usChannel) const {
  const NiKeyChannel* pkKeys = GetChannel(usChannel);
  return pkKeys ? pkKeys->GetKeys() : nullptr;
}

uint8_t NiTransformInterpolator::GetChannelKeySize(uint16_t usChannel) const {
  const NiKeyChannel* pkKeys = GetChannel(usChannel);
  return pkKeys ? pkKeys->GetKeySize() : 0;
}

// Keys win over the pose: a channel with keys is not posed even if its pose part is valid, as the
// next update overwrites that part.
bool NiTransformInterpolator::IsChannelPosed(uint16_t usChannel) const {
  if (GetChannelKeyCount(usChannel) > 0) return false;
  return m_kTransformValue.IsPartValid(usChannel);
}

NiObject* NiTransformInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiTransformInterpolator(m_kTransformValue);
  CopyMembers(pkClone, kContext);
  // The clone shares the data instead of copying the keys. The extra reference is what makes
  // CollapseKeys leave the data alone for both holders.
  pkClone->m_spData = m_spData;
  pkClone->m_uiLastTransIdx = m_uiLastTransIdx;
  pkClone->m_uiLastRotIdx = m_uiLastRotIdx;
  pkClone->m_uiLastScaleIdx = m_uiLastScaleIdx;
  return pkClone;
}

void NiTransformInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::LoadFromStream(kStream);
  m_kTransformValue.LoadBinary(kStream);
  // The data pointer is filled in during loading, so this class has no link step of its own. The
  // pose comes before the link, as in SaveToStream.
  m_spData = kStream.ReadLinkIDNowAs<NiTransformData>();
}

bool NiTransformInterpolator::RegisterForSave(NiNIFStream& kStream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(kStream)) return false;
  if (m_spData) m_spData->RegisterForSave(kStream);
  return true;
}

void NiTransformInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::SaveToStream(kStream);
  m_kTransformValue.SaveBinary(kStream);
  kStream.SaveLinkID(m_spData);
}

bool NiTransformInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiKeyBasedInterpolator::IsEqual(pkOther)) return false;
  const auto* pkTransform = static_cast<const NiTransformInterpolator*>(pkOther);
  // The pose holds the last computed transform, so two interpolators with equal data can compare
  // unequal after updates at different times. The search hints are not compared.
  return pkTransform->m_kTransformValue == m_kTransformValue && NiSameObjects(m_spData, pkTransform->m_spData);
}

void NiTransformInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  m_kTransformValue.AddDebugStrings(kLines);
  if (m_spData) m_spData->AddDebugStrings(kLines);
}
