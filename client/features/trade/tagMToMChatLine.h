#pragma once
// One line of a person-to-person conversation.
#include <cstdint>
#include <string>

struct tagMToMChatLine {
  std::wstring m_kName;
  std::wstring m_kText;
  // The chat manager's notice that the partner cannot be reached uses -103.
  int32_t m_iColor = 0;
};
