#pragma once
// The log-in record handed over to the switch server: the client's log-in
// (its password is wiped when the record is cleared or destroyed and never
// appears in a text form), the session key pair and address, and the
// values the switch server keeps.
#include <cstdint>

#include "net/core/SESSION_KEY.h"
#include "base/net/tagAddress.h"
#include "rules/realm/SClientTryLogin.h"
#include "rules/units/SBlock8.h"

namespace Kt {
class Stream;
}

class SClientTryLoginEx : public SClientTryLogin {
 public:
  void ReadFromPacket(Kt::Stream& stream);

  Tesk::SESSION_KEY kKeyPair;
  Tesk::tagAddress kAddress;
  SBlock8 kBlock;
  uint32_t dwFirst = 0;
  uint8_t byFlag = 1;
  uint32_t dwSecond = 0;
  uint32_t dwThird = 0;
};
