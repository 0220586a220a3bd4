/*
 * Reads and sets the current place on the progress map, and settles a pet that has arrived. The
 * arrival hands the inventory kept for the pet to its unit, destroys the kept one and then refills
 * the pet panel if the character window is open.
 */
#include "client/app/QdClientWorldServices.h"
#include "client/actor/QdPilot.h"
#include "client/features/progressmap/QdProgressMap.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/state/PetInventory.h"
#include "client/world/objects/QdIWorldObject.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

int32_t QdClientWorldServices::GetProgressMapValue() { return QdProgressMap::Get().GetCurrent(); }

void QdClientWorldServices::RefreshProgressMap(int32_t iValue) {
  // The master's node may lie beyond the ways this map has walked.
  if (!QdProgressMap::Get().SetCurrent(iValue, true)) QdProgressMap::Get().SetCurrentId(iValue);
}

void QdClientWorldServices::OnMyPetArrived(QdIWorldObject& kPet) {
  QdPilot* pkPilot = kPet.GetPilot();
  CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  // Without a pilot or unit this returns before the kept inventory is destroyed, so it is still
  // there afterwards.
  if (pkUnit == nullptr) return;
  // The inventory kept while the pet was away is dropped after the handover.
  if (QdInventory* pkKept = GetPetInven(); pkKept != nullptr && pkKept->GetOwnerGuid() == pkUnit->GetID()) {
    pkUnit->GetInven()->Swap(*pkKept, false);
    // Refreshed after the swap, so that the unit's abilities follow the items it now holds.
    pkUnit->GetInven()->RefreshAbil(pkUnit);
  }
  DestroyPetInven();
  IStateWindowPort* pkWindows = Ports().windows;
  XUI::CXUI_Wnd* pkCharInfo = FindOpenWindow(L"CharInfo");
  if (pkWindows != nullptr && pkCharInfo != nullptr) {
    pkWindows->FillPetInfoPanel(pkCharInfo->GetControl(L"FRM_PET_INFO"), pkUnit->GetID());
  }
}
