// The checks a unit makes before a skill is used or kept.
#include "base/memory/TSingleton.h"
#include "rules/ClassBit.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/skills/SSkillCheckResult.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/TableLog.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/RuleLog.h"

namespace {

const CSkillDef* UnitSkillDef(int32_t skillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
}

void LogPassive(int line, int32_t level, const std::wstring& message) {
  tablelog::Post(tablelog::kInfoLog, level, "CUnit::CheckPassive", line, message);
}

// The player's learned skills lose the passive skill it may not hold.
void ErasePassive(CUnit& unit, int32_t skillNo) {
  // On a unit that is not a QdControlUnit the cast gives null and nothing is removed.
  if (auto* controlled = dynamic_cast<QdControlUnit*>(&unit)) controlled->GetMySkill().RemoveSkill(skillNo);
}

}  // namespace

// Passes a skill in three steps: a 2600 or 2601 of 1 waives all further checks, then the required
// effects must be present, then m_kSkill decides. The result is reset first, so nothing from an
// earlier check survives.
bool CUnit::CheckSkillFilter(int32_t skillNo, SSkillCheckResult* result, uint16_t filterKind) {
  if (result != nullptr) *result = SSkillCheckResult();
  const CSkillDef* def = UnitSkillDef(skillNo);
  if (def == nullptr) {
    rulelog::VerifyInfo(4, "CUnit::CheckSkillFilter", 2790, L" Cannot get skilldef [" + std::to_wstring(skillNo) + L"]");
    return false;
  }
  if (def->GetAbil(2600) == 1 || def->GetAbil(2601) == 1) return true;
  // Every listed effect is needed, up to the first empty place: 40, 41, 0 asks for both 40 and 41.
  // The first one missing is reported with code 1.
  for (uint16_t abil = 221; abil <= 230; ++abil) {
    const int32_t effectNo = def->GetAbil(abil);
    if (effectNo <= 0) break;
    if (GetEffect(effectNo, true) == nullptr) {
      if (result != nullptr) *result = SSkillCheckResult{1, effectNo};
      return false;
    }
  }
  return m_kSkill.CheckSkillFilter(skillNo, result, filterKind);
}

// Decides whether a passive skill may be held and work now. A missing definition or table, the
// wrong class or too low a level also erases the skill; the item check at the end only returns
// false, so the skill stays learned and can pass again with another item.
bool CUnit::CheckPassive(int32_t skillNo) {
  const bool player = IsUnitType(UT_PLAYER);
  if (!player && !IsUnitType(UT_PET)) return false;
  const CSkillDef* def = UnitSkillDef(skillNo);
  if (def == nullptr) {
    LogPassive(3235, 4, L" Cannot Get SkillDef SkillNo[" + std::to_wstring(skillNo) + L"]");
    ErasePassive(*this, skillNo);
    return false;
  }
  // For pets an existing definition is enough; class, level and item are judged for players only.
  if (!player) return true;
  // Without the upgrade-class table no class line can be judged.
  if (Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefUpgradeClass>().empty()) {
    LogPassive(3250, 3, L" Cannot Get CONT_DEFUPGRADECLASS....");
    ErasePassive(*this, skillNo);
    return false;
  }
  const int32_t classNo = GetAbil(2);
  // 2024 is a 64-bit mask of classes, so it has to be read with GetAbil64; a 32-bit read would
  // lose the upper classes.
  if ((static_cast<uint64_t>(def->GetAbil64(2024)) & ClassBit(classNo)) == 0) {
    LogPassive(3259, 2, L" Player has unauthorized Passive Skill Cause[ClassLimit], SkillNo[" +
                            std::to_wstring(skillNo) + L"]");
    ErasePassive(*this, skillNo);
    return false;
  }
  // A level equal to the requirement passes.
  if (def->GetAbil(2025) > GetAbil(1)) {
    LogPassive(3268, 2, L" Player has unauthorized Passive Skill Cause[LevelLimit], SkillNo[" +
                            std::to_wstring(skillNo) + L"]");
    ErasePassive(*this, skillNo);
    return false;
  }
  const int32_t itemKinds = def->GetAbil(2023);
  if (itemKinds == 0) return true;
  QdBase_Item item;
  // A nonzero return means no item was obtained, so a skill that names item kinds fails with that
  // position empty.
  if (m_kInven.GetItem(SItemPos(7, 6), item) != 0) return false;
  const CItemDef* itemDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item.ItemNo());
  if (itemDef == nullptr) {
    rulelog::VerifyInfo(2, "CUnit::CheckPassive", 3286, L"Cannot Get ItemDef ItemNo[" + std::to_wstring(item.ItemNo()) + L"]");
    return false;
  }
  // One shared bit is enough: kinds 0x6 accept an item with 0x4.
  return (itemDef->GetAbil(5011) & itemKinds) != 0;
}
