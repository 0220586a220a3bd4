#include "rules/player/JobSkillExpertness.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/NeutralRegistry.h"
#include "base/util/Random.h"
#include "base/util/TimeUnits.h"
#include "rules/player/QdJobSkillExpertness.h"
#include "rules/player/TSharedSettings.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "rules/units/JobSkillRules.h"
#include "rules/units/SJobSkillLevelInfo.h"

namespace {

constexpr int32_t kFirstRowKind = 10;
constexpr int64_t kTicksPerMinute = 600000000;
constexpr uint64_t kTicksPerSecond = 10000000;

const CTableDataManager& JobSkillTables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

const tagTblDefTable188* JobSkillRow(int32_t jobSkill) {
  const auto& table = JobSkillTables().Table<188>();
  const auto found = table.find(tagTBL_KEY<int>(jobSkill));
  return found == table.end() ? nullptr : &found->second;
}

// The job skill's expertness rows, in table order.
std::vector<const tagTblDefTable189*> ExpertnessRows(int32_t jobSkill) {
  std::vector<const tagTblDefTable189*> rows;
  const auto& table = JobSkillTables().Table<189>();
  auto it = std::find_if(table.begin(), table.end(),
                         [jobSkill](const tagTblDefTable189& row) { return jobskill::Column(row, 1) == jobSkill; });
  for (; it != table.end() && jobskill::Column(*it, 1) == jobSkill; ++it) rows.push_back(&*it);
  return rows;
}

int32_t ColumnOfRow(int32_t jobSkill, int32_t expertness, int column, int32_t none) {
  tagTblDefTable189 row;
  return FindExpertnessRow(jobSkill, expertness, row) ? jobskill::Column(row, column) : none;
}

// The largest level exhaustion (or bless) maximum over the record's job
// skills, plus what the premium service of the kind adds.
template <class TPremium>
int32_t MaxPool(const CUnit* player, const QdJobSkillExpertness& record) {
  if (record.GetContExpertness().empty()) return 0;
  int32_t maximum = 0;
  for (const auto& [jobSkill, value] : record.GetContExpertness()) {
    if (IsJobSkill(jobSkill)) maximum = std::max(maximum, GetLevelMaxExhaustion(jobSkill, value));
  }
  const QdPremiumService* premium = player != nullptr ? player->GetPremiumService() : nullptr;
  const TPremium* service = premium != nullptr ? premium->GetService<TPremium>() : nullptr;
  return service != nullptr ? maximum + service->Value : maximum;
}

bool NowStamp(Kt::TimeStamp& now) { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(now); }

int64_t StampTicks(const Kt::TimeStamp& stamp) {
  uint64_t ticks = 0;
  DBTimeToTimeUnits(stamp, ticks, 1);
  return static_cast<int64_t>(ticks);
}

// One pool's recovery; whether it went through the steps.
bool RecoverPool(int32_t& pool, Kt::TimeStamp& stamp, int32_t maximum, int64_t nowTicks,
                 const jobskill::SJobSkillRecoverySettings& settings, int32_t minutes) {
  const int64_t interval = settings.iIntervalMinutes * kTicksPerMinute;
  const int64_t elapsed = nowTicks - StampTicks(stamp);
  if (elapsed <= interval && minutes == 0) return false;
  const int64_t per = maximum / settings.iFullIntervals;
  int64_t regained = 0;
  int64_t stampTicks = nowTicks;
  if (minutes == 0) {
    const int64_t rest = elapsed % interval;
    const int64_t intervals = elapsed / interval;
    regained = per != 0 && intervals > std::numeric_limits<int64_t>::max() / per ? std::numeric_limits<int64_t>::max()
                                                                                  : intervals * per;
    stampTicks = nowTicks - rest;
  } else {
    regained = static_cast<int64_t>(minutes) * per / settings.iIntervalMinutes;
  }
  pool = static_cast<int32_t>(std::max<int64_t>(0, pool - std::min<int64_t>(regained, pool)));
  TimeUnitsToDBTime(static_cast<uint64_t>(stampTicks) / kTicksPerSecond, stamp, kTicksPerSecond);
  return true;
}

bool AddToPool(int32_t& pool, int32_t amount, int32_t maximum) {
  pool = static_cast<int32_t>(std::clamp<int64_t>(int64_t{pool} + amount, 0, std::max(maximum, 0)));
  return true;
}

bool ResetPool(int32_t& pool, Kt::TimeStamp& stamp) {
  Kt::TimeStamp now;
  if (!NowStamp(now)) return false;
  pool = 0;
  stamp = now;
  return true;
}

}  // namespace

