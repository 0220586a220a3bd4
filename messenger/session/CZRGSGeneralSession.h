#pragma once
// An open general session: its serial key, which every request it sends
// carries, and the session record it keeps. The kinds of session derive
// from it with their session type (1 chat, 2 file upload, 3 file download,
// 4 whiteboard).
#include <cstdint>

#include "messenger/records/CZRSessionInfo.h"

class CZRGSGeneralSession {
 public:
  explicit CZRGSGeneralSession(uint32_t sessionType);
  virtual ~CZRGSGeneralSession();

  uint32_t GetSerialKey() const { return m_serialKey; }
  const CZRSessionInfo& GetSessionInfo() const { return m_sessionInfo; }

 protected:
  uint32_t m_value = 0;
  char16_t m_text[256] = {};
  char16_t m_firstName[32] = {};
  char16_t m_secondName[32] = {};
  uint32_t m_serialKey = 0;
  CZRSessionInfo m_sessionInfo;
};
