#pragma once
// The results of a transaction, one per query, with what the transaction
// carried.
#include <cstdint>
#include <list>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "net/core/tagDBResult.h"
#include "net/core/tagDB_QUERY_TRAN.h"

namespace Tesk {

class DBTranResult {
 public:
  DBTranResult() = default;
  // The transaction's own fields, no result yet.
  explicit DBTranResult(const tagDB_QUERY_TRAN& tran)
      : OwnerGuid(tran.OwnerGuid), Tag(tran.Tag), DBId(tran.DBId), Params(tran.Params) {}

  std::list<tagDBResult> Results;
  Kt::GUID OwnerGuid;
  uint32_t Tag = 0;
  uint32_t DBId = 0;
  Kt::Stream Params;
};

}  // namespace Tesk
