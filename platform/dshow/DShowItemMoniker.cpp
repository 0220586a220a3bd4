/*
 * Holds one text that the running object table copies as an entry's name, and deletes itself when
 * its last reference goes.
 */
#include "platform/dshow/DShowItemMoniker.h"

#include <utility>

#include "platform/dshow/DShowMachine.h"

// The reference count starts at zero, so the creator has to call AddRef before anything calls
// Release.
DShowItemMoniker::DShowItemMoniker(std::wstring kText) : m_kText(std::move(kText)) {
  ++DShowMachine::Get().m_iLiveObjects;
}

DShowItemMoniker::~DShowItemMoniker() { --DShowMachine::Get().m_iLiveObjects; }

HRESULT DShowItemMoniker::QueryInterface(REFIID riid, void** ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  if (riid != IID_IUnknown) return E_NOINTERFACE;
  *ppvObject = static_cast<IMoniker*>(this);
  AddRef();
  return S_OK;
}

uint32_t DShowItemMoniker::Release() {
  const uint32_t uiLeft = --m_uiReferences;
  if (uiLeft == 0) delete this;
  return uiLeft;
}
