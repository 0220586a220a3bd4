#pragma once
// Owns every skill definition, built from the skill table and the skill
// ability table, and answers lookups by skill number, action name and line.
#include <cstdint>
#include <map>
#include <string>

#include "rules/defs/TDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/TableKeys.h"
#include "rules/tables/WorldRecords.h"

class CSkillDefMgr
    : public TDefMgr<tagTblDefSkill, tagTblDefSkillAbil, CSkillDef, tagTBL_KEY<int>, tagTBL_KEY<int>> {
 public:
  using CONT_ACTION_NAME = std::map<std::wstring, const CSkillDef*>;

  bool Build(const CONT_ROW& skills, const CONT_ABIL_ROW& skillAbils) override;
  void Clear() override;
  using TDefMgr::Swap;
  void Swap(CSkillDefMgr& other);

  const CSkillDef* GetDef(int32_t skillNo) const { return TDefMgr::GetDef(tagTBL_KEY<int>(skillNo)); }
  int32_t GetAbil(int32_t skillNo, uint16_t type) const;
  int64_t GetAbil64(int32_t skillNo, uint16_t type) const;

  int32_t GetSkillNoFromActionName(const std::wstring& name, bool searchAll) const;
  int32_t FindSkillNoByActionName(const std::wstring& name) const;
  std::wstring GetActionName(int32_t skillNo) const;

  int32_t GetSkillNoByLevel(int32_t skillNo, int32_t level) const;
  int32_t GetBaseSkillNo(int32_t skillNo) const;
  // The longest chain of needed skills (abilities 231..240) below the skill.
  // counter grows by one with every call of the query, which stops past 20
  // (the skill tree starts it at -1 and reads the skill's depth from it).
  int32_t GetNeedSkillDepth(int32_t skillNo, int32_t& counter) const;

 protected:
  void ApplyAbil(CSkillDef& def, uint16_t type, int32_t value) override;

 private:
  void FillDef(CSkillDef& def, const tagTblDefSkill& row) const;

  CONT_ACTION_NAME m_kActionName;
  bool m_bComboDelayFault = false;
};
