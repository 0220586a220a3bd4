#pragma once
// A file-download session: a general session of type 3.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "messenger/session/CZRGSGeneralSession.h"

class CZRFileEvent;

class CZRFDSFileDownloadSession : public CZRGSGeneralSession {
 public:
  CZRFDSFileDownloadSession() : CZRGSGeneralSession(3) {}

  // The folder cut to the caller's array of 260: 1, or 0 with it untouched.
  uint32_t GetDownloadDir(char16_t* directory, size_t capacity = 260);
  uint32_t SetDownloadDir(const char16_t* directory);
  // The reply's events replace the caller's: 1, or 0 with them untouched.
  uint32_t GetFileEvent(std::vector<CZRFileEvent>& events);
  uint32_t Control1(uint32_t value);
  uint32_t Control2(uint32_t value);
  uint32_t Control3(uint32_t value);
};
