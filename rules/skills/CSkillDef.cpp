/*
 * Answers ability queries on one skill definition. A fixed set of ability numbers is served
 * straight from the typed fields, and the rest fall through to the abilities stored in the base
 * class. The two getters split the numbers by width: one asked of the wrong getter is logged and
 * reads as 0.
 */
#include "rules/skills/CSkillDef.h"

#include <string>

#include "rules/units/RuleLog.h"

namespace {

constexpr int32_t kDefaultGlobalCoolDown = 100;

// Latin-1 renderings of the double-byte messages, one character per byte.
const wchar_t kUse64BitRead[] = L"GetAbil64 \u00c3\u00b3\u00b8\u00ae\u00c7\u00cf\u00bd\u00c3\u00bf\u00c0";
const wchar_t kNotForSkills[] =
    L"\u00bd\u00ba\u00c5\u00b3\u00bf\u00a1\u00bc\u00b1 \u00b5\u00bf\u00c0\u00db\u00c7\u00cf\u00c1\u00f6 "
    L"\u00be\u00ca\u00b4\u00c2 \u00be\u00ee\u00ba\u00f4\u00c0\u00d4\u00b4\u00cf\u00b4\u00d9.";

bool IsUnusedBySkills(uint16_t type) {
  switch (type) {
    case 7122: case 7123: case 7132: case 7133: case 7142: case 7143: case 7312: case 7313:
      return true;
    default:
      return false;
  }
}

}  // namespace

int32_t CSkillDef::GetAbil(uint16_t type) const {
  switch (type) {
    case 1: return Level;
    case 540: return ParentSkill;
    case 551: {
      // The qualified call reads the stored value without re-entering this override. For types 2
      // and 4 a stored 0 reads as 100, while a stored 250 stays 250; other types keep their 0.
      const int32_t value = CAbilObject::GetAbil(551);
      return value == 0 && (Type == 2 || Type == 4) ? kDefaultGlobalCoolDown : value;
    }
    case 2012: return CoolTime;
    case 2019: return CastTime;
    case 2022: return Type;
    case 2023: return WeaponLimit;
    case 2025: return LevelLimit;
    case 2026: return StateLimit;
    case 2039: return AnimationTime;
    case 7181: return SkillRange;
    case 7261: return Abil7261;
    case 7271: return Abil7271;
    default: break;
  }
  if (Is64BitAbil(type)) {
    rulelog::VerifyInfo(0, "CSkillDef::GetAbil", 715, kUse64BitRead);
    return 0;
  }
  if (IsUnusedBySkills(type)) {
    rulelog::VerifyInfo(0, "CSkillDef::GetAbil", 726, kNotForSkills);
    return 0;
  }
  return CAbilObject::GetAbil(type);
}

int64_t CSkillDef::GetAbil64(uint16_t type) const {
  // 2024 also passes Is64BitAbil, so it must be tested first, or the stored abilities would answer
  // instead of ClassLimit.
  if (type == 2024) return ClassLimit;
  if (Is64BitAbil(type)) return CAbilObject::GetAbil64(type);
  rulelog::VerifyInfo(0, "CSkillDef::GetAbil64", 766,
                      L"int64\u00c0\u00c7 [" + std::to_wstring(type) +
                          L"]\u00c5\u00b8\u00c0\u00d4\u00c0\u00cc \u00b8\u00c2\u00bd\u00c0\u00b4\u00cf\u00b1\u00ee?");
  return 0;
}
