#pragma once
// The GM petition of the demo: the count request (50607, the member's
// GUID) is answered with the petitions the session sent so far (50608); a
// petition (50605: the member's GUID, the player's name, the title and
// the note) is logged with its texts and answered with the count after it
// (50606). Six a session are taken, as the client allows; a petition past
// them is refused (50609).
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoPetition {
 public:
  static constexpr uint16_t kPetition = 50605;
  static constexpr uint16_t kPetitionSent = 50606;
  static constexpr uint16_t kCountRequest = 50607;
  static constexpr uint16_t kCountAnswer = 50608;
  static constexpr uint16_t kPetitionRefused = 50609;
  static constexpr int32_t kMostPetitions = 6;

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnCount(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnPetition(WorldStep& step, Kt::Stream& body);

  std::map<Kt::GUID, int32_t> m_kSent;
};

}  // namespace testserver
