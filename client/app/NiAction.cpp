/*
 * Resets an action's fields and, instead of deleting it, hands it to the pool, which calls Clear
 * itself.
 */
#include "client/app/NiAction.h"

#include "client/app/NiActionPool.h"

void NiAction::Clear() {
  m_kName.clear();
  m_uiAppData = m_uiSemantic = m_uiFlags = m_uiDeviceID = m_uiContext = 0;
  m_iRangeLow = m_iRangeHigh = 0;
  m_uiKeyboardModifiers = m_uiMouseModifiers = m_uiGamePadModifiers = 0;
  m_iControl = m_iStatus = 0;
}

void NiAction::DeleteSelf() { NiActionPool::Give(this); }
