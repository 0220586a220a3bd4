#pragma once
// The client's gathering spots: the state of every spot the server sends,
// kept in the shared location table, and the particle that marks each spot
// of the loaded world as on or off. Other code asks it for a spot's kind
// and whether it is active.
#include <cstdint>
#include <map>
#include <string>

#include "rules/world/QdJobSkillLocation.h"

class IJobSkillSpotWorld;

namespace Kt {
class Stream;
}

class QdClientJobSkillLocationMgr : public QdJobSkillLocationItem {
 public:
  static constexpr uint16_t PT_M_C_NFY_JOBSKILL_LOCATION_LIST = 20001;
  static constexpr uint16_t PT_M_C_NFY_JOBSKILL_LOCATION = 20002;

  static QdClientJobSkillLocationMgr& Instance();
  // Null answers as no world.
  static void SetWorld(IJobSkillSpotWorld* pkWorld);

  // The spot lists and changes; other types are left alone.
  void RecvPacket(uint16_t usType, Kt::Stream& kPacket);
  // The kind (the second number) and the active byte of a spot; false for
  // a spot the table does not hold.
  bool GetLocationKind(const std::string& kName, int32_t& iOut) const;
  bool IsLocationActive(const std::string& kName) const;
  // The particles belong to the world: only the slots are forgotten.
  void ClearSpots() { m_kSpots.clear(); }
  const std::map<std::string, int32_t>& GetSpots() const { return m_kSpots; }

 private:
  void ApplySpot(const std::string& kName, const SJobSkillLocationState& kState);
  void SpotOff(const std::string& kTriggerId);

  std::map<std::string, int32_t> m_kSpots;
};
