/*
 * Plays one movie file at a time through a DirectShow filter graph, drawn in a child window of the
 * application's window. Play starts COM and the graph if needed, renders the file, sets the range
 * and runs it. The caller then keeps calling Update, which takes the graph's events, fades the
 * sound near the end and stops on completion. Stop and a failed open release everything, so the
 * next Play builds a new graph.
 */
#include "client/features/sound/QdDshowPlay.h"

#include <cmath>
#include <limits>

#include "base/text/TextConvert.h"
#include "client/app/NiApplication.h"
#include "client/app/QdError.h"
#include "platform/win32/User32.h"

namespace {

// REFERENCE_TIME counts units of 100 nanoseconds.
constexpr double MOVIE_TICKS_PER_SECOND = 10000000.0;
constexpr int32_t MOVIE_WINDOW_WIDTH = 428;
constexpr int32_t MOVIE_WINDOW_HEIGHT = 320;
// The caption DirectShow gives its video window by default; Open finds the window by it.
constexpr const wchar_t* MOVIE_WINDOW_TITLE = L"ActiveMovie Window";

// Takes the pointer by reference and clears it, so releasing twice does nothing the second time.
template <class Interface>
void ReleaseMovieInterface(Interface*& pkInterface) {
  if (pkInterface) pkInterface->Release();
  pkInterface = nullptr;
}

}  // namespace

// 1.5 seconds become 15000000. Values out of range are clamped first, because casting them to an
// integer is undefined.
REFERENCE_TIME QdDshowPlay::ToReferenceTime(float fSeconds) {
  const double dTicks = static_cast<double>(fSeconds) * MOVIE_TICKS_PER_SECOND;
  // 2^63 is the first double past the largest 64-bit value.
  constexpr double dLimit = 9223372036854775808.0;
  // The negated comparison also catches NaN, which becomes 0.
  if (!(dTicks > -dLimit)) return std::isnan(dTicks) ? 0 : std::numeric_limits<REFERENCE_TIME>::min();
  if (dTicks >= dLimit) return std::numeric_limits<REFERENCE_TIME>::max();
  return static_cast<REFERENCE_TIME>(dTicks);
}

bool QdDshowPlay::Init() {
  if (m_bInit) return true;
  if (FAILED(CoInitialize(nullptr))) {
    QdOutputDebugString("ERROR - Could not initialize COM library");
    return false;
  }
  // Set before the graph is created, so a later failure still balances CoInitialize.
  m_bComInitialized = true;
  struct Step {
    REFIID riid;
    void** ppv;
    const char* pcFailure;
  };
  const Step akSteps[] = {
      {IID_IMediaControl, reinterpret_cast<void**>(&m_pControl), "ERROR - Could not have MediaControl. "},
      {IID_IMediaEvent, reinterpret_cast<void**>(&m_pEvent), "ERROR - Could not have MediaEvent. "},
      {IID_IMediaSeeking, reinterpret_cast<void**>(&m_pSeeking), "ERROR - Could not have MediaSeeking."},
  };
  bool bReady = SUCCEEDED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                           reinterpret_cast<void**>(&m_pGraph)));
  if (!bReady) QdOutputDebugString("ERROR - Could not create the Filter Graph Manager. ");
  for (const Step& kStep : akSteps) {
    if (!bReady) break;
    bReady = SUCCEEDED(m_pGraph->QueryInterface(kStep.riid, kStep.ppv));
    if (!bReady) QdOutputDebugString("%s", kStep.pcFailure);
  }
  NiApplication* pkApplication = NiApplication::ms_pkApplication;
  m_hOwner = pkApplication ? pkApplication->GetWindowReference() : nullptr;
  // IsWindow is false for a null handle, so starting without an application fails here too.
  if (bReady && !win32::IsWindow(m_hOwner)) bReady = false;
  // A failed start gives back what it took: nothing stays initialised.
  if (!bReady) {
    ReleaseAll();
    return false;
  }
  m_bInit = true;
  return true;
}

// On failure the graph may be half built; Play then calls Close.
bool QdDshowPlay::Open(const std::string& kFile, bool bFillWindow) {
  // A second Open on one graph holds one video window, not two.
  ReleaseMovieInterface(m_pVideoWindow);
  if (!m_pGraph || FAILED(m_pGraph->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(&m_pVideoWindow)))) {
    QdOutputDebugString("ERROR - Could not have VideoWindow. ");
    return false;
  }
  if (FAILED(m_pGraph->RenderFile(UNI(kFile).c_str(), nullptr))) return false;
  // The video window exists once the file is rendered: only then can it
  // take its owner.
  const auto hOwner = reinterpret_cast<OAHWND>(m_hOwner);
  m_pVideoWindow->put_Owner(hOwner);
  // Mouse and keyboard messages for the video go to the owner window.
  m_pVideoWindow->put_MessageDrain(hOwner);
  win32::RECT kClient;
  win32::GetClientRect(m_hOwner, &kClient);
  m_pVideoWindow->put_WindowStyle(static_cast<int32_t>(win32::WS_CHILD | win32::WS_CLIPSIBLINGS));
  if (bFillWindow) {
    NiApplication* pkApplication = NiApplication::ms_pkApplication;
    if (pkApplication && pkApplication->GetFullscreen()) m_pVideoWindow->put_FullScreenMode(OATRUE);
    // The call takes a width and a height. A client area starts at 0, 0, so right and bottom are
    // just that.
    m_pVideoWindow->SetWindowPosition(kClient.left, kClient.top, kClient.right, kClient.bottom);
  } else {
    const int32_t iWidth = kClient.right - kClient.left;
    const int32_t iHeight = kClient.bottom - kClient.top;
    // In a client area of 1024 by 768 the corner is at 512 - 214 = 298 and 384 - 160 = 224.
    m_pVideoWindow->SetWindowPosition(iWidth / 2 - MOVIE_WINDOW_WIDTH / 2, iHeight / 2 - MOVIE_WINDOW_HEIGHT / 2,
                                      MOVIE_WINDOW_WIDTH, MOVIE_WINDOW_HEIGHT);
  }
  // The graph's own video window, now the owner's child: never a window of
  // the same title that belongs to someone else.
  m_hVideo = win32::FindWindowExW(m_hOwner, nullptr, nullptr, MOVIE_WINDOW_TITLE);
  if (!m_hVideo) return false;
  win32::SetParent(m_hVideo, m_hOwner);
  win32::InvalidateRect(m_hOwner, nullptr, true);
  m_pVideoWindow->put_Visible(OATRUE);
  win32::ShowWindow(m_hVideo, win32::SW_SHOWNORMAL);
  win32::UpdateWindow(m_hVideo);
  return true;
}

