/*
 * Builds a DirectShow graph and runs a movie through it. Initialize takes COM and the window; Play
 * calls LoadFile, which builds the graph with BuildGraph and BuildVmr if there is none, adds the
 * source and connects it in RenderGraph. CheckStatus is then polled to refit the video and to stop
 * at the end. Interface members hold references that ReleaseInterfaces gives back, and a null
 * member means that part is absent, which the operations test before use. Failures pass through
 * ReportError, which keeps one text and returns false.
 */
#include "client/features/sound/QdVmr.h"

#include <unistd.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/text/TextConvert.h"
#include "client/app/NiApplication.h"
#include "platform/win32/User32.h"

namespace {

// WM_APP + 1: the graph's event notice; events are polled all the same.
constexpr int32_t kGraphNotifyMessage = 32769;
constexpr size_t kErrorDescriptionLength = 160;
constexpr uint32_t kDefaultAdapter = 0;

// Takes the pointer by reference and nulls it, so a second release does nothing and later null
// tests see that the interface is gone.
template <class Interface>
void ReleaseInterface(Interface*& pkInterface) {
  if (pkInterface) pkInterface->Release();
  pkInterface = nullptr;
}

// On success the pointer carries a reference of its own, which must be released. By COM's rule a
// refused interface leaves it null.
template <class Interface>
HRESULT Query(IUnknown* pkFrom, REFIID riid, Interface*& pkInterface) {
  return pkFrom->QueryInterface(riid, reinterpret_cast<void**>(&pkInterface));
}

// Cuts at the last forward slash: "sound/QdVmr.cpp" becomes "QdVmr.cpp", and a name without a
// slash is returned whole.
const char* BaseName(const char* pcPath) {
  const char* pcSlash = std::strrchr(pcPath, '/');
  return pcSlash ? pcSlash + 1 : pcPath;
}

}  // namespace

QdVmr::QdVmr() { Reset(); }

// Arguments that fail their test leave what Reset set, a null window and four streams; a count of
// 0 or 11 thus gives 4.
QdVmr::QdVmr(HWND hWindow, int32_t iStreams) {
  Reset();
  if (win32::IsWindow(hWindow)) m_hWindow = hWindow;
  if (iStreams >= 1 && iStreams <= kLayers) m_iStreams = iStreams;
}

QdVmr::~QdVmr() { ReleaseAll(); }

// Nulls the interface pointers without releasing them, so it may run only while the object holds
// none, as in the constructors. Calling it on a built graph would leak every reference.
void QdVmr::Reset() {
  std::memset(m_acError, 0, 1024);
  m_uiRotCookie = kNoCookie;
  m_iStreams = 4;
  m_hWindow = nullptr;
  for (IBaseFilter*& pkSource : m_apkSources) pkSource = nullptr;
  m_pkSoundRenderer = m_pkVmr = nullptr;
  m_pkGraphUnknown = nullptr;
  m_pkGraph = nullptr;
  m_pkFilterGraph = nullptr;
  m_pkFilterGraph2 = nullptr;
  m_pkControl = nullptr;
  m_pkEvent = nullptr;
  m_pkEventEx = nullptr;
  m_pkFilterConfig = nullptr;
  m_pkMixer = nullptr;
  m_pkWindowless = nullptr;
  m_pkD3DDevice = nullptr;
  m_pkD3D = nullptr;
}

void QdVmr::Initialize() {
  if (m_bInitialised) return;
  CoInitialize(nullptr);
  NiApplication* pkApplication = NiApplication::ms_pkApplication;
  // A bad handle doesn't stop the initialisation. A window given to the constructor then stays in
  // use, and with no window at all BuildVmr refuses later.
  SetWindow(pkApplication ? pkApplication->GetWindowReference() : nullptr);
  m_bInitialised = true;
}

bool QdVmr::SetWindow(HWND hWindow) {
  if (!win32::IsWindow(hWindow)) return ReportError("The window handle is invalid", E_INVALIDARG);
  m_hWindow = hWindow;
  return true;
}

