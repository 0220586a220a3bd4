/*
 * Turns skill rows and ability rows into pooled definitions and answers lookups on them. Build
 * clears the old content, then for each row copies the fixed fields, applies the ability rows,
 * hands the definition to the base container and indexes its action name. A bad row is logged and
 * makes Build return false, but the remaining rows are still loaded. The name index points at
 * definitions the base class owns, so both have to be cleared and swapped together.
 */
#include "rules/skills/CSkillDefMgr.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/text/vstring.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr size_t kActionNameLength = 29;
constexpr int32_t kMaxNeedSkillCalls = 20;
constexpr uint16_t kComboDelay = 2099;
constexpr uint16_t kFirstNeedSkill = 231;
constexpr uint16_t kLastNeedSkill = 240;

std::wstring Num(int64_t value) { return std::to_wstring(value); }

// Reads the name as 16-bit units, low byte first, so bytes 0x34 0x12 give 0x1234. A zero unit ends
// it; a name filling all 29 units needs no terminator.
std::wstring ActionNameOf(const tagTblDefSkill& row) {
  std::wstring name;
  for (size_t i = 0; i < kActionNameLength; ++i) {
    const uint16_t unit = static_cast<uint16_t>(row.m17[2 * i] | row.m17[2 * i + 1] << 8);
    if (unit == 0) break;
    name.push_back(static_cast<wchar_t>(unit));
  }
  return name;
}

// The low half goes through uint32_t so that a negative value does not sign-extend over the high
// half: low -1 with high 0 gives 4294967295, not -1.
int64_t JoinInt64(int32_t low, int32_t high) {
  return static_cast<int64_t>(static_cast<uint32_t>(low) | static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32);
}

}  // namespace

void CSkillDefMgr::FillDef(CSkillDef& def, const tagTblDefSkill& row) const {
  def.SkillNo = row.m0;
  const int32_t nameNo = row.m5[0];  // the row is packed: no reference into it
  const int32_t resNo = row.m5[1];
  def.SetNameNo(nameNo).SetResNo(resNo);
  def.Level = row.m4;
  def.ActionName = ActionNameOf(row);
  def.Type = row.m77;
  const int64_t low = JoinInt64(row.m78[0], row.m78[1]);
  const int64_t high = JoinInt64(row.m78[2], row.m78[3]);
  // The second pair is laid over the first from bit 50 up: its bit 0 becomes bit 50, and only its
  // low 14 bits fit. Shifting as unsigned keeps the move into the sign bit well defined.
  def.ClassLimit = static_cast<int64_t>(static_cast<uint64_t>(low) | static_cast<uint64_t>(high) << 50);
  def.LevelLimit = row.m94;
  def.WeaponLimit = row.m96[0];
  def.StateLimit = row.m96[1];
  def.ParentSkill = row.m96[2];
  def.TargetType = row.m96[3];
  def.SkillRange = row.m112;
  def.CastTime = row.m114[0];
  def.CoolTime = row.m114[1];
  def.AnimationTime = row.m114[2];
  def.Abil7261 = row.m126[0];
  def.Abil7271 = row.m126[1];
  def.EffectID = row.m130[0];
  def.Command = row.m130[1];
}

