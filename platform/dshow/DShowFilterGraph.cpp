/*
 * Runs a playback graph as one COM object: member filters are joined through their pins, and a
 * position in 100-nanosecond units serves as the clock that picks the picture and the sound.
 * RenderFile, or AddSourceFilter followed by RenderEx, builds the chain and sets the clock to 0.
 * Run then lets Advance move it, and reaching the end queues a completion event that GetEvent
 * hands out. Calls and settings are also noted in m_kLast of the shared DShowMachine. The setters
 * that act on the video window itself fail until RenderFile has created it.
 */
#include "platform/dshow/DShowFilterGraph.h"

#include <algorithm>
#include <optional>

#include "platform/dshow/DShowFilter.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/dshow/DShowMovieSound.h"
#include "platform/dshow/DShowVmr9.h"
#include "platform/win32/Paths.h"
#include "platform/win32/User32.h"

namespace {

constexpr const wchar_t* VIDEO_WINDOW_CLASS = L"VideoRenderer";
constexpr const wchar_t* VIDEO_WINDOW_TITLE = L"ActiveMovie Window";

DShowMachine& Machine() { return DShowMachine::Get(); }

HWND OwnerWindow(OAHWND hOwner) { return reinterpret_cast<HWND>(hOwner); }

}  // namespace

DShowFilterGraph::DShowFilterGraph() { Machine().AddGraph(this); }

DShowFilterGraph::~DShowFilterGraph() {
  // Every connection is undone before the first Release, so no filter can be deleted while another
  // member's pin is still joined to it.
  for (Member& kMember : m_kMembers) kMember.pkFilter->DisconnectAll();
  for (Member& kMember : m_kMembers) kMember.pkFilter->Release();
  if (m_hVideo) win32::DestroyWindow(m_hVideo);
  Machine().RemoveGraph(this);
}

// Each graph comes here before it makes its window, so the class may already be registered by an
// earlier graph.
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
  // Six base interfaces each bring their own IUnknown, so a query for it has to settle on one. COM
  // callers compare this pointer to tell objects apart, which is why it must be the same every
  // time. The casts matter throughout: a void pointer drops the type, and each interface sits at
  // its own place in the object.
  if (riid == IID_IUnknown || riid == IID_IGraphBuilder) {
    *ppvObject = static_cast<IGraphBuilder*>(this);
  } else if (riid == IID_IFilterGraph) {
    *ppvObject = static_cast<IFilterGraph*>(this);
  } else if (riid == IID_IFilterGraph2) {
    *ppvObject = static_cast<IFilterGraph2*>(this);
  } else if (riid == IID_IMediaControl) {
    *ppvObject = static_cast<IMediaControl*>(this);
  } else if (riid == IID_IMediaEvent) {
    *ppvObject = static_cast<IMediaEvent*>(this);
  } else if (riid == IID_IMediaEventEx) {
    *ppvObject = static_cast<IMediaEventEx*>(this);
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
  // The destructor is private, so a graph ends here, when its last reference is given back.
  if (uiLeft == 0) delete this;
  return uiLeft;
}

// The result points into m_kMembers and is valid only until a member is added or removed.
const DShowFilterGraph::Member* DShowFilterGraph::FindMember(const IBaseFilter* pFilter) const {
  for (const Member& kMember : m_kMembers) {
    if (static_cast<const IBaseFilter*>(kMember.pkFilter) == pFilter) return &kMember;
  }
  return nullptr;
}

// With several filters of the kind, the one added first is found.
DShowFilter* DShowFilterGraph::FindRenderer(int iKind) const {
  for (const Member& kMember : m_kMembers) {
    if (kMember.pkFilter->GetKind() == iKind) return kMember.pkFilter;
  }
  return nullptr;
}

// Rewrites the whole list in member order, so it has to run after every change to m_kMembers.
void DShowFilterGraph::RecordFilters() const {
  std::vector<std::wstring>& kNames = Machine().m_kLast.kFilters;
  kNames.clear();
  for (const Member& kMember : m_kMembers) kNames.push_back(kMember.kName);
}

