#pragma once
// A player in a battle-square team.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

class CUnit;
namespace Kt {
class Stream;
}

struct tagBSMember {
  // The bound a member count is checked against, per member.
  static constexpr uint32_t kMinSize = 32;

  tagBSMember() = default;
  // Guid, name, level and class from the unit; a null unit gives the default.
  explicit tagBSMember(CUnit* unit);

  // Ranking order: higher Point first, then higher Medal.
  bool operator<(const tagBSMember& other) const;
  // The same player.
  bool operator==(const tagBSMember& other) const { return kGuid == other.kGuid; }

  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;

  Kt::GUID kGuid;
  std::wstring kName;
  uint16_t wLevel = 0;
  uint16_t wClass = 0;
  int32_t iPoint = 0;
  uint16_t wCountA = 0;
  uint16_t wCountB = 0;
  uint16_t wMedal = 0;
};
