/*
 * Drives the use of skills: Process sends each step to a method that checks the cool times, sets
 * the state or starts new ones. The cool times sit in one map from skill number to end time on the
 * server clock, where key 0 holds the global cool time. CheckCoolTime is the gate for starting a
 * skill and also tidies the map. The object further keeps a stack of skill numbers and a queue of
 * reserved skills, and it saves, loads and sends the cool times.
 */
#include "rules/skills/CSkill.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/TableLog.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr int32_t kCastShot = 4;
constexpr uint32_t kMinSavedRemain = 10000;

const CSkillDefMgr& CastDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr(); }
uint32_t ServerNow() { return Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime(); }

// What is left of a time after a cut of rate / 10000 of it.
uint32_t CutBy(uint32_t remain, int32_t rate) {
  // Rate 2500 takes a quarter: 8000 becomes 6000. The signed 64-bit subtraction lets a rate above
  // 10000 end at 0 instead of wrapping.
  const int64_t cut = static_cast<int64_t>(remain * (rate / 10000.0));
  return static_cast<uint32_t>(std::max<int64_t>(int64_t{remain} - cut, 0));
}

}  // namespace

const CSkillDef* CSkill::GetSkillDef() {
  // The definition is looked up again once m_iSkillNo no longer matches it, so setting the number
  // is enough to switch skills.
  if (m_pkSkillDef == nullptr || m_pkSkillDef->SkillNo != m_iSkillNo) m_pkSkillDef = CastDefs().GetDef(m_iSkillNo);
  if (m_pkSkillDef == nullptr) {
    rulelog::VerifyInfo(0, "CSkill::GetSkillDef", 126, L"NotFind DefSkillNo: " + std::to_wstring(m_iSkillNo));
  }
  return m_pkSkillDef;
}

int32_t CSkill::GetEffectNo() {
  const CSkillDef* def = GetSkillDef();
  return def == nullptr ? 0 : def->GetEffectNo();
}

int32_t CSkill::GetSkillAbil(uint16_t type) {
  const CSkillDef* def = GetSkillDef();
  return def == nullptr ? 0 : def->GetAbil(type);
}

int64_t CSkill::GetSkillAbil64(uint16_t type) {
  const CSkillDef* def = GetSkillDef();
  return def == nullptr ? 0 : def->GetAbil64(type);
}

// b is the cool time rate of steps 2, 6 and 7, and c the cast time rate of step 4, both in parts
// of 10000. Steps 5 and 8 only answer and change nothing.
uint16_t CSkill::Process(int32_t skillNo, int step, uint32_t time, int32_t b, int32_t c) {
  switch (step) {
    case 1: return Casting(skillNo, time);
    case 2: return Fire(skillNo, time, b);
    case 4: return BeginCasting(skillNo, time, c);
    case 5: return kFired;
    case 6: case 7: return ApplyCoolTime(skillNo, step, time, b, true);
    case 8: return kCastStarted;
    default:
      m_iSkillNo = 0;
      return kBadStep;
  }
}

uint16_t CSkill::Casting(int32_t skillNo, uint32_t time) {
  // Set before the check because GetSkillAbil reads the definition of m_iSkillNo.
  m_iSkillNo = skillNo;
  if (GetSkillAbil(2018) == kCastShot) {
    if (!CheckCoolTime(skillNo, time)) return kCooling;
    m_iState = kStateCastShot;
    return kCastStarted;
  }
  m_iSkillNo = 0;
  tablelog::Post(tablelog::kInfoLog, 5, "CSkill::Casting", 252,
                 L"Skill is not E_SCAST_CASTSHOT SkillNo[" + std::to_wstring(skillNo) + L"]");
  return kNotCastShot;
}

