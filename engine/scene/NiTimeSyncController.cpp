/*
 * Writes application time into a float record on the target geometry, and can take shader-time
 * controllers off a scene graph and put them back later. SetTarget binds the record that Update
 * writes, so Update does nothing until a target is set. The two detached lists are shared by the
 * whole process and run in step, the entries at one position forming a pair.
 * RemoveTimeSyncControllers adds pairs as it descends the graph; RestoreTimeSyncControllers reads
 * them and empties both lists.
 */
#include "engine/scene/NiTimeSyncController.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiProperty.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiTPointerList.h"

NiImplementTypeRecord(NiTimeSyncController, NiShaderTimeController);

const char* const NiTimeSyncController::UPDATE_TIME_NAME = "RUR_UpdateTime";

namespace {

// Detached controllers and their targets, newest first, in step; created on
// first use and kept for the process.
NiTPointerList<NiPointer<NiObjectNET>>* g_pkDetachedTargets = nullptr;
NiTPointerList<NiPointer<NiTimeController>>* g_pkDetachedControllers = nullptr;

}  // namespace

NiTimeSyncController::NiTimeSyncController() {
  SetComputeScaledTime(false);
  m_fLoKeyTime = 0.0f;
  m_fHiKeyTime = 0.0f;
}

NiTimeSyncController::~NiTimeSyncController() = default;

NiFloatExtraData* NiTimeSyncController::GetUpdateTimeData() const { return m_spUpdateTimeData; }

void NiTimeSyncController::Update(float fTime) {
  // SetTarget(nullptr) leaves the record pointer in place, so the target has to be tested as well
  // to keep a detached controller idle.
  if (!m_pkTarget || !m_spUpdateTimeData) return;
  if (SkipUpdate(fTime)) return;
  m_spUpdateTimeData->SetValue(fTime);
}

void NiTimeSyncController::SetTarget(NiObjectNET* pkTarget) {
  NiShaderTimeController::SetTarget(pkTarget);
  if (!pkTarget) return;
  NiFixedString kName(UPDATE_TIME_NAME);
  // Looking up by name first lets a restored controller pick up the record it left on the target
  // instead of adding a second one.
  if (auto* pkFound = NiDynamicCast<NiFloatExtraData>(pkTarget->GetExtraData(kName))) {
    m_spUpdateTimeData = pkFound;
    return;
  }
  m_spUpdateTimeData = new NiFloatExtraData(0.0f);
  m_spUpdateTimeData->SetName(kName);
  pkTarget->AddExtraData(m_spUpdateTimeData);
}

bool NiTimeSyncController::TargetIsRequiredType() const { return NiIsKindOf(&NiGeometry::ms_kTypeRecord, m_pkTarget); }

NiObject* NiTimeSyncController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiTimeSyncController;
  // The record pointer is not copied here; the clone's Update does nothing until its own SetTarget
  // has bound one.
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiTimeSyncController::RegisterForSave(NiNIFStream& kStream) {
  if (m_spNext) m_spNext->RegisterForSave(kStream);
  return true;
}

void NiTimeSyncController::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}

void NiTimeSyncController::RemoveTimeSyncControllers(NiObjectNET* pkRoot) {
  if (!pkRoot) return;
  uint32_t uiFound = 0;
  for (NiTimeController* pkController = pkRoot->GetControllers(); pkController; pkController = pkController->GetNext()) {
    if (!NiIsKindOf(&NiShaderTimeController::ms_kTypeRecord, pkController)) continue;
    if (!g_pkDetachedTargets) g_pkDetachedTargets = new NiTPointerList<NiPointer<NiObjectNET>>;
    if (!g_pkDetachedControllers) g_pkDetachedControllers = new NiTPointerList<NiPointer<NiTimeController>>;
    // These counted references keep target and controller alive once the chain lets go of the
    // controller.
    g_pkDetachedTargets->AddHead(pkRoot);
    g_pkDetachedControllers->AddHead(pkController);
    ++uiFound;
  }
  // Detaching edits the chain, so it waits until the walk is over.
  NiTListIterator kPos = uiFound ? g_pkDetachedControllers->GetHeadPos() : nullptr;
  // New entries went in at the head, so the first uiFound are this object's; those behind them
  // were detached earlier. With none found the loop never touches the list, which may not exist
  // yet.
  for (uint32_t i = 0; i < uiFound; ++i, kPos = g_pkDetachedControllers->GetNextPos(kPos)) {
    g_pkDetachedControllers->Get(kPos)->SetTarget(nullptr);
  }

  if (auto* pkAVObject = NiDynamicCast<NiAVObject>(pkRoot)) {
    const NiAVObject::PropertyList& kProperties = pkAVObject->GetPropertyList();
    for (NiTListIterator kProp = kProperties.GetHeadPos(); kProp; kProp = kProperties.GetNextPos(kProp)) {
      RemoveTimeSyncControllers(kProperties.Get(kProp));
    }
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkRoot)) {
    // An empty child slot needs no test here, because the call returns at once on null.
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) RemoveTimeSyncControllers(pkNode->GetAt(i));
    const NiNode::EffectList& kEffects = pkNode->GetEffectList();
    for (NiTListIterator kEffect = kEffects.GetHeadPos(); kEffect; kEffect = kEffects.GetNextPos(kEffect)) {
      RemoveTimeSyncControllers(kEffects.Get(kEffect));
    }
  }
}

void NiTimeSyncController::RestoreTimeSyncControllers() {
  if (!g_pkDetachedTargets || !g_pkDetachedControllers) return;
  NiTListIterator kTarget = g_pkDetachedTargets->GetHeadPos();
  NiTListIterator kController = g_pkDetachedControllers->GetHeadPos();
  for (; kTarget && kController;
       kTarget = g_pkDetachedTargets->GetNextPos(kTarget), kController = g_pkDetachedControllers->GetNextPos(kController)) {
    // Each controller joins the head of its chain, so newest first rebuilds the order: A, B, C
    // were stored as C, B, A, and adding them in that order gives A, B, C again.
    g_pkDetachedControllers->Get(kController)->SetTarget(g_pkDetachedTargets->Get(kTarget));
  }
  g_pkDetachedTargets->RemoveAll();
  g_pkDetachedControllers->RemoveAll();
}
