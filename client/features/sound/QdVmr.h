#pragma once
// Plays one movie file through a DirectShow graph whose VMR-9 renderer, in
// windowless mode, draws straight into the application's main window,
// stretched over its client area; the sound goes through a DirectSound
// renderer added to every graph. The graph is registered in the running
// object table while it exists. Built for ten sources mixed by the
// renderer ("layers"); the movie manager uses layer 0. Nothing is logged:
// each failure leaves a text for GetErrorText. Main thread only.
#include <cstdint>
#include <string>

#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/dshow/DShow.h"
#include "platform/win32/WindowHandle.h"

class QdVmr {
 public:
  static constexpr int32_t kLayers = 10;

  QdVmr();
  // The window when it is one, the stream count when it lies in 1..10.
  QdVmr(HWND hWindow, int32_t iStreams);
  QdVmr(const QdVmr&) = delete;
  QdVmr& operator=(const QdVmr&) = delete;
  virtual ~QdVmr();

  // Once until the next ReleaseAll: COM on this thread and the
  // application's window.
  void Initialize();
  // Loads the file into layer 0, fits the video to the window and runs the
  // graph; false when the file cannot be loaded.
  bool Play(std::string kFile);
  // Every frame: one graph event, the video refitted; false once the movie
  // has completed (it is then stopped) or when nothing plays.
  bool CheckStatus();
  bool IsPlaying() const { return m_bPlaying; }
  // Stops the graph and rewinds it to the start.
  bool Stop();
  // Stops and releases every interface; the running-object entry (which
  // holds the graph) and COM stay, and the next Initialize takes COM again.
  void ReleaseAll();
  const char* GetErrorText() const { return m_acError; }

  // Operations of the player the movie manager does not use. Each failure
  // leaves its text for GetErrorText.
  // Creates the filter and adds it to the graph under the name; null on
  // failure.
  IBaseFilter* AddFilter(const char* pcName, REFCLSID rclsid);
  // With one more reference each; null without a graph.
  IMediaControl* GetMediaControl();
  IMediaEvent* GetMediaEvent();
  IBasicAudio* GetBasicAudio();
  // The native video as (0, 0, width, height).
  bool GetVideoSize(win32::RECT* pkRect);
  // A layer's mixing alpha in percent; 1 on error.
  int32_t GetAlpha(int32_t iLayer);
  // 0 to 100 percent.
  bool SetAlpha(int32_t iLayer, int32_t iAlpha);
  // 0 on error.
  uint32_t GetZOrder(int32_t iLayer);
  bool SetZOrder(int32_t iLayer, uint32_t uiOrder);
  // The layer's place in the output, in pixels of the native video.
  bool SetLayerRect(int32_t iLayer, const win32::RECT& kRect);
  // Letter-boxed when the aspect is kept, else stretched.
  bool SetAspectRatioMode(bool bKeepAspect);
  bool Repaint();
  // The native video refitted to the window's client area.
  bool Resize();
  // Stops the graph and releases everything.
  bool ResetGraph();
  // The device an alpha-bitmap overlay would draw with.
  bool InitDirect3D();
  // The renderer never hands out its bitmap mixer, so no overlay is shown:
  // both end with "Can't set bitmap, no VMR".
  bool SetAlphaBitmap(const char* pcImageFile, int32_t iAlpha, uint32_t uiColourKey, const win32::RECT& kRect);
  bool UpdateAlphaBitmap(int32_t iAlpha, uint32_t uiColourKey, const win32::RECT& kRect);

 private:
  void Reset();
  bool SetWindow(HWND hWindow);
  bool LoadFile(const char* pcFile, int32_t iLayer);
  bool BuildGraph();
  bool AddDirectSoundRenderer();
  HRESULT CreateAndAddFilter(REFCLSID rclsid, const wchar_t* pcName, IBaseFilter** ppFilter);
  bool BuildVmr();
  HRESULT RegisterInRot();
  void RevokeFromRot();
  bool RenderGraph();
  // The filter's first pin of the direction.
  static HRESULT GetPin(IBaseFilter* pkFilter, PIN_DIRECTION eDirection, IPin** ppPin);
  // The filter behind the first connected pin of the direction.
  static HRESULT GetConnectedFilter(IBaseFilter* pkFilter, PIN_DIRECTION eDirection, IBaseFilter** ppFilter);
  // The filter and the chain behind it, up to the stop filter (kept).
  HRESULT RemoveFilterChain(IBaseFilter* pkFilter, IBaseFilter* pkStop);
  // With a reference; null without a graph.
  IMediaSeeking* GetMediaSeeking();
  bool IsValidLayer(int32_t iLayer) const;
  // The rectangle as fractions of the native video; the whole output when
  // there is no video size.
  VMR9NormalizedRect RelativeRect(const win32::RECT& kRect);
  // The native video over the window's client area.
  void FitVideo(bool bRepaint);
  // Every interface, keeping COM, the running-object entry and the flag.
  void ReleaseInterfaces();
  // The interface with one more reference; null, with the text, without it.
  template <class Interface>
  Interface* HandOut(Interface* pkInterface, const char* pcMissing);
  // Sets the last-error text; false.
  bool ReportError(const char* pcMessage, HRESULT hr, const char* pcFile = __builtin_FILE(),
                   int iLine = __builtin_LINE());

  static constexpr uint32_t kNoCookie = 0xFFFFFFFFu;

  uint32_t m_uiRotCookie = kNoCookie;
  char m_acError[1184] = {};
  int32_t m_iStreams = 4;
  HWND m_hWindow = nullptr;
  IBaseFilter* m_apkSources[kLayers] = {};
  IBaseFilter* m_pkSoundRenderer = nullptr;
  IUnknown* m_pkGraphUnknown = nullptr;
  IGraphBuilder* m_pkGraph = nullptr;
  IFilterGraph* m_pkFilterGraph = nullptr;
  IFilterGraph2* m_pkFilterGraph2 = nullptr;
  IMediaControl* m_pkControl = nullptr;
  IMediaEvent* m_pkEvent = nullptr;
  IMediaEventEx* m_pkEventEx = nullptr;
  IBaseFilter* m_pkVmr = nullptr;
  IVMRFilterConfig9* m_pkFilterConfig = nullptr;
  IVMRMixerControl9* m_pkMixer = nullptr;
  IVMRWindowlessControl9* m_pkWindowless = nullptr;
  IDirect3D9* m_pkD3D = nullptr;
  IDirect3DDevice9* m_pkD3DDevice = nullptr;
  bool m_bPlaying = false;
  bool m_bInitialised = false;
};
