/*
 * Fills actions taken from the shared pool and keeps them as counted references in a vector, whose
 * index is what GetAction takes. An empty place is possible, so GetAction can return null for an
 * index below the count too.
 */
#include "client/app/NiActionMap.h"

#include "client/app/NiActionPool.h"
#include "client/app/NiInputStatus.h"

NiActionMap::NiActionMap(const char* pcName, void* pvAppPointer) : m_kName(pcName ? pcName : ""), m_pvAppPointer(pvAppPointer) {
  m_kActions.reserve(16);
}

NiAction* NiActionMap::AddAction(const char* pcName, uint32_t uiAppData, uint32_t uiSemantic, uint32_t uiFlags,
                                 uint32_t uiDeviceID, int32_t iRangeLow, int32_t iRangeHigh, uint32_t uiContext,
                                 uint32_t uiKeyboardModifiers, uint32_t uiMouseModifiers,
                                 uint32_t uiGamePadModifiers) {
  // The status is written only when this fails; a later success does not reset it.
  NiAction* pkAction = NiActionPool::Take();
  if (!pkAction) {
    m_uiLastStatus = NiInputStatus::OUT_OF_MEMORY;
    return nullptr;
  }
  pkAction->m_kName = pcName ? pcName : "";
  pkAction->m_uiAppData = uiAppData;
  pkAction->m_uiSemantic = uiSemantic;
  pkAction->m_uiFlags = uiFlags;
  pkAction->m_uiDeviceID = uiDeviceID;
  pkAction->m_iRangeLow = iRangeLow;
  pkAction->m_iRangeHigh = iRangeHigh;
  pkAction->m_uiContext = uiContext;
  pkAction->m_uiKeyboardModifiers = uiKeyboardModifiers;
  pkAction->m_uiMouseModifiers = uiMouseModifiers;
  pkAction->m_uiGamePadModifiers = uiGamePadModifiers;
  // With places {A, null, B} the new action goes to index 1 and the count stays 3, so the other
  // indices do not move.
  for (NiActionPtr& spPlace : m_kActions) {
    if (!spPlace) {
      spPlace = pkAction;
      return pkAction;
    }
  }
  m_kActions.push_back(pkAction);
  return pkAction;
}

NiAction* NiActionMap::GetAction(uint32_t uiIndex) const {
  return uiIndex < m_kActions.size() ? static_cast<NiAction*>(m_kActions[uiIndex]) : nullptr;
}
