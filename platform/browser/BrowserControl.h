#pragma once
// The browser control: records navigations and the full-screen switch in
// the machine and keeps the advised sinks there. A navigation loads at the
// next run: a local page (HtmlPage) or "about:blank", then the sinks learn
// that the document completed. A page's refresh navigates on when its time
// has come; the page is drawn into its host window while that is visible.
#include <memory>
#include <optional>

#include "platform/browser/Browser.h"
#include "platform/browser/HtmlPage.h"

class BrowserControl final : public IWebBrowser2 {
 public:
  explicit BrowserControl(HWND hHost);
  BrowserControl(const BrowserControl&) = delete;
  BrowserControl& operator=(const BrowserControl&) = delete;

  uint32_t AddRef() override { return ++m_uiReferences; }
  uint32_t Release() override;
  HRESULT Navigate2(const std::wstring& kUrl, const std::wstring& kTargetFrame) override;
  HRESULT put_FullScreen(bool bFullScreen) override;
  HRESULT Advise(DWebBrowserEvents2* pkSink) override;
  HRESULT Unadvise(DWebBrowserEvents2* pkSink) override;
  // Loads what was navigated to, follows a refresh that is due, draws.
  void Run(uint32_t uiNowMs);

 private:
  ~BrowserControl();
  void Load(const std::wstring& kUrl, uint32_t uiNowMs);
  void Draw();

  uint32_t m_uiReferences = 0;
  HWND m_hHost;
  std::optional<std::wstring> m_kPendingUrl;
  std::unique_ptr<HtmlPage> m_spPage;
  std::optional<uint32_t> m_kRefreshAt;
  std::wstring m_kLoadedUrl;
  // What an empty page shows.
  HtmlCanvas m_kBlank;
};
