#pragma once
// The state behind the DirectShow stand-in, for tests to set and read: the
// movies a graph can render (by file name, with their length), a clock the
// test advances, failures to inject, COM initialisation and live graphs,
// and a record of what the last graph was asked. One per process; Reset
// between tests.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/dshow/DShow.h"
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
  // What the last graph made was asked.
  struct Record {
    std::wstring kRendered;
    std::vector<Seek> kSeeks;
    std::vector<int32_t> kVolumes;
    VideoWindow kWindow;
    HWND hVideoWindow = nullptr;
    uint32_t uiRuns = 0;
    uint32_t uiStops = 0;
  };

  static DShowMachine& Get();
  void Reset();

  // A movie the graph can render, lasting the seconds.
  void AddMovie(const std::wstring& kFile, double dSeconds) { m_kMovies[kFile] = dSeconds; }
  // Moves the clock of every running graph; a graph that reaches its stop
  // position raises the completion event once.
  void AdvanceMs(uint32_t uiMs);

  // Failures, each until cleared.
  bool m_bFailCoInitialize = false;
  bool m_bFailCreate = false;
  bool m_bFailRun = false;
  bool m_bFailStop = false;
  std::set<IID> m_kFailedQueries;

  // COM initialisations not yet balanced, live graphs, event parameters
  // taken and not freed.
  int32_t m_iComInitialized = 0;
  int32_t m_iLiveGraphs = 0;
  int32_t m_iOutstandingEventParams = 0;
  Record m_kLast;

  // Stand-in internals.
  bool FindMovie(const std::wstring& kFile, double& dSeconds) const;
  void AddGraph(DShowFilterGraph* pkGraph);
  void RemoveGraph(DShowFilterGraph* pkGraph);

 private:
  std::map<std::wstring, double> m_kMovies;
  std::vector<DShowFilterGraph*> m_kGraphs;
};