// Only the stand-in's own filters can join a graph.
HRESULT DShowFilterGraph::AddFilter(IBaseFilter* pFilter, const wchar_t* pcName) {
  // The cast gives null both for a null pointer and for a filter of another class, so both end in
  // E_POINTER.
  auto* pkFilter = dynamic_cast<DShowFilter*>(pFilter);
  if (!pkFilter) return E_POINTER;
  if (FindMember(pFilter)) return E_INVALIDARG;
  const std::wstring kName = pcName ? pcName : L"";
  for (const Member& kMember : m_kMembers) {
    // Unnamed filters are exempt, so several members may have an empty name.
    if (!kName.empty() && kMember.kName == kName) return VFW_E_DUPLICATE_NAME;
  }
  // This is the graph's own reference, given back by RemoveFilter or the destructor.
  pkFilter->AddRef();
  m_kMembers.push_back({pkFilter, kName});
  RecordFilters();
  return S_OK;
}

HRESULT DShowFilterGraph::RemoveFilter(IBaseFilter* pFilter) {
  const Member* pkMember = FindMember(pFilter);
  if (!pkMember) return VFW_E_NOT_FOUND;
  // Copied out of the member because the erase below invalidates pkMember.
  DShowFilter* pkFilter = pkMember->pkFilter;
  // Without its source the movie is over: Run fails until something is rendered again.
  if (pkFilter->GetKind() == DShowFilter::SOURCE) {
    m_bRendered = m_bRunning = false;
    m_kVoice.Stop();
  }
  pkFilter->DisconnectAll();
  // The distance from the start of the vector is the index, so the third member gives 2.
  m_kMembers.erase(m_kMembers.begin() + (pkMember - m_kMembers.data()));
  RecordFilters();
  // Released last, since this may delete the filter.
  pkFilter->Release();
  return S_OK;
}

// A registered movie, else a file the library decodes.
HRESULT DShowFilterGraph::AddSourceFilter(const wchar_t* pcFile, const wchar_t* pcName, IBaseFilter** ppFilter) {
  if (!ppFilter) return E_POINTER;
  *ppFilter = nullptr;
  // MakeSource's reference becomes the caller's, and AddFilter takes a second one for the graph.
  DShowFilter* pkSource = MakeSource(pcFile);
  if (!pkSource) return VFW_E_NOT_FOUND;
  const HRESULT hr = AddFilter(pkSource, pcName);
  if (FAILED(hr)) {
    // The graph took no reference, so this one is the last and the source is deleted.
    pkSource->Release();
    return hr;
  }
  *ppFilter = pkSource;
  return S_OK;
}

DShowFilter* DShowFilterGraph::MakeSource(const wchar_t* pcFile) {
  if (!pcFile) return nullptr;
  auto* pkSource = new DShowFilter(DShowFilter::SOURCE, 0, 1);
  pkSource->AddRef();
  pkSource->m_kFile = pcFile;
  DShowMachine::Movie kMovie;
  if (Machine().FindMovie(pcFile, kMovie)) {
    // Seconds become 100-nanosecond units: 2.5 seconds give 25000000.
    pkSource->m_llLength = static_cast<REFERENCE_TIME>(kMovie.dSeconds * 10000000.0);
    pkSource->m_iWidth = kMovie.iWidth;
    pkSource->m_iHeight = kMovie.iHeight;
  } else if (!OpenMovieFile(*pkSource)) {
    pkSource->Release();
    return nullptr;
  }
  return pkSource;
}

// A file that does not give its length ends with its pictures.
bool DShowFilterGraph::OpenMovieFile(DShowFilter& kSource) {
  const std::optional<std::string> kPath = win32::ResolveExistingPath(kSource.m_kFile);
  std::shared_ptr<DShowMovieFile> spMovie = kPath ? DShowMovieFile::Open(*kPath) : nullptr;
  if (!spMovie) return false;
  kSource.m_llLength = spMovie->GetLength() > 0 ? spMovie->GetLength() : kUnknownLength;
  kSource.m_iWidth = spMovie->GetWidth();
  kSource.m_iHeight = spMovie->GetHeight();
  // The pointer is moved only after the length and size have been read through it.
  kSource.m_spMovie = std::move(spMovie);
  kSource.m_spSound = DShowMovieSound::Decode(*kPath);
  return true;
}

