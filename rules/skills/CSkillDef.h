#pragma once
// The definition of one skill number: level, type, limits, times, action
// name and the abilities of its ability rows.
#include <cstdint>
#include <string>

#include "rules/units/CAbilObject.h"

class CSkillDef : public CAbilObject {
 public:
  int32_t GetAbil(uint16_t type) const override;
  int64_t GetAbil64(uint16_t type) const override;

  virtual CSkillDef& SetNameNo(const int32_t& nameNo) {
    NameNo = nameNo;
    return *this;
  }
  virtual const int32_t& GetNameNo() const { return NameNo; }
  virtual CSkillDef& SetResNo(const int32_t& resNo) {
    ResNo = resNo;
    return *this;
  }
  virtual const int32_t& GetResNo() const { return ResNo; }

  const int32_t& No() const { return SkillNo; }
  uint8_t GetType() const { return Type; }
  int32_t GetEffectNo() const { return EffectID; }
  const std::wstring& GetActionName() const { return ActionName; }
  // Every given bit is set in the attribute bits (ability 2011).
  bool IsSkillAtt(int32_t bits) const { return (GetAbil(2011) & bits) == bits; }

  static bool Is64BitAbil(uint16_t type) { return type == 512 || type == 513 || type == 2024 || type == 3033; }

  int32_t SkillNo = 0;
  int32_t NameNo = 0;
  int32_t ResNo = 0;
  uint8_t Level = 0;
  uint8_t Type = 0;
  int32_t TargetType = 0;
  std::wstring ActionName;  // at most 29 characters
  int64_t ClassLimit = 0;
  int16_t LevelLimit = 0;
  int16_t SkillRange = 0;
  int16_t Abil7261 = 0;
  int16_t Abil7271 = 0;
  int32_t WeaponLimit = 0;
  int32_t StateLimit = 0;
  int32_t ParentSkill = 0;
  int32_t CastTime = 0;
  int32_t CoolTime = 0;
  int32_t AnimationTime = 0;
  int32_t EffectID = 0;
  int32_t Command = 0;  // non-zero for a command skill
};
