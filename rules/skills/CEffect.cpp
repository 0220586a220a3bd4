/*
 * Runs the life of one effect on a unit. Begin fills it from its create info and works out when it
 * ends; Update adds the passed time and returns bits that tell the caller of a tick or an expiry,
 * but removes nothing itself. Abilities, interval and duration are looked up by number in the
 * shared definition managers at the time of use. An item effect works out its item number and
 * expiry first and then passes through the same Begin.
 */
#include "rules/skills/CEffect.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/util/TimeUnits.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/TableLog.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

namespace {

// Time units in a millisecond and in a second, so one unit is 100 ns. Later takes one of them as
// the step to count in.
constexpr uint64_t kMilliseconds = 10000;
constexpr uint64_t kSeconds = 10000000;
constexpr uint8_t kInvalidType = 4;

QdControlDefMgr& EffectHub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
QdGameClock& EffectClock() { return Kt::TSingleton<QdGameClock>::Instance(); }

// Without ability 59 the group is the first number of the hundred: 1234 gives 12 * 100 + 1 = 1201.
int32_t GroupOf(int32_t effectNo, int32_t abil59) { return abil59 >= 1 ? abil59 : effectNo / 100 * 100 + 1; }

int32_t ItemAbil(int32_t itemNo, uint16_t type) {
  const CItemDef* def = EffectHub().GetItemDefMgr().GetDef(itemNo);
  return def == nullptr ? 0 : def->GetAbil(type);
}

// The date-time units later than a stamp; the stamp itself when it does not
// convert.
Kt::TimeStamp Later(const Kt::TimeStamp& from, int64_t count, uint64_t unit) {
  uint64_t units = 0;
  Kt::TimeStamp out = from;
  // A negative count wraps as unsigned and so subtracts: -500 milliseconds gives a stamp half a
  // second earlier.
  if (DBTimeToTimeUnits(from, units, unit)) TimeUnitsToDBTime(units + static_cast<uint64_t>(count), out, unit);
  return out;
}

}  // namespace

// Leaves the caster, guid and linked lists, the end time and the added duration as they are. A
// derived class's fields stay too, so the base Begin can call this after CItemEffect::Begin has
// set the item number.
void CEffect::ClearBase() {
  m_byType = 0;
  m_iEffectNo = m_iValue = m_iElapsedTime = m_iTickTime = 0;
  m_kCaster.Clear();
  m_kActArg.Clear();
  m_iClientValue = 0;
  m_iStartTime = 0;
  m_kExpireTime.Clear();
}

void CEffect::Clear() { ClearBase(); }

// Looked up on every use: a rebuild of the definitions frees the old ones
// while effects are still on units.
const CEffectDef* CEffect::GetDef() const { return EffectHub().GetEffectDefMgr().GetDef(m_iEffectNo); }

int32_t CEffect::GetLevel(int32_t effectNo) {
  const int32_t level = EffectHub().GetEffectDefMgr().GetAbil(effectNo, 1);
  return level != 0 ? level : effectNo % 100;
}

// Accepts only a positive ability 1, while the static form takes any value but 0. Otherwise the
// last two digits are the level: 1203 is level 3.
int32_t CEffect::GetLevel() {
  const CEffectDef* def = GetDef();
  const int32_t level = def == nullptr ? 0 : def->GetAbil(1);
  return level > 0 ? level : m_iEffectNo % 100;
}

// With byGroup, 1203 and 1207 match when neither has ability 59, as both fall in group 1201. An
// equal ability 59 joins numbers from different hundreds.
bool CEffect::IsSameEffect(int32_t key, bool byGroup) {
  if (key == GetEffectKey()) return true;
  if (!byGroup) return false;
  const int32_t keyGroup = GroupOf(key, EffectHub().GetEffectDefMgr().GetAbil(key, 59));
  return GroupOf(m_iEffectNo, GetAbil(59)) == keyGroup;
}

int32_t CEffect::GetSaveMode() {
  if (GetAbil(592) < 1) return 0;
  return m_kExpireTime.IsNull() ? 1 : 2;
}

int32_t CEffect::GetAbil(uint16_t type) {
  switch (type) {
    case 512: case 513: case 567: case 2024: case 3033:
      tablelog::Post(tablelog::kInfoLog, 0, "CEffect::GetAbil", 117,
                     L"call GetAbil64(..) . Type[" + std::to_wstring(type) + L"]");
      break;
    default: break;
  }
  const CEffectDef* def = GetDef();
  return def == nullptr ? 0 : def->GetAbil(type);
}

// In milliseconds. Without a definition the added duration is left out too, and a duration of 0
// means no limit by elapsed time in Update.
int32_t CEffect::GetDurationTime() {
  const CEffectDef* def = GetDef();
  if (def == nullptr) {
    rulelog::VerifyInfo(0, "CEffect::GetDurationTime", 337,
                        L"Critical Error Not Found EffectDef, EffectNo = " + std::to_wstring(m_iEffectNo));
    return 0;
  }
  return def->GetDurationTime() + m_iAddedDuration;
}

