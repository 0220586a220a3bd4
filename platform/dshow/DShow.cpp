#include "platform/dshow/DShow.h"

#include <new>

#include "platform/dshow/DShowFilterGraph.h"
#include "platform/dshow/DShowMachine.h"

// The stand-in's own identifiers; nothing stores them.
const CLSID CLSID_FilterGraph = {0x5641454Cu, 0x0001, 0x0001, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x01}};
const IID IID_IUnknown = {0x5641454Cu, 0x0002, 0x0000, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x00}};
const IID IID_IGraphBuilder = {0x5641454Cu, 0x0002, 0x0001, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x01}};
const IID IID_IMediaControl = {0x5641454Cu, 0x0002, 0x0002, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x02}};
const IID IID_IMediaEvent = {0x5641454Cu, 0x0002, 0x0003, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x03}};
const IID IID_IMediaSeeking = {0x5641454Cu, 0x0002, 0x0004, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x04}};
const IID IID_IVideoWindow = {0x5641454Cu, 0x0002, 0x0005, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x05}};
const IID IID_IBasicAudio = {0x5641454Cu, 0x0002, 0x0006, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x06}};

HRESULT CoInitialize(void*) {
  DShowMachine& kMachine = DShowMachine::Get();
  if (kMachine.m_bFailCoInitialize) return E_FAIL;
  return kMachine.m_iComInitialized++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  DShowMachine& kMachine = DShowMachine::Get();
  if (kMachine.m_iComInitialized > 0) --kMachine.m_iComInitialized;
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pkOuter, uint32_t, REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  DShowMachine& kMachine = DShowMachine::Get();
  if (kMachine.m_iComInitialized <= 0) return CO_E_NOTINITIALIZED;
  if (rclsid != CLSID_FilterGraph || pkOuter || kMachine.m_bFailCreate) return REGDB_E_CLASSNOTREG;
  auto* pkGraph = new DShowFilterGraph;
  pkGraph->AddRef();
  const HRESULT hr = pkGraph->QueryInterface(riid, ppv);
  static_cast<IGraphBuilder*>(pkGraph)->Release();
  return hr;
}
