#pragma once
// The results of a transaction, one per query, with what the transaction
// carried.
#include <cstdint>
#include <list>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "net/core/tagDBResult.h"

namespace Tesk {

class DBTranResult {
 public:
  std::list<tagDBResult> Results;
  Kt::GUID OwnerGuid;
  uint32_t Tag = 0;
  uint32_t DBId = 0;
  Kt::Stream Params;
};

}  // namespace Tesk
