#pragma once
// One person-to-person conversation: its last lines, its partner and the
// state of its window.
#include <cstdint>
#include <list>
#include <string>

#include "base/text/GUID.h"
#include "client/features/trade/tagMToMChatLine.h"

class IMToMChatWindows;

class QdMToMChat {
 public:
  static constexpr size_t kMaxLines = 30;

  virtual ~QdMToMChat() = default;

  // Kept, and shown in the open dialog or flagged on the small button,
  // which opens the dialog when asked.
  void AddLine(uint8_t byKind, const tagMToMChatLine& kLine, const std::wstring& kWindowId, bool bOpenDialog,
               IMToMChatWindows& kWindows);
  // The window's list refilled with the kept lines.
  void FillLog(const std::wstring& kWindowId, IMToMChatWindows& kWindows) const;

  std::list<tagMToMChatLine> m_kLines;
  bool m_bNewMessage = true;
  bool m_bDialogOpen = false;
  uint8_t m_byKind = 1;
  std::wstring m_kName;
  Kt::GUID m_kGuid;
};