// A file that could not be loaded still plays its graph: the movie
// manager's time limit ends what never completes.
bool QdVmr::Play(std::string kFile) {
  if (!m_bInitialised) return ReportError("No Initialize", E_FAIL);
  LoadFile(kFile.c_str(), 0);
  SetZOrder(0, 0);
  // LoadFile's result isn't tested, so these two checks decide whether Play goes on: a graph build
  // that failed early leaves one of the interfaces null.
  if (!m_pkControl) return ReportError("Can't play, no graph", E_FAIL);
  if (!m_pkWindowless) return ReportError("Can't play, no VMR", E_FAIL);
  // The position is set before the graph runs, so that the first frames already land in the right
  // place.
  FitVideo(true);
  m_pkControl->Run();
  m_bPlaying = true;
  return true;
}

// Maps the whole native frame onto the whole client area, which is read afresh on each call, so a
// resized window is followed. A 640x480 movie in a 1280x720 client area is stretched 2 times
// across and 1.5 times down while the aspect mode is none. Without a video size nothing is moved.
void QdVmr::FitVideo(bool bRepaint) {
  int32_t iWidth = 0, iHeight = 0;
  if (!m_pkWindowless || FAILED(m_pkWindowless->GetNativeVideoSize(&iWidth, &iHeight, nullptr, nullptr))) return;
  win32::RECT kSource;
  kSource.right = iWidth;
  kSource.bottom = iHeight;
  win32::RECT kDestination;
  win32::GetClientRect(m_hWindow, &kDestination);
  m_pkWindowless->SetVideoPosition(&kSource, &kDestination);
  if (bRepaint) m_pkWindowless->RepaintVideo(m_hWindow);
}

bool QdVmr::LoadFile(const char* pcFile, int32_t iLayer) {
  if (!pcFile) return ReportError("Could not load a file with an empty file name", E_INVALIDARG);
  if (iLayer < 0 || iLayer >= kLayers) return ReportError("Could not load a file, incorect layer", E_INVALIDARG);
  if (!m_pkGraph && !BuildGraph()) return false;
  bool bWasRunning = false;
  int32_t iState = State_Stopped;
  // Waits up to 500 ms for a pending state change to settle. The graph has to be stopped because
  // DirectShow doesn't let filters be reconnected while it runs. Any state but stopped counts as
  // running, so a paused graph also runs again afterwards.
  if (m_pkControl && SUCCEEDED(m_pkControl->GetState(500, &iState)) && iState != State_Stopped) {
    m_pkControl->Stop();
    bWasRunning = true;
  }
  const std::wstring kFile = UNI(pcFile);
  // A reference to the layer's slot, so the calls below store the new source straight into the
  // array.
  IBaseFilter*& pkSource = m_apkSources[iLayer];
  if (!pkSource) {
    const HRESULT hr = m_pkGraph->AddSourceFilter(kFile.c_str(), L"SOURCE", &pkSource);
    if (FAILED(hr)) return ReportError("Could not find a source filter for this file", hr);
  } else {
    // The old source and its chain leave the graph before the slot's reference is dropped, since
    // the removal starts from that pointer. The VMR is the stop filter and stays for the next file
    // and the other layers.
    RemoveFilterChain(pkSource, m_pkVmr);
    ReleaseInterface(pkSource);
    char acName[8];
    // Layer 3 gives "SRC03"; with layers 0 to 9 the name needs six of the eight bytes.
    std::snprintf(acName, sizeof acName, "SRC%02d", iLayer);
    const HRESULT hr = m_pkGraph->AddSourceFilter(kFile.c_str(), UNI(acName).c_str(), &pkSource);
    if (FAILED(hr)) {
      // A null slot makes IsValidLayer refuse the layer and sends the next load down the first
      // branch.
      pkSource = nullptr;
      return ReportError("Could not load the file", hr);
    }
  }
  if (!RenderGraph()) return false;
  // The flag can be set only if the control answered above, so the pointer needs no test here. The
  // failure returns before this leave the graph stopped.
  if (bWasRunning) m_pkControl->Run();
  return true;
}

