#pragma once
// A file-upload session: a general session of type 2.
#include <cstdint>
#include <vector>

#include "messenger/session/CZRGSGeneralSession.h"

class CZRFileEvent;

class CZRFUSFileUploadSession : public CZRGSGeneralSession {
 public:
  CZRFUSFileUploadSession() : CZRGSGeneralSession(2) {}

  // The call's result: the request has no reply of its own.
  uint32_t SendFile(const char16_t* path);
  // The reply's events replace the caller's: 1, or 0 with them untouched.
  uint32_t GetFileEvent(std::vector<CZRFileEvent>& events);
  uint32_t Control1(uint32_t value);
  uint32_t Control2(uint32_t value);
  uint32_t Control3(uint32_t value);
};
