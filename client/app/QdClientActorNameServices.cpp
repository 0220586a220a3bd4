// What the name plates over actors read of the game tables.
#include "base/memory/TSingleton.h"
#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/app/QdClientActorServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemRarity.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr uint16_t kAbilTitleGrade = 4007;

// A title's grade is its definition's; an item without one falls back to
// the grade of its rarity.
int32_t TitleItemGrade(const QdBase_Item& kItem) {
  const QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  if (const CItemDef* pkDef = kDefs.GetItemDefMgr().GetDef(kItem.ItemNo())) return pkDef->GetAbil(kAbilTitleGrade);
  const CONT_DEF_ITEM_RARITY_GRADE* pkGrades = kDefs.GetItemOptionMgr().GetTables().pkRarityGrade;
  return GetItemRarityGrade(pkGrades != nullptr ? *pkGrades : CONT_DEF_ITEM_RARITY_GRADE(), kItem);
}

// An enchant level's row in the grade table (the key is the unit's
// enchant-level ability); null for a level without one.
const tagTblDefTable169* EnchantRow(int32_t iEnchantLevel) {
  const auto& kGrades = Kt::TSingleton<CTableDataManager>::Instance().Table<169>();
  const auto kFound = kGrades.find(tagTBL_KEY<int>(iEnchantLevel));
  return kFound != kGrades.end() ? &kFound->second : nullptr;
}

// The level shown and the number of the name template's text.
bool EnchantLevelRow(int32_t iEnchantLevel, int32_t& iShownLevel, int32_t& iTextNo) {
  const tagTblDefTable169* pkRow = EnchantRow(iEnchantLevel);
  if (pkRow == nullptr) return false;
  iShownLevel = pkRow->grade;
  iTextNo = pkRow->f2;
  return true;
}

// The row's three effects, each with the node it hangs on (the three
// effect names come before the three node names).
bool EnchantLevelEffects(int32_t iEnchantLevel, std::vector<std::pair<std::string, std::string>>& kEffects) {
  const tagTblDefTable169* pkRow = EnchantRow(iEnchantLevel);
  if (pkRow == nullptr) return false;
  for (size_t i = 0; i < 3; ++i) kEffects.emplace_back(pkRow->f3[i], pkRow->f3[i + 3]);
  return true;
}

}  // namespace

void InstallActorNameServices() {
  ActorNameServices& kNames = ActorNameServices::Get();
  kNames.titleItemGrade = &TitleItemGrade;
  kNames.enchantLevel = &EnchantLevelRow;
  ActorServices::Get().enchantLevelEffects = &EnchantLevelEffects;
}
