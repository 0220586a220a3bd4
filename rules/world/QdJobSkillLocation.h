#pragma once
// The gathering spots of the job skills in a map, by name: which location
// item each gives, whether its appearance is timed, whether it is present
// and when it next changes; and the players gathering at each spot.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/tables/WorldRecords.h"

// One spot's state, 22 bytes on the wire in field order.
struct SJobSkillLocationState {
  static constexpr uint32_t kWireSize = 22;

  int32_t iLocationItem = 0;
  int32_t iSecondNo = 0;
  bool bPresent = true;
  bool bTimed = false;
  // Tick of the last appearance or failed attempt.
  uint32_t dwChangeTick = 0;
  int32_t iAppearDelay = 0;
  int32_t iLifetime = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
  bool operator==(const SJobSkillLocationState& other) const;
};

// The timing of a location item's row: the spot comes up with probability
// chance / base; delays and lifetimes are drawn from their low bound to
// their end less one.
struct SJobSkillLocationTiming {
  int32_t iChance = 0;
  int32_t iChanceBase = 0;
  int32_t iDelayLow = 0;
  int32_t iDelayEnd = 0;
  int32_t iLifeLow = 0;
  int32_t iLifeEnd = 0;

  static SJobSkillLocationTiming Of(const tagTblDefJobSkillLocationItem& row);
};

class QdJobSkillLocationItem {
 public:
  using CONT_STATE = std::map<std::string, SJobSkillLocationState>;

  // Adds the spot or overwrites its state.
  bool Set(const std::string& name, const SJobSkillLocationState& state);
  bool GetState(const std::string& name, SJobSkillLocationState& out) const;
  bool GetLocationItem(const std::string& name, int32_t& out) const;
  bool IsPresent(const std::string& name) const;
  // False for an absent or untimed spot.
  bool SetPresent(const std::string& name, bool present);
  bool GetSecondNumber(const std::string& name, int32_t& out) const;
  bool IsTimed(const std::string& name) const;
  bool Appear(const std::string& name, uint32_t tick, int32_t appearDelay, int32_t lifetime);
  // Spots the other lacks are added; the others keep their state.
  void CopyTo(QdJobSkillLocationItem& other) const;
  // Runs the timing of the timed spots; the changed ones go to the output.
  void Update(QdJobSkillLocationItem& changed);
  // One appearance attempt: chance / base, then delay and lifetime drawn
  // between the row's bounds (taken in either order).
  bool TryAppear(const std::string& name);
  static bool GetDefLocationItem(int32_t itemNo, tagTblDefJobSkillLocationItem& out);
  void Clear() { m_kStates.clear(); }
  size_t Size() const { return m_kStates.size(); }
  const CONT_STATE& GetStates() const { return m_kStates; }

  void WriteToPacket(Kt::Stream& stream) const;
  // Adds the spots read: a name read twice, or already held, keeps its
  // first state; a set cut short keeps the spots read before the cut and
  // answers false.
  bool ReadFromPacket(Kt::Stream& stream);

 private:
  CONT_STATE m_kStates;
};

// One player gathering at a spot: 40 raw bytes on the wire.
struct SJobSkillGatherInfo {
  static constexpr uint32_t kWireSize = 40;

  uint32_t dwStartTick = 0;
  uint32_t dwDuration = 0;
  Kt::GUID kCharGuid;
  int32_t iValueA = 0;
  int32_t iValueB = 0;
  int32_t iValueC = 0;
  int32_t iValueD = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

class QdJobSkillGathering {
 public:
  using CONT_PLAYER = std::map<Kt::GUID, SJobSkillGatherInfo>;
  using CONT_SPOT = std::map<std::string, CONT_PLAYER>;

  // Records the player at the spot from now, over a record it had there.
  void Add(const std::string& name, const Kt::GUID& charGuid, int32_t valueA, int32_t valueC, int32_t duration,
           int32_t valueB, int32_t valueD);
  bool Get(const std::string& name, const Kt::GUID& charGuid, SJobSkillGatherInfo& out) const;
  bool Remove(const std::string& name, const Kt::GUID& charGuid);
  // Every (player, spot) whose gathering has lasted its duration.
  void CollectFinished(std::set<std::pair<Kt::GUID, std::string>>& out) const;
  void Clear() { m_kSpots.clear(); }
  size_t Size() const { return m_kSpots.size(); }

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

 private:
  CONT_SPOT m_kSpots;
};
