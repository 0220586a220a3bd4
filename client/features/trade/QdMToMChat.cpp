/*
 * Keeps a conversation's latest lines, sends each new one to the open dialog or the small button,
 * and replays the kept ones on request.
 */
#include "client/features/trade/QdMToMChat.h"

#include "client/features/trade/IMToMChatWindows.h"

void QdMToMChat::AddLine(uint8_t byKind, const tagMToMChatLine& kLine, const std::wstring& kWindowId,
                         bool bOpenDialog, IMToMChatWindows& kWindows) {
  // Kept before it is shown, so FillLog can replay it later; a 31st line pushes out the oldest.
  m_kLines.push_back(kLine);
  while (m_kLines.size() > kMaxLines) m_kLines.pop_front();
  if (m_bDialogOpen) {
    kWindows.AddLine(kWindowId, kLine);
    return;
  }
  m_bNewMessage = true;
  if (kWindows.OpenMini(m_kGuid, byKind) && bOpenDialog) kWindows.SwitchToDialog(m_kGuid);
}

void QdMToMChat::FillLog(const std::wstring& kWindowId, IMToMChatWindows& kWindows) const {
  kWindows.ClearLines(kWindowId);
  for (const tagMToMChatLine& kLine : m_kLines) kWindows.AddLine(kWindowId, kLine);
}