bool QdVmr::BuildGraph() {
  // Old references go first, as the calls below overwrite the members. The old running-object
  // entry is revoked next because only one cookie is kept, and RegisterInRot would replace it.
  ReleaseInterfaces();
  RevokeFromRot();
  HRESULT hr = CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                reinterpret_cast<void**>(&m_pkGraphUnknown));
  if (FAILED(hr)) return ReportError("Could not build the graph", hr);
  // The results aren't tested: an interface the graph doesn't offer stays null, and the methods
  // that need it report that themselves.
  Query(m_pkGraphUnknown, IID_IGraphBuilder, m_pkGraph);
  Query(m_pkGraphUnknown, IID_IFilterGraph, m_pkFilterGraph);
  Query(m_pkGraphUnknown, IID_IFilterGraph2, m_pkFilterGraph2);
  Query(m_pkGraphUnknown, IID_IMediaControl, m_pkControl);
  Query(m_pkGraphUnknown, IID_IMediaEvent, m_pkEvent);
  Query(m_pkGraphUnknown, IID_IMediaEventEx, m_pkEventEx);
  if (m_pkEventEx) m_pkEventEx->SetNotifyWindow(reinterpret_cast<OAHWND>(m_hWindow), kGraphNotifyMessage, 0);
  // The sound renderer must be in the graph before any source is rendered, because RenderGraph
  // connects only to renderers already there. If it can't be added, the build still goes on.
  AddDirectSoundRenderer();
  RegisterInRot();
  m_bInitialised = true;
  return BuildVmr();
}

bool QdVmr::AddDirectSoundRenderer() {
  const HRESULT hr = CreateAndAddFilter(CLSID_DSoundRender, L"DirectSound", &m_pkSoundRenderer);
  if (FAILED(hr)) return ReportError("Could not add the DirectSoundRenderer", hr);
  return true;
}

// On success the caller's pointer holds a reference besides the one the graph takes. If the graph
// refuses the filter, it is released and the pointer nulled, so a failure leaves nothing to clean
// up.
HRESULT QdVmr::CreateAndAddFilter(REFCLSID rclsid, const wchar_t* pcName, IBaseFilter** ppFilter) {
  if (!m_pkGraph) return E_FAIL;
  HRESULT hr = CoCreateInstance(rclsid, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                reinterpret_cast<void**>(ppFilter));
  if (FAILED(hr)) return hr;
  hr = m_pkGraph->AddFilter(*ppFilter, pcName);
  if (FAILED(hr)) ReleaseInterface(*ppFilter);
  return hr;
}

bool QdVmr::BuildVmr() {
  if (!m_hWindow) return ReportError("Could not operate without a Window", E_FAIL);
  if (!m_pkGraph) return ReportError("Could not build the VMR, the graph isn't valid", E_FAIL);
  HRESULT hr = CoCreateInstance(CLSID_VideoMixingRenderer9, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                reinterpret_cast<void**>(&m_pkVmr));
  if (FAILED(hr)) return ReportError("Could not create an instance ofthe VMR9", hr);
  hr = m_pkGraph->AddFilter(m_pkVmr, L"VMR9");
  if (FAILED(hr)) return ReportError("Could not add the VMR9 to the Graph", hr);
  if (SUCCEEDED(Query(m_pkVmr, IID_IVMRFilterConfig9, m_pkFilterConfig))) {
    // The mode has to be chosen before the renderer's pins are connected and before the windowless
    // interface below is requested, as the VMR offers that interface only in windowless mode.
    // Setting the stream count also makes it load the mixer, which the mixer query below depends
    // on.
    m_pkFilterConfig->SetRenderingMode(VMR9Mode_Windowless);
    m_pkFilterConfig->SetNumberOfStreams(static_cast<uint32_t>(m_iStreams));
  }
  if (SUCCEEDED(Query(m_pkVmr, IID_IVMRWindowlessControl9, m_pkWindowless))) {
    // In windowless mode the renderer has no window of its own and must be told which one to draw
    // in.
    m_pkWindowless->SetVideoClippingWindow(m_hWindow);
    m_pkWindowless->SetAspectRatioMode(VMR9ARMode_None);
    m_pkWindowless->DisplayModeChanged();
  }
  Query(m_pkVmr, IID_IVMRMixerControl9, m_pkMixer);
  return true;
}

