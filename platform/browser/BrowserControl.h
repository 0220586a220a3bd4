#pragma once
// The stand-in's browser control: records navigations and the full-screen
// switch in the machine and keeps the advised sinks there.
#include "platform/browser/Browser.h"

class BrowserControl final : public IWebBrowser2 {
 public:
  BrowserControl();
  BrowserControl(const BrowserControl&) = delete;
  BrowserControl& operator=(const BrowserControl&) = delete;

  uint32_t AddRef() override { return ++m_uiReferences; }
  uint32_t Release() override;
  HRESULT Navigate2(const std::wstring& kUrl, const std::wstring& kTargetFrame) override;
  HRESULT put_FullScreen(bool bFullScreen) override;
  HRESULT Advise(DWebBrowserEvents2* pkSink) override;
  HRESULT Unadvise(DWebBrowserEvents2* pkSink) override;

 private:
  ~BrowserControl();

  uint32_t m_uiReferences = 0;
};
