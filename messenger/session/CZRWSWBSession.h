#pragma once
// A whiteboard session: a general session of type 4.
#include "messenger/session/CZRGSGeneralSession.h"

class CZRWSWBSession : public CZRGSGeneralSession {
 public:
  CZRWSWBSession() : CZRGSGeneralSession(4) {}
};