// Lists the graph in the running object table, where tools such as GraphEdit can find it.
// BuildGraph ignores the result, so a failure here doesn't prevent playback.
HRESULT QdVmr::RegisterInRot() {
  IRunningObjectTable* pkTable = nullptr;
  HRESULT hr = GetRunningObjectTable(0, &pkTable);
  if (FAILED(hr)) return hr;
  char acName[256];
  // The graph's address and the process id, both in hexadecimal, tell entries apart; process 4660
  // ends in "pid 00001234".
  std::snprintf(acName, sizeof acName, "FilterGraph %08" PRIxPTR " pid %08x",
                reinterpret_cast<uintptr_t>(m_pkGraphUnknown), static_cast<unsigned>(::getpid()));
  IMoniker* pkMoniker = nullptr;
  hr = CreateItemMoniker(L"!", UNI(acName).c_str(), &pkMoniker);
  if (SUCCEEDED(hr)) {
    hr = pkTable->Register(0, m_pkGraphUnknown, pkMoniker, &m_uiRotCookie);
    // Restores the marker for "not registered", so RevokeFromRot won't try to revoke a cookie that
    // was never given.
    if (FAILED(hr)) m_uiRotCookie = kNoCookie;
    pkMoniker->Release();
  }
  pkTable->Release();
  return hr;
}

void QdVmr::RevokeFromRot() {
  if (m_uiRotCookie == kNoCookie) return;
  IRunningObjectTable* pkTable = nullptr;
  if (SUCCEEDED(GetRunningObjectTable(0, &pkTable))) {
    pkTable->Revoke(m_uiRotCookie);
    pkTable->Release();
  }
  // The cookie is forgotten even if the table could not be reached, so each registration gets at
  // most one attempt.
  m_uiRotCookie = kNoCookie;
}

// Goes through all layers, skipping empty slots and sources without an output pin. The result says
// only that the graph interface exists; the outcome of connecting each pin is not passed on.
bool QdVmr::RenderGraph() {
  if (!m_pkFilterGraph2) return ReportError("Could not render the graph because it is not fully constructed", E_FAIL);
  for (IBaseFilter* pkSource : m_apkSources) {
    IPin* pkPin = nullptr;
    if (!pkSource || FAILED(GetPin(pkSource, PINDIR_OUTPUT, &pkPin))) continue;
    // The flag restricts the connection to renderers already in the graph. Without it DirectShow
    // could add a default video renderer, which opens a window of its own.
    m_pkFilterGraph2->RenderEx(pkPin, AM_RENDEREX_RENDERTOEXISTINGRENDERERS, nullptr);
    pkPin->Release();
  }
  return true;
}

HRESULT QdVmr::GetPin(IBaseFilter* pkFilter, PIN_DIRECTION eDirection, IPin** ppPin) {
  if (!pkFilter || !ppPin) return E_POINTER;
  *ppPin = nullptr;
  IEnumPins* pkPins = nullptr;
  HRESULT hr = pkFilter->EnumPins(&pkPins);
  if (FAILED(hr)) return hr;
  IPin* pkPin = nullptr;
  // A matching pin keeps the reference the enumerator gave it and passes to the caller, which must
  // release it; the other pins are released at once. Storing the match also ends the loop.
  while (!*ppPin && pkPins->Next(1, &pkPin, nullptr) == S_OK) {
    PIN_DIRECTION eFound = PINDIR_INPUT;
    if (SUCCEEDED(pkPin->QueryDirection(&eFound)) && eFound == eDirection) {
      *ppPin = pkPin;
    } else {
      pkPin->Release();
    }
  }
  pkPins->Release();
  return *ppPin ? S_OK : E_FAIL;
}