void CEffect::Begin(const SEffectCreateInfo& info, bool restart) {
  // A restart keeps the effect's own number and type, which must be read before ClearBase wipes
  // them.
  const int32_t effectNo = restart ? m_iEffectNo : info.iEffectNo;
  const uint8_t type = restart ? m_byType : static_cast<uint8_t>(info.iType);
  // CItemEffect::Begin sets an expiry before it calls here; this copy carries it past ClearBase
  // when there is no restart.
  const Kt::TimeStamp keptExpiry = m_kExpireTime;
  ClearBase();
  if (type == 0 || type == kInvalidType) {
    if (!restart) {
      tablelog::Post(tablelog::kInfoLog, 4, "CEffect::Begin", 225,
                     L"Bad Parameter SActArg is NULL Type[" + std::to_wstring(info.iType) + L"], EffectNo[" +
                         std::to_wstring(info.iEffectNo) + L"]");
      return;
    }
    rulelog::VerifyInfo(5, "CEffect::Begin", 220,
                        L"Effect Type is invalid EffectID[" + std::to_wstring(effectNo) + L"],Type[" +
                            std::to_wstring(type) + L"]");
  }
  // The number must be in place before GetDurationTime and GetAbil below, which find the
  // definition by it.
  m_iEffectNo = effectNo;
  m_byType = type;
  m_iValue = info.iValue;
  m_kActArg = info.kActArg;
  m_iElapsedTime = info.iElapsedTime;
  m_iStartTime = info.iStartTime != 0 ? info.iStartTime : static_cast<int32_t>(EffectClock().GetServerElapsedTime());
  m_iEndTime = info.iEndTime != 0 ? info.iEndTime : m_iStartTime + GetDurationTime() - m_iElapsedTime;
  if (!restart) {
    m_kExpireTime = keptExpiry;
    m_iTickTime = info.iTickTime;
    m_kActArg.Remove(SActArg::kItemNo);
  }
  // Ability 209 at 1 turns the remaining duration into a clock expiry: 60000 with 15000 elapsed
  // ends 45 seconds from now. An expiry already set or given in the info goes first. When nothing
  // remains, the stamp is not later than now, and Update will report the effect as expired.
  if (m_kExpireTime.IsNull() && GetAbil(209) == 1 && info.kExpireTime.IsNull()) {
    const int32_t duration = GetDurationTime();
    const int32_t remain = duration - info.iElapsedTime;
    Kt::TimeStamp now;
    EffectClock().GetLocalTime(now);
    if (remain <= 0) {
      tablelog::Post(tablelog::kInfoLog, 4, "CEffect::Begin", 265,
                     L"Effect ExpireTime error DurationTime=" + std::to_wstring(duration) +
                         L", ElapsedTime=" + std::to_wstring(info.iElapsedTime));
    }
    m_kExpireTime = Later(now, remain, kMilliseconds);
  }
  if (!info.kExpireTime.IsNull()) m_kExpireTime = info.kExpireTime;
}

int32_t CEffect::Update(int32_t dt, int32_t flag) {
  m_iElapsedTime += dt;
  // This returns before the tick and expiry checks, so such a call reports no expiry, though the
  // elapsed time has grown.
  if (flag == 1 && GetAbil(3122) > 0) {
    m_iTickTime = 0;
    return kTickReset;
  }
  int32_t bits = 0;
  m_iTickTime += dt;
  const CEffectDef* def = GetDef();
  const int32_t interval = def == nullptr ? 0 : def->GetInterval();
  // At most one tick a call, and the rest is carried over: tick time 2100 with interval 1000
  // leaves 1100, enough for another tick on the next call.
  if (interval != 0 && m_iTickTime > interval) {
    m_iTickTime -= interval;
    bits |= kTicked;
  }
  if (m_kExpireTime.IsNull()) {
    const int32_t duration = GetDurationTime();
    // Duration 0 does not expire. The comparison is unsigned, so a negative elapsed time counts as
    // a very large one.
    if (duration != 0 && static_cast<uint32_t>(m_iElapsedTime) > static_cast<uint32_t>(duration)) bits |= kExpired;
  } else {
    Kt::TimeStamp now;
    if (EffectClock().GetLocalTime(now) && m_kExpireTime < now) bits |= kExpired;
  }
  return bits;
}

void CEffect::AddCaster(const Kt::GUID& caster) {
  if (!HasCaster(caster)) m_kCasterList.push_back(caster);
}

bool CEffect::HasCaster(const Kt::GUID& caster) const {
  return std::find(m_kCasterList.begin(), m_kCasterList.end(), caster) != m_kCasterList.end();
}

