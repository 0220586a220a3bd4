#pragma once
// One or more queries executed together.
#include <cstdint>
#include <list>
#include <set>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "net/core/DBQuery.h"

struct tagDB_QUERY_TRAN {
  // Adds the GUIDs of every query to the transaction's own.
  void CollectGuids();

  std::list<Tesk::DBQuery> Queries;
  Kt::GUID OwnerGuid;
  uint32_t Tag = 0;
  uint32_t DBId = 0;
  Kt::Stream Params;
  std::set<Kt::GUID> Guids;
};
