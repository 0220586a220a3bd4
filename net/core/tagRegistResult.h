#pragma once
// The answer to one registration, passed to the registration callback.
#include <cstdint>

#include "base/text/GUID.h"

struct tagRegistResult {
  // Acceptors and connectors: the new worker's GUID, the first half of every
  // session key of that worker; null otherwise.
  Kt::GUID WorkerGuid;
  Kt::GUID RegistGuid;
  uint32_t Kind = 0;
  uint32_t Result = 0;  // Tesk::eRegistResult
  // Acceptors and connectors: the descriptor's UserValue; databases: the
  // database id; timers: 0; final signal: its UserValue.
  uint32_t Extra = 0;
};
