/*
 * Checks a new pet name, builds the rename request and gives the scripts the prices. The checks
 * only answer the script; Net_PT_C_M_REQ_PET_RENAME does not repeat the name check, so a script
 * has to call CheckPetNameFiltering beforehand. The request is not sent here but left on the
 * window as custom data. SetPetName is the other end: it puts a name on the summoned unit.
 */
#include "client/features/quest/PetRename.h"

#include <string>

#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/quest/PetDyeing.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace PetRename {
namespace {

constexpr uint16_t PT_C_M_REQ_PET_RENAME = 19100;
constexpr int32_t kRenameItemUse = 92;
constexpr int32_t kRefusedNameText = 600037;
constexpr uint32_t kNameCharacters = 1;
constexpr int32_t kNameRefused = 1;
constexpr int32_t kNameUnchanged = 0;
constexpr int32_t kNameAccepted = 2;

bool IsRefusedName(const std::wstring& kName) {
  // The word filter gets a copy, so the character check after it sees the name as it was typed.
  std::wstring kChecked = kName;
  return QdCilentFilterString::Instance().Filter(kChecked, false,
                                                 Kt::QdFilterString::kBadWords | Kt::QdFilterString::kBlockNickNames) ||
         Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(kNameCharacters, kName);
}

lwWString PriceText(int64_t price) { return lwWString(MakeMoneyText(price, true, false)); }

}  // namespace

bool CheckPetNameChange(bool bUseItem) {
  QdInventory* pkInventory = PetDyeing::PlayerInventory();
  QdBase_Item kPet;
  if (pkInventory == nullptr || pkInventory->GetPetSlotItem(kPet) != 0 || kPet.IsEmpty()) return false;
  SItemPos kItem;
  // Only the presence of a rename item counts here; its position is dropped and looked up again
  // when the request is built.
  return !bUseItem || PetDyeing::FindCashBagItem(*pkInventory, kRenameItemUse, kItem);
}

int32_t CheckPetNameFiltering(lwWString kName) {
  // The filters come first, so a refused name gives 1 even when it is the pet's present name.
  if (IsRefusedName(kName.GetWString())) {
    UIScriptServices().AddWarnData(TTW(kRefusedNameText), 0, 0);
    return kNameRefused;
  }
  const CUnit* pkPet = UIScriptServices().PetUnit();
  // Without a summoned pet there is no name to compare with, and a name that passed the filters
  // counts as accepted.
  return pkPet != nullptr && pkPet->GetName() == kName.GetWString() ? kNameUnchanged : kNameAccepted;
}

void Net_PT_C_M_REQ_PET_RENAME(lwPacket kPacket, lwWString kName, lwUIWnd kWindow, bool bUseItem) {
  const Kt::Stream* pkScriptPacket = kPacket.GetPacket();
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (pkScriptPacket == nullptr || pkScriptPacket->RemainSize() == 0 || pkWindow == nullptr) return;
  // The old data goes before anything can fail below, so a request of an earlier attempt cannot
  // remain on the window when the rename item is missing.
  pkWindow->ClearCustomData();
  Kt::Stream kRequest(PT_C_M_REQ_PET_RENAME);
  // The copy starts at the read position, so bytes the script has already read are left out: of 12
  // bytes with 4 read, the 8 from offset 4 are taken. The order of bytes, name and item position
  // is the layout of the packet.
  kRequest.Push(pkScriptPacket->Data().data() + pkScriptPacket->RdPos(), pkScriptPacket->RemainSize());
  kRequest.Push(kName.GetWString());
  if (bUseItem) {
    QdInventory* pkInventory = PetDyeing::PlayerInventory();
    SItemPos kItem;
    if (pkInventory == nullptr || !PetDyeing::FindCashBagItem(*pkInventory, kRenameItemUse, kItem)) return;
    kRequest.Push(kItem);
  }
  pkWindow->SetCustomDataAsPacket(kRequest);
}

void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "CheckPetNameChange", &CheckPetNameChange);
  lua_tinker::def(L, "CheckPetNameFiltering", &CheckPetNameFiltering);
  lua_tinker::def(L, "Net_PT_C_M_REQ_PET_RENAME", &Net_PT_C_M_REQ_PET_RENAME);
  // Each price goes out as a text and as a number, both from the same constant, so what is shown
  // and what is compared agree.
  lua_tinker::def(L, "GetPetRenamePay", +[]() { return PriceText(kRenamePrice); });
  lua_tinker::def(L, "GetPetDyeingPay", +[]() { return PriceText(kDyeingPrice); });
  lua_tinker::def(L, "GetPetRenamePayInt64", +[]() { return lwInt64(kRenamePrice); });
  lua_tinker::def(L, "GetPetDyeingPayInt64", +[]() { return lwInt64(kDyeingPrice); });
}

void SetPetName(const Kt::GUID& pet, const std::wstring& name) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->FindPilot(pet) : nullptr;
  CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  // The type test keeps the name off a unit that is not a pet.
  if (pkUnit != nullptr && pkUnit->IsUnitType(UT_PET)) pkUnit->SetName(name);
}

}  // namespace PetRename
