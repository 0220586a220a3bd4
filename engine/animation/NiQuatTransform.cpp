/*
 * Combines, inverts and streams transforms whose parts may each be unset. Results start with all
 * parts unset and gain a part only when the operands supply it, so missing data carries through
 * instead of turning into zeros. Compose and Invert treat the parts separately, whereas
 * ApplyParent and InvertParent let rotation and scale act on the translation.
 */
#include "engine/animation/NiQuatTransform.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMatrix3.h"

namespace {

constexpr uint32_t VERSION_WITHOUT_VALID_FLAGS = 0x0A01006E;  // 10.1.0.110

NiQuaternion NormalizedProduct(const NiQuaternion& kA, const NiQuaternion& kB) {
  NiQuaternion kProduct = kA * kB;
  // Keeps rounding error from building up in the length over repeated products.
  kProduct.Normalize();
  return kProduct;
}

NiPoint3 Rotated(const NiQuaternion& kRotate, const NiPoint3& kVector) {
  NiMatrix3 kMatrix;
  kRotate.ToRotation(kMatrix);
  return kMatrix * kVector;
}

}  // namespace

bool NiQuatTransform::IsPartValid(uint32_t uiPart) const {
  switch (uiPart) {
    case 0:
      return IsTranslateValid();
    case 1:
      return IsRotateValid();
    case 2:
      return IsScaleValid();
    default:
      return false;
  }
}

// Passing true changes nothing; a part becomes valid by being given a value. Only the tested
// component is overwritten, so y and z keep their old contents.
void NiQuatTransform::SetTranslateValid(bool bValid) {
  if (!bValid) m_kTranslate.x = INVALID;
}

void NiQuatTransform::SetRotateValid(bool bValid) {
  if (!bValid) m_kRotate.x = INVALID;
}

void NiQuatTransform::SetScaleValid(bool bValid) {
  if (!bValid) m_fScale = INVALID;
}

// Compares raw components, so two transforms with unset translations still differ if their y or z
// do.
bool NiQuatTransform::operator==(const NiQuatTransform& kOther) const {
  return m_kTranslate == kOther.m_kTranslate && m_kRotate == kOther.m_kRotate && m_fScale == kOther.m_fScale;
}

NiQuatTransform NiQuatTransform::Compose(const NiQuatTransform& kA, const NiQuatTransform& kB) {
  NiQuatTransform kResult;
  if (kA.IsTranslateValid() && kB.IsTranslateValid()) kResult.m_kTranslate = kA.m_kTranslate + kB.m_kTranslate;
  if (kA.IsRotateValid() && kB.IsRotateValid()) kResult.m_kRotate = NormalizedProduct(kA.m_kRotate, kB.m_kRotate);
  if (kA.IsScaleValid() && kB.IsScaleValid()) kResult.m_fScale = kA.m_fScale * kB.m_fScale;
  return kResult;
}

NiQuatTransform NiQuatTransform::ApplyParent(const NiQuatTransform& kA, const NiQuatTransform& kB) {
  NiQuatTransform kResult;
  bool bScales = kA.IsScaleValid() && kB.IsScaleValid();
  if (bScales) kResult.m_fScale = kA.m_fScale * kB.m_fScale;
  bool bRotations = kA.IsRotateValid() && kB.IsRotateValid();
  if (bRotations) kResult.m_kRotate = NormalizedProduct(kA.m_kRotate, kB.m_kRotate);
  if (kA.IsTranslateValid() && kB.IsTranslateValid()) {
    NiPoint3 kTurned = bRotations ? Rotated(kA.m_kRotate, kB.m_kTranslate) : kB.m_kTranslate;
    // Parent at (10,0,0) with scale 2 and child at (1,0,0) with scale 3, unrotated, give 10 + 1 *
    // 6 = 16 on x. If either scale is unset the offset is unscaled.
    float fFactor = bScales ? kA.m_fScale * kB.m_fScale : 1.0f;
    kResult.m_kTranslate = kA.m_kTranslate + kTurned * fFactor;
  }
  return kResult;
}

NiQuatTransform NiQuatTransform::Invert(const NiQuatTransform& kA) {
  NiQuatTransform kResult;
  if (kA.IsTranslateValid()) kResult.m_kTranslate = -kA.m_kTranslate;
  // The conjugate is the inverse only for a unit quaternion.
  if (kA.IsRotateValid()) kResult.m_kRotate = kA.m_kRotate.Conjugate();
  if (kA.IsScaleValid()) kResult.m_fScale = 1.0f / kA.m_fScale;
  return kResult;
}

NiQuatTransform NiQuatTransform::InvertParent(const NiQuatTransform& kA) {
  NiQuatTransform kResult = Invert(kA);
  if (kA.IsTranslateValid()) {
    float fFactor = kA.IsScaleValid() ? 1.0f / kA.m_fScale : 1.0f;
    // kResult already holds the inverse rotation from Invert, so the negated translation is turned
    // by that. A translation of (4,0,0) with scale 2 and no rotation becomes (-2,0,0).
    NiPoint3 kTurned = kA.IsRotateValid() ? Rotated(kResult.m_kRotate, -kA.m_kTranslate) : -kA.m_kTranslate;
    kResult.m_kTranslate = kTurned * fFactor;
  }
  return kResult;
}

void NiQuatTransform::LoadBinary(NiNIFStream& kStream) {
  kStream.ReadValues(&m_kTranslate.x, 3);
  // Four floats starting at w: the stream order is w, x, y, z.
  kStream.ReadValues(&m_kRotate.w, 4);
  kStream.ReadValue(m_fScale);
  if (kStream.GetFileVersion() >= VERSION_WITHOUT_VALID_FLAGS) return;
  bool abValid[3] = {};
  // The flags follow the values, so a false one overwrites what was just read with the unset mark.
  for (bool& bValid : abValid) kStream.ReadBool(bValid);
  SetTranslateValid(abValid[0]);
  SetRotateValid(abValid[1]);
  SetScaleValid(abValid[2]);
}

// Writes no flags; an unset part is recognised on loading by its stored INVALID value.
void NiQuatTransform::SaveBinary(NiNIFStream& kStream) const {
  kStream.WriteValues(&m_kTranslate.x, 3);
  kStream.WriteValues(&m_kRotate.w, 4);
  kStream.WriteValue(m_fScale);
}

void NiQuatTransform::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugHeaderString("NiQuatTransform"));
  kLines.Add(m_kTranslate.GetDebugString("m_kTranslate"));
  kLines.Add(m_kRotate.GetDebugString("m_kRotate"));
  kLines.Add(NiMakeDebugString("m_fScale", m_fScale));
}
