#pragma once
// The filter graph: one object behind every interface of the graph,
// counted as COM objects are. Rendering a registered movie with RenderFile
// gives it a length and a video window ("ActiveMovie Window") of its own; a
// file the library decodes, rendered with RenderFile, gets a source, a
// decoder and a DirectSound renderer as well, its pictures drawn over the
// video window's part of its owner; a
// source of a registered movie or of a file the library decodes, rendered
// with RenderEx, gets a decoder connected to the graph's VMR-9 and
// DirectSound renderer; the decoded picture at the clock goes to the VMR-9
// and, while the graph runs, the sound track plays from the clock's
// position through the sound layer.
// Its clock moves when the test advances it, or with the machine's steady
// clock.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/dshow/DShow.h"
#include "platform/dshow/DShowMovieFile.h"
#include "platform/dshow/DShowSoundVoice.h"
#include "platform/win32/Rect.h"
#include "platform/win32/WindowHandle.h"

class DShowFilter;
class DShowPin;

class DShowFilterGraph final : public IFilterGraph2,
                               public IMediaControl,
                               public IMediaEventEx,
                               public IMediaSeeking,
                               public IVideoWindow,
                               public IBasicAudio {
 public:
  DShowFilterGraph();

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
  uint32_t AddRef() override { return ++m_uiReferences; }
  uint32_t Release() override;

  HRESULT AddFilter(IBaseFilter* pFilter, const wchar_t* pcName) override;
  HRESULT RemoveFilter(IBaseFilter* pFilter) override;
  HRESULT RenderFile(const wchar_t* pcFile, const wchar_t* pcPlayList) override;
  HRESULT AddSourceFilter(const wchar_t* pcFile, const wchar_t* pcName, IBaseFilter** ppFilter) override;
  HRESULT RenderEx(IPin* pPinOut, uint32_t dwFlags, uint32_t* pvContext) override;
  HRESULT Run() override;
  HRESULT Stop() override;
  HRESULT GetState(int32_t lTimeoutMs, int32_t* pState) override;
  HRESULT SetNotifyWindow(OAHWND hWindow, int32_t lMessage, LONG_PTR lInstanceData) override;
  HRESULT GetEvent(int32_t* plEventCode, LONG_PTR* plParam1, LONG_PTR* plParam2, int32_t lTimeoutMs) override;
  HRESULT FreeEventParams(int32_t lEventCode, LONG_PTR lParam1, LONG_PTR lParam2) override;
  HRESULT SetPositions(REFERENCE_TIME* pCurrent, uint32_t dwCurrentFlags, REFERENCE_TIME* pStop,
                       uint32_t dwStopFlags) override;
  HRESULT GetCurrentPosition(REFERENCE_TIME* pCurrent) override;
  HRESULT GetStopPosition(REFERENCE_TIME* pStop) override;
  HRESULT put_Owner(OAHWND hOwner) override;
  HRESULT put_MessageDrain(OAHWND hDrain) override;
  HRESULT put_WindowStyle(int32_t lStyle) override;
  HRESULT put_FullScreenMode(int32_t lMode) override;
  HRESULT SetWindowPosition(int32_t lLeft, int32_t lTop, int32_t lWidth, int32_t lHeight) override;
  HRESULT put_Visible(int32_t lVisible) override;
  HRESULT HideCursor(int32_t lHide) override;
  HRESULT put_Volume(int32_t lVolume) override;

  // Runs the clock of a running graph.
  void Advance(REFERENCE_TIME llTicks);

 private:
  struct Member {
    DShowFilter* pkFilter;
    std::wstring kName;
  };

  ~DShowFilterGraph();
  static void RegisterVideoWindowClass();
  // The member of the interface, null when it is not in this graph.
  const Member* FindMember(const IBaseFilter* pFilter) const;
  DShowFilter* FindRenderer(int iKind) const;
  // The stop position of a graph whose file does not give its length.
  static constexpr REFERENCE_TIME kUnknownLength = INT64_MAX;

  // A source of the file, with a reference; null when it is neither
  // registered nor decodable.
  static DShowFilter* MakeSource(const wchar_t* pcFile);
  static bool OpenMovieFile(DShowFilter& kSource);
  DShowFilter& AddDecoder(DShowPin& kSourceOut);
  // The name, or the name numbered, that no member has.
  std::wstring FreeName(const std::wstring& kBase) const;
  void StartMovie(REFERENCE_TIME llLength);
  void DeliverPictures() const;
  void ShowInVideoWindow(const DShowMovieFile::Picture& kPicture) const;
  // The sound track of the decoder feeding the DirectSound renderer.
  std::shared_ptr<const SoundPcm> SoundTrack() const;
  void PlaySound();
  bool PicturesEnded() const;
  void RecordFilters() const;

  uint32_t m_uiReferences = 0;
  bool m_bRendered = false;
  bool m_bRunning = false;
  bool m_bCompleted = false;
  REFERENCE_TIME m_llPosition = 0;
  REFERENCE_TIME m_llStop = 0;
  std::deque<int32_t> m_kEvents;
  HWND m_hVideo = nullptr;
  // The video window's part of its owner's client area.
  win32::RECT m_kVideoArea;
  bool m_bFullScreen = false;
  std::vector<Member> m_kMembers;
  DShowSoundVoice m_kVoice;
};
