/*
 * Drives a hosted browser control through one page at a time. Init raises the flag that Play and
 * Close ask for; Play builds the window, waits, then shows and navigates it, and Close takes
 * everything down so that Play can build again. The browser reports a page's end through the sink,
 * which calls back into the player. The wait function is shared by every player.
 */
#include "client/features/webplayer/QdWebBrowser.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "client/app/NiApplication.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Paths.h"
#include "platform/win32/User32.h"

namespace {

HWND MainWindow() {
  NiApplication* pkApplication = NiApplication::ms_pkApplication;
  return pkApplication ? pkApplication->GetWindowReference() : nullptr;
}

void ThreadSleep(uint32_t uiMs) { std::this_thread::sleep_for(std::chrono::milliseconds(uiMs)); }

QdWebBrowser::SleepFunction g_pfnWebPageSleep = &ThreadSleep;

}  // namespace

QdWebBrowser::SleepFunction QdWebBrowser::SetSleep(SleepFunction pfnSleep) {
  const SleepFunction pfnBefore = g_pfnWebPageSleep;
  g_pfnWebPageSleep = pfnSleep != nullptr ? pfnSleep : &ThreadSleep;
  return pfnBefore;
}

QdWebBrowser::QdWebBrowser() {
  browser::InitHosting();
  browser::InitModule(NiApplication::GetInstanceHandle());
}

// The control goes before the hosting module ends.
QdWebBrowser::~QdWebBrowser() {
  if (m_bInitialised) Close();
  // Close does nothing without Init, so a window made by Create alone is ended here.
  if (m_hHost) win32::DestroyWindow(m_hHost);
  if (m_pkBrowser) m_pkBrowser->Release();
  browser::TermModule();
}

bool QdWebBrowser::Init() {
  if (m_bInitialised) return true;
  if (m_bOpen) Close();
  m_bInitialised = true;
  return true;
}

void QdWebBrowser::Shutdown() {
  if (!m_bInitialised) return;
  Close();
  m_bInitialised = false;
}

// A window whose control cannot be had is not kept: the next Play tries
// anew instead of finding a window in the way.
bool QdWebBrowser::Create() {
  // One window at a time: a second Play stops here, before its wait.
  if (m_hHost) return false;
  const HWND hMain = MainWindow();
  win32::RECT kClient;
  win32::GetClientRect(hMain, &kClient);
  browser::InitHosting();
  m_hHost = win32::CreateWindowExW(0, browser::kHostWindowClass, browser::kBrowserControl,
                                   win32::WS_CHILD | win32::WS_VISIBLE | win32::WS_CLIPSIBLINGS, 0, 0,
                                   kClient.right - kClient.left, kClient.bottom - kClient.top, hMain, 0,
                                   NiApplication::GetInstanceHandle(), nullptr);
  if (m_hHost) browser::GetHostedControl(m_hHost, &m_pkBrowser);
  // Covers both failures: no window, or a window without a control.
  if (!m_pkBrowser) {
    if (m_hHost) win32::DestroyWindow(m_hHost);
    m_hHost = nullptr;
    win32::MessageBoxW(hMain, L"Unalbe to Initialize WB", L"WB Failed", win32::MB_OK);
    return false;
  }
  m_spSink = std::make_unique<QdIESink>(*this);
  m_pkBrowser->Advise(m_spSink.get());
  m_pkBrowser->put_FullScreen(true);
  // The window was created with WS_VISIBLE and would otherwise show during Play's wait.
  win32::ShowWindow(m_hHost, win32::SW_HIDE);
  win32::UpdateWindow(m_hHost);
  return true;
}

bool QdWebBrowser::Play(const std::string& kFile) {
  if (!m_bInitialised || !Create()) return false;
  g_pfnWebPageSleep(kShowDelayMs);
  ShowPage(kFile);
  m_bFinished = false;
  // Set last: OnPageFinished is ignored while this is false, so a blank document completing during
  // the wait does not end the page.
  m_bOpen = true;
  return true;
}

void QdWebBrowser::Update() { browser::RunControls(Kt::TimeGetTime()); }

void QdWebBrowser::ShowPage(const std::string& kFile) {
  win32::ShowWindow(m_hHost, win32::SW_SHOWNORMAL);
  win32::UpdateWindow(m_hHost);
  m_pkBrowser->Navigate2(MakeFileUrl(kFile), L"_self");
}

// Movie rows name their files as Windows paths ("..\Movie\page.html"),
// found case-blind; a file that does not exist keeps the name given.
std::wstring QdWebBrowser::MakeFileUrl(const std::string& kFile) {
  std::error_code kError;
  std::filesystem::path kPath(win32::ResolveExistingPath(UNI(kFile)).value_or(kFile));
  if (kPath.is_relative()) kPath = std::filesystem::current_path(kError) / kPath;
  return UNI("file://" + kPath.string());
}

bool QdWebBrowser::Close() {
  if (!m_bInitialised) return false;
  // The browser holds a bare pointer to the sink, so it is detached before the sink is destroyed.
  if (m_spSink) {
    if (m_pkBrowser) m_pkBrowser->Unadvise(m_spSink.get());
    m_spSink.reset();
  }
  if (m_hHost) win32::SendMessageW(m_hHost, win32::WM_CLOSE, 0, 0);
  m_hHost = nullptr;
  if (m_pkBrowser) m_pkBrowser->Release();
  // Cleared so that the destructor does not release the control a second time.
  m_pkBrowser = nullptr;
  m_bOpen = false;
  m_bFinished = false;
  return true;
}
