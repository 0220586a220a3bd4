#pragma once
// The client's gathering spots: the state of every spot the server sends,
// kept in the shared location table, and the particle that marks each spot
// of the loaded world as on or off; and the gatherings the server starts,
// stops and ends at them. Other code asks it for a spot's kind and whether
// it is active.
#include <cstdint>
#include <map>
#include <string>

#include "client/features/jobskillspot/IJobSkillSpotWorld.h"
#include "rules/world/QdJobSkillLocation.h"

class IJobSkillGatherer;

namespace Kt {
class Stream;
}

class QdClientJobSkillLocationMgr : public QdJobSkillLocationItem {
 public:
  static constexpr uint16_t PT_M_C_NFY_JOBSKILL_LOCATION_LIST = 20001;
  static constexpr uint16_t PT_M_C_NFY_JOBSKILL_LOCATION = 20002;
  static constexpr uint16_t PT_M_C_NFY_JOBSKILL_GATHER = 20003;
  static constexpr uint16_t PT_M_C_NFY_JOBSKILL_GATHER_RESULT = 20004;

  static QdClientJobSkillLocationMgr& Instance();
  // Null answers as no world.
  static void SetWorld(IJobSkillSpotWorld* pkWorld);
  // Null answers as no player actor.
  static void SetGatherer(IJobSkillGatherer* pkGatherer);

  // The spot lists and changes, the start, stop and result of a
  // gathering; other types are left alone.
  void RecvPacket(uint16_t usType, Kt::Stream& kPacket);
  // The kind (the second number) and the active byte of a spot; false for
  // a spot the table does not hold.
  bool GetLocationKind(const std::string& kName, int32_t& iOut) const;
  bool IsLocationActive(const std::string& kName) const;
  // The particles belong to the world: only the slots are forgotten.
  void ClearSpots() { m_kSpots.clear(); }
  const std::map<std::string, int32_t>& GetSpots() const { return m_kSpots; }
  // Turns the gatherer the way the spot's trigger says.
  static void FaceGatherObject(const std::string& kName, IJobSkillGatherer& kGatherer);

 private:
  void ApplySpot(const std::string& kName, const SJobSkillLocationState& kState);
  // The spot's particle at its trigger, kept under the trigger's id.
  void SpotOn(const IJobSkillSpotWorld::SSpotTrigger& kTrigger, const char* pcParticle);
  void SpotOff(const std::string& kTriggerId);
  static void RecvGather(Kt::Stream& kPacket);
  static void RecvGatherResult(Kt::Stream& kPacket);

  std::map<std::string, int32_t> m_kSpots;
};
