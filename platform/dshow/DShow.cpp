/*
 * Implements the free COM and DirectShow functions a program calls before it has any object:
 * starting COM, creating objects by class, getting the running object table, making monikers and
 * looking up error texts. CoInitialize and CoUninitialize keep a count in the shared DShowMachine,
 * and CoCreateInstance refuses to work while it is zero. Switches on the same machine make
 * starting or creating fail on demand. New objects go through Hand, which asks them for the
 * interface the caller wants.
 */
#include "platform/dshow/DShow.h"

#include <algorithm>
#include <cwchar>
#include <new>

#include "platform/dshow/DShowFilter.h"
#include "platform/dshow/DShowFilterGraph.h"
#include "platform/dshow/DShowItemMoniker.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/dshow/DShowRunningObjectTable.h"
#include "platform/dshow/DShowVmr9.h"

// The stand-in's own identifiers; nothing stores them.
const CLSID CLSID_FilterGraph = {0x5641454Cu, 0x0001, 0x0001, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x01}};
const CLSID CLSID_DSoundRender = {0x5641454Cu, 0x0001, 0x0002, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x02}};
const CLSID CLSID_VideoMixingRenderer9 = {0x5641454Cu, 0x0001, 0x0003, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x03}};
// Interfaces are told apart by value, so a new identifier must differ from all of these.
const IID IID_IUnknown = {0x5641454Cu, 0x0002, 0x0000, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x00}};
const IID IID_IGraphBuilder = {0x5641454Cu, 0x0002, 0x0001, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x01}};
const IID IID_IMediaControl = {0x5641454Cu, 0x0002, 0x0002, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x02}};
const IID IID_IMediaEvent = {0x5641454Cu, 0x0002, 0x0003, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x03}};
const IID IID_IMediaSeeking = {0x5641454Cu, 0x0002, 0x0004, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x04}};
const IID IID_IVideoWindow = {0x5641454Cu, 0x0002, 0x0005, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x05}};
const IID IID_IBasicAudio = {0x5641454Cu, 0x0002, 0x0006, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x06}};
const IID IID_IFilterGraph = {0x5641454Cu, 0x0002, 0x0007, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x07}};
const IID IID_IFilterGraph2 = {0x5641454Cu, 0x0002, 0x0008, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x08}};
const IID IID_IMediaEventEx = {0x5641454Cu, 0x0002, 0x0009, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x09}};
const IID IID_IBaseFilter = {0x5641454Cu, 0x0002, 0x000A, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x0A}};
const IID IID_IPin = {0x5641454Cu, 0x0002, 0x000B, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x0B}};
const IID IID_IVMRFilterConfig9 = {0x5641454Cu, 0x0002, 0x000C, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x0C}};
const IID IID_IVMRWindowlessControl9 = {0x5641454Cu, 0x0002, 0x000D, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x0D}};
const IID IID_IVMRMixerControl9 = {0x5641454Cu, 0x0002, 0x000E, {0x44, 0x53, 0x48, 0x4F, 0x57, 0x00, 0x00, 0x0E}};

namespace {

// Made with one reference and asked for the interface.
HRESULT Hand(IUnknown* pkObject, REFIID riid, void** ppv) {
  // This reference holds the object through the query. Releasing it afterwards leaves the caller
  // with just what a successful QueryInterface added.
  pkObject->AddRef();
  const HRESULT hr = pkObject->QueryInterface(riid, ppv);
  pkObject->Release();
  return hr;
}

// Pairs a result code with its fixed text; AMGetErrorTextW searches the table from the front.
struct ErrorText {
  HRESULT hr;
  const wchar_t* pcText;
};

constexpr ErrorText kErrorTexts[] = {
    {VFW_E_NOT_CONNECTED, L"The operation cannot be performed because the pins are not connected."},
    {VFW_E_NOT_FOUND, L"An object or name was not found."},
    {VFW_E_CANNOT_RENDER, L"No combination of filters could be found to render the stream."},
    {VFW_E_WRONG_STATE, L"The operation could not be performed because the filter is in the wrong state."},
    {VFW_E_DUPLICATE_NAME, L"A filter with this name is already in the graph."},
};

}  // namespace

