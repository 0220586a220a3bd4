// The definitions the window scripts read: map, class, pet and monster
// definitions from the definition hub, item names from the name table, and
// the item checks of the plus upgrade and the enchant items.
#include "base/memory/TSingleton.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/uiscript/UIItemRules.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemNameText.h"

namespace {

QdControlDefMgr& UIDefinitions() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

// The class ability that holds the experience a level starts at.
constexpr uint16_t kClassExperienceAbil = 512;
// The ability of a definition that names its icon resource.
constexpr uint16_t kIconAbil = 50001;

}  // namespace

int32_t QdClientUIScriptServices::MapAbil(int32_t iMapNo, int32_t iAbil) {
  if (iAbil < 0 || iAbil > 0xFFFF) return 0;
  return UIDefinitions().GetMapDefMgr().GetAbil(iMapNo, static_cast<uint16_t>(iAbil));
}

int32_t QdClientUIScriptServices::ClassDefAbil(int32_t iClassNo, int32_t iLevel, uint16_t usAbil) {
  return UIDefinitions().GetClassDefMgr().GetAbil(tagTypeValue(iClassNo, iLevel), usAbil);
}

int64_t QdClientUIScriptServices::ClassExperience(int32_t iClassNo, int32_t iLevel) {
  return UIDefinitions().GetClassDefMgr().GetAbil64(tagTypeValue(iClassNo, iLevel), kClassExperienceAbil);
}

int32_t QdClientUIScriptServices::ClassLevelCap() { return QdClassDefMgr::GetMaxLevel(); }

const QdClassPetDef* QdClientUIScriptServices::PetClassDef(int32_t iClassNo, int32_t iLevel) {
  QdClassPetDef kDef;
  if (!UIDefinitions().GetClassPetDefMgr().GetDef(tagTypeValue(iClassNo, iLevel), &kDef)) return nullptr;
  QdClassPetDef& kKept = m_kPetClassDefs[{iClassNo, iLevel}];
  kKept = kDef;
  return &kKept;
}

int32_t QdClientUIScriptServices::PetClassMaxLevel(int32_t iClassNo) {
  return UIDefinitions().GetClassPetDefMgr().GetMaxLevel(iClassNo);
}

const CAbilObject* QdClientUIScriptServices::MonsterDef(int32_t iMonsterNo) {
  return UIDefinitions().GetMonsterDefMgr().GetDef(iMonsterNo);
}

int32_t QdClientUIScriptServices::MonsterIconResource(int32_t iMonsterNo) {
  const CAbilObject* pkDef = MonsterDef(iMonsterNo);
  return pkDef != nullptr ? pkDef->GetAbil(kIconAbil) : 0;
}

std::wstring QdClientUIScriptServices::ItemName(int32_t iItemNo) {
  std::wstring kName;
  GetItemNameFromTable(iItemNo, kName);
  return kName;
}

bool QdClientUIScriptServices::CanPlusUpgrade(const QdBase_Item& kItem) { return UIItemRules::CanPlusUpgrade(kItem); }

int32_t QdClientUIScriptServices::CanUseEnchantItem(int32_t iItemNo, const QdBase_Item& kTarget) {
  int32_t iError = 0;
  UIItemRules::CheckEnchantUseItem(iItemNo, kTarget, iError);
  return iError;
}
