/*
 * Turns a translation, rotation, scale and centre into a 3x3 texture coordinate matrix, rebuilt
 * only when needed. Changing or loading a value marks the matrix dirty, and GetMatrix rebuilds it
 * on the next request, so the trigonometry runs once per batch of changes. Comparison and
 * streaming work on the source values alone and leave the cached matrix out.
 */
#include "engine/scene/NiTextureTransform.h"

#include <cmath>

#include "engine/scene/NiNIFStream.h"

NiTextureTransform::NiTextureTransform(const NiPoint2& kTranslate, float fRotate, const NiPoint2& kScale,
                                       const NiPoint2& kCenter, TransformMethod eMethod)
    : m_kTranslate(kTranslate), m_fRotate(fRotate), m_kScale(kScale), m_kCenter(kCenter), m_eMethod(eMethod) {
  // Every path through UpdateMatrix clears the dirty flag, so a transform built here starts with
  // its matrix ready.
  UpdateMatrix();
}

const NiMatrix3& NiTextureTransform::GetMatrix() {
  if (m_bMatrixDirty) UpdateMatrix();
  return m_kMatrix;
}

void NiTextureTransform::UpdateMatrix() {
  const float c = std::cos(m_fRotate);
  const float n = std::sin(m_fRotate);
  const float tu = m_kTranslate.x, tv = m_kTranslate.y;
  const float su = m_kScale.x, sv = m_kScale.y;
  const float cu = m_kCenter.x, cv = m_kCenter.y;
  float afRows[2][3];
  // The conventions differ in what scaling keeps fixed. With no translation or rotation, centre
  // 0.5 and scale 2, the first gives u' = 2u, while MAX_TRANSFORM gives u' = 2u - 0.5, which keeps
  // 0.5 in place.
  switch (m_eMethod) {
    case MAYA_DEPRECATED_TRANSFORM:
      afRows[0][0] = su * c;
      afRows[0][1] = -sv * n;
      afRows[0][2] = (tu - cu) * c - (tv - cv) * n + cu;
      afRows[1][0] = su * n;
      afRows[1][1] = sv * c;
      afRows[1][2] = (tv - cv) * c + (tu - cu) * n + cv;
      break;
    case MAX_TRANSFORM:
      afRows[0][0] = su * c;
      afRows[0][1] = su * n;
      afRows[0][2] = ((tv - cv) * n - (tu + cu) * c) * su + cu;
      afRows[1][0] = -sv * n;
      afRows[1][1] = sv * c;
      afRows[1][2] = ((tu + cu) * n + (tv - cv) * c) * sv + cv;
      break;
    // This convention also flips v: the default values give the second row (0, -1, 1), so v
    // becomes 1 - v.
    case MAYA_TRANSFORM:
      afRows[0][0] = su * c;
      afRows[0][1] = -sv * n;
      afRows[0][2] = (tu - cu) * c + (1.0f - (tv + cv)) * n + cu;
      afRows[1][0] = -su * n;
      afRows[1][1] = -sv * c;
      afRows[1][2] = (cu - tu) * n + (1.0f - (tv + cv)) * c + cv;
      break;
    default:
      // Clearing the flag keeps GetMatrix from retrying an unknown method on every call.
      m_bMatrixDirty = false;
      return;
  }
  for (uint32_t uiRow = 0; uiRow < 2; ++uiRow) {
    for (uint32_t uiCol = 0; uiCol < 3; ++uiCol) m_kMatrix.SetEntry(uiRow, uiCol, afRows[uiRow][uiCol]);
  }
  m_kMatrix.SetEntry(2, 0, 0.0f);
  m_kMatrix.SetEntry(2, 1, 0.0f);
  m_kMatrix.SetEntry(2, 2, 1.0f);
  m_bMatrixDirty = false;
}

bool NiTextureTransform::Differs(const NiTextureTransform& kOther) const {
  return m_fRotate != kOther.m_fRotate || m_kTranslate != kOther.m_kTranslate || m_kScale != kOther.m_kScale ||
         m_eMethod != kOther.m_eMethod || m_kCenter != kOther.m_kCenter;
}

int NiTextureTransform::Compare(const NiTextureTransform& kOther) const {
  const float afMine[] = {m_fRotate, m_kTranslate.x, m_kTranslate.y, m_kScale.x, m_kScale.y};
  const float afTheirs[] = {kOther.m_fRotate, kOther.m_kTranslate.x, kOther.m_kTranslate.y, kOther.m_kScale.x,
                            kOther.m_kScale.y};
  for (uint32_t i = 0; i < 5; ++i) {
    if (afMine[i] != afTheirs[i]) return afMine[i] < afTheirs[i] ? -1 : 1;
  }
  // The method ranks before the centre, so two transforms with different methods are ordered
  // without looking at their centres.
  if (m_eMethod != kOther.m_eMethod) return m_eMethod < kOther.m_eMethod ? -1 : 1;
  if (m_kCenter.x != kOther.m_kCenter.x) return m_kCenter.x < kOther.m_kCenter.x ? -1 : 1;
  if (m_kCenter.y != kOther.m_kCenter.y) return m_kCenter.y < kOther.m_kCenter.y ? -1 : 1;
  return 0;
}

void NiTextureTransform::LoadFromStream(NiNIFStream& kStream) {
  kStream.ReadValue(m_kTranslate.x);
  kStream.ReadValue(m_kTranslate.y);
  kStream.ReadValue(m_kScale.x);
  kStream.ReadValue(m_kScale.y);
  kStream.ReadValue(m_fRotate);
  kStream.ReadEnum(m_eMethod);
  kStream.ReadValue(m_kCenter.x);
  kStream.ReadValue(m_kCenter.y);
  // The reads above write the fields directly, bypassing Change, so the matrix has to be marked
  // stale by hand.
  m_bMatrixDirty = true;
}

void NiTextureTransform::SaveToStream(NiNIFStream& kStream) const {
  kStream.WriteValue(m_kTranslate.x);
  kStream.WriteValue(m_kTranslate.y);
  kStream.WriteValue(m_kScale.x);
  kStream.WriteValue(m_kScale.y);
  kStream.WriteValue(m_fRotate);
  kStream.WriteEnum(m_eMethod);
  kStream.WriteValue(m_kCenter.x);
  kStream.WriteValue(m_kCenter.y);
}
