/*
 * Tells the player its page has finished, on exactly "about:blank".
 */
#include "client/features/webplayer/QdIESink.h"

#include "client/features/webplayer/QdWebBrowser.h"

void QdIESink::OnDocumentComplete(const std::wstring& kUrl) {
  if (kUrl == L"about:blank") m_kPlayer.OnPageFinished();
}
