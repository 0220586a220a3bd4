#pragma once
// The state behind the browser stand-in, for tests to set and read: whether
// a control can be hosted (not in the program), what the controls were
// asked, the module's starts and controls released after its end, and the
// completion of a document. One per process; Reset between tests.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/browser/Browser.h"
#include "platform/browser/HtmlCanvas.h"

class BrowserControl;

class BrowserMachine {
 public:
  struct Navigation {
    std::wstring kUrl;
    std::wstring kTargetFrame;
  };

  // Where a visible host window's page is shown.
  using PageOutput = std::function<void(HWND hHost, const HtmlCanvas& kPicture)>;

  static BrowserMachine& Get();
  void Reset();
  // Tells every advised sink that the document of the URL has completed; a
  // sink unadvised by an earlier one is skipped.
  void CompleteDocument(const std::wstring& kUrl);

  bool m_bControlAvailable = false;
  std::vector<Navigation> m_kNavigations;
  bool m_bFullScreen = false;
  int32_t m_iLiveControls = 0;
  int32_t m_iModuleStarts = 0;
  int32_t m_iReleasedAfterModuleEnd = 0;
  std::vector<DWebBrowserEvents2*> m_kSinks;
  // The control each host window holds, with its reference.
  std::map<HWND, BrowserControl*> m_kHostedControls;
  PageOutput m_kPageOutput;
};
