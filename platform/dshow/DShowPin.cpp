/*
 * Links an output pin and an input pin by plain pointers that mirror each other, and passes
 * reference counting on to the owning filter. Holding a pin therefore keeps its whole filter
 * alive.
 */
#include "platform/dshow/DShowPin.h"

#include "platform/dshow/DShowFilter.h"

HRESULT DShowPin::QueryInterface(REFIID riid, void** ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  if (riid != IID_IUnknown && riid != IID_IPin) return E_NOINTERFACE;
  *ppvObject = static_cast<IPin*>(this);
  AddRef();
  return S_OK;
}

uint32_t DShowPin::AddRef() { return m_kOwner.AddRef(); }

uint32_t DShowPin::Release() { return m_kOwner.Release(); }

HRESULT DShowPin::ConnectedTo(IPin** ppPin) {
  if (!ppPin) return E_POINTER;
  *ppPin = m_pkPeer;
  if (!m_pkPeer) return VFW_E_NOT_CONNECTED;
  // The caller receives a reference and has to release it.
  m_pkPeer->AddRef();
  return S_OK;
}

HRESULT DShowPin::QueryDirection(PIN_DIRECTION* pPinDir) {
  if (!pPinDir) return E_POINTER;
  *pPinDir = m_eDirection;
  return S_OK;
}

HRESULT DShowPin::QueryPinInfo(PIN_INFO* pInfo) {
  if (!pInfo) return E_POINTER;
  pInfo->pFilter = &m_kOwner;
  pInfo->dir = m_eDirection;
  // The filter in the info carries a reference too, which the caller releases.
  m_kOwner.AddRef();
  return S_OK;
}

bool DShowPin::Connect(DShowPin& kOutput, DShowPin& kInput) {
  if (kOutput.m_eDirection != PINDIR_OUTPUT || kInput.m_eDirection != PINDIR_INPUT) return false;
  // Both ends are checked before either is set, so a refusal changes nothing.
  if (kOutput.m_pkPeer || kInput.m_pkPeer) return false;
  kOutput.m_pkPeer = &kInput;
  kInput.m_pkPeer = &kOutput;
  return true;
}

void DShowPin::Disconnect() {
  if (!m_pkPeer) return;
  // The other side is cleared first, while its pointer is still known; otherwise it would keep
  // pointing here.
  m_pkPeer->m_pkPeer = nullptr;
  m_pkPeer = nullptr;
}