HRESULT QdVmr::GetConnectedFilter(IBaseFilter* pkFilter, PIN_DIRECTION eDirection, IBaseFilter** ppFilter) {
  if (!pkFilter || !ppFilter) return E_POINTER;
  *ppFilter = nullptr;
  IEnumPins* pkPins = nullptr;
  HRESULT hr = pkFilter->EnumPins(&pkPins);
  if (FAILED(hr)) return hr;
  // E_FAIL doubles as "still looking": unconnected pins and those of the other direction leave it
  // unchanged, while S_OK or E_UNEXPECTED ends the loop. A filter with no connected pin of the
  // direction therefore returns E_FAIL.
  hr = E_FAIL;
  IPin* pkPin = nullptr;
  while (hr == E_FAIL && pkPins->Next(1, &pkPin, nullptr) == S_OK) {
    PIN_DIRECTION eFound = PINDIR_INPUT;
    IPin* pkPeer = nullptr;
    if (FAILED(pkPin->QueryDirection(&eFound))) {
      hr = E_UNEXPECTED;
    } else if (eFound == eDirection && SUCCEEDED(pkPin->ConnectedTo(&pkPeer))) {
      PIN_INFO kInfo;
      // QueryPinInfo adds a reference to the filter it reports. That reference is handed on to the
      // caller, which is why only the peer pin is released here.
      hr = SUCCEEDED(pkPeer->QueryPinInfo(&kInfo)) && kInfo.pFilter ? S_OK : E_UNEXPECTED;
      *ppFilter = kInfo.pFilter;
      pkPeer->Release();
    }
    pkPin->Release();
  }
  pkPins->Release();
  return hr;
}

// Works from the far end back: for source, splitter, decoder and VMR with the VMR as stop filter,
// it removes the decoder, then the splitter, then the source. The neighbour is looked up before
// the removal, because removing a filter breaks its connections. The result is that of this filter
// alone.
HRESULT QdVmr::RemoveFilterChain(IBaseFilter* pkFilter, IBaseFilter* pkStop) {
  if (!pkFilter || !m_pkFilterGraph) return E_POINTER;
  IBaseFilter* pkNext = nullptr;
  if (SUCCEEDED(GetConnectedFilter(pkFilter, PINDIR_OUTPUT, &pkNext))) {
    if (pkNext != pkStop) RemoveFilterChain(pkNext, pkStop);
    pkNext->Release();
  }
  return m_pkFilterGraph->RemoveFilter(pkFilter);
}

IMediaSeeking* QdVmr::GetMediaSeeking() {
  if (!m_pkGraph) {
    ReportError("Can't return IMediaSeeking, no graph", E_FAIL);
    return nullptr;
  }
  IMediaSeeking* pkSeeking = nullptr;
  Query(m_pkGraph, IID_IMediaSeeking, pkSeeking);
  return pkSeeking;
}

// A layer counts as valid only while a source is loaded in it, so the layer settings are refused
// before the first load. The range test comes first to keep the index inside the array.
bool QdVmr::IsValidLayer(int32_t iLayer) const {
  return iLayer >= 0 && iLayer < kLayers && m_apkSources[iLayer] != nullptr;
}

bool QdVmr::SetZOrder(int32_t iLayer, uint32_t uiOrder) {
  if (!IsValidLayer(iLayer)) return ReportError("Can't set order, incorect layer", E_INVALIDARG);
  if (!m_pkMixer) return ReportError("Can't set order, no VMR", E_FAIL);
  const HRESULT hr = m_pkMixer->SetZOrder(static_cast<uint32_t>(iLayer), uiOrder);
  if (FAILED(hr)) return ReportError("Can't set ZOrder", hr);
  return true;
}

bool QdVmr::CheckStatus() {
  if (!m_bPlaying) return false;
  int32_t iCode = 0;
  LONG_PTR lParam1 = 0, lParam2 = 0;
  // The zero timeout makes this a poll that never waits. One event is taken per call, so with
  // three others queued ahead, the completion event is seen on the fourth call.
  const bool bEvent = m_pkEvent && SUCCEEDED(m_pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0));
  // Each event fetched must be given back, whatever its code, or the resources behind its
  // parameters leak.
  if (bEvent) m_pkEvent->FreeEventParams(iCode, lParam1, lParam2);
  FitVideo(false);
  if (bEvent && iCode == EC_COMPLETE) {
    // Stop also clears m_bPlaying, so later calls return false at once.
    Stop();
    return false;
  }
  return true;
}

