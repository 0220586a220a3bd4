#pragma once
// The switch hand-over record: the log-in record with the switch server's
// address and the switch key. It carries the account password, wiped with
// the record.
#include <cstdint>

#include "base/text/GUID.h"
#include "client/net/records/SClientTryLoginEx.h"

class SSwitchReserveInfo : public SClientTryLoginEx {
 public:
  void ReadFromPacket(Kt::Stream& stream);

  uint32_t dwValue = 0;
  Tesk::tagAddress kSwitchAddress;
  Kt::GUID kSwitchKey;
};
