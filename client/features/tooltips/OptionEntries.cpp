/*
 * Resolves an option kind and level into ability amounts and turns those into text.
 * CollectOptionEntries applies the option to a temporary ability object, amplifies it and copies
 * the nonzero results into a map; OptionEntriesText later writes that map in order of ability
 * type.
 */
#include "client/features/tooltips/OptionEntries.h"

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/OptionTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/CAbilObject.h"

SAmplifyKey AmplifyKeyOf(const CItemDef& kDef, int32_t iAmplifyLevel) {
  // The order of the three parts matters: CollectOptionEntries takes them out again by position
  // for ApplyAmplification.
  return SAmplifyKey(GetEquipCategory(&kDef), kDef.GetAbil(2025), iAmplifyLevel);
}

void CollectOptionEntries(int32_t iKind, int32_t iEquipPos, int32_t iValue, OptionEntries& kOut,
                          const SAmplifyKey& kKey, int32_t iGroup) {
  if (iKind == 0 || iValue == 0) return;
  CAbilObject kAbils;
  const QdItemOptionMgr& kOptions = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr();
  if (!kOptions.ApplyOptionAbil(iKind, iEquipPos, iValue, iGroup, &kAbils)) return;
  // Amplification has to come before the abilities are read out below. Without a cost table the
  // amounts stay as the option gave them.
  if (const CONT_AMPLIFY_RATE* pkTable = GetItemCostTables().pkAmplify) {
    ApplyAmplification(std::get<0>(kKey), std::get<1>(kKey), std::get<2>(kKey), kAbils, *pkTable);
  }
  SAbilIterator kIt;
  kAbils.FirstAbil(&kIt);
  while (kAbils.NextAbil(&kIt)) {
    // This assigns and does not add: if kOut already holds the type from an earlier call, the
    // later amount replaces it.
    if (kIt.iValue != 0) kOut[kIt.wType] = static_cast<int32_t>(kIt.iValue);
  }
}

std::wstring MakeOptionText(const QdBase_Item& kItem, const CItemDef* pkDef, uint16_t usType, int32_t iAmount) {
  std::wstring kText;
  if (!AppendAbilLabel(usType, kText)) return std::wstring();
  kText += L" ";
  // Returning a fresh string on failure discards the label already written, so a label never
  // appears without its value.
  if (MakeOptionValueText(kItem, pkDef, usType, iAmount, kText) == Kt::E_FAIL) return std::wstring();
  return kText;
}

OptionEntries ItemOptionEntries(const QdBase_Item& kItem, const CItemDef& kDef, int32_t iKind, int32_t iLevel) {
  OptionEntries kEntries;
  CollectOptionEntries(iKind, kDef.GetEquipPos(), iLevel, kEntries,
                       AmplifyKeyOf(kDef, static_cast<int32_t>(kItem.EnchantInfo().GetAmplifyLevel())));
  return kEntries;
}

std::wstring OptionEntriesText(const QdBase_Item& kItem, const CItemDef& kDef, const OptionEntries& kEntries,
                               const std::wstring& kSeparator) {
  std::wstring kText;
  for (const auto& [usType, iAmount] : kEntries) {
    const std::wstring kLine = MakeOptionText(kItem, &kDef, usType, iAmount);
    if (kLine.empty()) continue;
    // The separator is tied to text already written, not to the position in the map, so skipped
    // entries leave no doubled or leading separator.
    if (!kText.empty()) kText += kSeparator;
    kText += kLine;
  }
  return kText;
}
