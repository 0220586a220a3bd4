/*
 * Samples a float interpolator and hands the result to a derived class that owns the choice of
 * parameter. The same read and write pair serves playback, through Update, and poses, through
 * MakePoseInterpolator and CopyPoseInto. Key data linked directly by old files is handled in the
 * load and link steps, after the base has taken its own part.
 */
#include "engine/particles/NiPSysModifierFloatCtlr.h"

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/particles/NiPSysModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysModifierFloatCtlr, NiPSysModifierCtlr);

// WriteModifierValue is reached when the time step is taken, an interpolator exists and it
// delivers a value; otherwise the parameter keeps its last value.
void NiPSysModifierFloatCtlr::Update(float fTime) {
  float fValue = 0.0f;
  if (TakeUpdateTime(fTime) && m_spInterpolator &&
      m_spInterpolator->UpdateFloat(m_fLastScaledTime, m_pkTarget, fValue)) {
    WriteModifierValue(fValue);
  }
}

bool NiPSysModifierFloatCtlr::AcceptsTargetOfKind(NiObjectNET* pkTarget, const NiTypeRecord* pkKind) const {
  // The base test comes first and ensures that a modifier of the name exists before its type is
  // examined.
  return NiPSysModifierCtlr::AcceptsTarget(pkTarget) && NiIsKindOf(pkKind, FindNamedModifier(pkTarget));
}

NiInterpolator* NiPSysModifierFloatCtlr::MakePoseInterpolator(uint16_t) {
  float fValue = 0.0f;
  // A failed read leaves 0.0 as the pose value of the new interpolator.
  ReadModifierValue(fValue);
  return new NiFloatInterpolator(fValue);
}

void NiPSysModifierFloatCtlr::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  auto* pkFloat = NiDynamicCast<NiFloatInterpolator>(pkInterpolator);
  float fValue = 0.0f;
  // A non-float interpolator or a failed read leaves the pose as it was.
  if (pkFloat && ReadModifierValue(fValue)) pkFloat->SetPoseValue(fValue);
}

NiBlendInterpolator* NiPSysModifierFloatCtlr::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                    float fWeightThreshold, uint8_t ucArraySize) {
  return new NiBlendFloatInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

bool NiPSysModifierFloatCtlr::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  // The test asks what the interpolator can deliver, not which class it is.
  return pkInterpolator && pkInterpolator->SupportsFloat();
}

void NiPSysModifierFloatCtlr::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifierCtlr::LoadFromStream(kStream);
  LoadOldDataLink(kStream);
}

void NiPSysModifierFloatCtlr::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifierCtlr::LinkFromStream(kStream);
  LinkOldFloatData(kStream);
}

void NiPSysModifierFloatCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
