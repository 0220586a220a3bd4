#include "client/features/tooltips/ItemOptionLines.h"

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/OptionEntries.h"
#include "client/features/tooltips/OptionTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"

void CollectItemOptions(const QdBase_Item& kItem, CONT_ITEM_OPTION_LINE& kOut) {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kItem.ItemNo());
  if (pkDef == nullptr) return;
  const SEnchantInfo& kInfo = kItem.EnchantInfo();
  const int32_t iEquipPos = pkDef->GetEquipPos();
  const SAmplifyKey kKey = AmplifyKeyOf(*pkDef, static_cast<int32_t>(kInfo.GetAmplifyLevel()));
  for (int iSet = 1; iSet <= 4; ++iSet) {
    const int32_t iGrade = static_cast<int32_t>(kInfo.GetOptionLevel(iSet));
    OptionEntries kEntries;
    CollectOptionEntries(static_cast<int32_t>(kInfo.GetOptionType(iSet)), iEquipPos, iGrade, kEntries, kKey);
    for (const auto& [usType, iValue] : kEntries) kOut.push_back({iEquipPos, iGrade, usType, iValue, iSet - 1});
  }
}

std::wstring GetOptionLineText(const QdBase_Item& kItem, const CItemDef* pkDef, const SItemOptionLine& kLine) {
  return MakeOptionText(kItem, pkDef, kLine.abilType, kLine.value);
}

bool GetOptionNameText(uint16_t usType, std::wstring& kOut) { return AppendAbilName(usType, kOut); }

bool GetOptionValueText(const QdBase_Item& kItem, const CItemDef* pkDef, uint16_t usType, int32_t iValue,
                        std::wstring& kOut) {
  return MakeOptionValueText(kItem, pkDef, usType, iValue, kOut) != Kt::E_FAIL;
}