bool CEffect::RemoveCaster(const Kt::GUID& caster) {
  const auto found = std::find(m_kCasterList.begin(), m_kCasterList.end(), caster);
  if (found == m_kCasterList.end()) return false;
  m_kCasterList.erase(found);
  return true;
}

void CEffect::PopCaster() {
  if (!m_kCasterList.empty()) m_kCasterList.erase(m_kCasterList.begin());
}

bool CEffect::AddGuid(const Kt::GUID& guid) {
  if (HasGuid(guid)) return false;
  m_kGuidList.push_back(guid);
  return true;
}

bool CEffect::EraseGuid(const Kt::GUID& guid) {
  const auto found = std::find(m_kGuidList.begin(), m_kGuidList.end(), guid);
  if (found == m_kGuidList.end()) return false;
  m_kGuidList.erase(found);
  return true;
}

bool CEffect::HasGuid(const Kt::GUID& guid) const {
  return std::find(m_kGuidList.begin(), m_kGuidList.end(), guid) != m_kGuidList.end();
}

Kt::GUID CEffect::GetGuidAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_kGuidList.size()) ? m_kGuidList[index] : Kt::GUID();
}

int32_t CEffect::GetLinkedEffect(int index) const {
  return index >= 0 && index < static_cast<int>(m_kLinkedEffects.size()) ? m_kLinkedEffects[index] : 0;
}

// Returns the number in the list, not the one asked for: with byGroup, asking for 1203 can return
// 1207. Groups go by hundreds alone here, without ability 59.
int32_t CEffect::FindLinkedEffect(int32_t effectNo, bool byGroup) const {
  for (int32_t linked : m_kLinkedEffects) {
    if (linked == effectNo || (byGroup && linked / 100 * 100 == effectNo / 100 * 100)) return linked;
  }
  return 0;
}

void CEffect::AddLinkedEffect(int32_t effectNo) {
  if (effectNo > 0) m_kLinkedEffects.push_back(effectNo);
}

void CEffect::RemoveLinkedEffect(int32_t effectNo) {
  const auto found = std::find(m_kLinkedEffects.begin(), m_kLinkedEffects.end(), effectNo);
  if (found != m_kLinkedEffects.end()) m_kLinkedEffects.erase(found);
}

void CItemEffect::Clear() {
  m_iItemNo = 0;
  m_iItemGroup = 0;
  ClearBase();
}

int32_t CItemEffect::GetLevel(int32_t itemNo) {
  const CItemDef* def = EffectHub().GetItemDefMgr().GetDef(itemNo);
  if (def == nullptr) {
    rulelog::VerifyInfo(4, "CItemEffect::GetLevel", 607, L"Cannot get ItemDef ItemNo[" + std::to_wstring(itemNo) + L"]");
    return 0;
  }
  return def->GetAbil(1);
}

int32_t CItemEffect::GetLevel() { return ItemAbil(m_iItemNo, 1); }

bool CItemEffect::IsSameEffect(int32_t key, bool byGroup) {
  if (key == GetEffectKey()) return true;
  if (!byGroup) return false;
  // Group 0 means no group, so two different items without ability 207 do not match.
  const int32_t group = ItemAbil(key, 207);
  return group != 0 && group == ItemAbil(m_iItemNo, 207);
}

int32_t CItemEffect::GetAbil(uint16_t type) { return type == 2022 ? m_byType : CEffect::GetAbil(type); }

void CItemEffect::Begin(const SEffectCreateInfo& info, bool /*restart*/) {
  Clear();
  if (info.kActArg.Get(SActArg::kItemNo, m_iItemNo) != 0) {
    m_iItemNo = 0;
    rulelog::VerifyInfo(4, "CItemEffect::Begin", 625, L"Cannot get ACTARG_ITEMNO");
  }
  m_iItemGroup = ItemAbil(m_iItemNo, 207);
  const int32_t hour = ItemAbil(m_iItemNo, 5625);
  Kt::TimeStamp now;
  if (hour > 0 && info.kExpireTime.IsNull() && EffectClock().GetLocalTime(now)) {
    // The effect ends when the clock next leaves that hour.
    Kt::TimeStamp at = now;
    const int16_t currentHour = now.hour;  // a copy: the stamp is packed
    at.hour = static_cast<int16_t>(hour % 24);
    at.minute = 0;
    at.second = 0;
    at.fraction = 0;
    // With hour 6, 05:10 gives 07:00 the same day, while 14:30 gives 06:00 plus 25 hours, 07:00
    // the next day. Hour 0 sets no expiry, so midnight is written as 24.
    m_kExpireTime = Later(at, (hour % 24 >= currentHour ? 1 : 25) * int64_t{3600}, kSeconds);
  }
  // Runs last and without restart: a restart would drop the expiry just set and take number and
  // type from the cleared effect.
  CEffect::Begin(info, false);
}
