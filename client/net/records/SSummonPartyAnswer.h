#pragma once
// The answer to a party summons (39 bytes): yes (1) or no (0), then the
// summons it answers.
#include <cstdint>

#include "client/net/records/SSummonPartyMember.h"

#pragma pack(push, 1)
struct SSummonPartyAnswer {
  SSummonPartyAnswer(uint8_t answer, const SSummonPartyMember& request) : byAnswer(answer), kRequest(request) {}

  void WriteToPacket(Kt::Stream& stream) const;

  uint8_t byAnswer;
  SSummonPartyMember kRequest;
};
#pragma pack(pop)
static_assert(sizeof(SSummonPartyAnswer) == 39);
