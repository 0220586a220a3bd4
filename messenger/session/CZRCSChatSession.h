#pragma once
// A chat session: a general session of type 1.
#include "messenger/session/CZRGSGeneralSession.h"

class CZRCSChatSession : public CZRGSGeneralSession {
 public:
  CZRCSChatSession() : CZRGSGeneralSession(1) {}
};
