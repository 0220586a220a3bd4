/*
 * Stores named objects in the machine's map under rising cookies. Register takes a reference to
 * the object, and Revoke, or the machine's Reset, gives it back.
 */
#include "platform/dshow/DShowRunningObjectTable.h"

#include "platform/dshow/DShowItemMoniker.h"
#include "platform/dshow/DShowMachine.h"

DShowRunningObjectTable& DShowRunningObjectTable::Get() {
  static DShowRunningObjectTable s_kTable;
  return s_kTable;
}

HRESULT DShowRunningObjectTable::QueryInterface(REFIID riid, void** ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  if (riid != IID_IUnknown) return E_NOINTERFACE;
  *ppvObject = static_cast<IRunningObjectTable*>(this);
  // No AddRef here: the table keeps no count.
  return S_OK;
}

HRESULT DShowRunningObjectTable::Register(uint32_t, IUnknown* pkObject, IMoniker* pkName, uint32_t* pdwRegister) {
  // Gives null for a null name and for any other kind of moniker, so both are refused below.
  auto* pkMoniker = dynamic_cast<DShowItemMoniker*>(pkName);
  if (!pkObject || !pkMoniker || !pdwRegister) return E_INVALIDARG;
  DShowMachine& kMachine = DShowMachine::Get();
  pkObject->AddRef();
  *pdwRegister = kMachine.m_uiNextCookie++;
  // The text is copied, so the moniker may go once this returns.
  kMachine.m_kRunningObjects[*pdwRegister] = {pkMoniker->GetText(), pkObject};
  return S_OK;
}

HRESULT DShowRunningObjectTable::Revoke(uint32_t dwRegister) {
  auto& kEntries = DShowMachine::Get().m_kRunningObjects;
  const auto kFound = kEntries.find(dwRegister);
  if (kFound == kEntries.end()) return E_INVALIDARG;
  IUnknown* pkObject = kFound->second.pkObject;
  // Erased before the release, so code run by the object's end no longer finds the entry.
  kEntries.erase(kFound);
  pkObject->Release();
  return S_OK;
}
