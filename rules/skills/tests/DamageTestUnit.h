#pragma once
// Units and skill definitions for the damage and skill-result tests. A
// damage test unit takes the effect list's value of an ability when told
// that the list changed it, and draws its random numbers from the
// program's (scripted) generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/FakeUnit.h"

class DamageTestUnit : public FakeUnit {
 public:
  explicit DamageTestUnit(EUnitType type = UT_MONSTER) : FakeUnit(type) { SetUseOwnRandom(false); }
  void NftChangedAbil(uint16_t type, uint32_t flags) override {
    CAbilObject::SetAbil(type, GetEffectMgr().GetAbil(type));
    notified.emplace_back(type, flags);
  }
  // Sets the ability on the unit and its effect list alike.
  void SetEffectAbil(uint16_t type, int32_t value) {
    CAbilObject::SetAbil(type, value);
    GetEffectMgr().SetAbil(type, value);
  }
  void Set(std::initializer_list<std::pair<uint16_t, int32_t>> abils) {
    for (const auto& [type, value] : abils) CAbilObject::SetAbil(type, value);
  }

  std::vector<std::pair<uint16_t, uint32_t>> notified;
};

// Skill definitions in the hub's skill manager for one test.
class DamageSkillDefs {
 public:
  ~DamageSkillDefs() { Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear(); }
  // Ability 7181 (the heal amount) is the row's range field.
  void Add(int32_t skillNo, std::initializer_list<std::pair<int32_t, int32_t>> abils, int32_t parent = 0,
           int16_t heal = 0) {
    tagTblDefSkill row;
    row.m0 = skillNo;
    row.m4 = static_cast<uint8_t>(skillNo % 100);
    row.m77 = 1;  // kept in the first group of learned skills
    row.m96[2] = parent;
    row.m112 = heal;
    SpreadAbilRows(skillNo, abils, row, abils_);
    rows_[tagTBL_KEY<int>(skillNo)] = row;
  }
  void Build() { EXPECT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(rows_, abils_)); }

 private:
  CSkillDefMgr::CONT_ROW rows_;
  CSkillDefMgr::CONT_ABIL_ROW abils_;
};
