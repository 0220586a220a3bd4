#pragma once
// Shows a local page as a movie: the system's web-browser control in a
// child window over the whole main window, in full-screen mode. Play opens
// the page: the window is made hidden, the calling thread waits 2.5 s, and
// the window is shown and navigated to the file. The page ends
// itself by navigating to "about:blank"; from then on IsPlaying is false
// and the owner closes it. Every Play builds a new window. Main thread
// only.
#include <cstdint>
#include <memory>
#include <string>

#include "client/features/webplayer/QdIESink.h"
#include "platform/browser/Browser.h"
#include "platform/win32/WindowHandle.h"

class QdWebBrowser {
 public:
  static constexpr uint32_t kShowDelayMs = 2500;
  // How Play waits; null puts the thread's own sleep back. Answers the one
  // installed before.
  using SleepFunction = void (*)(uint32_t uiMs);
  static SleepFunction SetSleep(SleepFunction pfnSleep);

  QdWebBrowser();
  QdWebBrowser(const QdWebBrowser&) = delete;
  QdWebBrowser& operator=(const QdWebBrowser&) = delete;
  ~QdWebBrowser();

  // Closes an open page the first time; true.
  bool Init();
  void Shutdown();
  // The hidden browser window; false when one exists or the control cannot
  // be had (a message box says so).
  bool Create();
  // Opens the file (relative to the working folder, or absolute); true
  // with the open flag set.
  bool Play(const std::string& kFile);
  // Every frame: runs the control (loading, refreshing, drawing).
  void Update();
  bool Close();
  bool IsInitialised() const { return m_bInitialised; }
  bool IsOpen() const { return m_bOpen; }
  // Open and not yet finished by its page.
  bool IsPlaying() const { return m_bOpen && !m_bFinished; }
  void OnPageFinished() {
    if (m_bOpen) m_bFinished = true;
  }

  // "file://" and the file's absolute path, as long as it is.
  static std::wstring MakeFileUrl(const std::string& kFile);

 private:
  void ShowPage(const std::string& kFile);

  HWND m_hHost = nullptr;
  IWebBrowser2* m_pkBrowser = nullptr;
  std::unique_ptr<QdIESink> m_spSink;
  bool m_bOpen = false;
  bool m_bInitialised = false;
  bool m_bFinished = false;
};
