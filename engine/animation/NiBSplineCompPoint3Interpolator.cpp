#include "engine/animation/NiBSplineCompPoint3Interpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineCompPoint3Interpolator, NiBSplinePoint3Interpolator);

bool NiBSplineCompPoint3Interpolator::GetCompactRange(uint16_t usChannel, float& fOffset, float& fHalfRange) const {
  if (usChannel != 0) return false;
  fOffset = m_fOffset;
  fHalfRange = m_fHalfRange;
  return true;
}

void NiBSplineCompPoint3Interpolator::SetCompactRange(float fOffset, float fHalfRange) {
  m_fOffset = fOffset;
  m_fHalfRange = fHalfRange;
}

NiObject* NiBSplineCompPoint3Interpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineCompPoint3Interpolator;
  CopyMembers(pkClone, kContext);
  pkClone->SetCompactRange(m_fOffset, m_fHalfRange);
  return pkClone;
}

void NiBSplineCompPoint3Interpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBSplinePoint3Interpolator::LoadFromStream(kStream);
  kStream.ReadValue(m_fOffset);
  kStream.ReadValue(m_fHalfRange);
}

void NiBSplineCompPoint3Interpolator::SaveToStream(NiNIFStream& kStream) {
  NiBSplinePoint3Interpolator::SaveToStream(kStream);
  kStream.WriteValue(m_fOffset);
  kStream.WriteValue(m_fHalfRange);
}

bool NiBSplineCompPoint3Interpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiBSplinePoint3Interpolator::IsEqual(pkOther)) return false;
  const auto* pkCompact = static_cast<const NiBSplineCompPoint3Interpolator*>(pkOther);
  return pkCompact->m_fOffset == m_fOffset && pkCompact->m_fHalfRange == m_fHalfRange;
}

void NiBSplineCompPoint3Interpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplinePoint3Interpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
