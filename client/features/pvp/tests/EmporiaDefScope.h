#pragma once
// The game tables hold one emporia definition while the scope lives: its
// challenge cost limit and its reward field the bytes given, the rest
// empty. The tables are emptied
// again at the end.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefTables.h"
#include "rules/tables/PacketOrder.h"
#include "rules/tables/TableNames.h"

class EmporiaDefScope {
 public:
  EmporiaDefScope(const Kt::GUID& emporia, const std::vector<uint8_t>& rewardBytes, int32_t limitCost = 0) {
    DefTables tables;
    Load(tables, emporia, rewardBytes, limitCost);
  }
  // With the other tables as given.
  EmporiaDefScope(DefTables& tables, const Kt::GUID& emporia, const std::vector<uint8_t>& rewardBytes) {
    Load(tables, emporia, rewardBytes, 0);
  }
  ~EmporiaDefScope() {
    Kt::Stream empty;
    PushPacketTables(DefTables(), empty);
    Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(empty);
  }
  EmporiaDefScope(const EmporiaDefScope&) = delete;
  EmporiaDefScope& operator=(const EmporiaDefScope&) = delete;

  bool Loaded() const { return loaded_; }

 private:
  void Load(DefTables& tables, const Kt::GUID& emporia, const std::vector<uint8_t>& rewardBytes, int32_t limitCost) {
    tagTblDefTable099& definition = tables.At<99>()[emporia];
    definition.f2 = limitCost;
    if (!rewardBytes.empty()) {
      std::memcpy(definition.f8, rewardBytes.data(), std::min(rewardBytes.size(), sizeof(definition.f8)));
    }
    Kt::Stream stream;
    PushPacketTables(tables, stream);
    Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(stream);
    loaded_ = stream.RemainSize() == 0;
  }

  bool loaded_ = false;
};

// Reward entries of 12 bytes: four tournament places 7001 (0x1B59), none,
// none, 7004 (0x1B5C); then five grades 5003 (0x138B), 5002 (0x138A), none,
// 5001 (0x1389), none. Each entry's last eight bytes are not the item's.
inline std::vector<uint8_t> EmporiaRewardBytes() {
  const uint8_t kJunk = 0xEE;
  const uint8_t entries[9][4] = {{0x59, 0x1B, 0, 0}, {0, 0, 0, 0},       {0, 0, 0, 0},
                                 {0x5C, 0x1B, 0, 0}, {0x8B, 0x13, 0, 0}, {0x8A, 0x13, 0, 0},
                                 {0, 0, 0, 0},       {0x89, 0x13, 0, 0}, {0, 0, 0, 0}};
  std::vector<uint8_t> bytes;
  for (const auto& entry : entries) {
    bytes.insert(bytes.end(), entry, entry + 4);
    bytes.insert(bytes.end(), 8, kJunk);
  }
  return bytes;
}
