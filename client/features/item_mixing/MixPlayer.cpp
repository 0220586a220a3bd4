#include "client/features/item_mixing/MixPlayer.h"

#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"

namespace MixPlayer {

CUnit* Unit() { return IPilotRegistry::CurrentPlayerUnit(); }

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
  if (!GetDefString(iNumber, pwcText) || pwcText == nullptr) return std::wstring();
  return pwcText;
}

}  // namespace MixPlayer