// Source -> decoder -> the VMR-9's first free stream, and the decoder's
// sound to the DirectSound renderer when one is free.
HRESULT DShowFilterGraph::RenderEx(IPin* pPinOut, uint32_t dwFlags, uint32_t*) {
  auto* pkOut = dynamic_cast<DShowPin*>(pPinOut);
  if (!pkOut) return E_POINTER;
  const DShowFilter& kSource = pkOut->GetOwner();
  // The pin must be an unconnected output of a source that is a member of this graph.
  if (!FindMember(&kSource) || kSource.GetKind() != DShowFilter::SOURCE ||
      pkOut->GetDirection() != PINDIR_OUTPUT || pkOut->GetPeer()) {
    return VFW_E_WRONG_STATE;
  }
  DShowFilter* pkVmr = FindRenderer(DShowFilter::VIDEO_RENDERER);
  DShowPin* pkStream = pkVmr ? pkVmr->FirstFreePin(PINDIR_INPUT) : nullptr;
  // Both refusals come before the decoder is added, so a failed call leaves the graph's members
  // and connections as they were. A VMR-9 whose inputs are all connected counts as no renderer.
  if (!(dwFlags & AM_RENDEREX_RENDERTOEXISTINGRENDERERS) || !pkStream) return VFW_E_CANNOT_RENDER;
  DShowFilter& kDecoder = AddDecoder(*pkOut);
  // Pin 0 of a decoder is its input, pin 1 carries the pictures and pin 2 the sound.
  DShowPin::Connect(kDecoder.GetPin(1), *pkStream);
  Machine().m_kLast.kRendered = kSource.m_kFile;
  // The graph has a single clock, so rendering a further source sets it back to 0 for the whole
  // graph.
  StartMovie(kSource.m_llLength);
  return S_OK;
}

// The decoder behind the source's pin, its sound to the DirectSound
// renderer when one is free.
DShowFilter& DShowFilterGraph::AddDecoder(DShowPin& kSourceOut) {
  const DShowFilter& kSource = kSourceOut.GetOwner();
  auto* pkDecoder = new DShowFilter(DShowFilter::DECODER, 1, 2);
  pkDecoder->AddRef();
  pkDecoder->m_kFile = kSource.m_kFile;
  pkDecoder->m_llLength = kSource.m_llLength;
  pkDecoder->m_iWidth = kSource.m_iWidth;
  pkDecoder->m_iHeight = kSource.m_iHeight;
  // The opened movie and its sound are shared with the source, not decoded a second time.
  pkDecoder->m_spMovie = kSource.m_spMovie;
  pkDecoder->m_spSound = kSource.m_spSound;
  // FreeName rules out a clash of names, so several sources can each have a decoder in one graph.
  AddFilter(pkDecoder, FreeName(L"Decoder").c_str());
  // The graph's reference now keeps the decoder alive, and the returned reference is good for as
  // long as it stays a member.
  pkDecoder->Release();
  DShowPin::Connect(kSourceOut, *pkDecoder->FirstFreePin(PINDIR_INPUT));
  DShowFilter* pkSound = FindRenderer(DShowFilter::SOUND_RENDERER);
  if (DShowPin* pkSoundIn = pkSound ? pkSound->FirstFreePin(PINDIR_INPUT) : nullptr) {
    DShowPin::Connect(pkDecoder->GetPin(2), *pkSoundIn);
  }
  return *pkDecoder;
}

std::wstring DShowFilterGraph::FreeName(const std::wstring& kBase) const {
  std::wstring kName = kBase;
  // Numbering starts at 2 and stops at the first gap: with "Decoder" and "Decoder 2" taken, the
  // result is "Decoder 3".
  for (int i = 2; std::any_of(m_kMembers.begin(), m_kMembers.end(), [&](const Member& k) { return k.kName == kName; });
       ++i) {
    kName = kBase + L" " + std::to_wstring(i);
  }
  return kName;
}

// Leaves m_bRunning alone, so rendering neither starts nor stops the clock.
void DShowFilterGraph::StartMovie(REFERENCE_TIME llLength) {
  m_bRendered = true;
  m_bCompleted = false;
  m_llPosition = 0;
  m_llStop = llLength;
}