bool CSkillDefMgr::Build(const CONT_ROW& skills, const CONT_ABIL_ROW& skillAbils) {
  Clear();
  bool result = true;
  for (const auto& [key, row] : skills) {
    CSkillDef* def = NewDef();
    FillDef(*def, row);
    int32_t abilRows[sizeof(row.abilRows) / sizeof(int32_t)];
    std::memcpy(abilRows, row.abilRows, sizeof(abilRows));  // the row is packed
    // ApplyAbil returns nothing, so it reports a negative combo delay through this member. It is
    // reset for each skill and read once the skill's ability rows are applied.
    m_bComboDelayFault = false;
    for (int32_t abilNo : abilRows) {
      // Rows go in one at a time so that the log can name the ability number that failed.
      const int32_t one[1] = {abilNo};
      if (ApplyAbilRows(*def, one, skillAbils) == 0) continue;
      rulelog::VerifyInfo(1, "CSkillDefMgr::Build", 894,
                          L"Can't Find Abil List Skill[" + Num(def->SkillNo) + L"], AbilNo[" + Num(abilNo) + L"]");
      result = false;
    }
    if (m_bComboDelayFault) result = false;
    // Number and name are copied before the insert, because after a failed insert the definition
    // belongs to the pool again and must not be read.
    const CSkillDef* kept = def;
    const int32_t skillNo = def->SkillNo;
    const std::wstring name = def->ActionName;
    if (!InsertDef(tagTBL_KEY<int>(skillNo), def)) {
      rulelog::VerifyInfo(1, "CSkillDefMgr::Build", 904, L"Duplicater SkillID [" + Num(skillNo) + L"]");
      result = false;
      continue;  // the duplicate is back in the pool: no map may point at it
    }
    // When several skills share an action name, emplace keeps the first one built. Empty names and
    // "0" stay out of the index.
    if (!name.empty() && name != L"0") m_kActionName.emplace(name, kept);
  }
  return result;
}

void CSkillDefMgr::ApplyAbil(CSkillDef& def, uint16_t type, int32_t value) {
  if (CSkillDef::Is64BitAbil(type)) {
    rulelog::VerifyInfo(1, "CSkillDefMgr::Build", 868, L"Error !!");
    // The value is stored despite the log entry, widened from 32 bits, and Build's result is not
    // affected.
    def.SetAbil64(type, value);
    return;
  }
  if (type == kComboDelay && value < 0) {
    rulelog::VerifyInfo(1, "CSkillDefMgr::Build", 879,
                        L"AT_COMBO_DELAY(" + Num(type) + L"is can't small than 0, Value[" + Num(value));
    // The negative value is still stored below; the flag only makes Build return false.
    m_bComboDelayFault = true;
  }
  def.SetAbil(type, value);
}

void CSkillDefMgr::Clear() {
  // The index goes first, since its pointers refer to definitions the base class is about to drop.
  m_kActionName.clear();
  TDefMgr::Clear();
}

void CSkillDefMgr::Swap(CSkillDefMgr& other) {
  TDefMgr::Swap(other);
  m_kActionName.swap(other.m_kActionName);
}

int32_t CSkillDefMgr::GetAbil(int32_t skillNo, uint16_t type) const {
  if (CSkillDef::Is64BitAbil(type)) {
    // The query continues after the log entry, and the definition's own getter then answers 0 for
    // a 64-bit number. An unknown skill reads as 0 too.
    rulelog::VerifyInfo(0, "CSkillDefMgr::GetAbil", 945, L"__int64 \u00c3\u00b3\u00b8\u00ae\u00c7\u00d8\u00be\u00df \u00c7\u00d4.");
  }
  const CSkillDef* def = GetDef(skillNo);
  return def == nullptr ? 0 : def->GetAbil(type);
}

int64_t CSkillDefMgr::GetAbil64(int32_t skillNo, uint16_t type) const {
  if (!CSkillDef::Is64BitAbil(type)) {
    rulelog::VerifyInfo(0, "CSkillDefMgr::GetAbil64", 976,
                        L"GetAbil()\u00c3\u00b3\u00b8\u00ae \u00c7\u00d8\u00be\u00df\u00c7\u00d4. SkillNo[" + Num(skillNo) +
                            L"], AbilType[" + Num(type) + L"]");
    return 0;
  }
  const CSkillDef* def = GetDef(skillNo);
  return def == nullptr ? 0 : def->GetAbil64(type);
}

