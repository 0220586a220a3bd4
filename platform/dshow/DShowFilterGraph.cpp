#include "platform/dshow/DShowFilterGraph.h"

#include <algorithm>

#include "platform/dshow/DShowMachine.h"
#include "platform/win32/User32.h"

namespace {

constexpr const wchar_t* VIDEO_WINDOW_CLASS = L"VideoRenderer";
constexpr const wchar_t* VIDEO_WINDOW_TITLE = L"ActiveMovie Window";

DShowMachine& Machine() { return DShowMachine::Get(); }

HWND OwnerWindow(OAHWND hOwner) { return reinterpret_cast<HWND>(hOwner); }

}  // namespace

DShowFilterGraph::DShowFilterGraph() { Machine().AddGraph(this); }

DShowFilterGraph::~DShowFilterGraph() {
  if (m_hVideo) win32::DestroyWindow(m_hVideo);
  Machine().RemoveGraph(this);
}

void DShowFilterGraph::RegisterVideoWindowClass() {
  win32::WNDCLASSEXW kClass;
  kClass.lpszClassName = VIDEO_WINDOW_CLASS;
  kClass.lpfnWndProc = &win32::DefWindowProcW;
  win32::RegisterClassExW(kClass);
}

HRESULT DShowFilterGraph::QueryInterface(REFIID riid, void** ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  if (Machine().m_kFailedQueries.count(riid)) return E_NOINTERFACE;
  if (riid == IID_IUnknown || riid == IID_IGraphBuilder) {
    *ppvObject = static_cast<IGraphBuilder*>(this);
  } else if (riid == IID_IMediaControl) {
    *ppvObject = static_cast<IMediaControl*>(this);
  } else if (riid == IID_IMediaEvent) {
    *ppvObject = static_cast<IMediaEvent*>(this);
  } else if (riid == IID_IMediaSeeking) {
    *ppvObject = static_cast<IMediaSeeking*>(this);
  } else if (riid == IID_IVideoWindow) {
    *ppvObject = static_cast<IVideoWindow*>(this);
  } else if (riid == IID_IBasicAudio) {
    *ppvObject = static_cast<IBasicAudio*>(this);
  } else {
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

uint32_t DShowFilterGraph::Release() {
  const uint32_t uiLeft = --m_uiReferences;
  if (uiLeft == 0) delete this;
  return uiLeft;
}

HRESULT DShowFilterGraph::RenderFile(const wchar_t* pcFile, const wchar_t*) {
  double dSeconds = 0.0;
  if (!pcFile || !Machine().FindMovie(pcFile, dSeconds)) return VFW_E_NOT_FOUND;
  Machine().m_kLast.kRendered = pcFile;
  m_bRendered = true;
  m_llPosition = 0;
  m_llStop = static_cast<REFERENCE_TIME>(dSeconds * 10000000.0);
  if (!m_hVideo) {
    RegisterVideoWindowClass();
    m_hVideo = win32::CreateWindowExW(0, VIDEO_WINDOW_CLASS, VIDEO_WINDOW_TITLE, 0, 0, 0, 320, 240, nullptr, 0, nullptr,
                                      nullptr);
    Machine().m_kLast.hVideoWindow = m_hVideo;
  }
  return S_OK;
}

HRESULT DShowFilterGraph::Run() {
  if (!m_bRendered || Machine().m_bFailRun) return E_FAIL;
  m_bRunning = true;
  ++Machine().m_kLast.uiRuns;
  return S_OK;
}

HRESULT DShowFilterGraph::Stop() {
  if (Machine().m_bFailStop) return E_FAIL;
  m_bRunning = false;
  ++Machine().m_kLast.uiStops;
  return S_OK;
}

void DShowFilterGraph::Advance(REFERENCE_TIME llTicks) {
  if (!m_bRunning) return;
  m_llPosition = std::min(m_llPosition + llTicks, m_llStop);
  if (m_llPosition >= m_llStop && !m_bCompleted) {
    m_bCompleted = true;
    m_kEvents.push_back(EC_COMPLETE);
  }
}

HRESULT DShowFilterGraph::GetEvent(int32_t* plEventCode, LONG_PTR* plParam1, LONG_PTR* plParam2, int32_t) {
  if (!plEventCode || !plParam1 || !plParam2) return E_POINTER;
  if (m_kEvents.empty()) return E_ABORT;
  *plEventCode = m_kEvents.front();
  *plParam1 = *plParam2 = 0;
  m_kEvents.pop_front();
  ++Machine().m_iOutstandingEventParams;
  return S_OK;
}

HRESULT DShowFilterGraph::FreeEventParams(int32_t, LONG_PTR, LONG_PTR) {
  --Machine().m_iOutstandingEventParams;
  return S_OK;
}

HRESULT DShowFilterGraph::SetPositions(REFERENCE_TIME* pCurrent, uint32_t dwCurrentFlags, REFERENCE_TIME* pStop,
                                       uint32_t dwStopFlags) {
  const bool bCurrent = (dwCurrentFlags & AM_SEEKING_AbsolutePositioning) != 0;
  const bool bStop = (dwStopFlags & AM_SEEKING_AbsolutePositioning) != 0;
  if ((bCurrent && !pCurrent) || (bStop && !pStop)) return E_POINTER;
  Machine().m_kLast.kSeeks.push_back({bCurrent ? *pCurrent : 0, dwCurrentFlags, bStop ? *pStop : 0, dwStopFlags});
  if (bCurrent) m_llPosition = *pCurrent;
  if (bStop) m_llStop = *pStop;
  m_bCompleted = false;
  return S_OK;
}

HRESULT DShowFilterGraph::GetCurrentPosition(REFERENCE_TIME* pCurrent) {
  if (!pCurrent) return E_POINTER;
  *pCurrent = m_llPosition;
  return S_OK;
}

HRESULT DShowFilterGraph::GetStopPosition(REFERENCE_TIME* pStop) {
  if (!pStop) return E_POINTER;
  *pStop = m_llStop;
  return S_OK;
}

HRESULT DShowFilterGraph::put_Owner(OAHWND hOwner) {
  if (!m_hVideo) return E_FAIL;
  Machine().m_kLast.kWindow.hOwner = hOwner;
  win32::SetParent(m_hVideo, OwnerWindow(hOwner));
  return S_OK;
}

HRESULT DShowFilterGraph::put_MessageDrain(OAHWND hDrain) {
  Machine().m_kLast.kWindow.hDrain = hDrain;
  return S_OK;
}

HRESULT DShowFilterGraph::put_WindowStyle(int32_t lStyle) {
  if (!m_hVideo) return E_FAIL;
  Machine().m_kLast.kWindow.iStyle = lStyle;
  win32::SetWindowLongW(m_hVideo, win32::GWL_STYLE, lStyle);
  return S_OK;
}

HRESULT DShowFilterGraph::put_FullScreenMode(int32_t lMode) {
  Machine().m_kLast.kWindow.iFullScreen = lMode;
  return S_OK;
}

HRESULT DShowFilterGraph::SetWindowPosition(int32_t lLeft, int32_t lTop, int32_t lWidth, int32_t lHeight) {
  if (!m_hVideo) return E_FAIL;
  DShowMachine::VideoWindow& kWindow = Machine().m_kLast.kWindow;
  kWindow.iLeft = lLeft;
  kWindow.iTop = lTop;
  kWindow.iWidth = lWidth;
  kWindow.iHeight = lHeight;
  win32::MoveWindow(m_hVideo, lLeft, lTop, lWidth, lHeight, true);
  return S_OK;
}

HRESULT DShowFilterGraph::put_Visible(int32_t lVisible) {
  if (!m_hVideo) return E_FAIL;
  Machine().m_kLast.kWindow.iVisible = lVisible;
  win32::ShowWindow(m_hVideo, lVisible ? win32::SW_SHOW : win32::SW_HIDE);
  return S_OK;
}

HRESULT DShowFilterGraph::HideCursor(int32_t lHide) {
  Machine().m_kLast.kWindow.iCursorHidden = lHide;
  return S_OK;
}

HRESULT DShowFilterGraph::put_Volume(int32_t lVolume) {
  if (lVolume < -10000 || lVolume > 0) return E_INVALIDARG;
  Machine().m_kLast.kVolumes.push_back(lVolume);
  return S_OK;
}