// Each decoder's picture at the clock goes to the VMR-9 stream it feeds.
void DShowFilterGraph::DeliverPictures() const {
  for (const Member& kMember : m_kMembers) {
    const DShowFilter& kDecoder = *kMember.pkFilter;
    if (kDecoder.GetKind() != DShowFilter::DECODER || !kDecoder.m_spMovie) continue;
    // The peer of the picture output decides where the picture goes: a VMR-9 shows it, and an
    // unconnected output, as RenderFile leaves it, means the graph's own video window.
    const DShowPin* pkPeer = kDecoder.GetPin(1).GetPeer();
    auto* pkVmr = pkPeer ? dynamic_cast<DShowVmr9*>(&pkPeer->GetOwner()) : nullptr;
    const DShowMovieFile::Picture* pkPicture = kDecoder.m_spMovie->PictureAt(m_llPosition);
    // With no picture for this position, nothing is sent.
    if (!pkPicture) continue;
    if (pkVmr) pkVmr->ShowPicture(*pkPicture);
    if (!pkPeer) ShowInVideoWindow(*pkPicture);
  }
}

// The whole picture over the video window's part of its owner (all of the
// owner in full-screen mode); nothing while the window is hidden.
void DShowFilterGraph::ShowInVideoWindow(const DShowMovieFile::Picture& kPicture) const {
  const DShowMachine::VideoOutput& kOutput = Machine().m_kVideoOutput;
  if (!kOutput || !m_hVideo || !win32::IsWindowVisible(m_hVideo)) return;
  const HWND hOwner = win32::GetParent(m_hVideo);
  // Pictures are drawn on the owner itself, and on the video window only while it has no owner.
  const HWND hTarget = hOwner ? hOwner : m_hVideo;
  win32::RECT kSource;
  kSource.right = kPicture.iWidth;
  kSource.bottom = kPicture.iHeight;
  win32::RECT kDestination;
  if (m_bFullScreen || !hOwner) {
    win32::GetClientRect(hTarget, &kDestination);
  } else {
    // The area is in the owner's client coordinates, as SetWindowPosition was given them.
    kDestination = m_kVideoArea;
  }
  kOutput(hTarget, kPicture, kSource, kDestination);
}

std::shared_ptr<const SoundPcm> DShowFilterGraph::SoundTrack() const {
  for (const Member& kMember : m_kMembers) {
    const DShowFilter& kDecoder = *kMember.pkFilter;
    if (kDecoder.GetKind() != DShowFilter::DECODER || !kDecoder.m_spSound) continue;
    // A track counts only if the decoder's sound output is joined to a sound renderer; otherwise
    // the next decoder is tried, and null means there is nothing to play.
    const DShowPin* pkPeer = kDecoder.GetPin(2).GetPeer();
    if (pkPeer && pkPeer->GetOwner().GetKind() == DShowFilter::SOUND_RENDERER) return kDecoder.m_spSound;
  }
  return nullptr;
}

void DShowFilterGraph::PlaySound() {
  // A stopped or completed graph stays silent, so a seek can call this without checking the state
  // first.
  if (m_bRunning && !m_bCompleted) m_kVoice.Play(SoundTrack(), m_llPosition);
}

// A registered movie plays by its length alone; a file the library decodes
// gets a whole graph of its own: source, decoder, DirectSound renderer, and
// its pictures drawn in the graph's video window.
HRESULT DShowFilterGraph::RenderFile(const wchar_t* pcFile, const wchar_t*) {
  DShowMachine::Movie kMovie;
  // A registered movie adds no filters to the graph; only its length drives the clock.
  if (pcFile && Machine().FindMovie(pcFile, kMovie)) {
    StartMovie(static_cast<REFERENCE_TIME>(kMovie.dSeconds * 10000000.0));
  } else {
    DShowFilter* pkSource = MakeSource(pcFile);
    // A null file name also ends here, because MakeSource returns null for it, so the code below
    // can rely on pcFile.
    if (!pkSource) return VFW_E_NOT_FOUND;
    AddFilter(pkSource, FreeName(pcFile).c_str());
    // The graph's reference keeps the source alive for its uses further down.
    pkSource->Release();
    // The sound renderer has to be a member before AddDecoder runs, because that is where a free
    // one is looked up and connected.
    auto* pkSound = new DShowFilter(DShowFilter::SOUND_RENDERER, 1, 0);
    pkSound->AddRef();
    AddFilter(pkSound, FreeName(L"Default DirectSound Device").c_str());
    pkSound->Release();
    // Nothing is connected to the decoder's picture output here, and DeliverPictures takes that as
    // the sign to draw in the video window.
    AddDecoder(pkSource->GetPin(0));
    StartMovie(pkSource->m_llLength);
  }
  Machine().m_kLast.kRendered = pcFile;
  // The window is made once and kept for later calls on the same graph. It starts at 320 by 240
  // without an owner, and m_kVideoArea matches that size.
  if (!m_hVideo) {
    RegisterVideoWindowClass();
    m_hVideo = win32::CreateWindowExW(0, VIDEO_WINDOW_CLASS, VIDEO_WINDOW_TITLE, 0, 0, 0, 320, 240, nullptr, 0, nullptr,
                                      nullptr);
    Machine().m_kLast.hVideoWindow = m_hVideo;
    m_kVideoArea = {0, 0, 320, 240};
  }
  return S_OK;
}