bool QdVmr::Stop() {
  if (!m_bInitialised) return ReportError("No Initialize", E_FAIL);
  if (!m_pkControl) return ReportError("Can't stop, no graph", E_FAIL);
  m_pkControl->Stop();
  // Stopping alone keeps the position, so the graph is sought back to 0 for the next run to start
  // at the beginning. The stop position is left as it was.
  if (IMediaSeeking* pkSeeking = GetMediaSeeking()) {
    REFERENCE_TIME llStart = 0;
    pkSeeking->SetPositions(&llStart, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning);
    pkSeeking->Release();
  }
  m_bPlaying = false;
  return true;
}

void QdVmr::ReleaseInterfaces() {
  // Stop needs the control and graph interfaces, so it comes before any release. Notices to the
  // window are switched off next, while the event interface still exists.
  if (m_bPlaying) Stop();
  if (m_pkEventEx) m_pkEventEx->SetNotifyWindow(0, 0, 0);
  for (IBaseFilter*& pkSource : m_apkSources) ReleaseInterface(pkSource);
  ReleaseInterface(m_pkSoundRenderer);
  ReleaseInterface(m_pkWindowless);
  ReleaseInterface(m_pkMixer);
  ReleaseInterface(m_pkFilterConfig);
  ReleaseInterface(m_pkVmr);
  ReleaseInterface(m_pkEventEx);
  ReleaseInterface(m_pkEvent);
  ReleaseInterface(m_pkControl);
  ReleaseInterface(m_pkFilterGraph2);
  ReleaseInterface(m_pkFilterGraph);
  ReleaseInterface(m_pkGraph);
  // The graph's own interfaces go after the filters and renderer interfaces that belong to it.
  // Null members are skipped, so the method also works on an object that has built nothing yet.
  ReleaseInterface(m_pkGraphUnknown);
  ReleaseInterface(m_pkD3DDevice);
  ReleaseInterface(m_pkD3D);
}

// The running-object entry stays until the next graph build revokes it.
void QdVmr::ReleaseAll() {
  ReleaseInterfaces();
  // Play and Stop refuse from here until Initialize sets the flag again.
  m_bInitialised = false;
}

// The caller owns the returned reference and must release it; the graph keeps its own, and no
// member remembers the filter.
IBaseFilter* QdVmr::AddFilter(const char* pcName, REFCLSID rclsid) {
  if (pcName == nullptr || *pcName == '\0') {
    ReportError("Can't add filter, no valid name", E_INVALIDARG);
    return nullptr;
  }
  IBaseFilter* pkFilter = nullptr;
  const HRESULT hr = CreateAndAddFilter(rclsid, UNI(pcName).c_str(), &pkFilter);
  if (FAILED(hr)) {
    ReportError("Can't add filter", hr);
    return nullptr;
  }
  return pkFilter;
}

// The member keeps its own reference, so a caller that releases what it was given doesn't take the
// interface away from the player.
template <class Interface>
Interface* QdVmr::HandOut(Interface* pkInterface, const char* pcMissing) {
  if (!pkInterface) {
    ReportError(pcMissing, E_FAIL);
    return nullptr;
  }
  pkInterface->AddRef();
  return pkInterface;
}

IMediaControl* QdVmr::GetMediaControl() { return HandOut(m_pkControl, "Can't return IMediaControl, no graph"); }

IMediaEvent* QdVmr::GetMediaEvent() { return HandOut(m_pkEvent, "Can't return IMediaEvent, no graph"); }

IBasicAudio* QdVmr::GetBasicAudio() {
  if (!m_pkGraph) {
    ReportError("Can't return IBasicAudio, no graph", E_FAIL);
    return nullptr;
  }
  IBasicAudio* pkAudio = nullptr;
  // No member holds this interface, so it is queried on each call. The query itself adds the
  // caller's reference, which makes HandOut unnecessary.
  Query(m_pkGraph, IID_IBasicAudio, pkAudio);
  return pkAudio;
}

// The rectangle is written only once the size is known; on failure the caller's values stay.
bool QdVmr::GetVideoSize(win32::RECT* pkRect) {
  if (pkRect == nullptr) return ReportError("Can't return video size, rect struct invalid", E_INVALIDARG);
  if (!m_pkWindowless) return ReportError("Can't return video size, no VMR", E_FAIL);
  int32_t iWidth = 0, iHeight = 0;
  const HRESULT hr = m_pkWindowless->GetNativeVideoSize(&iWidth, &iHeight, nullptr, nullptr);
  if (FAILED(hr)) return ReportError("Can't return video size, VMR error", hr);
  *pkRect = win32::RECT();
  pkRect->right = iWidth;
  pkRect->bottom = iHeight;
  return true;
}

