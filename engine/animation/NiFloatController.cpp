/*
 * Holds float key data for a time controller and turns it into a value on request. Data arrives
 * through SetFloatData, SetKeys or the stream, and EvaluateKeys then samples it at the scaled time
 * stored by the base class. The last key index is kept between calls as a search hint, and both
 * setters put it back to 0 because it refers to the previous keys. Streaming takes two passes:
 * loading reads a link ID, and linking turns it into the data pointer.
 */
#include "engine/animation/NiFloatController.h"

#include "engine/animation/NiFloatKey.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiFloatController, NiTimeController);

NiFloatController::NiFloatController() = default;

NiFloatController::~NiFloatController() = default;

// The key range stays as it is here; SetKeys is the one that derives it.
void NiFloatController::SetFloatData(NiFloatData* pkData) {
  m_spFloatData = pkData;
  m_uiLastIdx = 0;
}

void NiFloatController::SetKeys(uint32_t uiCount, NiAnimationKey* pkKeys, NiAnimationKey::KeyType eType) {
  if (!m_spFloatData) m_spFloatData = new NiFloatData;
  m_spFloatData->ReplaceKeys(pkKeys, uiCount, eType);
  m_uiLastIdx = 0;
  // The count is read back from the data instead of uiCount, since keys of type BASEKEY are
  // dropped and leave no times to read. Keys at 0, 0.5 and 2 give the range 0 to 2, so they must
  // come in time order.
  if (m_spFloatData->GetNumKeys() == 0) return;
  m_fLoKeyTime = m_spFloatData->GetKeyAt(0)->m_fTime;
  m_fHiKeyTime = m_spFloatData->GetKeyAt(m_spFloatData->GetNumKeys() - 1)->m_fTime;
}

NiAnimationKey* NiFloatController::GetKeys(uint32_t& uiCount, NiAnimationKey::KeyType& eType, uint8_t& ucSize) const {
  if (!m_spFloatData) {
    uiCount = 0;
    eType = NiAnimationKey::BASEKEY;
    ucSize = 0;
    return nullptr;
  }
  return m_spFloatData->GetKeys(uiCount, eType, ucSize);
}

bool NiFloatController::EvaluateKeys(float& fValue) {
  // Without keys fValue is left untouched.
  if (!m_spFloatData || m_spFloatData->GetNumKeys() == 0) return false;
  fValue = NiFloatKey::InterpolateKeys(m_fLastScaledTime, m_spFloatData->GetKeys(), m_spFloatData->GetKeyType(),
                                       m_spFloatData->GetNumKeys(), m_uiLastIdx, m_spFloatData->GetKeySize());
  return true;
}

void NiFloatController::LoadFromStream(NiNIFStream& kStream) {
  NiTimeController::LoadFromStream(kStream);
  kStream.ReadLinkID();
}

void NiFloatController::LinkFromStream(NiNIFStream& kStream) {
  NiTimeController::LinkFromStream(kStream);
  m_spFloatData = kStream.ResolveLinkIDAs<NiFloatData>();
}

bool NiFloatController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiTimeController::RegisterForSave(kStream)) return false;
  if (m_spFloatData) m_spFloatData->RegisterForSave(kStream);
  return true;
}

void NiFloatController::SaveToStream(NiNIFStream& kStream) {
  NiTimeController::SaveToStream(kStream);
  // Written even when the pointer is null, because loading reads one link ID unconditionally.
  kStream.SaveLinkID(m_spFloatData);
}

void NiFloatController::CopyMembers(NiFloatController* pkDest, NiCloneContext& kContext) {
  NiTimeController::CopyMembers(pkDest, kContext);
  if (m_spFloatData) pkDest->m_spFloatData = static_cast<NiFloatData*>(m_spFloatData->GetOrCreateClone(kContext));
}

void NiFloatController::ProcessClone(NiCloneContext& kContext) {
  NiTimeController::ProcessClone(kContext);
  if (m_spFloatData) m_spFloatData->ProcessClone(kContext);
}

// The downcast pointer is read only once the base comparison has succeeded.
bool NiFloatController::IsEqual(const NiObject* pkOther) const {
  return NiTimeController::IsEqual(pkOther) &&
         NiSameObjects(m_spFloatData, static_cast<const NiFloatController*>(pkOther)->m_spFloatData);
}

void NiFloatController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTimeController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
