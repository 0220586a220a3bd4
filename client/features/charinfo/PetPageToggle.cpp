/*
 * Toggles the pet page of the character window. A window already showing the page is closed;
 * otherwise it is opened if needed, switched to its pet tab and filled from the player's pet slot.
 */
#include "client/features/charinfo/PetPageToggle.h"

#include "base/text/GUID.h"
#include "client/features/charinfo/CharInfoUnits.h"
#include "client/features/charinfo/CharInfoWindow.h"
#include "client/features/charinfo/PetInfoPage.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace charinfo {
namespace {

void ShowPetPage(XUI::CXUI_Wnd& charInfo) {
  XUI::CXUI_Wnd* tab = charInfo.GetControl(L"CBTN_TAB_1");
  if (tab == nullptr) return;
  // The tab changes before the player is looked up, so the page comes up even when there is no
  // player to fill it.
  ChangeInfoTab(tab, 1);
  UIEquipViews::ViewPetEquip();
  CUnit* player = PlayerUnit();
  if (player == nullptr) return;
  // Without a pet item the null GUID leaves the page under its no-pet cover.
  Kt::GUID pet;
  if (player->GetInven()->GetPetSlotGuid(pet) != Kt::S_OK) pet = Kt::GUID();
  FillPetInfo(charInfo.GetControl(L"FRM_PET_INFO"), pet);
}

}  // namespace

void CallPetUI() {
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* charInfo = manager.FindActive(L"CharInfo");
  if (charInfo != nullptr) {
    XUI::CXUI_Wnd* page = charInfo->GetControl(L"FRM_PET_INFO");
    // A window that lacks the page is closed too.
    if (page == nullptr || page->VIsVisible()) {
      charInfo->VClose();
      return;
    }
  } else {
    charInfo = manager.Activate(L"CharInfo", false, L"");
    if (charInfo == nullptr) return;
  }
  ShowPetPage(*charInfo);
}

}  // namespace charinfo
