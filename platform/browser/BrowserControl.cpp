#include "platform/browser/BrowserControl.h"

#include <algorithm>

#include "platform/browser/BrowserMachine.h"

BrowserControl::BrowserControl() { ++BrowserMachine::Get().m_iLiveControls; }

BrowserControl::~BrowserControl() { --BrowserMachine::Get().m_iLiveControls; }

uint32_t BrowserControl::Release() {
  BrowserMachine& kMachine = BrowserMachine::Get();
  if (kMachine.m_iModuleStarts <= 0) ++kMachine.m_iReleasedAfterModuleEnd;
  const uint32_t uiLeft = --m_uiReferences;
  if (uiLeft == 0) delete this;
  return uiLeft;
}

HRESULT BrowserControl::Navigate2(const std::wstring& kUrl, const std::wstring& kTargetFrame) {
  if (kUrl.empty()) return E_INVALIDARG;
  BrowserMachine::Get().m_kNavigations.push_back({kUrl, kTargetFrame});
  return S_OK;
}

HRESULT BrowserControl::put_FullScreen(bool bFullScreen) {
  BrowserMachine::Get().m_bFullScreen = bFullScreen;
  return S_OK;
}

HRESULT BrowserControl::Advise(DWebBrowserEvents2* pkSink) {
  if (!pkSink) return E_POINTER;
  std::vector<DWebBrowserEvents2*>& kSinks = BrowserMachine::Get().m_kSinks;
  if (std::find(kSinks.begin(), kSinks.end(), pkSink) != kSinks.end()) return E_INVALIDARG;
  kSinks.push_back(pkSink);
  return S_OK;
}

HRESULT BrowserControl::Unadvise(DWebBrowserEvents2* pkSink) {
  std::vector<DWebBrowserEvents2*>& kSinks = BrowserMachine::Get().m_kSinks;
  const auto kFound = std::find(kSinks.begin(), kSinks.end(), pkSink);
  if (kFound == kSinks.end()) return E_INVALIDARG;
  kSinks.erase(kFound);
  return S_OK;
}
