/*
 * Builds items from their definitions, which come from one shared manager that must be filled
 * first. CreateSItem settles the starting amount, resets the output and then adds options, seal,
 * default enchants and the data its custom type needs. The order matters, because later steps read
 * or overwrite what earlier ones wrote. CreateItemsToList repeats this until the requested amount
 * is made. The remaining functions answer small questions from a definition, with a fixed answer
 * when there is none.
 */
#include "rules/items/ItemCreation.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/tables/DefString.h"
#include "rules/tables/TableLog.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

namespace {

// The largest count that fits the 16-bit cast in CreateSItem.
constexpr int32_t kMaxCount = 65535;
constexpr int32_t kCustomTypePet = 53;
constexpr int32_t kCustomTypeExpCard = 59;

QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

std::wstring PetKeyText(const SClassKey& key) {
  return L"Not Found PetClass<" + std::to_wstring(key.iClass) + L"> Level<" + std::to_wstring(key.nLv) + L">";
}

// A countable item gets the amount asked for, up to one full stack. Any other item ignores the
// amount and starts with its durability: 80 in ability 558 and 100 in 5014 give 80, while 0 in 558
// gives 100.
int32_t StartAmount(const CItemDef& def, int32_t amount) {
  if (def.IsHugeMaxAmount()) return std::min(amount, def.GetMaxAmount());
  const int32_t durability = def.GetAbil(558);
  return durability >= 1 ? std::min(durability, def.GetAbil(5014)) : def.GetAbil(5014);
}

// The pet part of a pet item; E_FAIL leaves the item without a pet.
Kt::HRESULT MakePet(const CItemDef& def, QdBase_Item& item) {
  item.State(QdBase_Item::kStatePet);
  SClassKey key;
  key.iClass = def.GetAbil(2);
  key.nLv = static_cast<int16_t>(std::max(1, def.GetAbil(1)));
  if (key.iClass == 0) return Kt::E_FAIL;
  QdItem_PetInfo* pet = nullptr;
  if (!item.GetExtInfo(pet)) return 0;
  // The pet options go into a copy that is stored only on success, so a failed pet leaves the
  // item's enchant block as it was.
  SEnchantInfo enchant = item.EnchantInfo();
  if (CreatePetInfo(key, pet, &enchant) != 0) {
    item.State(QdBase_Item::kStateNone);
    return Kt::E_FAIL;
  }
  item.SetEnchantInfo(enchant);
  return 0;
}

}  // namespace

// Nothing is written to the pet until its class definition is found, so a failed call leaves it
// untouched. A missing name is only logged and does not fail the call.
Kt::HRESULT CreatePetInfo(const SClassKey& key, QdItem_PetInfo* pet, SEnchantInfo* enchant) {
  if (pet == nullptr) return Kt::E_FAIL;
  QdClassPetDef def;
  if (!Hub().GetSubDefMgr().GetDef(key.iClass, key.nLv, def)) {
    rulelog::VerifyInfo(4, "CreatePetInfo", __LINE__, PetKeyText(key));
    return Kt::E_FAIL;
  }
  pet->SetClassKey(key);
  const int32_t nameNo = def.GetAbil(2030);
  const std::wstring* name = nullptr;
  if (GetDefString(nameNo, name)) {
    pet->SetName(name->substr(0, QdItem_PetInfo::kMaxNameLength));
  } else {
    rulelog::VerifyInfo(4, "CreatePetInfo", __LINE__, PetKeyText(key) + L"'s Name<" + std::to_wstring(nameNo) + L">");
  }
  pet->SetExp(def.GetAbil64(512));
  if (def.GetPetType() == 1 || def.GetPetType() == 2) pet->SetAbil(105, def.GetAbil(7021));
  pet->SetMarkByte(QdItem_PetInfo::kNewMark);
  if (enchant != nullptr) def.FillPetInfo(*enchant);
  return 0;
}

