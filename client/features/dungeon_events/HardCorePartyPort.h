#pragma once
// The party's port with the dispatcher's hard-core dungeon times shown in
// their frames.
#include <cstdint>

#include "client/features/party/PartyPort.h"

class HardCorePartyPort : public PartyPort {
 public:
  void HardCoreBossStart(const Kt::GUID& guid, uint64_t value) override;
  void HardCoreTime(uint64_t value) override;
};
