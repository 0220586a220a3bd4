#pragma once
// The party's port with the dispatcher's hard-core dungeon times shown in
// their frames and the mail notices shown on the minimap's letter alarm.
#include <cstdint>

#include "client/features/party/PartyPort.h"

class DungeonPartyPort : public PartyPort {
 public:
  void HardCoreBossStart(const Kt::GUID& guid, uint64_t value) override;
  bool HardCoreTime(int64_t end) override;
  void RefreshLetterIcon() override;
  void RefreshLetterAlarm() override;
};
