#include "engine/animation/NiBSplineCompColorInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineCompColorInterpolator, NiBSplineColorInterpolator);

bool NiBSplineCompColorInterpolator::GetCompactRange(uint16_t usChannel, float& fOffset, float& fHalfRange) const {
  if (usChannel != 0) return false;
  fOffset = m_fOffset;
  fHalfRange = m_fHalfRange;
  return true;
}

void NiBSplineCompColorInterpolator::SetCompactRange(float fOffset, float fHalfRange) {
  m_fOffset = fOffset;
  m_fHalfRange = fHalfRange;
}

NiObject* NiBSplineCompColorInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineCompColorInterpolator;
  CopyMembers(pkClone, kContext);
  pkClone->SetCompactRange(m_fOffset, m_fHalfRange);
  return pkClone;
}

void NiBSplineCompColorInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBSplineColorInterpolator::LoadFromStream(kStream);
  kStream.ReadValue(m_fOffset);
  kStream.ReadValue(m_fHalfRange);
}

void NiBSplineCompColorInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBSplineColorInterpolator::SaveToStream(kStream);
  kStream.WriteValue(m_fOffset);
  kStream.WriteValue(m_fHalfRange);
}

bool NiBSplineCompColorInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiBSplineColorInterpolator::IsEqual(pkOther)) return false;
  const auto* pkCompact = static_cast<const NiBSplineCompColorInterpolator*>(pkOther);
  return pkCompact->m_fOffset == m_fOffset && pkCompact->m_fHalfRange == m_fHalfRange;
}

void NiBSplineCompColorInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineColorInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
