#pragma once
// A player's PvP record: eleven counters (0 to 2 the normal lobbies, 3 to 5
// the exercise lobby, 10 the PvP point). On the wire a raw 48-byte block:
// four bytes that carry nothing, then the counters in order.
#include <cstdint>

namespace Kt {
class Stream;
}

struct tagPvPReport {
  static constexpr int kCounters = 11;
  static constexpr uint32_t kWireSize = 48;

  tagPvPReport() = default;
  tagPvPReport(const tagPvPReport&) = default;
  tagPvPReport& operator=(const tagPvPReport&) = default;
  virtual ~tagPvPReport() = default;

  void ClearReport() { *this = tagPvPReport(); }
  // Counter index (0 to 2), or index + 3 with the exercise flag; 0 above 2.
  int32_t GetCount(int index, bool exercise) const;
  void WriteToPacket(Kt::Stream& stream) const;
  // The counters stay as they were unless all 48 bytes are there.
  bool ReadFromPacket(Kt::Stream& stream);
  bool operator==(const tagPvPReport& other) const;

  int32_t aiCounters[kCounters] = {};
};
