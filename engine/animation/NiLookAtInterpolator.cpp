/*
 * Produces a transform whose rotation aims one axis at or away from a look-at object, with
 * optional part interpolators for translation, roll and scale. UpdateTransform evaluates the parts
 * in that order around ComputeRotation, because the translation moves the point the object looks
 * from. The last result stays in m_kValue, where components without a part keep their stored
 * value. Between uses the look-at object can be exchanged for its name and found again in a
 * palette.
 */
#include "engine/animation/NiLookAtInterpolator.h"

#include <cmath>

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiAVObjectPalette.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiQuaternion.h"

NiImplementTypeRecord(NiLookAtInterpolator, NiInterpolator);

namespace {

// Compared with a squared length, so objects closer than about 0.032 units count as being at one
// place.
constexpr float COINCIDENT_SQR_DISTANCE = 0.001f;

// Straight up or down the world Z axis gives no up vector from Z.
bool AlongZ(float fZ) { return (fZ > 0.999f && fZ < 1.001f) || (fZ > -1.001f && fZ < -0.999f); }

}  // namespace

NiLookAtInterpolator::NiLookAtInterpolator() = default;

NiLookAtInterpolator::NiLookAtInterpolator(NiAVObject* pkLookAt, Axis eAxis, bool bFlip)
    : m_usFlags(static_cast<uint16_t>((eAxis << AXIS_SHIFT) | (bFlip ? FLIP : 0))), m_pkLookAt(pkLookAt) {}

NiLookAtInterpolator::~NiLookAtInterpolator() = default;

// Axis 3 (both axis bits) is taken as the X axis. A direction straight
// down also takes Y as up: Z would leave no up vector.
bool NiLookAtInterpolator::ComputeRotation(const NiAVObject* pkObject, const NiPoint3& kPosition,
                                           const NiAVObject* pkLookAt, uint16_t usFlags, NiMatrix3& kRotate) {
  const NiNode* pkParent = pkObject ? pkObject->GetParent() : nullptr;
  NiPoint3 kWorld = kPosition;
  if (pkParent) {
    // Builds the world position from kPosition rather than reading the object's own world
    // transform, since kPosition may be a translation just evaluated and not yet applied. Without
    // a parent, local and world space are the same.
    kWorld = pkParent->GetWorldRotate() * kPosition * pkParent->GetWorldScale() + pkParent->GetWorldTranslate();
  }
  NiPoint3 kDir = pkLookAt->GetWorldTranslate() - kWorld;
  if (kDir.SqrLength() < COINCIDENT_SQR_DISTANCE) {
    // The false return tells UpdateTransform to leave out the roll, as there is no direction to
    // roll about.
    kRotate = NiMatrix3::IDENTITY;
    return false;
  }
  kDir.Unitize();
  const NiPoint3 kUpAxis = AlongZ(kDir.z) ? NiPoint3(0.0f, 1.0f, 0.0f) : NiPoint3(0.0f, 0.0f, 1.0f);
  // Takes away the part of the up axis that lies along the direction, leaving a perpendicular one.
  // For a direction of (0.6, 0, 0.8) this gives (-0.48, 0, 0.36), which becomes (-0.8, 0, 0.6) at
  // unit length.
  NiPoint3 kUp = kUpAxis - kDir * kDir.Dot(kUpAxis);
  kUp.Unitize();
  // Without FLIP the direction is reversed and runs from the look-at object to this one. The up
  // vector is perpendicular to both senses, so it needs no change.
  if (!(usFlags & FLIP)) kDir = -kDir;
  const NiPoint3 kC = kUp.Cross(kDir);
  NiMatrix3 kM;
  // The signs keep each triple right-handed, so kM is a pure rotation without mirroring and can be
  // turned into a quaternion. With kDir (1, 0, 0) and kUp (0, 0, 1), kC is (0, 1, 0), and the Y
  // case gives (0, 1, 0), (1, 0, 0), (0, 0, -1).
  switch ((usFlags & AXIS_MASK) >> AXIS_SHIFT) {
    case Y:
      kM = NiMatrix3(kC, kDir, -kUp);
      break;
    case Z:
      kM = NiMatrix3(kC, kUp, kDir);
      break;
    default:
      kM = NiMatrix3(kDir, kUp, -kC);
      break;
  }
  // kM is a world rotation, and the parent's transposed world rotation brings it into the parent's
  // space, where local rotations are held.
  kRotate = pkParent ? pkParent->GetWorldRotate().TransposedProduct(kM) : kM;
  return true;
}