namespace jobskill {

int32_t Column(const tagTblDefTable189& row, int column) {
  if (column <= 0 || column > 15) {
    int32_t first = 0;
    if (column == 0) std::memcpy(&first, row.m0, sizeof(first));
    return first;
  }
  return row.m4[column - 1];
}

}  // namespace jobskill

namespace {

jobskill::SJobSkillRecoverySettings RecoverySettings() {
  return TSharedSettings<jobskill::SJobSkillRecoverySettings>::Get();
}

}  // namespace

void jobskill::SetJobSkillRecoverySettings(const SJobSkillRecoverySettings& settings) {
  TSharedSettings<SJobSkillRecoverySettings>::Set(settings);
}

// Nothing the client receives is described as carrying these settings: with
// interval 0 exhaustion and bless never recover here.
NEUTRAL_HOOK(jobskill, SetJobSkillRecoverySettings, [] { return RecoverySettings().iIntervalMinutes != 0; });

jobskill::SJobSkillRecoverySettings jobskill::GetJobSkillRecoverySettings() { return RecoverySettings(); }

bool IsJobSkill(int32_t jobSkill) { return JobSkillRow(jobSkill) != nullptr; }

int32_t GetJobSkillKind(int32_t jobSkill) {
  const tagTblDefTable188* row = JobSkillRow(jobSkill);
  return row != nullptr ? row->m0 : 0;
}

// The job-skill rules read the same row: its type there is their "kind",
// the parent their "main skill".
int32_t GetJobSkillType(int32_t jobSkill) { return JobSkill_GetKind(jobSkill); }

int32_t GetJobSkillParent(int32_t jobSkill) { return JobSkill_GetMainSkill(jobSkill); }

int32_t FindJobSkill(int32_t kind, int32_t type) {
  for (const auto& [key, row] : JobSkillTables().Table<188>()) {
    if (row.m0 == kind && row.kind == type) return key.key;
  }
  return 0;
}

bool LearnJobSkill(QdJobSkillExpertness& record, int32_t jobSkill, int32_t value) {
  if (!IsJobSkill(jobSkill)) return false;
  record.SetExpertness(jobSkill, value);
  return true;
}

bool ForgetJobSkill(QdJobSkillExpertness& record, int32_t jobSkill) {
  return IsJobSkill(jobSkill) && record.RemoveJobSkill(jobSkill);
}

bool AddExpertness(int32_t playerLevel, QdJobSkillExpertness& record, int32_t jobSkill, int32_t amount) {
  int32_t current = 0;
  if (!IsJobSkill(jobSkill) || !record.GetExpertness(jobSkill, current)) return false;
  const int64_t next = int64_t{current} + amount;
  if (next > GetMaxExpertness(playerLevel, jobSkill)) return false;
  record.SetExpertness(jobSkill, static_cast<int32_t>(next));
  return true;
}

bool CheckExpertness(CUnit* player, int32_t jobSkill, int32_t needed) {
  return CheckJobSkillLevel(player, jobSkill, needed);
}

