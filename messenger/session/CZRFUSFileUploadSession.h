#pragma once
// A file-upload session: a general session of type 2.
#include "messenger/session/CZRGSGeneralSession.h"

class CZRFUSFileUploadSession : public CZRGSGeneralSession {
 public:
  CZRFUSFileUploadSession() : CZRGSGeneralSession(2) {}
};