bool QdDshowPlay::Play(const std::string& kFile, float fStartTime, float fEndTime, float fVolumeDecTime,
                       bool bFillWindow) {
  if (kFile.empty() || !Init()) return false;
  if (!Open(kFile, bFillWindow)) {
    Close();
    return false;
  }
  // A start of -1 plays the whole file and ignores the end time. An end of -1 keeps the graph's
  // own stop position.
  if (fStartTime != -1.0f) {
    REFERENCE_TIME llStart = ToReferenceTime(fStartTime);
    REFERENCE_TIME llEnd = ToReferenceTime(fEndTime);
    m_pSeeking->SetPositions(&llStart, AM_SEEKING_AbsolutePositioning, fEndTime == -1.0f ? nullptr : &llEnd,
                             fEndTime == -1.0f ? AM_SEEKING_NoPositioning : AM_SEEKING_AbsolutePositioning);
  }
  if (FAILED(m_pControl->Run())) return false;
  m_pVideoWindow->HideCursor(OATRUE);
  m_fVolumeDecTime = fVolumeDecTime;
  m_bPlaying = true;
  return true;
}

bool QdDshowPlay::Update() {
  if (!m_bPlaying || !m_pEvent) return false;
  int32_t iCode = 0;
  LONG_PTR lParam1 = 0;
  LONG_PTR lParam2 = 0;
  // A timeout of 0 never blocks the caller. One event is taken per call; others wait for the next.
  const bool bTaken = SUCCEEDED(m_pEvent->GetEvent(&iCode, &lParam1, &lParam2, 0));
  if (bTaken) m_pEvent->FreeEventParams(iCode, lParam1, lParam2);
  if (bTaken && iCode == EC_COMPLETE) {
    // Stop may release m_pEvent and m_pSeeking, so nothing after it may use them.
    Stop();
    return false;
  }
  if (m_fVolumeDecTime != 0.0f) FadeVolume();
  if (bTaken && iCode != 0) QdOutputDebugString("DS Event %d\n", static_cast<int>(iCode));
  return true;
}

// Sets the volume from the share of the fade time still left. Update calls it only for a fade time
// other than 0, so the division has a divisor.
void QdDshowPlay::FadeVolume() {
  REFERENCE_TIME llCurrent = 0;
  REFERENCE_TIME llStop = 0;
  if (!m_pSeeking || FAILED(m_pSeeking->GetCurrentPosition(&llCurrent)) || FAILED(m_pSeeking->GetStopPosition(&llStop)))
    return;
  const double dFade = MOVIE_TICKS_PER_SECOND * m_fVolumeDecTime;
  const double dRemaining = static_cast<double>(llStop - llCurrent);
  if (!(dRemaining < dFade)) return;
  double dShare = dRemaining / dFade;
  if (dShare < 0.0) dShare = 0.0;
  IBasicAudio* pkAudio = nullptr;
  if (FAILED(m_pGraph->QueryInterface(IID_IBasicAudio, reinterpret_cast<void**>(&pkAudio)))) return;
  // DirectShow volume runs from -10000 to 0 in hundredths of a decibel. A share of 1 gives 0, 0.5
  // gives -301, and 0 gives -10000, because the 1e-10 keeps the logarithm finite.
  pkAudio->put_Volume(static_cast<int32_t>(1000.0 * std::log10((1.0 - 1e-10) * dShare + 1e-10)));
  pkAudio->Release();
}

bool QdDshowPlay::Stop() {
  if (!m_bInit) return true;
  // If the graph does not stop, everything is kept, so Stop can be called again.
  if (!m_pControl || FAILED(m_pControl->Stop())) return false;
  Close();
  m_bPlaying = false;
  return true;
}

void QdDshowPlay::Close() {
  if (!m_bInit) return;
  ReleaseAll();
}

// Init calls this directly because Close does nothing until m_bInit is set. The window is hidden
// while its interface still exists, and every interface goes before CoUninitialize.
void QdDshowPlay::ReleaseAll() {
  if (m_pVideoWindow) m_pVideoWindow->put_Visible(OAFALSE);
  ReleaseMovieInterface(m_pVideoWindow);
  if (m_hVideo) {
    win32::ShowWindow(m_hVideo, win32::SW_HIDE);
    win32::UpdateWindow(m_hVideo);
    m_hVideo = nullptr;
  }
  ReleaseMovieInterface(m_pControl);
  ReleaseMovieInterface(m_pEvent);
  ReleaseMovieInterface(m_pSeeking);
  ReleaseMovieInterface(m_pGraph);
  if (m_bComInitialized) CoUninitialize();
  m_bComInitialized = false;
  m_bInit = false;
}
