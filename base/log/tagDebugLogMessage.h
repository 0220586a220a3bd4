#pragma once
// One log record: the log it goes to, its level (0 most severe) and its text.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"

struct tagDebugLogMessage : public Kt::Stream {
  tagDebugLogMessage(uint32_t logId, int32_t level, const std::wstring& text)
      : m_dwLogID(logId), m_kText(text), m_iLevel(level) {}

  uint32_t m_dwLogID;
  std::wstring m_kText;
  int32_t m_iLevel;
};
