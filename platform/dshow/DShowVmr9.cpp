/*
 * Answers the VMR-9's configuration, windowless and mixer calls and draws its pictures. Setters
 * check their arguments first, so a refused call changes nothing, and then write the machine's
 * record, in several cases together with a member that later calls read. Pictures come in through
 * ShowPicture, which keeps the latest one; both it and RepaintVideo end in Draw, which hands that
 * picture to the machine's video output. The rendering mode and the clipping window have to be set
 * before Draw passes anything on.
 */
#include "platform/dshow/DShowVmr9.h"

#include "platform/dshow/DShowMachine.h"
#include "platform/win32/User32.h"

namespace {

DShowMachine::Vmr& Record() { return DShowMachine::Get().m_kLast.kVmr; }

}  // namespace

// The answer depends on the filter's state: the windowless control is refused before
// SetRenderingMode has succeeded, the mixer control before SetNumberOfStreams has. The casts
// matter because each interface is a separate base with its own address, which a void pointer
// cannot adjust later.
bool DShowVmr9::FindInterface(REFIID riid, void** ppvObject) {
  if (riid == IID_IVMRFilterConfig9) {
    *ppvObject = static_cast<IVMRFilterConfig9*>(this);
  } else if (riid == IID_IVMRWindowlessControl9 && IsWindowless()) {
    *ppvObject = static_cast<IVMRWindowlessControl9*>(this);
  } else if (riid == IID_IVMRMixerControl9 && m_uiStreams > 0) {
    *ppvObject = static_cast<IVMRMixerControl9*>(this);
  } else {
    return false;
  }
  return true;
}

HRESULT DShowVmr9::SetRenderingMode(uint32_t dwMode) {
  if (dwMode != VMR9Mode_Windowless) return E_INVALIDARG;
  m_uiMode = Record().uiMode = dwMode;
  return S_OK;
}

HRESULT DShowVmr9::SetNumberOfStreams(uint32_t dwStreams) {
  if (dwStreams < 1 || dwStreams > 16) return E_INVALIDARG;
  // All pins are checked before the count changes, so one connected pin leaves the pins and the
  // stream count as they were.
  for (size_t i = 0; i < PinCount(); ++i) {
    if (GetPin(i).GetPeer()) return VFW_E_WRONG_STATE;
  }
  SetInputPins(dwStreams);
  m_uiStreams = Record().uiStreams = dwStreams;
  return S_OK;
}

HRESULT DShowVmr9::SetVideoClippingWindow(HWND hWindow) {
  if (!win32::IsWindow(hWindow)) return E_INVALIDARG;
  m_hClippingWindow = Record().hClippingWindow = hWindow;
  return S_OK;
}

HRESULT DShowVmr9::SetAspectRatioMode(uint32_t dwMode) {
  if (dwMode != VMR9ARMode_None && dwMode != VMR9ARMode_LetterBox) return E_INVALIDARG;
  Record().uiAspectRatioMode = dwMode;
  return S_OK;
}

HRESULT DShowVmr9::DisplayModeChanged() {
  ++Record().uiDisplayModeChanges;
  return S_OK;
}

HRESULT DShowVmr9::GetNativeVideoSize(int32_t* plWidth, int32_t* plHeight, int32_t* plArWidth, int32_t* plArHeight) {
  if (!plWidth || !plHeight) return E_POINTER;
  // The first connected pin decides, and the aspect ratio is simply the size again: a 4 x 2 movie
  // reports 4 to 2.
  for (size_t i = 0; i < PinCount(); ++i) {
    const DShowPin* pkPeer = GetPin(i).GetPeer();
    if (!pkPeer) continue;
    *plWidth = pkPeer->GetOwner().m_iWidth;
    *plHeight = pkPeer->GetOwner().m_iHeight;
    if (plArWidth) *plArWidth = *plWidth;
    if (plArHeight) *plArHeight = *plHeight;
    return S_OK;
  }
  return VFW_E_NOT_CONNECTED;
}

