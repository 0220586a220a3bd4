#pragma once
// A player unit's records as the packet cases change them, over the
// game-rules player (houses too). What the cases hand over as raw blocks
// is kept byte for byte: a named entry's 12 bytes are its position, an
// emotion set is the player's 20-byte saved slot of the group.
#include "client/net/ports/IDispatchPlayer.h"

class QdPlayer;

class DispatchPlayer : public IDispatchPlayer {
 public:
  void Bind(QdPlayer* player) { m_pkPlayer = player; }
  QdPlayer* Player() const { return m_pkPlayer; }

  void SetGuildGuid(const Kt::GUID& guid) override;
  void SetCoupleGuid(const Kt::GUID& guid) override;
  void SetPartnerGuid(const Kt::GUID& guid) override;

  bool GetQuestProgress(int32_t questNo, tagUserQuestState& out) override;
  SPlayerQuestFlags GetQuestFlags() override;
  void UpdateQuestResult(int32_t kind, const Kt::Stream& data) override;
  void ClearExtraEntries() override;

  void SetAchieved(uint32_t number) override;
  bool ClearAchieved(uint32_t number) override;
  void AddGroupPoints(uint32_t group, uint32_t points) override;
  void SetNewMark(uint32_t number, bool flag) override;
  void SetAchievementDate(uint32_t key, const Kt::PackedTime& time) override;
  void RemoveAchievementDate(uint32_t key) override;

  void SetRecommendTime(const Kt::PackedTime& time) override;
  void SetRecommendPoints(uint32_t points) override;
  bool AddNamedEntry(const Kt::GUID& guid, const std::wstring& name, uint32_t value,
                     const std::array<uint8_t, 12>& block) override;
  bool RemoveNamedEntry(const Kt::GUID& guid) override;
  bool GetEmotionSet(uint8_t group, EmotionSet& out) override;
  void SetEmotionSet(uint8_t group, const EmotionSet& set) override;
  void SetVisitedMap(int32_t mapNo) override;
  void SetSavedPosition(int32_t mapNo, const POINT3& pos) override;
  void SetDatedRecord(uint32_t key, const Kt::TimeStamp& time) override;
  void SetHomeAddress(uint16_t town, uint32_t house) override;
  void ApplyJobSkillEvent(int32_t kind, Kt::Stream& data) override;

  void SetPremiumService(uint32_t number, const Kt::Stream& data) override;
  void SetPremiumStartTime(const Kt::TimeStamp& time) override;
  void SetPremiumEndTime(const Kt::TimeStamp& time) override;
  bool SetQuestOnceMoreEntry(uint32_t value, const Kt::PackedTime& time) override;
  void ClearPremium() override;
  int64_t GetPremiumRemainTime() override;

  QdQuickInventory* GetQuickSlot() override;
  void SetExtraAbilList(const std::vector<SAbilValue>& abils) override;
  void SetHyperMoveGuid(const Kt::GUID& guid) override;
  bool ReadAbilMaps(Kt::Stream& packet) override;
  void SetRecordMap(const std::map<int32_t, int32_t>& records) override;

  // The premium record as the pilot registry keeps it: the service number,
  // start and end, then the player data of its kinds.
  static std::vector<uint8_t> PremiumRecord(const QdPlayer& player);

 private:
  QdPlayer* m_pkPlayer = nullptr;
};
