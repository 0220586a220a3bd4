/*
 * Keeps a filter's identity, reference count and pins, which the graph joins to build a playback
 * chain. The filter owns its pins, and the list holds inputs ahead of outputs, so a decoder made
 * with one input and two outputs has its outputs at indexes 1 and 2. The reference count starts at
 * 0, so whoever creates a filter must take the first reference before handing it on.
 */
#include "platform/dshow/DShowFilter.h"

#include "platform/dshow/DShowMachine.h"
#include "platform/dshow/DShowPinEnum.h"

DShowFilter::DShowFilter(Kind eKind, size_t uiInputs, size_t uiOutputs) : m_eKind(eKind) {
  SetInputPins(uiInputs);
  for (size_t i = 0; i < uiOutputs; ++i) m_kPins.push_back(std::make_unique<DShowPin>(*this, PINDIR_OUTPUT));
  ++DShowMachine::Get().m_iLiveObjects;
}

DShowFilter::~DShowFilter() {
  DisconnectAll();
  --DShowMachine::Get().m_iLiveObjects;
}

// Inputs first, then the outputs, as the pins are walked.
void DShowFilter::SetInputPins(size_t uiInputs) {
  std::vector<std::unique_ptr<DShowPin>> kPins;
  for (size_t i = 0; i < uiInputs; ++i) kPins.push_back(std::make_unique<DShowPin>(*this, PINDIR_INPUT));
  // Outputs are moved rather than rebuilt, so pointers to them stay valid, while the old inputs
  // are destroyed with the old list.
  for (auto& spPin : m_kPins) {
    if (spPin->GetDirection() == PINDIR_OUTPUT) kPins.push_back(std::move(spPin));
  }
  m_kPins = std::move(kPins);
}

HRESULT DShowFilter::QueryInterface(REFIID riid, void** ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  // An interface listed here is refused even if the filter has it.
  if (DShowMachine::Get().m_kFailedQueries.count(riid)) return E_NOINTERFACE;
  if (riid == IID_IUnknown || riid == IID_IBaseFilter) {
    *ppvObject = static_cast<IBaseFilter*>(this);
  } else if (!FindInterface(riid, ppvObject)) {
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

bool DShowFilter::FindInterface(REFIID, void**) { return false; }

uint32_t DShowFilter::Release() {
  const uint32_t uiLeft = --m_uiReferences;
  if (uiLeft == 0) delete this;
  return uiLeft;
}

HRESULT DShowFilter::EnumPins(IEnumPins** ppEnum) {
  if (!ppEnum) return E_POINTER;
  auto* pkEnum = new DShowPinEnum(*this);
  // This reference belongs to the caller, who gives it back with Release.
  pkEnum->AddRef();
  *ppEnum = pkEnum;
  return S_OK;
}

DShowPin* DShowFilter::FirstFreePin(PIN_DIRECTION eDirection) const {
  for (const auto& spPin : m_kPins) {
    if (spPin->GetDirection() == eDirection && !spPin->GetPeer()) return spPin.get();
  }
  return nullptr;
}

void DShowFilter::DisconnectAll() {
  for (auto& spPin : m_kPins) spPin->Disconnect();
}
