/*
 * Takes an address through four steps: Navigate2 stores it, Run picks it up, Load opens the page
 * and reports completion, and Draw hands the picture to the output. Sinks, full-screen flag and
 * navigation log are kept in the process-wide BrowserMachine, so all controls share them. Whoever
 * calls Run must hold a reference, since a sink may release the control during it.
 */
#include "platform/browser/BrowserControl.h"

#include <algorithm>

#include "platform/browser/BrowserMachine.h"
#include "platform/browser/BrowserText.h"
#include "platform/win32/User32.h"

namespace {

constexpr const wchar_t* kBlankPage = L"about:blank";
constexpr const wchar_t* kFileScheme = L"file://";

}  // namespace

BrowserControl::BrowserControl(HWND hHost) : m_hHost(hHost) { ++BrowserMachine::Get().m_iLiveControls; }

BrowserControl::~BrowserControl() { --BrowserMachine::Get().m_iLiveControls; }

uint32_t BrowserControl::Release() {
  BrowserMachine& kMachine = BrowserMachine::Get();
  if (kMachine.m_iModuleStarts <= 0) ++kMachine.m_iReleasedAfterModuleEnd;
  // The count is kept in a local because the member is gone after the delete.
  const uint32_t uiLeft = --m_uiReferences;
  if (uiLeft == 0) delete this;
  return uiLeft;
}

HRESULT BrowserControl::Navigate2(const std::wstring& kUrl, const std::wstring& kTargetFrame) {
  if (kUrl.empty()) return E_INVALIDARG;
  BrowserMachine::Get().m_kNavigations.push_back({kUrl, kTargetFrame});
  m_kPendingUrl = kUrl;
  // A new navigation cancels the refresh of the page being left.
  m_kRefreshAt.reset();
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

void BrowserControl::Run(uint32_t uiNowMs) {
  // The signed difference survives the clock's wrap: with a refresh due at 0x10, a time of
  // 0xFFFFFFF0 gives -32 (not yet) and 0x20 gives 16 (due). This holds while the two are less than
  // 2^31 ms apart.
  if (m_kRefreshAt && static_cast<int32_t>(uiNowMs - *m_kRefreshAt) >= 0 && m_spPage) {
    const std::string& kTarget = m_spPage->GetRefresh()->kUrl;
    Navigate2(kTarget.empty() ? m_kLoadedUrl : browser::Utf8ToWide(kTarget), L"_self");
  }
  if (m_kPendingUrl) {
    // The address is taken out and cleared before loading, because a sink told of the completion
    // may navigate again. That new address must stay pending for the next run.
    const std::wstring kUrl = std::move(*m_kPendingUrl);
    m_kPendingUrl.reset();
    Load(kUrl, uiNowMs);
  }
  Draw();
}

// What cannot be read shows as an empty page; its document completes all
// the same, as a browser's error page would.
void BrowserControl::Load(const std::wstring& kUrl, uint32_t uiNowMs) {
  m_spPage.reset();
  m_kRefreshAt.reset();
  m_kLoadedUrl = kUrl;
  if (kUrl != kBlankPage && kUrl.rfind(kFileScheme, 0) == 0) {
    const std::string kPath = browser::WideToUtf8(kUrl.substr(std::wstring(kFileScheme).size()));
    if (!kPath.empty()) m_spPage = HtmlPage::Open(kPath);
  }
  // The refresh time is set before the sinks are told, so a sink that navigates still cancels it.
  if (m_spPage && m_spPage->GetRefresh()) m_kRefreshAt = uiNowMs + m_spPage->GetRefresh()->uiDelayMs;
  BrowserMachine::Get().CompleteDocument(kUrl);
}

void BrowserControl::Draw() {
  const BrowserMachine::PageOutput& kOutput = BrowserMachine::Get().m_kPageOutput;
  if (!kOutput || !win32::IsWindow(m_hHost) || !win32::IsWindowVisible(m_hHost)) return;
  win32::RECT kClient;
  if (!win32::GetClientRect(m_hHost, &kClient)) return;
  const int32_t iWidth = kClient.right - kClient.left, iHeight = kClient.bottom - kClient.top;
  if (m_spPage) {
    kOutput(m_hHost, m_spPage->Draw(iWidth, iHeight));
    return;
  }
  // The blank picture is filled anew only when the window's size has changed.
  if (m_kBlank.Width() != iWidth || m_kBlank.Height() != iHeight) m_kBlank.Reset(iWidth, iHeight, HtmlCanvas::kWhite);
  kOutput(m_hHost, m_kBlank);
}
