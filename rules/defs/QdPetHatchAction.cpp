#include "rules/defs/QdPetHatchAction.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/PetHatchRows.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint32_t kHatchTimeUnit = 2;

std::wstring PetClassText(const tagTypeValue& key) {
  return L"PetClass<" + std::to_wstring(key.iType) + L"> Level<" + std::to_wstring(key.sValue) + L">";
}

}  // namespace

bool QdPetHatchAction::Init(const QdClassPetDefMgr& pets, const SPetHatchRow& row,
                            const CONT_DEF_PET_BONUSSTATUS& bonusStatus) {
  for (int i = 0; i < 5; ++i) {
    if (row.iWeight[i] <= 0) continue;
    tagPetHatchChoice choice;
    choice.kKey = tagTypeValue{row.iClass[i], static_cast<int16_t>(row.wLevel[i])};
    if (choice.kKey.iType != 0 && !pets.GetDef(choice.kKey)) {
      rulelog::VerifyInfo(4, "QdPetHatchAction::Init", __LINE__, L"Not Found " + PetClassText(choice.kKey));
      return false;
    }
    for (int32_t bonusNo : row.iBonusNo[i]) {
      if (bonusNo == 0) continue;
      const auto found = bonusStatus.find(bonusNo);
      if (found == bonusStatus.end()) {
        rulelog::VerifyInfo(4, "QdPetHatchAction::Init", __LINE__,
                            L"Not Found BonusStatusID<" + std::to_wstring(bonusNo) + L"> In PetHatchID<" +
                                std::to_wstring(row.iHatchNo) + L">");
        return false;
      }
      choice.kBonus.push_back(tagPetBonusStatus::FromRow(UnpackPetBonusStatusRow(found->second)));
    }
    m_kChoices.Add(choice, row.iWeight[i]);
  }
  for (int j = 0; j < 10; ++j) m_kPeriods.Add(row.wPeriod[j], row.iPeriodWeight[j]);
  return true;
}

bool QdPetHatchAction::PopPet(QdBase_Item& item) const {
  const tagPetHatchChoice* choice = m_kChoices.Draw();
  if (choice == nullptr) {
    rulelog::VerifyInfo(0, "QdPetHatchAction::PopPet", __LINE__, L"Critical Error!!!");
    return false;
  }
  QdClassPetDef def;
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().GetDef(choice->kKey, &def)) {
    rulelog::VerifyInfo(4, "QdPetHatchAction::PopPet", __LINE__, L"Not Found " + PetClassText(choice->kKey));
    return false;
  }
  const int32_t itemNo = def.GetAbil(207);
  QdItem_PetInfo* pet = nullptr;
  if (itemNo > 0) {
    const Kt::HRESULT created = CreateSItem(itemNo, 1, 0, item, false);
    if (item.GetExtInfo(pet)) {
      const SClassKey key{choice->kKey.iType, choice->kKey.sValue};
      if (created != 0 || pet->GetClassKey().iClass != key.iClass || pet->GetClassKey().nLv != key.nLv) {
        CreatePetInfo(key, pet, nullptr);
      }
      for (const tagPetBonusStatus& bonus : choice->kBonus) bonus.Apply(item);
      const uint16_t* period = m_kPeriods.Draw();
      if (period != nullptr && *period > 0) item.SetUseTime(kHatchTimeUnit, *period);
      return true;
    }
  }
  rulelog::VerifyInfo(4, "QdPetHatchAction::PopPet", __LINE__,
                      L"Craete Failed PetItem<" + std::to_wstring(itemNo) + L"> " + PetClassText(choice->kKey));
  return false;
}