void CSkill::AddLinkedCoolTimes(const CSkillDef& def, uint32_t time, int32_t cool, int32_t rate) {
  for (uint16_t type = 270; type <= 279; ++type) {
    const int32_t linked = def.GetAbil(type);
    const CSkillDef* linkedDef = linked > 0 ? CastDefs().GetDef(linked) : nullptr;
    // A linked skill that is still cooling keeps its end time. For the others a positive ability
    // 281 of their own replaces the cool time passed in.
    if (linkedDef == nullptr || !CheckCoolTime(linked, time)) continue;
    const int32_t own = std::max(linkedDef->GetAbil(281), 0);
    AddCoolTime(linked, time + static_cast<uint32_t>(own != 0 ? own : cool), rate);
  }
}

uint16_t CSkill::Fire(int32_t skillNo, uint32_t time, int32_t rate) {
  m_iSkillNo = skillNo;
  const CSkillDef* def = GetSkillDef();
  if (def == nullptr) return kNoDef;
  if (!CheckCoolTime(skillNo, time)) return kCooling;
  const int32_t global = def->GetAbil(551);
  int32_t cool = def->GetAbil(2012);
  if (cool > 0) {
    cool += m_iCoolTimeAdd;
    // Cool time 10000 with an add of -1000 and a rate of 0.5 becomes 9000 + 4500 = 13500. A
    // negative rate is held at 0, so it cannot shorten the time.
    const int32_t extra = static_cast<int32_t>(static_cast<float>(cool) * m_fCoolTimeRate);
    cool = std::max(cool + std::max(extra, 0), 0);
    AddCoolTime(skillNo, time + static_cast<uint32_t>(cool), rate);
    // Must come before the global cool time is set: a running one makes CheckCoolTime turn linked
    // skills down, and they would get no cool time.
    AddLinkedCoolTimes(*def, time, cool, rate);
  }
  AddCoolTime(0, time + static_cast<uint32_t>(global), rate);
  m_iState = kStateFired;
  return kFired;
}

uint16_t CSkill::BeginCasting(int32_t skillNo, uint32_t time, int32_t castRate) {
  if (!CheckCoolTime(skillNo, time)) return kCooling;
  const CSkillDef* def = CastDefs().GetDef(skillNo);
  const int32_t cast = def == nullptr ? 0 : def->GetAbil(2019);
  int32_t left = cast - static_cast<int32_t>(cast * (castRate / 10000.0));
  // The add counts only while some cast time is left, so an instant skill stays instant. 2000 at
  // rate 2500 leaves 1500, and an add of 300 makes 1800.
  if (left > 0) left += m_iCastTimeAdd;
  left = std::max(left, 0);
  m_iSkillNo = skillNo;
  m_iState = kStateCasting;
  // Measured on the ClockService tick, not on the server time that the cool times use.
  m_dwCastEndTime = Kt::ClockService::Current().Tick() + static_cast<uint32_t>(left);
  return kCastStarted;
}

uint16_t CSkill::ApplyCoolTime(int32_t skillNo, int step, uint32_t time, int32_t rate, bool setSkill) {
  if (setSkill) m_iSkillNo = skillNo;
  // Step 6 only asks. Step 7 starts the cool times without asking, and without the global cool
  // time and the adjustments that Fire applies.
  if (step == 6) return CheckCoolTime(skillNo, time) ? kCoolTimeStep : kCooling;
  if (const CSkillDef* def = CastDefs().GetDef(skillNo)) {
    const int32_t cool = def->GetAbil(2012);
    AddCoolTime(skillNo, time + static_cast<uint32_t>(cool), rate);
    AddLinkedCoolTimes(*def, time, cool, rate);
  }
  return kCoolTimeStep;
}

