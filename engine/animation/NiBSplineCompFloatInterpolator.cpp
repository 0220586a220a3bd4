#include "engine/animation/NiBSplineCompFloatInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineCompFloatInterpolator, NiBSplineFloatInterpolator);

bool NiBSplineCompFloatInterpolator::GetCompactRange(uint16_t usChannel, float& fOffset, float& fHalfRange) const {
  if (usChannel != 0) return false;
  fOffset = m_fOffset;
  fHalfRange = m_fHalfRange;
  return true;
}

void NiBSplineCompFloatInterpolator::SetCompactRange(float fOffset, float fHalfRange) {
  m_fOffset = fOffset;
  m_fHalfRange = fHalfRange;
}

NiObject* NiBSplineCompFloatInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineCompFloatInterpolator;
  CopyMembers(pkClone, kContext);
  pkClone->SetCompactRange(m_fOffset, m_fHalfRange);
  return pkClone;
}

void NiBSplineCompFloatInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBSplineFloatInterpolator::LoadFromStream(kStream);
  kStream.ReadValue(m_fOffset);
  kStream.ReadValue(m_fHalfRange);
}

void NiBSplineCompFloatInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBSplineFloatInterpolator::SaveToStream(kStream);
  kStream.WriteValue(m_fOffset);
  kStream.WriteValue(m_fHalfRange);
}

bool NiBSplineCompFloatInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiBSplineFloatInterpolator::IsEqual(pkOther)) return false;
  const auto* pkCompact = static_cast<const NiBSplineCompFloatInterpolator*>(pkOther);
  return pkCompact->m_fOffset == m_fOffset && pkCompact->m_fHalfRange == m_fHalfRange;
}

void NiBSplineCompFloatInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineFloatInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