HRESULT DShowFilterGraph::Run() {
  if (!m_bRendered || Machine().m_bFailRun) return E_FAIL;
  // The time the graph stood still does not count.
  Machine().Tick();
  // Set after the Tick above, because Advance ignores a graph that is not running.
  m_bRunning = true;
  ++Machine().m_kLast.uiRuns;
  // Shows the picture at the current position at once instead of waiting for the next Advance.
  DeliverPictures();
  PlaySound();
  return S_OK;
}

HRESULT DShowFilterGraph::Stop() {
  if (Machine().m_bFailStop) return E_FAIL;
  // The position is kept, so a later Run goes on from here.
  m_bRunning = false;
  m_kVoice.Stop();
  ++Machine().m_kLast.uiStops;
  return S_OK;
}

HRESULT DShowFilterGraph::GetState(int32_t, int32_t* pState) {
  if (!pState) return E_POINTER;
  *pState = m_bRunning ? State_Running : State_Stopped;
  return S_OK;
}

HRESULT DShowFilterGraph::SetNotifyWindow(OAHWND hWindow, int32_t lMessage, LONG_PTR) {
  Machine().m_kLast.hNotifyWindow = hWindow;
  Machine().m_kLast.iNotifyMessage = lMessage;
  return S_OK;
}

void DShowFilterGraph::Advance(REFERENCE_TIME llTicks) {
  if (!m_bRunning) return;
  // The position never runs past the stop: at 90 with a stop of 100, 20 more ticks give 100. For a
  // file of unknown length the stop is INT64_MAX, so the end has to come from PicturesEnded.
  m_llPosition = std::min(m_llPosition + llTicks, m_llStop);
  DeliverPictures();
  // m_bCompleted lets the end be reported only once, although the graph stays in the running state
  // and Advance keeps being called. StartMovie and SetPositions clear it.
  if ((m_llPosition >= m_llStop || PicturesEnded()) && !m_bCompleted) {
    m_bCompleted = true;
    m_kVoice.Stop();
    m_kEvents.push_back(EC_COMPLETE);
  }
}

// Only a graph of unknown length asks its decoders.
bool DShowFilterGraph::PicturesEnded() const {
  // Setting a stop position through SetPositions replaces the unknown length, and from then on the
  // stop alone ends the movie.
  if (m_llStop != kUnknownLength) return false;
  bool bAny = false;
  for (const Member& kMember : m_kMembers) {
    const DShowFilter& kDecoder = *kMember.pkFilter;
    if (kDecoder.GetKind() != DShowFilter::DECODER || !kDecoder.m_spMovie) continue;
    // One decoder with pictures left keeps the whole graph going.
    if (!kDecoder.m_spMovie->HasEndedAt(m_llPosition)) return false;
    bAny = true;
  }
  // False when no decoder has a movie, so a graph without pictures is not taken for a finished
  // one.
  return bAny;
}

