#pragma once
// The seven kinds of skill filter. Six pass a number by whether their list
// holds it; the kind that forbids attacks passes the skills of type 0 or 1.
#include <cstdint>

#include "rules/skills/QdSkillFilter.h"

template <uint16_t Kind, bool PassWhenListed>
class TListSkillFilter : public QdSkillFilter {
 public:
  static constexpr uint16_t kKind = Kind;
  bool CheckFilter(int32_t number) const override { return IsListed(number) == PassWhenListed; }
  uint16_t GetType() const override { return Kind; }
};

// Every skill but the listed ones.
class QdSkillFilter_EnableAll final : public TListSkillFilter<1, false> {};
// Only the listed skills.
class QdSkillFilter_DisableAll final : public TListSkillFilter<2, true> {};
// Removes the listed effects from the unit.
class QdSkillFilter_DeleteEffect final : public TListSkillFilter<3, true> {};
// Removes the listed effects the same caster cast.
class QdSkillFilter_DeleteEffect_From_Caster final : public TListSkillFilter<4, true> {};
class QdSkillFilter_Ignore_Action_Effect final : public TListSkillFilter<6, false> {};
class QdSkillFilter_Disable_OnEffect final : public TListSkillFilter<7, false> {};

// No skill whose type is not 0 or 1; an unknown skill is refused (logged).
class QdSkillFilter_CannotAttack final : public QdSkillFilter {
 public:
  static constexpr uint16_t kKind = 5;
  bool CheckFilter(int32_t number) const override;
  uint16_t GetType() const override { return kKind; }
};
