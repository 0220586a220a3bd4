/*
 * Answers the mixers' questions about the player, the bags and the item definitions. Nothing is
 * cached: each call fetches the current unit, inventory or definition again, and most turn a
 * missing one into null, 0 or an empty result, so callers need no checks of their own before
 * asking.
 */
#include "client/features/item_mixing/MixPlayer.h"

#include "base/memory/TSingleton.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"

namespace MixPlayer {

CUnit* Unit() { return IPilotRegistry::CurrentPlayerUnit(); }

// Goes from registry to pilot to actor, and a gap at any stage gives null.
IActionActor* Actor() {
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  return pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
}

void PlaySound(const char* pcSoundId) {
  if (IActionActor* pkActor = Actor()) pkActor->AttachSound(0, pcSoundId, 0.0f, 80.0f, 100.0f);
}

int32_t ItemAbil(int32_t iItemNo, uint16_t usAbil) {
  const CItemDef* pkDef = ItemDef(iItemNo);
  return pkDef != nullptr ? pkDef->GetAbil(usAbil) : 0;
}

std::wstring DefString(int32_t iNumber) {
  const wchar_t* pwcText = nullptr;
  // Both a failed lookup and a null text count as no string, since a std::wstring cannot be built
  // from null.
  if (!GetDefString(iNumber, pwcText) || pwcText == nullptr) return std::wstring();
  return pwcText;
}

// A default SItemPos stands for "nowhere", so any other value counts as placed, whether or not an
// item lies there.
bool IsPlaced(const SItemPos& kPos) { return kPos != SItemPos(); }

std::map<int32_t, int32_t> ItemsOfUseType(int32_t iUseType) {
  std::map<int32_t, int32_t> kItems;
  if (const QdInventory* pkInven = Inventory()) pkInven->GetItemsByCategory(iUseType, kItems, false);
  return kItems;
}

bool FirstInBags(int32_t iItemNo, SItemPos& kPos) {
  const QdInventory* pkInven = Inventory();
  // GetFirstItem reports success as 0, hence the comparison. Use kPos only when this returns true.
  return pkInven != nullptr && iItemNo != 0 && pkInven->GetFirstItem(iItemNo, kPos, true, false) == 0;
}

int32_t HeldCount(int32_t iItemNo) {
  const QdInventory* pkInven = Inventory();
  return pkInven != nullptr ? pkInven->GetTotalCount(iItemNo, true) : 0;
}

int32_t RarityGrade(const QdBase_Item& kItem) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kItem);
}

}  // namespace MixPlayer
