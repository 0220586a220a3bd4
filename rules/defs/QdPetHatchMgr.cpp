#include "rules/defs/QdPetHatchMgr.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/PetHatchRows.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint8_t kPetTypeByClass = 2;

}  // namespace

bool QdPetHatchMgr::Build(const QdClassPetDefMgr& pets, const CONT_DEF_PET_HATCH& hatches,
                          const CONT_DEF_PET_BONUSSTATUS& bonusStatus) {
  // Actions and statuses of an earlier build stay.
  bool result = true;
  for (const auto& [hatchNo, raw] : hatches) {
    const SPetHatchRow row = UnpackPetHatchRow(raw);
    QdPetHatchAction action;
    if (!action.Init(pets, row, bonusStatus)) {
      rulelog::VerifyInfo(4, "QdPetHatchMgr::Build", __LINE__,
                          L"PetHatch<" + std::to_wstring(row.iHatchNo) + L"> Init Failed");
      result = false;
      continue;
    }
    for (const auto& entry : action.GetChoices().Entries()) m_kBonus.emplace(entry.value.kKey, entry.value.kBonus);
    m_kActions.emplace(row.iHatchNo, std::move(action));
  }
  return result;
}

void QdPetHatchMgr::Clear() {
  m_kActions.clear();
  m_kBonus.clear();
}

bool QdPetHatchMgr::PopPet(int32_t hatchNo, QdBase_Item& item) const {
  const auto found = m_kActions.find(hatchNo);
  return found != m_kActions.end() && found->second.PopPet(item);
}

bool QdPetHatchMgr::RedicePetOption(const QdBase_Item& item, SEnchantInfo& out) const {
  QdItem_PetInfo* pet = nullptr;
  if (!item.GetExtInfo(pet)) return false;
  const tagTypeValue key{pet->GetClassKey().iClass, pet->GetClassKey().nLv};
  QdClassPetDef def;
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().GetDef(key, &def)) {
    rulelog::VerifyInfo(
        4, "QdPetHatchMgr::RedicePetOption", __LINE__,
        L"Not Found PetClass<" + std::to_wstring(key.iType) + L"> Level<" + std::to_wstring(key.sValue) + L">");
    return false;
  }
  const tagTypeValue bonusKey = def.GetPetType() == kPetTypeByClass ? tagTypeValue{key.iType, 1} : key;
  const auto bonus = m_kBonus.find(bonusKey);
  if (bonus == m_kBonus.end()) return false;
  QdBase_Item copy(item);
  SEnchantInfo cleared = copy.EnchantInfo();
  for (int slot = 1; slot <= 4; ++slot) cleared.SetExtraOption(slot, 0, 0);
  copy.SetEnchantInfo(cleared);
  for (const tagPetBonusStatus& status : bonus->second) status.Apply(copy);
  out = copy.EnchantInfo();
  return true;
}