// Does more than answer: an own cool time still running clears m_iSkillNo, and one that has ended
// is erased. A skill is ready at the exact end time. Time 0 stands for now in this method.
bool CSkill::CheckCoolTime(int32_t skillNo, uint32_t time) {
  const uint32_t now = time != 0 ? time : ServerNow();
  if (skillNo > 0) {
    const auto found = m_kCoolTime.find(skillNo);
    if (found != m_kCoolTime.end()) {
      if (now < found->second) {
        m_iSkillNo = 0;
        return false;
      }
      m_kCoolTime.erase(found);
    }
  }
  // Ability 3127 frees a skill from the global cool time, not from its own.
  if (CastDefs().GetAbil(skillNo, 3127) > 0) return true;
  const auto global = m_kCoolTime.find(0);
  return now >= (global == m_kCoolTime.end() ? 0u : global->second);
}

void CSkill::AddCoolTime(int32_t skillNo, uint32_t end, int32_t rate) {
  if (rate != 0) {
    const uint32_t now = ServerNow();
    // The rate cuts what is left, not the end itself: now 100000 and end 108000 at rate 2500 give
    // 106000.
    end = now + CutBy(end - now, rate);
  }
  // An end of 2^31 or more is stored as 0, which counts as no cool time.
  m_kCoolTime[skillNo] = static_cast<int32_t>(end) < 0 ? 0 : end;
}

uint32_t CSkill::GetCoolTime(int32_t skillNo) const {
  const auto found = m_kCoolTime.find(skillNo);
  return found == m_kCoolTime.end() ? 0 : found->second;
}

void CSkill::CutCoolTime(uint32_t now, int32_t rate) {
  for (auto& [skillNo, end] : m_kCoolTime) {
    if (end > now) end = now + CutBy(end - now, rate);
  }
}

// Go by the result, not by the pair: (0, 0) marks the end, but key 0 is also the global cool time.
// Do not call CheckCoolTime during a walk, as it can erase the entry the iterator stands on.
bool CSkill::FirstCoolTime(COOLTIME_ITER& it, COOLTIME_ENTRY& out) const {
  it = m_kCoolTime.begin();
  out = it != m_kCoolTime.end() ? COOLTIME_ENTRY(*it) : COOLTIME_ENTRY(0, 0);
  return it != m_kCoolTime.end();
}

bool CSkill::NextCoolTime(COOLTIME_ITER& it, COOLTIME_ENTRY& out) const {
  if (it != m_kCoolTime.end()) ++it;
  out = it != m_kCoolTime.end() ? COOLTIME_ENTRY(*it) : COOLTIME_ENTRY(0, 0);
  return it != m_kCoolTime.end();
}

void CSkill::SetCoolTimeMap(const CONT_COOLTIME& times) {
  const uint32_t now = ServerNow();
  m_kCoolTime.clear();
  for (const auto& [skillNo, end] : times) {
    if (end > now) m_kCoolTime.emplace(skillNo, end);
  }
}

// Stores the time left instead of the end, so that LoadCoolTime can count it from the server time
// at load. A skill needs ability 282 and more than 10000 left.
void CSkill::GetSaveCoolTime(CONT_REMAIN& out) const {
  const uint32_t now = ServerNow();
  for (const auto& [skillNo, end] : m_kCoolTime) {
    const CSkillDef* def = CastDefs().GetDef(skillNo);
    const uint32_t remain = end - now;
    if (def != nullptr && def->GetAbil(282) != 0 && remain > kMinSavedRemain) out.emplace(skillNo, remain);
  }
}

void CSkill::LoadCoolTime(const CONT_REMAIN& remain) {
  const uint32_t now = ServerNow();
  for (const auto& [skillNo, left] : remain) {
    // 30000 left at server time 5000 ends at 35000. An entry already in the map is kept, because
    // emplace does not overwrite.
    if (CastDefs().GetDef(skillNo) != nullptr) m_kCoolTime.emplace(skillNo, now + left);
  }
}

bool CSkill::SetSkillNo(int32_t skillNo, bool force, uint32_t time) {
  // Asks only for the global cool time, not the skill's own. Setting 0 is accepted at any time.
  if (!force && skillNo != 0 && !CheckCoolTime(0, time)) return false;
  m_iSkillNo = skillNo;
  return true;
}

