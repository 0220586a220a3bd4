#pragma once
// The player's key-set record (79), which the client sends each time it
// saves its options: logged with its size and kept nowhere.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class KeySetSave {
 public:
  static constexpr uint16_t kKeySetRecord = 79;

  void Register(WorldPacketTable& table);
};

}  // namespace testserver
