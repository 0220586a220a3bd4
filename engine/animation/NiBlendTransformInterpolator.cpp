/*
 * Evaluates a weighted mix of transforms, through the lone source or through a NiTransformBlendSum
 * fed by BlendEntries. It stores no result of its own, so cloning copies base members only.
 */
#include "engine/animation/NiBlendTransformInterpolator.h"

#include "engine/animation/NiTransformBlendSum.h"
#include "engine/scene/NiNIFStream.h"

NiImplementTypeRecord(NiBlendTransformInterpolator, NiBlendInterpolator);

namespace {

// One byte per version part (0x0A = 10, 0x6E = 110), so a plain comparison orders versions.
constexpr uint32_t VERSION_WITHOUT_VALUE = 0x0A01006E;  // 10.1.0.110

}  // namespace

bool NiBlendTransformInterpolator::UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) {
  m_fLastTime = fTime;
  if (m_ucInterpCount == 0) return false;
  if (m_ucInterpCount == 1) {
    float fEntryTime = SingleEntryTime(fTime);
    NiQuatTransform kSource;
    bool bDone = fEntryTime != INVALID_TIME && m_pkSingleInterpolator->UpdateTransform(fEntryTime, pkTarget, kSource);
    kValue = bDone ? kSource : NiQuatTransform();
    return bDone;
  }
  NormalizeWeights();
  NiTransformBlendSum kSum;
  float fTotal = 1.0f;
  // The returned flag is not needed: the summed transform itself tells below whether anything
  // valid came out.
  BlendEntries(fTime, fTotal, [&](NiInterpolator* pkSource, float fEntryTime, float fWeight) {
    NiQuatTransform kSource;
    if (!pkSource->UpdateTransform(fEntryTime, pkTarget, kSource)) return false;
    kSum.Add(kSource, fWeight);
    return true;
  });
  kValue = kSum.Result(fTotal);
  return !kValue.IsTransformInvalid();
}

NiObject* NiBlendTransformInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBlendTransformInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBlendTransformInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBlendInterpolator::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= VERSION_WITHOUT_VALUE) return;
  // The transform must still be read, or whatever follows it in the stream would be read from the
  // wrong place.
  NiQuatTransform kDropped;
  kDropped.LoadBinary(kStream);
}
