#pragma once
// A file-download session: a general session of type 3.
#include "messenger/session/CZRGSGeneralSession.h"

class CZRFDSFileDownloadSession : public CZRGSGeneralSession {
 public:
  CZRFDSFileDownloadSession() : CZRGSGeneralSession(3) {}
};