Kt::HRESULT CreateSItem(int32_t itemNo, int32_t amount, int32_t optionParam, QdBase_Item& out, bool seal) {
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(itemNo);
  if (def == nullptr) {
    tablelog::Post(tablelog::kInfoLog, 5, "CreateSItem", __LINE__,
                   L"Can't CraeteSItem Cannot find ItemDef[" + std::to_wstring(itemNo) + L"]");
    return Kt::E_FAIL;
  }
  const int32_t count = StartAmount(*def, amount);
  // Both refusals so far come before Clear, so out still holds its former content. A pet failure
  // further down leaves it partly filled.
  if (count <= 0 || count > kMaxCount) {
    tablelog::Post(tablelog::kInfoLog, 0, "CreateSItem", __LINE__,
                   L"CraeteSItem Ret Amount Too Big   ===>ItemNo[" + std::to_wstring(itemNo) + L"] Amount[" +
                       std::to_wstring(count) + L"]");
    return Kt::E_FAIL;
  }
  out.Clear();
  out.Guid(Kt::GUID::Create());
  out.SetItemNo(itemNo);
  out.SetCount(static_cast<uint16_t>(count));
  out.SetCreateDate(Kt::PackedTime(Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp()));
  const QdItemOptionMgr& options = Hub().GetItemOptionMgr();
  if (!def->HasLimitBits4Or8()) options.GenerateOptions(out, optionParam);
  // This check reads the rarity grade from the item itself, so it has to follow the option
  // generation.
  if (seal && !out.EnchantInfo().IsSealMarkB() && options.GetTables().pkRarityGrade != nullptr &&
      GetItemRarityGrade(*options.GetTables().pkRarityGrade, out) >= 1) {
    out.EnchantInfo().SetSealMarkB(true);
  }
  // Runs after the seal step, so a definition with 2 in ability 6312 takes off a mark B just set.
  ApplyDefaultEnchant(def, out);
  const int32_t customType = def->GetAbil(5019);
  if (customType == kCustomTypePet && MakePet(*def, out) != 0) return Kt::E_FAIL;
  if (customType == kCustomTypeExpCard) {
    SExpCardInfo card;
    card.rate = static_cast<uint16_t>(def->GetAbil(5020));
    card.maxValue = def->GetAbil(5023);
    out.SetExtendData(card);
  }
  if (def->IsType(1024) || def->IsType(8192)) out.SetExtendData(SHomeItemInfo());
  const int32_t period = def->GetAbil(2302);
  // A period outside 1 to 511 leaves the use time unset.
  if (period >= 1 && period < 512) out.SetUseTime(static_cast<uint32_t>(def->GetAbil(2301)), static_cast<uint32_t>(period));
  return 0;
}

// Zero in the definition means keep what the item has. The changes are collected in a copy and
// stored once at the end.
void ApplyDefaultEnchant(const CItemDef* def, QdBase_Item& item) {
  if (def == nullptr) return;
  SEnchantInfo info = item.EnchantInfo();
  if (def->GetAbil(6300) != 0) info.SetRarity(static_cast<uint32_t>(def->GetAbil(6300)));
  if (def->GetAbil(6301) != 0 && def->GetAbil(6302) != 0) {
    info.SetEnchantType(static_cast<uint32_t>(def->GetAbil(6301)));
    info.SetPlusLevel(static_cast<uint32_t>(def->GetAbil(6302)));
  }
  // Each slot has a type and level pair: slot 1 reads 6303 and 6304, slot 4 reads 6309 and 6310.
  // Half a pair is ignored.
  for (int slot = 1; slot <= 4; ++slot) {
    const int32_t type = def->GetAbil(static_cast<uint16_t>(6301 + 2 * slot));
    const int32_t level = def->GetAbil(static_cast<uint16_t>(6302 + 2 * slot));
    if (type != 0 && level != 0) info.SetOption(slot, static_cast<uint32_t>(type), static_cast<uint32_t>(level));
  }
  const int32_t markA = def->GetAbil(6311);
  // 1 sets the mark, 2 clears it, and other values leave it alone.
  if (markA == 1 || markA == 2) info.SetSealMarkA(markA == 1);
  const int32_t markB = def->GetAbil(6312);
  if (markB == 1 || markB == 2) info.SetSealMarkB(markB == 1);
  item.SetEnchantInfo(info);
}

// When an item fails part way, the result is false but the items already appended stay in the
// list.
bool CreateItemsToList(std::vector<QdBase_Item>& list, int32_t itemNo, int32_t amount, int32_t optionParam) {
  if (itemNo < 1 || amount < 1) return false;
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(itemNo);
  if (def != nullptr && def->IsHugeMaxAmount()) {
    // One stack after another until the amount is made; every stack holds
    // at least one piece, so the walk ends.
    int32_t left = amount;
    // With a stack limit of 100, an amount of 250 becomes stacks of 100, 100 and 50.
    while (left > 0) {
      QdBase_Item item;
      if (CreateSItem(itemNo, left, optionParam, item, false) != 0) return false;
      left -= item.Count();
      list.push_back(item);
    }
  } else if (def != nullptr) {
    for (int32_t i = 0; i < amount; ++i) {
      QdBase_Item item;
      if (CreateSItem(itemNo, 1, optionParam, item, false) != 0) return false;
      list.push_back(item);
    }
  }
  return !list.empty();
}

// The first matching mask wins, so limits of 0x60 give 1 although 0x20 belongs to the third mask.
int32_t GetEquipCategory(const CItemDef* def) {
  if (def == nullptr) return 0;
  const int32_t limits = def->GetAbil(5002);
  if (limits & 0x40) return 1;
  if (limits & 0xbf00898) return 2;
  if (limits & 0x720) return 3;
  return 0;
}

int32_t GetEquipCategoryOf(int32_t itemNo) { return GetEquipCategory(Hub().GetItemDefMgr().GetDef(itemNo)); }

bool HasTypeFlag32(const QdBase_Item& item) {
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(item.ItemNo());
  return def != nullptr && def->IsType(32);
}

// Bit 0x2000 of ability 5009 rules repair out; GetRepairCost refuses such items and unknown
// numbers alike.
bool IsRepairableItem(int32_t itemNo) {
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(itemNo);
  return def != nullptr && (def->GetAbil(5009) & 0x2000) == 0;
}
