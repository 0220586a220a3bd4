/*
 * Holds at most one armed failure per call kind: Arm replaces an earlier one, and Check spends its
 * skips first, then its failures, then drops it.
 */
#include "platform/d3d9/D3D9Faults.h"

void D3D9Faults::Arm(D3D9Call eCall, uint32_t uiSkip, uint32_t uiTimes, HRESULT hr) {
  m_kArmed[eCall] = Armed{uiSkip, uiTimes, hr};
}

HRESULT D3D9Faults::Check(D3D9Call eCall) {
  auto kIt = m_kArmed.find(eCall);
  if (kIt == m_kArmed.end()) return D3D_OK;
  Armed& kArmed = kIt->second;
  if (kArmed.uiSkip > 0) {
    --kArmed.uiSkip;
    return D3D_OK;
  }
  const HRESULT hr = kArmed.hr;
  if (--kArmed.uiTimes == 0) m_kArmed.erase(kIt);
  return hr;
}
