#pragma once
// One member of the player's guild as the member list sends it.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/SIndexGuid.h"
#include "base/text/Stream.h"

struct SGuildMember {
  static constexpr uint8_t GRADE_UNSET = 255;

  // Grades 0 and 1 lead the guild.
  bool IsMasterGrade() const { return grade < 2; }
  // Map number 0 is offline.
  bool IsOnline() const { return location.iIndex != 0; }
  bool HasHouse() const { return houseTown + houseNo != 0; }
  // Leaves the member unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  std::wstring name;
  Kt::GUID character;
  uint8_t grade = GRADE_UNSET;
  uint16_t level = 1;
  uint8_t classNo = 1;
  SIndexGuid location;
  int16_t channel = 0;
  int16_t houseTown = 0;
  int32_t houseNo = 0;
};
