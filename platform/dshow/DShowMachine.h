#pragma once
// The state behind the DirectShow layer, for tests to set and read: the
// movies a graph can render without a file (by file name, with their
// length), a clock the test advances or the steady clock, where the VMR-9
// sends its pictures, failures to inject, COM initialisation and live
// graphs, and a record of what the last graph was asked. One per process;
// Reset between tests.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/dshow/DShow.h"
#include "platform/dshow/DShowMovieFile.h"
#include "platform/win32/WindowHandle.h"

class DShowFilterGraph;

class DShowMachine {
 public:
  struct Seek {
    REFERENCE_TIME llCurrent;
    uint32_t uiCurrentFlags;
    REFERENCE_TIME llStop;
    uint32_t uiStopFlags;
  };
  struct VideoWindow {
    OAHWND hOwner = 0;
    OAHWND hDrain = 0;
    int32_t iStyle = 0;
    int32_t iFullScreen = OAFALSE;
    int32_t iLeft = 0, iTop = 0, iWidth = 0, iHeight = 0;
    int32_t iVisible = OAFALSE;
    int32_t iCursorHidden = OAFALSE;
  };
  // What the last VMR-9 made was asked.
  struct Vmr {
    uint32_t uiMode = 0;
    uint32_t uiStreams = 0;
    HWND hClippingWindow = nullptr;
    uint32_t uiAspectRatioMode = VMR9ARMode_LetterBox;
    uint32_t uiDisplayModeChanges = 0;
    win32::RECT kSource;
    win32::RECT kDestination;
    uint32_t uiPositions = 0;
    uint32_t uiRepaints = 0;
    // Pictures the decoders handed over.
    uint32_t uiPictures = 0;
    std::map<uint32_t, uint32_t> kZOrders;
    std::map<uint32_t, float> kAlphas;
    std::map<uint32_t, VMR9NormalizedRect> kOutputRects;
  };
  // What the last graph made was asked.
  struct Record {
    std::wstring kRendered;
    std::vector<Seek> kSeeks;
    std::vector<int32_t> kVolumes;
    VideoWindow kWindow;
    HWND hVideoWindow = nullptr;
    uint32_t uiRuns = 0;
    uint32_t uiStops = 0;
    // The graph's filters by name, in the order they were added.
    std::vector<std::wstring> kFilters;
    OAHWND hNotifyWindow = 0;
    int32_t iNotifyMessage = 0;
    Vmr kVmr;
  };
  struct RunningObject {
    std::wstring kName;
    IUnknown* pkObject;
  };

  static DShowMachine& Get();
  void Reset();

  struct Movie {
    double dSeconds = 0.0;
    int32_t iWidth = 640;
    int32_t iHeight = 480;
  };

  // A movie the graph can render, lasting the seconds, of the video size.
  void AddMovie(const std::wstring& kFile, double dSeconds, int32_t iWidth = 640, int32_t iHeight = 480) {
    m_kMovies[kFile] = {dSeconds, iWidth, iHeight};
  }
  // Moves the clock of every running graph; a graph that reaches its stop
  // position raises the completion event once.
  void AdvanceMs(uint32_t uiMs);
  // The program's graphs follow the steady clock: each poll of a graph
  // moves every running graph by the time since the last.
  void UseSteadyClock(bool bUse);
  void Tick();

  // Where a windowless VMR-9 draws into its clipping window: the picture
  // and the part of it (source) stretched over the window's part
  // (destination). Nothing is drawn without one.
  using VideoOutput = std::function<void(HWND hWindow, const DShowMovieFile::Picture& kPicture,
                                         const win32::RECT& kSource, const win32::RECT& kDestination)>;
  VideoOutput m_kVideoOutput;

  // Failures, each until cleared.
  bool m_bFailCoInitialize = false;
  bool m_bFailCreate = false;
  bool m_bFailRun = false;
  bool m_bFailStop = false;
  std::set<IID> m_kFailedQueries;

  // COM initialisations not yet balanced, live graphs, other live objects
  // (filters, pin walks, monikers), event parameters taken and not freed.
  int32_t m_iComInitialized = 0;
  int32_t m_iLiveGraphs = 0;
  int32_t m_iLiveObjects = 0;
  int32_t m_iOutstandingEventParams = 0;
  Record m_kLast;
  // The running object table's entries by cookie; each holds a reference.
  std::map<uint32_t, RunningObject> m_kRunningObjects;
  uint32_t m_uiNextCookie = 1;

  // Stand-in internals.
  bool FindMovie(const std::wstring& kFile, Movie& kMovie) const;
  void AddGraph(DShowFilterGraph* pkGraph);
  void RemoveGraph(DShowFilterGraph* pkGraph);

 private:
  std::map<std::wstring, Movie> m_kMovies;
  std::vector<DShowFilterGraph*> m_kGraphs;
  bool m_bSteadyClock = false;
  int64_t m_llLastTickMs = 0;
};
