/*
 * Works out target, current value and percentage of one achievement for one unit. The constructor
 * copies the definition's target, check type and group and notes whether the achievement is
 * complete; the getters compute from these on each call. The check type decides where the value
 * comes from: an ability of the unit, elapsed time or the completed peers of the group. GetTarget
 * and GetCurrent branch on the same types and have to agree on the unit of measure.
 */
#include "client/ui/QdAchieveProgress.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "base/memory/TSingleton.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdOverlayServices.h"
#include "rules/premium/QdAchievements.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"

namespace {

int64_t PackedSeconds(const Kt::PackedTime& kTime) {
  std::tm kTm{};
  // The packed year counts from 2000 and tm_year from 1900: 24 becomes 124. tm_mon starts at 0,
  // hence the month less one. timegm reads the fields as UTC, so the local time zone doesn't shift
  // the result.
  kTm.tm_year = static_cast<int>(kTime.Year()) + 100;
  kTm.tm_mon = static_cast<int>(kTime.Month()) - 1;
  kTm.tm_mday = static_cast<int>(kTime.Day());
  kTm.tm_hour = static_cast<int>(kTime.Hour());
  kTm.tm_min = static_cast<int>(kTime.Minute());
  kTm.tm_sec = static_cast<int>(kTime.Second());
  return static_cast<int64_t>(timegm(&kTm));
}

int64_t SecondsSince(const Kt::PackedTime& kThen) {
  return PackedSeconds(OverlayServices().GameNow()) - PackedSeconds(kThen);
}

// These types are met or not met, so GetTarget gives 1 whatever the table holds. For 61039, 64615
// and 64617 GetCurrent stays 0 until completion; the other two read their ability, capped at 1.
bool IsSinglePassCheck(int32_t iCheckType) {
  return iCheckType == 61039 || iCheckType == 61045 || iCheckType == 64358 || iCheckType == 64615 ||
         iCheckType == 64617;
}

}  // namespace

QdAchieveProgress::QdAchieveProgress(int32_t iSaveIndex, const CUnit* pkUnit) : m_iSaveIndex(iSaveIndex), m_pkUnit(pkUnit) {
  const auto& kBySaveIndex = Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefAchievementsSaveIdx>();
  const auto kFound = kBySaveIndex.find(tagTBL_KEY<int>(iSaveIndex));
  if (kFound != kBySaveIndex.end()) {
    m_iTargetValue = achievement::TargetValue(kFound->second);
    m_iCheckType = achievement::CheckType(kFound->second);
    m_iGroup = achievement::Group(kFound->second);
  }
  // The unit is only tested for null here; completion itself comes from the player's achievements.
  const QdAchievements* pkState = pkUnit ? OverlayServices().PlayerAchievements() : nullptr;
  m_bCompleted = pkState && pkState->IsComplete(iSaveIndex);
}

int32_t QdAchieveProgress::CountGroupPeers(bool bCompletedOnly) const {
  const QdAchievements* pkState = OverlayServices().PlayerAchievements();
  // Without a player or an achievement state nothing counts as completed. This return also guards
  // the use of pkState in the loop.
  if (bCompletedOnly && (!OverlayServices().PlayerUnit() || !pkState)) return 0;
  int32_t iCount = 0;
  for (const auto& kEntry : Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefAchievements>()) {
    const SAchievementDef& kDef = kEntry.second;
    if (achievement::Group(kDef) != m_iGroup || achievement::SaveIndex(kDef) == m_iSaveIndex) continue;
    if (!bCompletedOnly || pkState->IsComplete(achievement::SaveIndex(kDef))) ++iCount;
  }
  return iCount;
}

// The general case gives at least 1. The thousandths and group cases can give 0, as 999 / 1000
// does, which is why GetPercent tests for it.
int32_t QdAchieveProgress::GetTarget() const {
  if (IsSinglePassCheck(m_iCheckType)) return 1;
  if (m_iCheckType == 64356) return m_iTargetValue / 1000;
  if (m_iCheckType == 64614) return CountGroupPeers(false);
  return std::max(m_iTargetValue, 1);
}

// Reads m_pkUnit unchecked; GetCurrent has ruled out null before it calls this.
int32_t QdAchieveProgress::GetMinutesSinceCreation() const {
  Kt::PackedTime kCreated;
  if (m_pkUnit->UnitType() != UT_PLAYER || !OverlayServices().PlayerCreationTime(kCreated)) return 0;
  return static_cast<int32_t>(SecondsSince(kCreated) / 60);
}

int32_t QdAchieveProgress::GetDaysSinceAbilityTime(uint16_t usAbil) const {
  const int32_t iBits = m_pkUnit->GetAbil(usAbil);
  if (iBits == 0) return 0;
  Kt::PackedTime kThen;
  // The ability's 32 bits are a packed date and not a number, so they are copied bit by bit.
  // PackedTime must be no larger than the int32_t it is read from.
  std::memcpy(static_cast<void*>(&kThen), &iBits, sizeof(kThen));
  return static_cast<int32_t>(SecondsSince(kThen) / 86400);
}

int32_t QdAchieveProgress::GetCurrent() const {
  const int32_t iTarget = GetTarget();
  // A completed achievement shows its full target, even if the counter behind it has since dropped
  // or reads 0.
  if (m_bCompleted) return iTarget;
  if (!m_pkUnit) return 0;
  int32_t iCurrent = 0;
  switch (m_iCheckType) {
    case 61002:
      iCurrent = m_pkUnit->GetAbil(1);
      break;
    case 61039:
    case 64615:
    case 64617:
      iCurrent = 0;
      break;
    case 61070: {
      const int32_t iMinutes = GetMinutesSinceCreation();
      // Overdue: the time allowed has passed without the achievement.
      if (static_cast<float>(iMinutes) / static_cast<float>(iTarget) > 1.0f) return 0;
      iCurrent = iMinutes;
      break;
    }
    case 64334:
      iCurrent = GetDaysSinceAbilityTime(64334);
      break;
    case 64335:
      iCurrent = m_pkUnit->GetAbil(64335) / 86400;
      break;
    case 64356:
      // Divided by 1000 like the target in GetTarget; change both together.
      iCurrent = m_pkUnit->GetAbil(64356) / 1000;
      break;
    case 64614:
      iCurrent = CountGroupPeers(true);
      break;
    default:
      // The low 16 bits of the check type are the ability to read.
      iCurrent = m_pkUnit->GetAbil(static_cast<uint16_t>(m_iCheckType & 0xFFFF));
  }
  return std::min(iCurrent, iTarget);
}

int32_t QdAchieveProgress::GetPercent() const {
  const int32_t iTarget = GetTarget();
  if (iTarget == 0) return 0;
  // 2 of 3 gives 66.
  return static_cast<int32_t>(static_cast<float>(GetCurrent()) / static_cast<float>(iTarget) * 100.0f);
}
