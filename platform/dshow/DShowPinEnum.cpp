/*
 * Hands out a filter's pins from a position that only moves forward. It holds the filter for its
 * whole life, so the pins stay valid while it walks.
 */
#include "platform/dshow/DShowPinEnum.h"

#include "platform/dshow/DShowFilter.h"
#include "platform/dshow/DShowMachine.h"

DShowPinEnum::DShowPinEnum(DShowFilter& kFilter) : m_kFilter(kFilter) {
  m_kFilter.AddRef();
  ++DShowMachine::Get().m_iLiveObjects;
}

DShowPinEnum::~DShowPinEnum() {
  --DShowMachine::Get().m_iLiveObjects;
  m_kFilter.Release();
}

HRESULT DShowPinEnum::QueryInterface(REFIID riid, void** ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  if (riid != IID_IUnknown) return E_NOINTERFACE;
  *ppvObject = static_cast<IEnumPins*>(this);
  AddRef();
  return S_OK;
}

uint32_t DShowPinEnum::Release() {
  const uint32_t uiLeft = --m_uiReferences;
  if (uiLeft == 0) delete this;
  return uiLeft;
}

// With three pins, asking for two gives two and S_OK; asking again gives one and S_FALSE. The
// caller releases each pin it receives.
HRESULT DShowPinEnum::Next(uint32_t cPins, IPin** ppPins, uint32_t* pcFetched) {
  if (!ppPins) return E_POINTER;
  uint32_t uiFetched = 0;
  while (uiFetched < cPins && m_uiNext < m_kFilter.PinCount()) {
    DShowPin& kPin = m_kFilter.GetPin(m_uiNext++);
    kPin.AddRef();
    ppPins[uiFetched++] = &kPin;
  }
  if (pcFetched) *pcFetched = uiFetched;
  return uiFetched == cPins ? S_OK : S_FALSE;
}
