/*
 * Carries packet changes into the bound player unit: ties to others, quests, achievements, saved
 * records, job skills and premium service. Many methods forward a single call, while others first
 * turn raw blocks, unsigned numbers or lists into the player's own types. A player must be bound
 * before these calls; DispatchPilot sees to that by handing this object out only while its player
 * is set.
 */
#include "client/features/dispatch/DispatchPlayer.h"

#include <cstring>

#include "base/text/Stream.h"
#include "rules/player/QdPlayer.h"
#include "rules/premium/S_PST_QuestOnceMore.h"
#include "rules/units/SAbilValue.h"

void DispatchPlayer::SetGuildGuid(const Kt::GUID& guid) { m_pkPlayer->SetGuildGuid(guid); }

void DispatchPlayer::SetCoupleGuid(const Kt::GUID& guid) { m_pkPlayer->SetCoupleGuid(guid); }

void DispatchPlayer::SetPartnerGuid(const Kt::GUID& guid) { m_pkPlayer->SetPartnerGuid(guid); }

// Copies the state out, so the caller holds no pointer into the quest list. On false, out is left
// as it was.
bool DispatchPlayer::GetQuestProgress(int32_t questNo, tagUserQuestState& out) {
  const tagUserQuestState* state = m_pkPlayer->GetMyQuest()->GetIngQuest(questNo);
  if (state == nullptr) return false;
  out = *state;
  return true;
}

// The daily lists' built flags, as the daily quest block sets them.
SPlayerQuestFlags DispatchPlayer::GetQuestFlags() {
  const QdMyQuest& quests = *m_pkPlayer->GetMyQuest();
  SPlayerQuestFlags flags;
  flags.byRandom = quests.IsRandomQuestBuilt() ? 1 : 0;
  flags.byTacticsRandom = quests.IsTacticsRandomQuestBuilt() ? 1 : 0;
  flags.byWanted = quests.IsWantedQuestBuilt() ? 1 : 0;
  return flags;
}

void DispatchPlayer::UpdateQuestResult(int32_t kind, const Kt::Stream& data) { m_pkPlayer->UpdateQuestResult(kind, data); }

// The keyed entries are the daily clear counts.
void DispatchPlayer::ClearExtraEntries() { m_pkPlayer->ClearClearCount(); }

void DispatchPlayer::SetAchieved(uint32_t number) {
  m_pkPlayer->GetAchievements().SetComplete(static_cast<int32_t>(number));
}

bool DispatchPlayer::ClearAchieved(uint32_t number) {
  return m_pkPlayer->GetAchievements().ResetComplete(static_cast<int32_t>(number));
}

void DispatchPlayer::AddGroupPoints(uint32_t group, uint32_t points) {
  // Groups count from 1. Group 0 and numbers above kLastCategory are dropped here, before the cast
  // to a signed number.
  if (group < 1 || group > QdAchievements::kLastCategory) return;
  m_pkPlayer->GetAchievements().AddPoint(static_cast<int32_t>(group), static_cast<int32_t>(points));
}

// A new mark (true) is the reward taken: the second bit clears.
void DispatchPlayer::SetNewMark(uint32_t number, bool flag) {
  m_pkPlayer->GetAchievements().SetRewardTaken(static_cast<int32_t>(number), flag);
}

void DispatchPlayer::SetAchievementDate(uint32_t key, const Kt::PackedTime& time) {
  m_pkPlayer->GetAchievements().SetTimeLimit(static_cast<int32_t>(key), time);
}

void DispatchPlayer::RemoveAchievementDate(uint32_t key) {
  m_pkPlayer->GetAchievements().EraseTimeLimit(static_cast<int32_t>(key));
}

void DispatchPlayer::SetRecommendTime(const Kt::PackedTime& time) { m_pkPlayer->SetRecommendTime(time); }

void DispatchPlayer::SetRecommendPoints(uint32_t points) { m_pkPlayer->SetRecommendPoints(points); }

bool DispatchPlayer::AddNamedEntry(const Kt::GUID& guid, const std::wstring& name, uint32_t value,
                                   const std::array<uint8_t, 12>& block) {
  // The memcpy below copies 12 bytes into the position; if POINT3 changed size, it would overrun
  // the field or leave part of it unset, so the build stops instead.
  static_assert(sizeof(POINT3) == 12, "the entry's block is its position");
  SPlayerGuidRecord record;
  record.kText = name;
  record.iValue = static_cast<int32_t>(value);
  std::memcpy(&record.kPos, block.data(), block.size());
  return m_pkPlayer->AddGuidRecord(guid, record);
}

bool DispatchPlayer::RemoveNamedEntry(const Kt::GUID& guid) { return m_pkPlayer->EraseGuidRecord(guid); }

bool DispatchPlayer::GetEmotionSet(uint8_t group, EmotionSet& out) {
  // Holds for SetEmotionSet too: both methods copy by the set's size, which must match the slot's
  // bytes exactly.
  static_assert(sizeof(SPlayerSavedSlot::abyData) == sizeof(EmotionSet), "an emotion set is a saved slot");
  SPlayerSavedSlot slot;
  // Reads into a local slot first, so out keeps its old content when the group has no set.
  if (!m_pkPlayer->GetEmotionSet(group, slot)) return false;
  std::memcpy(out.data(), slot.abyData, out.size());
  return true;
}

void DispatchPlayer::SetEmotionSet(uint8_t group, const EmotionSet& set) {
  SPlayerSavedSlot slot;
  std::memcpy(slot.abyData, set.data(), set.size());
  m_pkPlayer->SetEmotionSet(group, slot);
}

