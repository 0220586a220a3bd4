/*
 * Collects what the equipment adds to one ability in separate records per source, writes a line
 * for each, then folds all records into the first to get the total. The player stands in when no
 * unit is given. Collecting must come before the lines, and the lines before the folding, because
 * the folding overwrites the first record's own share.
 */
#include "client/features/tooltips/AbilBreakdownText.h"

#include <list>
#include <set>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/AbilValueText.h"
#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kEquipKind = 7;
constexpr uint8_t kSecondEquipKind = 11;
// The item worn here adds only its set bonus.
constexpr uint8_t kSetOnlySlot = 13;

// One record per source, each named by its own source word.
struct BreakdownSources {
  QdItemUpgradeInfo def{0x0};
  QdItemUpgradeInfo plus{0x1};
  QdItemUpgradeInfo base{0x2};
  QdItemUpgradeInfo rarity{0x10};
  QdItemUpgradeInfo set{0x8};
  QdItemUpgradeInfo socket{0x4};
  QdItemUpgradeInfo setOnlySlot{0x800};
  QdItemUpgradeInfo second{0x400};
  // Handed to every set bonus step in turn, so later items are added with knowledge of the sets
  // already met.
  std::set<int32_t> seenSets;
};

const CItemDef* DefOf(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

// The six records may be one and the same object; the variant below uses this to gather everything
// in one place.
void AddSixSources(const CUnit* unit, const QdBase_Item& item, QdItemUpgradeInfo& def, QdItemUpgradeInfo& plus,
                   QdItemUpgradeInfo& base, QdItemUpgradeInfo& socket, QdItemUpgradeInfo& rarity,
                   QdItemUpgradeInfo& set, std::set<int32_t>& seenSets) {
  const CItemDef* itemDef = DefOf(item.ItemNo());
  const SEnchantInfo& enchant = item.EnchantInfo();
  def.AddFromDef(unit, item, itemDef);
  plus.AddFromEnchant(item, itemDef, enchant, enchant.GetPlusLevel());
  base.AddFromBaseOption(unit, item, itemDef, enchant);
  socket.AddFromSocket(unit, item, itemDef, enchant);
  rarity.AddFromRarityOption(unit, item, itemDef, enchant);
  set.AddFromItemSet(unit, item, itemDef, &seenSets);
}

// Everything into one record, which keeps its own name.
void AddSixSourcesInto(const CUnit* unit, const QdBase_Item& item, QdItemUpgradeInfo& info,
                       std::set<int32_t>& seenSets) {
  // Adding may change the source word, so it is read before and put back after.
  const uint16_t word = info.GetSourceWord();
  AddSixSources(unit, item, info, info, info, info, info, info, seenSets);
  info.SetSourceWord(word);
}

void CollectSources(CUnit& unit, BreakdownSources& s) {
  const QdInventory* inven = unit.GetInven();
  if (inven == nullptr) return;
  std::list<QdItemWrapper> worn;
  inven->GetItemList(kEquipKind, worn, false);
  // Points into the worn list, which therefore has to stay alive and unchanged until the set bonus
  // is added after the loop. Waiting until then lets all the other worn items enter their sets
  // first.
  const QdItemWrapper* setOnly = nullptr;
  for (const QdItemWrapper& item : worn) {
    if (item.Pos().y == kSetOnlySlot) {
      setOnly = &item;
      continue;
    }
    AddSixSources(&unit, item, s.def, s.plus, s.base, s.socket, s.rarity, s.set, s.seenSets);
  }
  if (setOnly != nullptr) {
    s.setOnlySlot.AddFromItemSet(&unit, *setOnly, DefOf(setOnly->ItemNo()), &s.seenSets);
    s.setOnlySlot.SetSourceWord(0x800);
  }
  std::list<QdItemWrapper> second;
  inven->GetItemList(kSecondEquipKind, second, true);
  for (const QdItemWrapper& item : second) AddSixSourcesInto(&unit, item, s.second, s.seenSets);
}

bool IsPlusLevelType(uint16_t type) { return type == 7093 || type == 7103 || type == 7223 || type == 7333; }

std::wstring SourceLines(BreakdownSources& s, uint16_t type, bool pet) {
  std::wstring part;
  s.def.AppendAbilTotalLine(part, type);
  // The plus level gets a line for these four types only; for other types its share still enters
  // the total.
  if (IsPlusLevelType(type)) s.plus.AppendAbilTotalLine(part, type);
  if (!pet) {
    s.base.AppendAbilTotalLine(part, type);
    s.socket.AppendAbilTotalLine(part, type);
  }
  // Stands between the two companion checks to keep its place in the order of lines.
  s.rarity.AppendAbilTotalLine(part, type);
  if (!pet) {
    s.set.AppendAbilTotalLine(part, type);
    s.second.AppendAbilTotalLine(part, type);
    s.setOnlySlot.AppendAbilTotalLine(part, type);
  }
  return part;
}

}  // namespace

bool MakeAbilBreakdownText(uint16_t type, std::wstring& text, CUnit* unit, int32_t* outTotal) {
  if (unit == nullptr) unit = UIScriptServices().PlayerUnit();
  if (unit == nullptr) return false;
  const bool pet = unit->UnitType() == UT_PET;
  BreakdownSources s;
  CollectSources(*unit, s);
  if (QdItemUpgradeInfo::IsElementValueType(type)) s.def.SetUnit(unit);
  // Has to run before the sum: with 10 in the first record and 5 in another, the first line would
  // otherwise show 15 instead of 10.
  const std::wstring part = SourceLines(s, type, pet);
  for (const QdItemUpgradeInfo* other : {&s.plus, &s.base, &s.rarity, &s.set, &s.socket, &s.setOnlySlot, &s.second}) {
    s.def += *other;
  }
  // The first record now holds the sum of all eight.
  const int32_t total = s.def.GetValue(type);
  text += L"\n" + TTW(1301) + TTW(3004) + L" " + TTW(5050) + L": ";
  FormatAbilValue(text, type, total, unit->GetAbil(1) != 0);
  // Added after whatever the caller's text already holds; the total line comes first although it
  // is worked out last.
  text += L"\n" + TTW(226) + part;
  if (outTotal != nullptr) *outTotal = total;
  return true;
}