void CSkill::UpdateSkillFilter(bool add, int32_t effectNo) {
  if (add) {
    m_kFilters.AdaptEffect(effectNo);
  } else {
    m_kFilters.RemoveEffect(effectNo);
  }
}

void CSkill::Clear() {
  m_iSkillNo = 0;
  m_pkSkillDef = nullptr;
  m_iSkillParam = 0;
  m_dwCastEndTime = 0;
  m_iState = kStateNone;
  m_kCoolTime.clear();
  m_kFilters.Init();
  m_iCoolTimeAdd = 0;
  m_fCoolTimeRate = 0.0f;
  m_iCastTimeAdd = 0;
  m_kReserved.clear();
}

void CSkill::WriteCoolTime(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kCoolTime.size()));
  for (const auto& [skillNo, end] : m_kCoolTime) {
    stream.Push(skillNo);
    stream.Push(end);
  }
}

// ReadFromPacket takes the fields in this same order, so the two must change together.
void CSkill::WriteToPacket(Kt::Stream& stream, uint16_t /*flags*/) const {
  WriteCoolTime(stream);
  stream.Push(m_iCoolTimeAdd);
  stream.Push(m_fCoolTimeRate);
  stream.Push(m_iCastTimeAdd);
  m_kFilters.WriteToPacket(stream);
}

void CSkill::ReadFromPacket(Kt::Stream& stream, uint16_t /*flags*/) {
  m_kCoolTime.clear();
  const uint32_t now = ServerNow();
  // A list cut short keeps its complete entries: the loop ends at the first
  // entry the stream cannot supply.
  uint32_t count = 0;
  if (!stream.Pop(count)) return;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t skillNo = 0;
    uint32_t end = 0;
    if (!stream.Pop(skillNo) || !stream.Pop(end)) return;
    if (end > now) m_kCoolTime.emplace(skillNo, end);
  }
  // A stream that ends here keeps the values already read and leaves the filters untouched.
  if (!stream.Pop(m_iCoolTimeAdd) || !stream.Pop(m_fCoolTimeRate) || !stream.Pop(m_iCastTimeAdd)) return;
  m_kFilters.ReadFromPacket(stream);
}

void CSkill::PushSkillStack(const int32_t& skillNo) {
  if (m_kSkillStack.size() >= kMaxStack) {
    tablelog::Post(tablelog::kInfoLog, 5, "CSkill::PushSkillStack", 635,
                   L"Stack is too large StackSize[" + std::to_wstring(m_kSkillStack.size()) + L"]");
    return;
  }
  m_kSkillStack.push_back(skillNo);
}

int32_t CSkill::PopSkillStack() {
  // Returns 0 when the stack is empty.
  if (m_kSkillStack.empty()) return 0;
  const int32_t skillNo = m_kSkillStack.back();
  m_kSkillStack.pop_back();
  return skillNo;
}

bool CSkill::ReserveSkill(int32_t skillNo, int32_t flags, const Kt::Stream& packet) {
  if (skillNo == 0) return false;
  // Flag 0x4 drops the skills already waiting, so this one becomes the next.
  if ((flags & 0x4) != 0) m_kReserved.clear();
  m_kReserved.push_back({skillNo, flags, packet});
  return true;
}

// Looks only at the front entry, the one PopReserved takes next.
bool CSkill::HasReservedFlag(int32_t mask) const { return !m_kReserved.empty() && (m_kReserved.front().Flags & mask) != 0; }

bool CSkill::PopReserved() {
  if (m_kReserved.empty()) return false;
  // Forced, so no cool time stops it. Call GetReservedPacket before PopReserved, since the packet
  // goes with the entry.
  SetSkillNo(m_kReserved.front().SkillNo, true, 0);
  m_kReserved.pop_front();
  return true;
}

Kt::Stream CSkill::GetReservedPacket() const { return m_kReserved.empty() ? Kt::Stream() : m_kReserved.front().Packet; }
