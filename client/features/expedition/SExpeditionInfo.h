#pragma once
// What the client knows of one expedition, its own included: the name,
// counts, master and option the server reports, and the characters whose
// name lines show its title (never on the wire).
#include <cstdint>
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/party/ExpeditionRecords.h"

struct SExpeditionInfo {
  // Every wire field; false, with the record unchanged, when the stream
  // ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kExpeditionGuid;
  std::wstring kName;
  uint8_t byMemberCount = 0;
  uint8_t byMaxMember = 0;
  Kt::GUID kMasterGuid;
  SExpeditionOption kOption;
  std::set<Kt::GUID> kContCharGuid;
};