// An error returns 1, which is also a valid percentage, so the number alone doesn't reveal a
// failure.
int32_t QdVmr::GetAlpha(int32_t iLayer) {
  if (!IsValidLayer(iLayer)) {
    ReportError("Can't set alpha, incorect layer", E_INVALIDARG);
    return 1;
  }
  if (!m_pkMixer) {
    ReportError("Can't set alpha, no VMR", E_FAIL);
    return 1;
  }
  float fAlpha = 0.0f;
  if (FAILED(m_pkMixer->GetAlpha(static_cast<uint32_t>(iLayer), &fAlpha))) return 1;
  // Rounds to the nearest percent: 0.289 reads as 29, where cutting off would give 28.
  return static_cast<int32_t>(std::lround(fAlpha * 100.0f));
}

bool QdVmr::SetAlpha(int32_t iLayer, int32_t iAlpha) {
  if (!IsValidLayer(iLayer)) return ReportError("Can't set alpha, incorect layer", E_INVALIDARG);
  if (iAlpha < 0 || iAlpha > 100) return ReportError("Can't set alpha, incorrect alpha value", E_INVALIDARG);
  if (!m_pkMixer) return ReportError("Can't set alpha, no VMR", E_FAIL);
  // The mixer takes a fraction, so 25 becomes 0.25.
  return SUCCEEDED(m_pkMixer->SetAlpha(static_cast<uint32_t>(iLayer), static_cast<float>(iAlpha) / 100.0f));
}

// 0 is also a valid order, so the result alone doesn't tell an error from the value.
uint32_t QdVmr::GetZOrder(int32_t iLayer) {
  if (!IsValidLayer(iLayer)) {
    ReportError("Can't return order, incorect layer", E_INVALIDARG);
    return 0;
  }
  if (!m_pkMixer) {
    ReportError("Can't return order, no VMR", E_FAIL);
    return 0;
  }
  uint32_t uiOrder = 0;
  return SUCCEEDED(m_pkMixer->GetZOrder(static_cast<uint32_t>(iLayer), &uiOrder)) ? uiOrder : 0;
}

VMR9NormalizedRect QdVmr::RelativeRect(const win32::RECT& kRect) {
  int32_t iWidth = 0, iHeight = 0;
  VMR9NormalizedRect kRelative;
  if (!m_pkWindowless || FAILED(m_pkWindowless->GetNativeVideoSize(&iWidth, &iHeight, nullptr, nullptr)) ||
      iWidth == 0 || iHeight == 0) {
    return kRelative;
  }
  // Whole hundredths of the video's size.
  const auto Fraction = [](int32_t iSide, int32_t iSize) {
    // Multiplies in 64 bits, because a side above 21474836 times 100 would not fit in 32. The
    // division drops the remainder: 100 of 640 is 15.625 percent and gives 0.15. Nothing is
    // clamped, so a side beyond the video gives more than 1. The size test above keeps the divisor
    // from being zero.
    return static_cast<float>(static_cast<int64_t>(iSide) * 100 / iSize) / 100.0f;
  };
  kRelative.left = Fraction(kRect.left, iWidth);
  kRelative.right = Fraction(kRect.right, iWidth);
  kRelative.top = Fraction(kRect.top, iHeight);
  kRelative.bottom = Fraction(kRect.bottom, iHeight);
  return kRelative;
}

bool QdVmr::SetLayerRect(int32_t iLayer, const win32::RECT& kRect) {
  if (!IsValidLayer(iLayer)) return ReportError("Can't set layer rect, incorect layer", E_INVALIDARG);
  if (!m_pkMixer) return ReportError("Can't set layer rect, no VMR", E_FAIL);
  const VMR9NormalizedRect kRelative = RelativeRect(kRect);
  const HRESULT hr = m_pkMixer->SetOutputRect(static_cast<uint32_t>(iLayer), &kRelative);
  if (FAILED(hr)) return ReportError("Can't set layer rect", hr);
  return true;
}

