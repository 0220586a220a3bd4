#pragma once
// A chat session: a general session of type 1.
#include <cstdint>

#include "messenger/session/CZRGSGeneralSession.h"

class CZRChatMessage;

class CZRCSChatSession : public CZRGSGeneralSession {
 public:
  CZRCSChatSession() : CZRGSGeneralSession(1) {}

  uint32_t SendChatMessage(const CZRChatMessage& message);
};
