#include "client/features/charinfo/CharInfoInstall.h"

#include "client/actor/ActorServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/charinfo/CharInfoAbilPanel.h"
#include "client/features/charinfo/CharInfoScripts.h"
#include "client/features/charinfo/CharInfoUnits.h"
#include "client/features/charinfo/PetInfoPage.h"
#include "client/script/ScriptRegistrations.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The open character window's pet page shows the pet of the player's pet
// slot, its preview made from the pet that just came.
void ShowMyPetPage() {
  XUI::CXUI_Wnd* pkCharInfo = XUI::CXUI_Manager::Instance().FindActive(L"CharInfo");
  CUnit* pkPlayer = charinfo::PlayerUnit();
  Kt::GUID kPet;
  if (pkCharInfo == nullptr || pkPlayer == nullptr || pkPlayer->GetInven()->GetPetSlotGuid(kPet) != Kt::S_OK) return;
  charinfo::ResetPetActorView(kPet);
  charinfo::FillPetInfo(pkCharInfo->GetControl(L"FRM_PET_INFO"), kPet);
}

}  // namespace

void InstallCharInfo() {
  AddScriptRegistration(&RegisterCharInfoScript);
  // A refresh shows the groups the panel headers hold.
  QdClientUIScriptServices::InstallCharInfo(&charinfo::SetCharInfoToUI, [](XUI::CXUI_Wnd* pkCharInfo) {
    charinfo::SetCharAbilInfo(pkCharInfo, 0, "L", false);
    charinfo::SetCharAbilInfo(pkCharInfo, 0, "R", false);
  });
  ActorServices::Get().showMyPetPage = &ShowMyPetPage;
}
