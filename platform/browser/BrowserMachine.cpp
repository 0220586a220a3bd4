#include "platform/browser/BrowserMachine.h"

#include <algorithm>

#include "platform/browser/BrowserControl.h"

// Never destroyed: players owned by program-wide managers still reach it
// while the process exits.
BrowserMachine& BrowserMachine::Get() {
  static auto* s_pkMachine = new BrowserMachine;
  return *s_pkMachine;
}

// Controls of windows a test left go first.
void BrowserMachine::Reset() {
  std::map<HWND, BrowserControl*> kLeft;
  kLeft.swap(m_kHostedControls);
  for (auto& kEntry : kLeft) kEntry.second->Release();
  m_bControlAvailable = false;
  m_kNavigations.clear();
  m_bFullScreen = false;
  m_iReleasedAfterModuleEnd = 0;
  m_kSinks.clear();
  m_kPageOutput = nullptr;
}

void BrowserMachine::CompleteDocument(const std::wstring& kUrl) {
  const std::vector<DWebBrowserEvents2*> kSinks = m_kSinks;
  for (DWebBrowserEvents2* pkSink : kSinks) {
    if (std::find(m_kSinks.begin(), m_kSinks.end(), pkSink) != m_kSinks.end()) pkSink->OnDocumentComplete(kUrl);
  }
}