void DispatchPlayer::SetVisitedMap(int32_t mapNo) { m_pkPlayer->OpenMap(mapNo); }

void DispatchPlayer::SetSavedPosition(int32_t mapNo, const POINT3& pos) { m_pkPlayer->SetRecentPos(mapNo, pos); }

void DispatchPlayer::SetDatedRecord(uint32_t key, const Kt::TimeStamp& time) { m_pkPlayer->SetDatedRecord(key, time); }

void DispatchPlayer::SetHomeAddress(uint16_t town, uint32_t house) {
  SHomeAddr address;
  address.Town = town;
  address.House = house;
  m_pkPlayer->SetHomeAddress(address);
}

// 101 adds experience to a skill, 102 adds a skill, 104 sets both pools and
// their times; a payload that does not read whole changes nothing.
void DispatchPlayer::ApplyJobSkillEvent(int32_t kind, Kt::Stream& data) {
  // A reference into the player, so the changes below take effect at once. Kinds other than the
  // three handled here fall through and leave the stream unread.
  QdJobSkillExpertness& record = m_pkPlayer->GetJobSkill();
  if (kind == 101) {
    uint32_t skill = 0;
    uint32_t experience = 0;
    // Both numbers are read before anything is written, in the order skill, then experience.
    if (!data.Pop(skill) || !data.Pop(experience)) return;
    const int32_t jobSkill = static_cast<int32_t>(skill);
    // The payload holds a gain and SetExpertness takes a total, so the old value is added: 120
    // held and 30 gained store 150.
    record.SetExpertness(jobSkill, record.GetExpertness(jobSkill) + static_cast<int32_t>(experience));
  } else if (kind == 102) {
    uint32_t skill = 0;
    // A skill the player already has is left alone, since writing 0 below would wipe its
    // expertness.
    if (!data.Pop(skill) || record.HasJobSkill(static_cast<int32_t>(skill))) return;
    record.SetExpertness(static_cast<int32_t>(skill), 0);
  } else if (kind == 104) {
    uint32_t exhaustion = 0;
    uint32_t bless = 0;
    Kt::TimeStamp exhaustionTime;
    Kt::TimeStamp blessTime;
    // All four values go into locals first. If the stream ends after the two pools, neither pool
    // changes, so pools and times stay in step.
    if (!data.Pop(exhaustion) || !data.Pop(bless) || !data.Pop(exhaustionTime) || !data.Pop(blessTime)) return;
    record.m_iExhaustion = static_cast<int32_t>(exhaustion);
    record.m_iBless = static_cast<int32_t>(bless);
    record.m_kExhaustionTime = exhaustionTime;
    record.m_kBlessTime = blessTime;
  }
}

void DispatchPlayer::SetPremiumService(uint32_t number, const Kt::Stream& data) {
  // The caller's stream is const, so Set gets a copy of its own and the original stays as it was.
  Kt::Stream custom(data);
  m_pkPlayer->GetPremiumServices().Set(static_cast<int32_t>(number), custom);
}

void DispatchPlayer::SetPremiumStartTime(const Kt::TimeStamp& time) { m_pkPlayer->GetPremiumServices().SetStartDate(time); }

void DispatchPlayer::SetPremiumEndTime(const Kt::TimeStamp& time) { m_pkPlayer->GetPremiumServices().SetEndDate(time); }

bool DispatchPlayer::SetQuestOnceMoreEntry(uint32_t value, const Kt::PackedTime& time) {
  // Null when the player has no such service. The false then tells the caller that the time was
  // not stored.
  auto* service = m_pkPlayer->GetPremiumServices().GetService<S_PST_QuestOnceMore>();
  if (service == nullptr) return false;
  service->SetTime(static_cast<int32_t>(value), time);
  return true;
}

void DispatchPlayer::ClearPremium() { m_pkPlayer->GetPremiumServices().Clear(); }

int64_t DispatchPlayer::GetPremiumRemainTime() { return m_pkPlayer->GetPremiumServices().GetRemainSec(); }

QdQuickInventory* DispatchPlayer::GetQuickSlot() { return &m_pkPlayer->GetQuickSlot(); }

void DispatchPlayer::SetExtraAbilList(const std::vector<SAbilValue>& abils) {
  std::map<uint16_t, int32_t> values;
  // A type listed twice keeps its last value: (10, 5) followed by (10, 8) leaves 10 with 8. The
  // values are not summed.
  for (const SAbilValue& abil : abils) values[abil.wType] = abil.iValue;
  m_pkPlayer->SetBonusAbil(values);
}

void DispatchPlayer::SetHyperMoveGuid(const Kt::GUID& guid) { m_pkPlayer->SetHyperMoveGuid(guid); }

bool DispatchPlayer::ReadAbilMaps(Kt::Stream& packet) { return m_pkPlayer->ReadAbilMaps(packet); }

void DispatchPlayer::SetRecordMap(const std::map<int32_t, int32_t>& records) { m_pkPlayer->SetIntMap(records); }

std::vector<uint8_t> DispatchPlayer::PremiumRecord(const QdPlayer& player) {
  const QdPremiumService& premium = *player.GetPremiumService();
  Kt::Stream record;
  // The order of the pushes is the record's layout, so a reader must take number, start, end and
  // custom data in the same order.
  record.Push(premium.GetServiceNo());
  record.Push(premium.GetStartDate());
  record.Push(premium.GetEndDate());
  premium.WriteCustomData(record);
  // Cuts the copy at the write position, so bytes of the buffer beyond what was pushed don't
  // become part of the record.
  return std::vector<uint8_t>(record.Data().begin(), record.Data().begin() + record.WrPos());
}
