#pragma once
// A player unit's records beside its abilities, as the cases change them:
// links, quests, achievements, the card and recommendations, lists,
// emotions, positions, the house address, job skills, premium services,
// the quick-slot bar and the ability maps.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/util/POINT3.h"

class QdQuickInventory;
struct SAbilValue;
struct tagUserQuestState;

namespace Kt {
class GUID;
class PackedTime;
class Stream;
class TimeStamp;
}  // namespace Kt

// The extra record's three quest flag bytes.
struct SPlayerQuestFlags {
  uint8_t byRandom = 0;
  uint8_t byTacticsRandom = 0;
  uint8_t byWanted = 0;
};

class IDispatchPlayer {
 public:
  using EmotionSet = std::array<uint8_t, 20>;

  virtual ~IDispatchPlayer() = default;

  virtual void SetGuildGuid(const Kt::GUID& guid) = 0;
  virtual void SetCoupleGuid(const Kt::GUID& guid) = 0;
  virtual void SetPartnerGuid(const Kt::GUID& guid) = 0;

  // Quests: the progress of a quest (false when none), the extra record's
  // flag bytes and its keyed entries, and a quest event applied.
  virtual bool GetQuestProgress(int32_t questNo, tagUserQuestState& out) = 0;
  virtual SPlayerQuestFlags GetQuestFlags() = 0;
  virtual void UpdateQuestResult(int32_t kind, const Kt::Stream& data) = 0;
  virtual void ClearExtraEntries() = 0;

  // Achievements (groups 1 to 6 for points).
  virtual void SetAchieved(uint32_t number) = 0;
  // False for a number outside the record.
  virtual bool ClearAchieved(uint32_t number) = 0;
  virtual void AddGroupPoints(uint32_t group, uint32_t points) = 0;
  virtual void SetNewMark(uint32_t number, bool flag) = 0;
  virtual void SetAchievementDate(uint32_t key, const Kt::PackedTime& time) = 0;
  virtual void RemoveAchievementDate(uint32_t key) = 0;

  virtual void SetRecommendTime(const Kt::PackedTime& time) = 0;
  virtual void SetRecommendPoints(uint32_t points) = 0;
  virtual bool AddNamedEntry(const Kt::GUID& guid, const std::wstring& name, uint32_t value,
                             const std::array<uint8_t, 12>& block) = 0;
  virtual bool RemoveNamedEntry(const Kt::GUID& guid) = 0;
  // Groups 0 to 2; false for another group.
  virtual bool GetEmotionSet(uint8_t group, EmotionSet& out) = 0;
  virtual void SetEmotionSet(uint8_t group, const EmotionSet& set) = 0;
  virtual void SetVisitedMap(int32_t mapNo) = 0;
  virtual void SetSavedPosition(int32_t mapNo, const POINT3& pos) = 0;
  virtual void SetDatedRecord(uint32_t key, const Kt::TimeStamp& time) = 0;
  virtual void SetHomeAddress(uint16_t town, uint32_t house) = 0;
  // A job-skill event (101, 102 or 104) with its payload.
  virtual void ApplyJobSkillEvent(int32_t kind, Kt::Stream& data) = 0;

  // Premium services.
  virtual void SetPremiumService(uint32_t number, const Kt::Stream& data) = 0;
  virtual void SetPremiumStartTime(const Kt::TimeStamp& time) = 0;
  virtual void SetPremiumEndTime(const Kt::TimeStamp& time) = 0;
  // Stores the time under the value of the quest-once-more service; false
  // when the player has no such service.
  virtual bool SetQuestOnceMoreEntry(uint32_t value, const Kt::PackedTime& time) = 0;
  virtual void ClearPremium() = 0;
  // Seconds left.
  virtual int64_t GetPremiumRemainTime() = 0;

  virtual QdQuickInventory* GetQuickSlot() = 0;
  virtual void SetExtraAbilList(const std::vector<SAbilValue>& abils) = 0;
  virtual void SetHyperMoveGuid(const Kt::GUID& guid) = 0;
  // Empties the unit's 32-bit and 64-bit ability maps and reads both.
  virtual bool ReadAbilMaps(Kt::Stream& packet) = 0;
  virtual void SetRecordMap(const std::map<int32_t, int32_t>& records) = 0;
};