bool QdVmr::SetAspectRatioMode(bool bKeepAspect) {
  if (!m_pkWindowless) return ReportError("Can't set aspect ratio, no VMR", E_FAIL);
  return SUCCEEDED(m_pkWindowless->SetAspectRatioMode(bKeepAspect ? VMR9ARMode_LetterBox : VMR9ARMode_None));
}

bool QdVmr::Repaint() {
  if (!m_pkWindowless) return ReportError("Can't repaint, no VMR", E_FAIL);
  return SUCCEEDED(m_pkWindowless->RepaintVideo(m_hWindow));
}

bool QdVmr::Resize() {
  if (!m_pkWindowless) return ReportError("Can't resize, no VMR", E_FAIL);
  // FitVideo reports nothing back, so true means only that a renderer exists, even if no video
  // size was available.
  FitVideo(false);
  return true;
}

bool QdVmr::ResetGraph() {
  // Stops the graph whatever m_bPlaying says, while ReleaseInterfaces stops it only when that flag
  // is set.
  if (m_pkControl) m_pkControl->Stop();
  try {
    ReleaseAll();
  } catch (...) {
    return ReportError("Can't reset graph, we have serious bugs...", E_FAIL);
  }
  return true;
}

bool QdVmr::InitDirect3D() {
  // The device goes before the Direct3D object that created it, and both go before new ones
  // overwrite the members.
  ReleaseInterface(m_pkD3DDevice);
  ReleaseInterface(m_pkD3D);
  m_pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
  if (!m_pkD3D) return ReportError("Cannot initialize Direct3D", E_FAIL);
  D3DDISPLAYMODE kMode = {};
  HRESULT hr = m_pkD3D->GetAdapterDisplayMode(kDefaultAdapter, &kMode);
  if (FAILED(hr)) return ReportError("Cannot get display adaptater infos from Direct3d", hr);
  // The back buffer size stays zero, for which Direct3D 9 takes the client area of the device
  // window in windowed mode. The format is that of the current display mode.
  D3DPRESENT_PARAMETERS kParams = {};
  kParams.Windowed = 1;
  kParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
  kParams.BackBufferFormat = kMode.Format;
  kParams.hDeviceWindow = m_hWindow;
  hr = m_pkD3D->CreateDevice(kDefaultAdapter, D3DDEVTYPE_HAL, m_hWindow, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &kParams,
                             &m_pkD3DDevice);
  if (FAILED(hr)) {
    // The Direct3D object is kept after this failure; the next call or ReleaseInterfaces releases
    // it.
    m_pkD3DDevice = nullptr;
    return ReportError("Cannot create the Direct3d device", hr);
  }
  return true;
}

bool QdVmr::SetAlphaBitmap(const char*, int32_t, uint32_t, const win32::RECT&) {
  return ReportError("Can't set bitmap, no VMR", E_FAIL);
}

bool QdVmr::UpdateAlphaBitmap(int32_t, uint32_t, const win32::RECT&) {
  return ReportError("Can't set bitmap, no VMR", E_FAIL);
}

// The default arguments are evaluated where the call stands, so the text names the caller's place
// and not this one. The constant false lets bool methods return the call directly. Each report
// replaces the last, and snprintf cuts a text too long for the buffer.
bool QdVmr::ReportError(const char* pcMessage, HRESULT hr, const char* pcFile, int iLine) {
  wchar_t acDescription[kErrorDescriptionLength];
  const auto uiCode = static_cast<unsigned>(hr);
  // Without a system description the text ends at the code; E_FAIL shows as 0x80004005.
  if (AMGetErrorTextW(hr, acDescription, kErrorDescriptionLength) > 0) {
    std::snprintf(m_acError, sizeof m_acError, "[ERROR in %s, line %d] %s : COM Error 0x%x, %s", BaseName(pcFile),
                  iLine, pcMessage, uiCode, MB(acDescription).c_str());
  } else {
    std::snprintf(m_acError, sizeof m_acError, "[ERROR in %s, line %d] %s : COM Error 0x%x", BaseName(pcFile), iLine,
                  pcMessage, uiCode);
  }
  return false;
}