bool FindExpertnessRow(int32_t jobSkill, int32_t expertness, tagTblDefTable189& out) {
  const tagTblDefTable188* skill = JobSkillRow(jobSkill);
  if (skill == nullptr) return false;
  for (const tagTblDefTable189* row : ExpertnessRows(jobSkill)) {
    const bool inLevel =
        jobskill::Column(*row, 2) <= expertness && expertness <= jobskill::Column(*row, 3);
    if (skill->m0 == kFirstRowKind || inLevel) {
      out = *row;
      return true;
    }
  }
  return false;
}

tagTblDefTable189 FindExpertnessRow(int32_t jobSkill, int32_t expertness) {
  tagTblDefTable189 row;
  FindExpertnessRow(jobSkill, expertness, row);
  return row;
}

int32_t GetExpertnessValueA(int32_t jobSkill, int32_t expertness) { return ColumnOfRow(jobSkill, expertness, 11, 0); }

int32_t GetExpertnessValueB(int32_t jobSkill, int32_t expertness) { return ColumnOfRow(jobSkill, expertness, 13, 1); }

int32_t GetLevelMaxExhaustion(int32_t jobSkill, int32_t expertness) {
  return ColumnOfRow(jobSkill, expertness, 12, 0);
}

int32_t RollExpertnessBonus(int32_t jobSkill, int32_t expertness) {
  tagTblDefTable189 row;
  if (!FindExpertnessRow(jobSkill, expertness, row)) return 0;
  const int32_t roll = Kt::RandomInRange(0, jobskill::Column(row, 7));
  if (jobskill::Column(row, 6) < roll) return 0;
  return Kt::RandomInRange(jobskill::Column(row, 4), jobskill::Column(row, 5));
}

int32_t RollExpertnessChance(int32_t jobSkill, int32_t expertness, int32_t bonus) {
  tagTblDefTable189 row;
  if (!FindExpertnessRow(jobSkill, expertness, row)) return 0;
  const int64_t chance = (int64_t{bonus} + 10000) * jobskill::Column(row, 9) / 10000;
  const int32_t roll = Kt::RandomInRange(0, jobskill::Column(row, 10) - 1);
  return roll < chance ? jobskill::Column(row, 8) : 0;
}

int32_t GetMaxExpertness(int32_t playerLevel, int32_t jobSkill) {
  if (!IsJobSkill(jobSkill)) return 0;
  const std::vector<const tagTblDefTable189*> rows = ExpertnessRows(jobSkill);
  if (rows.empty()) return 0;
  bool qualified = false;
  int32_t maximum = 0;
  for (const tagTblDefTable189* row : rows) {
    if (jobskill::Column(*row, 15) > playerLevel) continue;
    maximum = qualified ? std::max(maximum, jobskill::Column(*row, 3)) : jobskill::Column(*row, 3);
    qualified = true;
  }
  return qualified ? maximum : jobskill::Column(*rows.back(), 3);
}

int32_t GetJobSkillExpertnessLevel(int32_t jobSkill, int32_t expertness) {
  return ColumnOfRow(jobSkill, expertness, 2, 0);
}

bool CheckJobSkillLevelUp(int32_t jobSkill, int32_t value, SJobSkillLevelInfo& out) {
  const std::vector<const tagTblDefTable189*> rows = ExpertnessRows(jobSkill);
  for (size_t i = 1; i < rows.size(); ++i) {
    if (jobskill::Column(*rows[i], 2) != value) continue;
    out.iJobSkillNo = jobSkill;
    out.Clear();
    out.iLevel = static_cast<int32_t>(i + 1);
    return true;
  }
  return false;
}

int32_t GetTopExpertness(int32_t jobSkill) {
  if (!IsJobSkill(jobSkill)) return 0;
  int32_t top = 0;
  for (const tagTblDefTable189* row : ExpertnessRows(jobSkill)) top = std::max(top, jobskill::Column(*row, 3));
  return top;
}

