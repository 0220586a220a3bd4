#pragma once
// The browser's document events for the page player: a page that
// navigates to "about:blank" says it is finished.
#include <string>

#include "platform/browser/Browser.h"

class QdWebBrowser;

class QdIESink final : public DWebBrowserEvents2 {
 public:
  explicit QdIESink(QdWebBrowser& kPlayer) : m_kPlayer(kPlayer) {}

  void OnDocumentComplete(const std::wstring& kUrl) override;

 private:
  QdWebBrowser& m_kPlayer;
};
