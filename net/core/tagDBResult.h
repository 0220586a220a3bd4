#pragma once
// The answer to one query: the query itself, a result code and the values.
#include <cstdint>
#include <list>
#include <vector>

#include "net/core/DBQuery.h"
#include "net/core/DBValue.h"

struct tagDBResult {
  // Set by the core when it hands back a query it could not queue.
  static constexpr uint32_t kQueued = 101;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  Tesk::DBQuery Query;
  uint32_t Result = 0;
  std::list<Tesk::DBValue> Values;
  std::vector<uint32_t> Counts;  // filled by the database worker
};