// The plain lookup needs the exact name and uses the index; searchAll ignores case and scans all
// definitions. Either way 0 means not found and is logged.
int32_t CSkillDefMgr::GetSkillNoFromActionName(const std::wstring& name, bool searchAll) const {
  int32_t skillNo = 0;
  if (searchAll) {
    skillNo = FindSkillNoByActionName(name);
  } else {
    const auto found = m_kActionName.find(name);
    if (found != m_kActionName.end()) skillNo = found->second->SkillNo;
  }
  if (skillNo == 0) {
    rulelog::VerifyInfo(5, "CSkillDefMgr::GetSkillNoFromActionName", 1010, L"Cannot find ActionName [" + name + L"]");
  }
  return skillNo;
}

// A linear scan that returns the first match in container order. It also sees names that the index
// leaves out.
int32_t CSkillDefMgr::FindSkillNoByActionName(const std::wstring& name) const {
  const Kt::vstring wanted(name);
  for (const auto& [key, def] : GetContDef()) {
    if (wanted.CompareNoCase(def->ActionName) == 0) return def->SkillNo;
  }
  return 0;
}

std::wstring CSkillDefMgr::GetActionName(int32_t skillNo) const {
  const CSkillDef* def = GetDef(skillNo);
  return def == nullptr ? std::wstring() : def->ActionName;
}

// Skills of one line share the same ParentSkill. From a level 3 skill with parent 100, level 1
// finds the skill whose parent is 100 and whose level is 1. The given skill itself can be the
// answer.
int32_t CSkillDefMgr::GetSkillNoByLevel(int32_t skillNo, int32_t level) const {
  const CSkillDef* def = GetDef(skillNo);
  if (def == nullptr) return 0;
  for (const auto& [key, other] : GetContDef()) {
    if (other->ParentSkill == def->ParentSkill && other->GetAbil(1) == level) return other->SkillNo;
  }
  return 0;
}

// Ability 557 takes precedence, then the parent skill. With neither, a skill above level 1 is
// traced to level 1 of its line, and one at level 1 or below is its own base. An unknown skill
// ends in 0.
int32_t CSkillDefMgr::GetBaseSkillNo(int32_t skillNo) const {
  const int32_t base = GetAbil(skillNo, 557);
  if (base != 0) return base;
  const int32_t parent = GetAbil(skillNo, 540);
  if (parent != 0) return parent;
  const CSkillDef* def = GetDef(skillNo);
  if (def == nullptr || def->GetAbil(1) > 1) return GetSkillNoByLevel(skillNo, 1);
  return skillNo;
}

// The counter counts every call of one query, never the current depth: it
// bounds a query to 21 calls, cycles and lattices of needs included.
int32_t CSkillDefMgr::GetNeedSkillDepth(int32_t skillNo, int32_t& counter) const {
  ++counter;
  if (counter > kMaxNeedSkillCalls) {
    rulelog::VerifyInfo(4, "CSkillDefMgr::GetNeedSkillDepth", 1083,
                        L"function CallDepth is too big CurrentSkillNo[" + Num(skillNo) + L"], CallDepth[" +
                            Num(counter) + L"]");
    // Returning 0 cuts the chain here, so past the limit the caller gets a shorter length than the
    // full chain.
    return 0;
  }
  const int32_t parent = GetAbil(skillNo, 540);
  // Needs are read from the parent skill where there is one, so the levels of a line share one set
  // of needs.
  const int32_t key = parent > 0 ? parent : skillNo;
  const CSkillDef* def = GetDef(key);
  if (def == nullptr) {
    tablelog::Post(tablelog::kInfoLog, 4, "CSkillDefMgr::GetNeedSkillDepth", 1092,
                   L"Cannot get SkillDef [" + Num(key) + L"]");
    return 0;
  }
  int32_t longest = 0;
  for (uint16_t type = kFirstNeedSkill; type <= kLastNeedSkill; ++type) {
    const int32_t need = def->GetAbil(type);
    // One link plus the longest chain below it. If A needs B and C, and C needs D, B gives 1 and C
    // gives 2, so A returns 2 and the counter has grown by 4.
    if (need != 0) longest = std::max(longest, 1 + GetNeedSkillDepth(need, counter));
  }
  return longest;
}
