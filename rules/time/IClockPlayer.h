#pragma once
// What the game clock's events ask of a player; the player unit provides it.
#include <cstdint>

namespace Kt {
class GUID;
}

class IClockPlayer {
 public:
  virtual ~IClockPlayer() = default;
  // The player's play-time value; play-time events apply at 0 or below.
  virtual int64_t GetPlayTime() const = 0;
  // The GUID that the table manager's registration container holds for the
  // player's registration key; false when the container or the key is
  // missing.
  virtual bool FindRegisteredGuid(Kt::GUID& out) const = 0;
};
