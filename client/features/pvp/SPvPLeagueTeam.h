#pragma once
// A league team: its name, members, number and the league level it plays.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SPvPLeagueTeam {
  std::wstring name;
  std::vector<std::pair<Kt::GUID, std::wstring>> members;
  Kt::GUID teamId;
  int32_t number = 0;
  uint32_t level = 0;

  // Name, member count and members, id, number, level and a value the
  // client does not use; false and nothing changed when it does not read
  // whole.
  bool ReadFromPacket(Kt::Stream& packet);
  // The same order, the unused value 0.
  void WriteToPacket(Kt::Stream& packet) const;
};