// The first call returns S_OK and later ones S_FALSE, which is also a success and also counts. A
// forced failure does not count, so it needs no matching CoUninitialize.
HRESULT CoInitialize(void*) {
  DShowMachine& kMachine = DShowMachine::Get();
  if (kMachine.m_bFailCoInitialize) return E_FAIL;
  return kMachine.m_iComInitialized++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  DShowMachine& kMachine = DShowMachine::Get();
  // The count stops at zero, so a surplus call cannot make a later CoInitialize start from below
  // it.
  if (kMachine.m_iComInitialized > 0) --kMachine.m_iComInitialized;
}

// The output is cleared before the other checks, so it is null after an early failure. Missing
// initialization is reported ahead of an unknown class. Aggregation is not offered: any outer
// object gives the same error as an unknown class.
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pkOuter, uint32_t, REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  DShowMachine& kMachine = DShowMachine::Get();
  if (kMachine.m_iComInitialized <= 0) return CO_E_NOTINITIALIZED;
  if (pkOuter || kMachine.m_bFailCreate) return REGDB_E_CLASSNOTREG;
  // The cast chooses the base through which the new object is turned into an IUnknown pointer.
  if (rclsid == CLSID_FilterGraph) return Hand(static_cast<IGraphBuilder*>(new DShowFilterGraph), riid, ppv);
  if (rclsid == CLSID_DSoundRender) return Hand(new DShowFilter(DShowFilter::SOUND_RENDERER, 1, 0), riid, ppv);
  if (rclsid == CLSID_VideoMixingRenderer9) return Hand(static_cast<IBaseFilter*>(new DShowVmr9), riid, ppv);
  return REGDB_E_CLASSNOTREG;
}

HRESULT GetRunningObjectTable(uint32_t, IRunningObjectTable** ppTable) {
  if (!ppTable) return E_POINTER;
  *ppTable = &DShowRunningObjectTable::Get();
  return S_OK;
}

HRESULT CreateItemMoniker(const wchar_t* pcDelimiter, const wchar_t* pcItem, IMoniker** ppMoniker) {
  if (!ppMoniker) return E_POINTER;
  *ppMoniker = nullptr;
  if (!pcDelimiter || !pcItem) return E_INVALIDARG;
  // Delimiter and item are joined into one name: "!" and "movie" become "!movie".
  auto* pkMoniker = new DShowItemMoniker(std::wstring(pcDelimiter) + pcItem);
  // This reference belongs to the caller, who has to release it.
  pkMoniker->AddRef();
  *ppMoniker = pkMoniker;
  return S_OK;
}

uint32_t AMGetErrorTextW(HRESULT hr, wchar_t* pcBuffer, uint32_t uiMaxLen) {
  // Refusing a length of 0 also keeps uiMaxLen - 1 from wrapping round to a huge number.
  if (!pcBuffer || uiMaxLen == 0) return 0;
  const auto* pkEnd = std::end(kErrorTexts);
  const auto* pkFound = std::find_if(std::begin(kErrorTexts), pkEnd, [hr](const ErrorText& k) { return k.hr == hr; });
  // An unknown code returns 0 and leaves the buffer untouched, so the caller must check the result
  // before using the text.
  if (pkFound == pkEnd) return 0;
  // One place is kept for the terminator and longer texts are cut: with room for 10, "An object or
  // name was not found." becomes "An object" and 9 is returned.
  const size_t uiLength = std::min<size_t>(std::wcslen(pkFound->pcText), uiMaxLen - 1);
  std::wmemcpy(pcBuffer, pkFound->pcText, uiLength);
  pcBuffer[uiLength] = L'\0';
  return static_cast<uint32_t>(uiLength);
}
