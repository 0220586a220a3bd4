#pragma once
// The skill options of one character: per skill number, per option type,
// one option; options are made on demand as clones of their type's
// prototype (the command key starts at 1).
#include <cstdint>
#include <map>

#include "client/world/skill/QdSkillOption.h"
#include "engine/system/NiPointer.h"

class QdSkillOptionData : public NiObject {
 public:
  using CONT_OPTION = std::map<uint32_t, NiPointer<QdSkillOption>>;
  using CONT_SKILL_OPTION = std::map<uint32_t, CONT_OPTION>;

  QdSkillOptionData();

  // Null when the type has no prototype.
  QdSkillOption* GetOption(uint32_t skillNo, uint32_t type);
  QdSkillOption* FindOption(uint32_t skillNo, uint32_t type) const;
  // Keeps the option under the skill and its type, replacing one there.
  void SetOption(uint32_t skillNo, QdSkillOption* option);
  const QdSkillOption* GetPrototype(uint32_t type) const;
  void ClearOptions() { m_kSkillOptions.clear(); }
  const CONT_SKILL_OPTION& GetSkillOptions() const { return m_kSkillOptions; }

 private:
  CONT_SKILL_OPTION m_kSkillOptions;
  CONT_OPTION m_kPrototypes;
};