// Invalidates the stored value in every case, and the caller's result only when one is passed.
// UpdateTransform passes null when a part fails, which leaves its kValue as it was.
bool NiLookAtInterpolator::Fail(NiQuatTransform* pkResult) {
  m_kValue.MakeInvalid();
  if (pkResult) pkResult->MakeInvalid();
  return false;
}

bool NiLookAtInterpolator::UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) {
  if (!m_pkLookAt) return Fail(&kValue);
  auto* pkObject = NiDynamicCast<NiAVObject>(pkTarget);
  NiPoint3 kPosition = pkObject ? pkObject->GetTranslate() : NiPoint3(0.0f, 0.0f, 0.0f);
  if (m_aspParts[TRANSLATE]) {
    NiPoint3 kTranslate;
    if (!m_aspParts[TRANSLATE]->UpdatePoint3(fTime, pkTarget, kTranslate)) return Fail(nullptr);
    m_kValue.SetTranslate(kTranslate);
    kPosition = kTranslate;
  }
  NiMatrix3 kRotate;
  // The roll part is evaluated only if a direction was found.
  if (ComputeRotation(pkObject, kPosition, m_pkLookAt, m_usFlags, kRotate) && m_aspParts[ROLL]) {
    float fRoll = 0.0f;
    if (!m_aspParts[ROLL]->UpdateFloat(fTime, pkTarget, fRoll)) return Fail(nullptr);
    NiMatrix3 kRoll;
    // Forms a turn about the Z axis. A roll of 90 degrees gives fCos 0 and fSin -1, and so the
    // rows (0, -1, 0), (1, 0, 0), (0, 0, 1). As the right-hand factor, it acts before the look-at
    // rotation.
    const float fCos = std::cos(-fRoll);
    const float fSin = std::sin(-fRoll);
    const float aafRoll[3][3] = {{fCos, fSin, 0.0f}, {-fSin, fCos, 0.0f}, {0.0f, 0.0f, 1.0f}};
    for (uint32_t r = 0; r < 3; ++r) {
      for (uint32_t c = 0; c < 3; ++c) kRoll.SetEntry(r, c, aafRoll[r][c]);
    }
    kRotate = kRotate * kRoll;
  }
  NiQuaternion kQuat;
  kQuat.FromRotation(kRotate);
  m_kValue.SetRotate(kQuat);
  if (m_aspParts[SCALE]) {
    float fScale = 0.0f;
    if (!m_aspParts[SCALE]->UpdateFloat(fTime, pkTarget, fScale)) return Fail(nullptr);
    m_kValue.SetScale(fScale);
  }
  // Written only after all parts succeeded, so the caller never sees a half-updated transform.
  kValue = m_kValue;
  m_fLastTime = fTime;
  return true;
}

void NiLookAtInterpolator::CollapseKeys() {
  for (const auto& spPart : m_aspParts) {
    if (spPart) spPart->CollapseKeys();
  }
}

void NiLookAtInterpolator::GetKeyTimeRange(float& fBegin, float& fEnd) const {
  bool bAny = false;
  fBegin = fEnd = 0.0f;
  for (const auto& spPart : m_aspParts) {
    float fPartBegin = 0.0f, fPartEnd = 0.0f;
    if (!spPart) continue;
    spPart->GetKeyTimeRange(fPartBegin, fPartEnd);
    // A part whose range is empty says nothing about time and would pull the result towards its
    // own value. Parts of [1, 2], [0, 0] and [1.5, 4] give [1, 4], not [0, 4].
    if (fPartBegin == fPartEnd) continue;
    if (!bAny || fPartBegin < fBegin) fBegin = fPartBegin;
    if (!bAny || fPartEnd > fEnd) fEnd = fPartEnd;
    bAny = true;
  }
}

void NiLookAtInterpolator::EnsureKeysAt(float fStart, float fEnd) {
  for (const auto& spPart : m_aspParts) {
    if (spPart) spPart->EnsureKeysAt(fStart, fEnd);
  }
}

NiInterpolator* NiLookAtInterpolator::MakeSequenceCopy(float fBegin, float fEnd) {
  auto* pkCopy = static_cast<NiLookAtInterpolator*>(NiInterpolator::MakeSequenceCopy(fBegin, fEnd));
  for (uint32_t i = 0; i < NUM_PARTS; ++i) {
    // Replaces the parts of the base class's copy with copies made for the same time range, so
    // that all of them share one time base.
    if (m_aspParts[i]) pkCopy->m_aspParts[i] = m_aspParts[i]->MakeSequenceCopy(fBegin, fEnd);
  }
  return pkCopy;
}

