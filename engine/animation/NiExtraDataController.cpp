/*
 * Ties a controller to one extra-data object of its target, looked up by name. The lookup needs
 * both the name and the target, so it runs after the base class has set the target and again after
 * linking when loading. Cloning copies the name first and redirects the reference to the cloned
 * extra data in ProcessClone.
 */
#include "engine/animation/NiExtraDataController.h"

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiObjectNET.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiExtraDataController, NiSingleInterpController);

NiExtraDataController::NiExtraDataController(const NiFixedString& kName) : m_kExtraDataName(kName) {}

NiExtraDataController::~NiExtraDataController() = default;

bool NiExtraDataController::AcceptsTarget(NiObjectNET* pkTarget) const {
  return pkTarget && m_kExtraDataName.Exists() && pkTarget->GetExtraData(m_kExtraDataName) != nullptr;
}

void NiExtraDataController::FindExtraData() {
  // The reference becomes null when target or name is missing, so an earlier result does not
  // survive a failed lookup.
  m_spExtraData = m_pkTarget && m_kExtraDataName.Exists() ? m_pkTarget->GetExtraData(m_kExtraDataName) : nullptr;
}

const char* NiExtraDataController::IndexedControllerID(int32_t iIndex, std::string& kCache) const {
  if (!m_kExtraDataName.Exists()) return nullptr;
  // The index counts only while kCache is empty; a later change of name or index shows only after
  // the cache is cleared. The name "Morph" with index 2 gives "Morph[2]".
  if (kCache.empty()) kCache = std::string(m_kExtraDataName) + "[" + std::to_string(iIndex) + "]";
  return kCache.c_str();
}

void NiExtraDataController::SetTarget(NiObjectNET* pkTarget) {
  // The old reference is dropped before the base class switches targets, and the new lookup has to
  // follow that switch because it reads m_pkTarget.
  m_spExtraData = nullptr;
  NiSingleInterpController::SetTarget(pkTarget);
  FindExtraData();
}

void NiExtraDataController::LoadFromStream(NiNIFStream& kStream) {
  NiSingleInterpController::LoadFromStream(kStream);
  kStream.LoadFixedString(m_kExtraDataName);
}

// The target's extra data is in place only once every object is linked.
void NiExtraDataController::PostLink(NiNIFStream& kStream) {
  NiSingleInterpController::PostLink(kStream);
  FindExtraData();
}

bool NiExtraDataController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiSingleInterpController::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_kExtraDataName);
  return true;
}

void NiExtraDataController::SaveToStream(NiNIFStream& kStream) {
  NiSingleInterpController::SaveToStream(kStream);
  // The name follows the base data, the order in which LoadFromStream reads it.
  kStream.SaveFixedString(m_kExtraDataName);
}

void NiExtraDataController::CopyMembers(NiExtraDataController* pkDest, NiCloneContext& kContext) {
  NiSingleInterpController::CopyMembers(pkDest, kContext);
  pkDest->m_kExtraDataName = m_kExtraDataName;
}

void NiExtraDataController::ProcessClone(NiCloneContext& kContext) {
  NiSingleInterpController::ProcessClone(kContext);
  auto* pkCopy = static_cast<NiExtraDataController*>(kContext.GetClone(this));
  // Without a target on both sides the copy's reference is left as it is.
  if (!pkCopy || !m_pkTarget || !pkCopy->m_pkTarget || !m_spExtraData) return;
  if (NiObject* pkData = kContext.GetClone(m_spExtraData)) pkCopy->m_spExtraData = static_cast<NiExtraData*>(pkData);
}

bool NiExtraDataController::IsEqual(const NiObject* pkOther) const {
  if (!NiSingleInterpController::IsEqual(pkOther)) return false;
  // The cast relies on the base comparison having accepted pkOther.
  const auto* pkController = static_cast<const NiExtraDataController*>(pkOther);
  return NiSameObjects(m_spExtraData, pkController->m_spExtraData) &&
         m_kExtraDataName == pkController->m_kExtraDataName;
}

void NiExtraDataController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiSingleInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  const char* pcName = m_kExtraDataName;
  kLines.Add(NiMakeDebugString("Extra Data Name", pcName ? pcName : "NULL"));
}
