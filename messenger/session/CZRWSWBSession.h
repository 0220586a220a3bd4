#pragma once
// A whiteboard session: a general session of type 4.
#include <cstdint>

#include "messenger/session/CZRGSGeneralSession.h"

class CZRWSWBSession : public CZRGSGeneralSession {
 public:
  CZRWSWBSession() : CZRGSGeneralSession(4) {}

  // The key of the session this one belongs to, or 0 when the call failed.
  uint32_t GetAssocSerialKey();
  uint32_t SendWBMessage(uint32_t value, const uint8_t* data, uint32_t length);
};
