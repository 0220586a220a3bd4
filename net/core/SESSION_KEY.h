#pragma once
// The name of one session in the whole core: the GUID of the acceptor or
// connector that owns it, then the session's own GUID.
#include "base/text/GUID.h"

namespace Tesk {

#pragma pack(push, 1)
struct SESSION_KEY {
  SESSION_KEY() = default;
  SESSION_KEY(const Kt::GUID& workerGuid, const Kt::GUID& sessionGuid) { Set(workerGuid, sessionGuid); }

  void Set(const Kt::GUID& workerGuid, const Kt::GUID& sessionGuid) {
    SetWorkerGuid(workerGuid);
    SetSessionGuid(sessionGuid);
  }
  void SetWorkerGuid(const Kt::GUID& guid) { WorkerGuid = guid; }
  void SetSessionGuid(const Kt::GUID& guid) { SessionGuid = guid; }

  bool operator==(const SESSION_KEY& other) const {
    return WorkerGuid == other.WorkerGuid && SessionGuid == other.SessionGuid;
  }
  bool operator!=(const SESSION_KEY& other) const { return !(*this == other); }

  Kt::GUID WorkerGuid;
  Kt::GUID SessionGuid;
};
#pragma pack(pop)
static_assert(sizeof(SESSION_KEY) == 32);

}  // namespace Tesk
