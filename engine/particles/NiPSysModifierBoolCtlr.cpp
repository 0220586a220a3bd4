/*
 * Samples a bool interpolator and passes the result to the derived class, which knows where in the
 * modifier it belongs. Poses go the other way: the current value is read through ReadModifierValue
 * and put into an interpolator.
 */
#include "engine/particles/NiPSysModifierBoolCtlr.h"

#include "engine/animation/NiBlendBoolInterpolator.h"
#include "engine/animation/NiBoolTimelineInterpolator.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysModifierBoolCtlr, NiPSysModifierCtlr);

// The tests run in order, and a false one ends the update with the modifier untouched. Sampling
// uses the scaled time, not fTime.
void NiPSysModifierBoolCtlr::Update(float fTime) {
  bool bValue = false;
  if (TakeUpdateTime(fTime) && m_spInterpolator &&
      m_spInterpolator->UpdateBool(m_fLastScaledTime, m_pkTarget, bValue)) {
    WriteModifierValue(bValue);
  }
}

NiInterpolator* NiPSysModifierBoolCtlr::MakePoseInterpolator(uint16_t) {
  bool bValue = false;
  // The result is ignored on purpose: with no modifier bound, the pose is the false set above.
  ReadModifierValue(bValue);
  return new NiBoolInterpolator(bValue);
}

void NiPSysModifierBoolCtlr::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  auto* pkBool = NiDynamicCast<NiBoolInterpolator>(pkInterpolator);
  bool bValue = false;
  // Unlike MakePoseInterpolator, a failed read here keeps the pose the interpolator already has.
  if (pkBool && ReadModifierValue(bValue)) pkBool->SetPoseValue(bValue);
}

NiBlendInterpolator* NiPSysModifierBoolCtlr::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                   float fWeightThreshold, uint8_t ucArraySize) {
  return new NiBlendBoolInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

bool NiPSysModifierBoolCtlr::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  return pkInterpolator && pkInterpolator->SupportsBool();
}

void NiPSysModifierBoolCtlr::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifierCtlr::LoadFromStream(kStream);
  LoadOldDataLink(kStream);
}

void NiPSysModifierBoolCtlr::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifierCtlr::LinkFromStream(kStream);
  if (!HasOldDataLink(kStream)) return;
  // When the link yields no bool data, the interpolator set by the base linking stays.
  if (auto* pkData = kStream.ResolveLinkIDAs<NiBoolData>()) m_spInterpolator = new NiBoolTimelineInterpolator(pkData);
}

void NiPSysModifierBoolCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
