/*
 * Connects a controller of one point on its target to point interpolators. The target's current
 * point becomes a pose when an interpolator is made or refreshed, and on update the point flows
 * the other way, from the interpolator to the derived class. Two helpers bring the flags and key
 * links of older files into the same form.
 */
#include "engine/animation/NiPoint3InterpController.h"

#include "engine/animation/NiBlendPoint3Interpolator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPoint3InterpController, NiSingleInterpController);

namespace {

constexpr uint32_t VERSION_OWN_COLOR_FLAGS = 0x0A000102;  // 10.0.1.2

}  // namespace

NiInterpolator* NiPoint3InterpController::MakePoseInterpolator(uint16_t) {
  NiPoint3 kValue(0.0f, 0.0f, 0.0f);
  // The zero set above stays as the pose when the target has no point to give.
  GetTargetPoint3Value(kValue);
  return new NiPoint3Interpolator(kValue);
}

void NiPoint3InterpController::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  auto* pkPoint = NiDynamicCast<NiPoint3Interpolator>(pkInterpolator);
  if (!pkPoint) return;
  NiPoint3 kValue(0.0f, 0.0f, 0.0f);
  GetTargetPoint3Value(kValue);
  pkPoint->SetPoseValue(kValue);
}

// The accumulate argument is ignored; the other three pass straight to the interpolator.
NiBlendInterpolator* NiPoint3InterpController::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                     float fWeightThreshold, uint8_t ucArraySize) {
  return new NiBlendPoint3Interpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

bool NiPoint3InterpController::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  return pkInterpolator && pkInterpolator->SupportsPoint3();
}

bool NiPoint3InterpController::UpdatePoint3Value(float fTime, NiPoint3& kValue) {
  // TakeUpdateTime stands first so that it runs even without an interpolator. Sampling then uses
  // m_fLastScaledTime, not fTime.
  if (!TakeUpdateTime(fTime) || !m_spInterpolator) return false;
  return m_spInterpolator->UpdatePoint3(m_fLastScaledTime, m_pkTarget, kValue);
}

void NiPoint3InterpController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiSingleInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}

uint16_t NiPoint3InterpController::LoadColorFlags(NiNIFStream& kStream, uint16_t usOldMask) {
  // A legacy word of 0x65 shifts down to 3, and a mask of 1 keeps 1; nothing is read from the
  // stream here.
  if (kStream.GetFileVersion() < VERSION_OWN_COLOR_FLAGS) return (kStream.GetLegacyFlags() >> 5) & usOldMask;
  uint16_t usFlags = 0;
  kStream.ReadValue(usFlags);
  return usFlags;
}

void NiPoint3InterpController::LinkOldPositionData(NiNIFStream& kStream) {
  if (!HasOldDataLink(kStream)) return;
  // A link that yields no NiPosData leaves the present interpolator in place.
  if (auto* pkData = kStream.ResolveLinkIDAs<NiPosData>()) {
    m_spInterpolator = new NiPoint3Interpolator(pkData);
    m_spInterpolator->CollapseKeys();
  }
}