int32_t GetNextLevelExpertness(int32_t jobSkill, int32_t expertness) {
  if (!IsJobSkill(jobSkill)) return 0;
  std::vector<int32_t> lows;
  for (const tagTblDefTable189* row : ExpertnessRows(jobSkill)) lows.push_back(jobskill::Column(*row, 2));
  std::sort(lows.begin(), lows.end());
  const auto above = std::upper_bound(lows.begin(), lows.end(), expertness);
  if (above == lows.begin()) return expertness;
  return above == lows.end() ? lows.back() : *above;
}

int32_t GetMaxExhaustion(const CUnit* player, const QdJobSkillExpertness& record) {
  return MaxPool<S_PST_JS1_MaxExhaustion>(player, record);
}

int32_t GetMaxBless(const CUnit* player, const QdJobSkillExpertness& record) {
  return MaxPool<S_PST_JS2_MaxBless>(player, record);
}

bool AddExhaustion(const CUnit* player, QdJobSkillExpertness& record, int32_t amount) {
  return AddToPool(record.m_iExhaustion, amount, GetMaxExhaustion(player, record));
}

bool AddBless(const CUnit* player, QdJobSkillExpertness& record, int32_t amount) {
  return AddToPool(record.m_iBless, amount, GetMaxBless(player, record));
}

bool ResetExhaustion(QdJobSkillExpertness& record) { return ResetPool(record.m_iExhaustion, record.m_kExhaustionTime); }

bool ResetBless(QdJobSkillExpertness& record) { return ResetPool(record.m_iBless, record.m_kBlessTime); }

bool CanRecover(const QdJobSkillExpertness& record) {
  const jobskill::SJobSkillRecoverySettings settings = RecoverySettings();
  Kt::TimeStamp now;
  if (settings.iIntervalMinutes <= 0 || !NowStamp(now)) return false;
  const int64_t interval = settings.iIntervalMinutes * kTicksPerMinute;
  const int64_t nowTicks = StampTicks(now);
  return nowTicks - StampTicks(record.m_kExhaustionTime) > interval ||
         nowTicks - StampTicks(record.m_kBlessTime) > interval;
}

bool RecoverPools(const CUnit* player, QdJobSkillExpertness& record, int32_t minutes) {
  const jobskill::SJobSkillRecoverySettings settings = RecoverySettings();
  Kt::TimeStamp now;
  if (settings.iIntervalMinutes <= 0 || settings.iFullIntervals <= 0 || !NowStamp(now)) return false;
  const int64_t nowTicks = StampTicks(now);
  const bool exhaustion = RecoverPool(record.m_iExhaustion, record.m_kExhaustionTime,
                                      GetMaxExhaustion(player, record), nowTicks, settings, minutes);
  const bool bless =
      RecoverPool(record.m_iBless, record.m_kBlessTime, GetMaxBless(player, record), nowTicks, settings, minutes);
  return exhaustion || bless;
}

bool ApplyJobSkillEvent(int32_t kind, Kt::Stream& stream, QdJobSkillExpertness& record) {
  switch (kind) {
    case jobskill::kEventLearn: {
      int32_t jobSkill = 0;
      int32_t value = 0;
      return stream.Pop(jobSkill) && stream.Pop(value) && LearnJobSkill(record, jobSkill, value);
    }
    case jobskill::kEventForget: {
      int32_t jobSkill = 0;
      return stream.Pop(jobSkill) && ForgetJobSkill(record, jobSkill);
    }
    case jobskill::kEventPools: {
      int32_t exhaustion = 0;
      int32_t bless = 0;
      Kt::TimeStamp exhaustionTime;
      Kt::TimeStamp blessTime;
      if (!stream.Pop(exhaustion) || !stream.Pop(bless) || !stream.Pop(exhaustionTime) || !stream.Pop(blessTime)) {
        return false;
      }
      record.m_iExhaustion = exhaustion;
      record.m_iBless = bless;
      record.m_kExhaustionTime = exhaustionTime;
      record.m_kBlessTime = blessTime;
      return true;
    }
    default: return false;
  }
}
