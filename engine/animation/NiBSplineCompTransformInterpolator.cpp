/*
 * Supplies the ranges that turn 16-bit spline values back into floats for a transform's three
 * channels. NiBSplineInterpolator::EvaluateChannel asks GetCompactRange about the channel it
 * evaluates, and a true result sends it to the compact pool instead of the float pool. Cloning,
 * streaming and comparing let the base class do its part first and then handle the six floats.
 */
#include "engine/animation/NiBSplineCompTransformInterpolator.h"

#include <algorithm>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineCompTransformInterpolator, NiBSplineTransformInterpolator);

// A channel owns two neighbouring floats, so channel 1 (rotation) reads elements 2 and 3. A
// channel of 3 or more gets false and the same filler value that an unset range holds.
bool NiBSplineCompTransformInterpolator::GetCompactRange(uint16_t usChannel, float& fOffset, float& fHalfRange) const {
  if (usChannel >= 3) {
    fOffset = fHalfRange = 3.4028235e38f;
    return false;
  }
  fOffset = m_afRanges[usChannel * 2];
  fHalfRange = m_afRanges[usChannel * 2 + 1];
  return true;
}

void NiBSplineCompTransformInterpolator::SetCompactRange(uint16_t usChannel, float fOffset, float fHalfRange) {
  if (usChannel >= 3) return;
  m_afRanges[usChannel * 2] = fOffset;
  m_afRanges[usChannel * 2 + 1] = fHalfRange;
}

NiObject* NiBSplineCompTransformInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineCompTransformInterpolator;
  CopyMembers(pkClone, kContext);
  std::copy(m_afRanges, m_afRanges + 6, pkClone->m_afRanges);
  return pkClone;
}

void NiBSplineCompTransformInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBSplineTransformInterpolator::LoadFromStream(kStream);
  // The six floats follow the base class's data, in the order SaveToStream writes them.
  kStream.ReadValues(m_afRanges, 6);
}

void NiBSplineCompTransformInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBSplineTransformInterpolator::SaveToStream(kStream);
  kStream.WriteValues(m_afRanges, 6);
}

bool NiBSplineCompTransformInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiBSplineTransformInterpolator::IsEqual(pkOther)) return false;
  const auto* pkCompact = static_cast<const NiBSplineCompTransformInterpolator*>(pkOther);
  return std::equal(m_afRanges, m_afRanges + 6, pkCompact->m_afRanges);
}

void NiBSplineCompTransformInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineTransformInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
