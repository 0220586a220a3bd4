/*
 * Shared part of the controllers that take their values from interpolators: the manager-controlled
 * bit, the decision whether an update evaluates anything, and the walk that ensures keys over a
 * scene tree. The bit lives in m_usFlags, and both the time range and the update decision depend
 * on it.
 */
#include "engine/animation/NiInterpController.h"

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiProperty.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiInterpController, NiTimeController);

namespace {

constexpr uint32_t VERSION_FIRST_MANAGER_BYTE = 0x0A010068;  // 10.1.0.104
constexpr uint32_t VERSION_LAST_MANAGER_BYTE = 0x0A01006C;   // 10.1.0.108

void EnsureControllersOf(NiObjectNET* pkObject, float fStart, float fEnd) {
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController; pkController = pkController->GetNext()) {
    if (auto* pkInterp = NiDynamicCast<NiInterpController>(pkController)) pkInterp->EnsureTimeRange(fStart, fEnd);
  }
}

}  // namespace

NiInterpController::NiInterpController() { SetManagerControlled(false); }

void NiInterpController::SetManagerControlled(bool bManaged) {
  // Touches only bit 0x0020: flags of 0x000C become 0x002C when managed and go back to 0x000C when
  // released.
  m_usFlags = bManaged ? (m_usFlags | MANAGER_CONTROLLED_MASK) : (m_usFlags & ~MANAGER_CONTROLLED_MASK);
}

void NiInterpController::RecomputeTimeRange() {
  if (GetManagerControlled()) return;
  m_fLoKeyTime = m_fHiKeyTime = 0.0f;
}

bool NiInterpController::TakeUpdateTime(float fTime, bool bUpdatesEveryFrame) {
  if (GetManagerControlled()) {
    m_fLastScaledTime = TIME_NOT_SET;
    return true;
  }
  // SkipUpdate stands first so that it is called even for controllers that update every frame;
  // with the operands swapped, || would leave it out.
  return !SkipUpdate(fTime) || bUpdatesEveryFrame;
}

void NiInterpController::EnsureTimeRangeInTree(NiAVObject* pkObject, float fStart, float fEnd) {
  if (!pkObject) return;
  EnsureControllersOf(pkObject, fStart, fEnd);
  const NiAVObject::PropertyList& kProperties = pkObject->GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos)) {
    EnsureControllersOf(kProperties.Get(kPos), fStart, fEnd);
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    // Empty child slots need no check here, as the call returns at once for null.
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) EnsureTimeRangeInTree(pkNode->GetAt(i), fStart, fEnd);
  }
}

void NiInterpController::LoadFromStream(NiNIFStream& kStream) {
  NiTimeController::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  // Both ends of the range are included. Outside it the byte is not in the file, so nothing may be
  // read, and the bit stays as the base class left it.
  if (uiVersion < VERSION_FIRST_MANAGER_BYTE || uiVersion > VERSION_LAST_MANAGER_BYTE) return;
  bool bManaged = false;
  kStream.ReadBool(bManaged);
  SetManagerControlled(bManaged);
}

void NiInterpController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTimeController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("IsManagerControlled", GetManagerControlled()));
}
