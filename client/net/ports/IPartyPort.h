#pragma once
// Parties, expeditions and dungeon windows: member look-up, dissolution,
// the hard-core dungeon windows and the minimap's letter icons.
#include <cstdint>
#include <string>

namespace Kt {
class GUID;
}

class IPartyPort {
 public:
  virtual ~IPartyPort() = default;

  // The member's name; false when the GUID is not in the party.
  virtual bool FindMemberName(const Kt::GUID& member, std::wstring& name) = 0;
  virtual void ClearParty(bool notify) = 0;
  virtual void HardCoreBossStart(const Kt::GUID& guid, uint64_t value) = 0;
  // Shows the hard-core run's time left; true while the run is still going.
  virtual bool HardCoreTime(int64_t end) = 0;
  virtual void RefreshLetterIcon() = 0;
  virtual void RefreshLetterAlarm() = 0;
  // The couple states waiting for their units' actors: the state is kept
  // (replacing an older one) and applied when the actor is in the world.
  virtual void SetCoupleStatus(const Kt::GUID& unit, uint8_t state) = 0;
  virtual void ApplyCoupleStatus(const Kt::GUID& unit) = 0;
};