HRESULT DShowVmr9::SetVideoPosition(const win32::RECT* pSource, const win32::RECT* pDestination) {
  if (!pSource && !pDestination) return E_POINTER;
  DShowMachine::Vmr& kRecord = Record();
  // A null rectangle keeps its earlier value. Nothing is drawn here; the new position shows with
  // the next picture or repaint.
  if (pSource) m_kSource = kRecord.kSource = *pSource;
  if (pDestination) m_kDestination = kRecord.kDestination = *pDestination;
  ++kRecord.uiPositions;
  return S_OK;
}

HRESULT DShowVmr9::RepaintVideo(HWND hWindow) {
  // The window passed in is only checked; Draw uses the clipping window.
  if (!win32::IsWindow(hWindow)) return E_INVALIDARG;
  ++Record().uiRepaints;
  Draw();
  return S_OK;
}

void DShowVmr9::ShowPicture(const DShowMovieFile::Picture& kPicture) {
  ++Record().uiPictures;
  m_kPicture = kPicture;
  Draw();
}

// Without a position the whole picture covers the window's client area.
void DShowVmr9::Draw() const {
  const DShowMachine::VideoOutput& kOutput = DShowMachine::Get().m_kVideoOutput;
  // The clipping window is tested again because it may have been destroyed since it was set.
  if (!kOutput || !IsWindowless() || m_kPicture.kPixels.empty() || !win32::IsWindow(m_hClippingWindow)) return;
  win32::RECT kSource;
  kSource.right = m_kPicture.iWidth;
  kSource.bottom = m_kPicture.iHeight;
  win32::RECT kDestination;
  win32::GetClientRect(m_hClippingWindow, &kDestination);
  kOutput(m_hClippingWindow, m_kPicture, m_kSource.value_or(kSource), m_kDestination.value_or(kDestination));
}

HRESULT DShowVmr9::SetZOrder(uint32_t dwStream, uint32_t dwZ) {
  if (dwStream >= m_uiStreams) return E_INVALIDARG;
  m_kZOrders[dwStream] = Record().kZOrders[dwStream] = dwZ;
  return S_OK;
}

HRESULT DShowVmr9::GetZOrder(uint32_t dwStream, uint32_t* pdwZ) {
  if (!pdwZ) return E_POINTER;
  if (dwStream >= m_uiStreams) return E_INVALIDARG;
  // A lookup with find adds no entry, so an unset stream reads as 0 and stays unset.
  const auto kFound = m_kZOrders.find(dwStream);
  *pdwZ = kFound != m_kZOrders.end() ? kFound->second : 0;
  return S_OK;
}

HRESULT DShowVmr9::SetAlpha(uint32_t dwStream, float fAlpha) {
  // The negated range test also refuses NaN, for which both comparisons are false.
  if (dwStream >= m_uiStreams || !(fAlpha >= 0.0f && fAlpha <= 1.0f)) return E_INVALIDARG;
  m_kAlphas[dwStream] = Record().kAlphas[dwStream] = fAlpha;
  return S_OK;
}

// A stream is opaque until its alpha is set.
HRESULT DShowVmr9::GetAlpha(uint32_t dwStream, float* pfAlpha) {
  if (!pfAlpha) return E_POINTER;
  if (dwStream >= m_uiStreams) return E_INVALIDARG;
  const auto kFound = m_kAlphas.find(dwStream);
  *pfAlpha = kFound != m_kAlphas.end() ? kFound->second : 1.0f;
  return S_OK;
}

HRESULT DShowVmr9::SetOutputRect(uint32_t dwStream, const VMR9NormalizedRect* pRect) {
  if (!pRect) return E_POINTER;
  if (dwStream >= m_uiStreams) return E_INVALIDARG;
  Record().kOutputRects[dwStream] = *pRect;
  return S_OK;
}