bool NiLookAtInterpolator::BindDependencies(NiAVObjectPalette* pkPalette) {
  if (m_pkLookAt) return true;
  if (!pkPalette || !m_kLookAtName.Exists()) return false;
  // Looks up the name stored by UnbindDependencies or read from a file. An object already bound is
  // kept and the palette is not asked.
  m_pkLookAt = pkPalette->GetAVObject(m_kLookAtName);
  return m_pkLookAt != nullptr;
}

bool NiLookAtInterpolator::UnbindDependencies() {
  const bool bNamed = m_pkLookAt && m_pkLookAt->GetName().Exists();
  // The name must be taken before the pointer is cleared, since it is the only way for
  // BindDependencies to find the object again. An object without a name makes the call return
  // false.
  m_kLookAtName = bNamed ? m_pkLookAt->GetName() : NiFixedString();
  m_pkLookAt = nullptr;
  return bNamed;
}

NiObject* NiLookAtInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiLookAtInterpolator;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  pkClone->m_pkLookAt = m_pkLookAt;
  pkClone->m_kValue = m_kValue;
  for (uint32_t i = 0; i < NUM_PARTS; ++i) {
    if (m_aspParts[i]) pkClone->m_aspParts[i] = static_cast<NiInterpolator*>(m_aspParts[i]->GetOrCreateClone(kContext));
  }
  return pkClone;
}

void NiLookAtInterpolator::ProcessClone(NiCloneContext& kContext) {
  NiInterpolator::ProcessClone(kContext);
  auto* pkCopy = static_cast<NiLookAtInterpolator*>(kContext.GetClone(this));
  // Redirects the copy to the cloned look-at object if there is one; otherwise it keeps the
  // original set in CreateClone.
  if (NiObject* pkLookAtCopy = pkCopy && m_pkLookAt ? kContext.GetClone(m_pkLookAt) : nullptr) {
    pkCopy->m_pkLookAt = static_cast<NiAVObject*>(pkLookAtCopy);
  }
  for (const auto& spPart : m_aspParts) {
    if (spPart) spPart->ProcessClone(kContext);
  }
}

void NiLookAtInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiInterpolator::LoadFromStream(kStream);
  kStream.ReadValue(m_usFlags);
  // Links are resolved while reading, so this class needs no separate link step. The fields must
  // be read in the order SaveToStream writes them.
  m_pkLookAt = kStream.ReadLinkIDNowAs<NiAVObject>();
  kStream.LoadFixedString(m_kLookAtName);
  m_kValue.LoadBinary(kStream);
  for (auto& spPart : m_aspParts) {
    spPart = kStream.ReadLinkIDNowAs<NiInterpolator>();
    // A part is another interpolator; holding itself, this one would never go.
    if (spPart == this) {
      spPart = nullptr;
      kStream.SetDamaged("Look-at interpolator whose part is the interpolator itself.");
    }
  }
}

bool NiLookAtInterpolator::RegisterForSave(NiNIFStream& kStream) {
  if (!NiInterpolator::RegisterForSave(kStream)) return false;
  for (const auto& spPart : m_aspParts) {
    if (spPart) spPart->RegisterForSave(kStream);
  }
  // SaveToStream writes this string through the stream's fixed strings, so it is registered
  // beforehand.
  kStream.RegisterFixedString(m_kLookAtName);
  return true;
}

void NiLookAtInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiInterpolator::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
  kStream.SaveLinkID(m_pkLookAt);
  kStream.SaveFixedString(m_kLookAtName);
  m_kValue.SaveBinary(kStream);
  // Empty parts are written as well, because the load reads a link for each part.
  for (const auto& spPart : m_aspParts) kStream.SaveLinkID(spPart);
}

bool NiLookAtInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiInterpolator::IsEqual(pkOther)) return false;
  // The cast relies on the base comparison above having succeeded.
  const auto* pkLookAt = static_cast<const NiLookAtInterpolator*>(pkOther);
  if (m_usFlags != pkLookAt->m_usFlags || !NiSameObjects(m_pkLookAt, pkLookAt->m_pkLookAt) ||
      m_kValue != pkLookAt->m_kValue) {
    return false;
  }
  for (uint32_t i = 0; i < NUM_PARTS; ++i) {
    if (!NiSameObjects(m_aspParts[i], pkLookAt->m_aspParts[i])) return false;
  }
  return true;
}

void NiLookAtInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_pkLookAt", static_cast<const void*>(m_pkLookAt)));
  m_kValue.AddDebugStrings(kLines);
  for (const auto& spPart : m_aspParts) {
    if (spPart) spPart->AddDebugStrings(kLines);
  }
}
