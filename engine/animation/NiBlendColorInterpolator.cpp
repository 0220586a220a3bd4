/*
 * Blends RGBA colours by weight, each channel on its own. UpdateColor passes a lone source
 * through; otherwise it normalizes the weights, sums the scaled colours through BlendEntries and
 * divides by the total weight. The last result stays in the object, with four INVALID_FLOAT
 * channels standing for no colour, and is what gets cloned, saved, loaded and compared.
 */
#include "engine/animation/NiBlendColorInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBlendColorInterpolator, NiBlendInterpolator);

namespace {

const NiColorA INVALID_COLOR(NiInterpolator::INVALID_FLOAT, NiInterpolator::INVALID_FLOAT,
                             NiInterpolator::INVALID_FLOAT, NiInterpolator::INVALID_FLOAT);

}  // namespace

bool NiBlendColorInterpolator::UpdateColor(float fTime, NiObjectNET* pkTarget, NiColorA& kValue) {
  m_fLastTime = fTime;
  if (m_ucInterpCount == 0) return false;
  if (m_ucInterpCount == 1) {
    float fEntryTime = SingleEntryTime(fTime);
    if (fEntryTime == INVALID_TIME) return false;
    bool bDone = m_pkSingleInterpolator->UpdateColor(fEntryTime, pkTarget, m_kColorValue);
    // The source writes straight into the stored colour, so a failure has to set all four channels
    // back to unset.
    if (!bDone) m_kColorValue = INVALID_COLOR;
    kValue = m_kColorValue;
    return bDone;
  }
  NormalizeWeights();
  NiColorA kSum(0.0f, 0.0f, 0.0f, 0.0f);
  float fTotal = 1.0f;
  bool bAny = BlendEntries(fTime, fTotal, [&](NiInterpolator* pkSource, float fEntryTime, float fWeight) {
    NiColorA kSource;
    if (!pkSource->UpdateColor(fEntryTime, pkTarget, kSource)) return false;
    kSum = NiColorA(kSum.r + kSource.r * fWeight, kSum.g + kSource.g * fWeight, kSum.b + kSource.b * fWeight,
                    kSum.a + kSource.a * fWeight);
    return true;
  });
  // Both tests are needed before the division. Red 1.0 at weight 0.25 and red 0.0 at weight 0.75
  // sum to 0.25, which a total of 1 leaves as it is.
  if (bAny && fTotal > 0.0f) {
    float fScale = 1.0f / fTotal;
    m_kColorValue = NiColorA(kSum.r * fScale, kSum.g * fScale, kSum.b * fScale, kSum.a * fScale);
  } else {
    m_kColorValue = INVALID_COLOR;
  }
  kValue = m_kColorValue;
  return !IsInvalid(m_kColorValue);
}

NiObject* NiBlendColorInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBlendColorInterpolator;
  CopyMembers(pkClone, kContext);
  pkClone->m_kColorValue = m_kColorValue;
  pkClone->m_bValidValue = m_bValidValue;
  return pkClone;
}

void NiBlendColorInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBlendInterpolator::LoadFromStream(kStream);
  // Reads four floats through a pointer to r, so r, g, b and a must stay adjacent and in that
  // order in NiColorA.
  kStream.ReadValues(&m_kColorValue.r, 4);
  // The flag is not in the stream; it is worked out from the colour just read.
  m_bValidValue = m_kColorValue != INVALID_COLOR;
}

void NiBlendColorInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBlendInterpolator::SaveToStream(kStream);
  kStream.WriteValues(&m_kColorValue.r, 4);
}

bool NiBlendColorInterpolator::IsEqual(const NiObject* pkOther) const {
  return NiBlendInterpolator::IsEqual(pkOther) &&
         static_cast<const NiBlendColorInterpolator*>(pkOther)->m_kColorValue == m_kColorValue;
}

void NiBlendColorInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBlendInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kColorValue.GetDebugString("m_kColorValue"));
}