HRESULT DShowFilterGraph::GetEvent(int32_t* plEventCode, LONG_PTR* plParam1, LONG_PTR* plParam2, int32_t) {
  if (!plEventCode || !plParam1 || !plParam2) return E_POINTER;
  // Brings the clock up to date first, so a movie that has just ended can be reported by this very
  // call. The time-out is not used: an empty queue returns E_ABORT at once.
  Machine().Tick();
  if (m_kEvents.empty()) return E_ABORT;
  *plEventCode = m_kEvents.front();
  *plParam1 = *plParam2 = 0;
  m_kEvents.pop_front();
  // Counts events whose parameters are still to be freed; one GetEvent followed by one
  // FreeEventParams brings the count back to where it was.
  ++Machine().m_iOutstandingEventParams;
  return S_OK;
}

HRESULT DShowFilterGraph::FreeEventParams(int32_t, LONG_PTR, LONG_PTR) {
  --Machine().m_iOutstandingEventParams;
  return S_OK;
}

HRESULT DShowFilterGraph::SetPositions(REFERENCE_TIME* pCurrent, uint32_t dwCurrentFlags, REFERENCE_TIME* pStop,
                                       uint32_t dwStopFlags) {
  // A position is read and applied only if its absolute flag is set, so callers may pass null for
  // the one they leave alone.
  const bool bCurrent = (dwCurrentFlags & AM_SEEKING_AbsolutePositioning) != 0;
  const bool bStop = (dwStopFlags & AM_SEEKING_AbsolutePositioning) != 0;
  // Checked before anything is recorded or changed, so a refused seek has no effect.
  if ((bCurrent && !pCurrent) || (bStop && !pStop)) return E_POINTER;
  // A position that was not asked for is recorded as 0, and the flags next to it tell it from a
  // real 0.
  Machine().m_kLast.kSeeks.push_back({bCurrent ? *pCurrent : 0, dwCurrentFlags, bStop ? *pStop : 0, dwStopFlags});
  if (bCurrent) m_llPosition = *pCurrent;
  if (bStop) m_llStop = *pStop;
  // The end can be reported again after any accepted call, even one that moves only the stop.
  m_bCompleted = false;
  // The sound has to restart at the new position; moving only the stop leaves it playing
  // undisturbed.
  if (bCurrent) PlaySound();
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
  // Needs no window, because the mode is only a flag that ShowInVideoWindow reads when it picks
  // the drawing area.
  Machine().m_kLast.kWindow.iFullScreen = lMode;
  m_bFullScreen = lMode != 0;
  return S_OK;
}

HRESULT DShowFilterGraph::SetWindowPosition(int32_t lLeft, int32_t lTop, int32_t lWidth, int32_t lHeight) {
  if (!m_hVideo) return E_FAIL;
  DShowMachine::VideoWindow& kWindow = Machine().m_kLast.kWindow;
  kWindow.iLeft = lLeft;
  kWindow.iTop = lTop;
  kWindow.iWidth = lWidth;
  kWindow.iHeight = lHeight;
  m_kVideoArea.left = lLeft;
  m_kVideoArea.top = lTop;
  // The rectangle holds edges, not sizes: a left of 10 and a width of 320 give a right of 330.
  m_kVideoArea.right = lLeft + lWidth;
  m_kVideoArea.bottom = lTop + lHeight;
  win32::MoveWindow(m_hVideo, lLeft, lTop, lWidth, lHeight, true);
  return S_OK;
}

HRESULT DShowFilterGraph::put_Visible(int32_t lVisible) {
  if (!m_hVideo) return E_FAIL;
  Machine().m_kLast.kWindow.iVisible = lVisible;
  // Any value but 0 shows the window, so OATRUE, which is -1, works. While it is hidden,
  // ShowInVideoWindow draws nothing, even on the owner.
  win32::ShowWindow(m_hVideo, lVisible ? win32::SW_SHOW : win32::SW_HIDE);
  return S_OK;
}

HRESULT DShowFilterGraph::HideCursor(int32_t lHide) {
  Machine().m_kLast.kWindow.iCursorHidden = lHide;
  return S_OK;
}

HRESULT DShowFilterGraph::put_Volume(int32_t lVolume) {
  // A value out of range is refused before it is recorded, and the voice keeps its volume.
  if (lVolume < -10000 || lVolume > 0) return E_INVALIDARG;
  Machine().m_kLast.kVolumes.push_back(lVolume);
  m_kVoice.SetVolume(lVolume);
  return S_OK;
}
