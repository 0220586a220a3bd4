/*
 * Opens the pet upgrade window beside the inventory, checks the pet item placed in it and sends
 * the upgrade request. The placed item is remembered just as a position in the icon's custom data:
 * RegPetUpgradeItem writes it after its checks, and RequestPetUpgrade reads it back and looks the
 * item up again in the live inventory. The pet itself is not changed here; the request carries the
 * position and a sequence number to the server.
 */
#include "client/features/enhance/petupgrade/PetUpgradeWnd.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/net/DispatchOutput.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/ServerTimeSequence.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"

namespace PetUpgradeWnd {
namespace {

const wchar_t* const kWindowId = L"SFRM_PET_UPGRADE";
constexpr uint16_t PT_C_M_REQ_PET_UPGRADE = 19111;
constexpr int32_t kPetItemUse = 53;
constexpr uint16_t kUseKindAbil = 5019;
constexpr uint16_t kMoneyAbil = 513;
constexpr int32_t kNotPetText = 3411;
constexpr int32_t kNotUpgradableText = 3422;
constexpr int32_t kLastStepText = 3417;
constexpr int32_t kNoNextClassText = 347;
constexpr int32_t kNoMoneyText = 700036;

XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

XUI::CXUI_Wnd* RegIcon(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkFrame = pkWindow ? pkWindow->GetControl(L"FRM_ICON_BG") : nullptr;
  return pkFrame ? pkFrame->GetControl(L"ICN_REGICON") : nullptr;
}

// The pet item's pet information and class definition; false without.
bool PetOf(const QdBase_Item& kItem, QdItem_PetInfo*& pkPet, QdClassPetDef& kDef) {
  // Class and level together select the definition, so a pet whose pair has no entry fails here as
  // well.
  if (!kItem.GetExtInfo(pkPet) || !pkPet) return false;
  const SClassKey& kKey = pkPet->GetClassKey();
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().GetDef(kKey.iClass, kKey.nLv, kDef);
}

// The warning text that refuses the pet; 0 when it may be upgraded.
int32_t RefusalOf(const QdItem_PetInfo& kPet, const QdClassPetDef& kDef) {
  // The first reason that applies decides the text, so a pet of another type gets this one
  // whatever its grade.
  if (kDef.GetPetType() != 1 && kDef.GetPetType() != 2) return kNotUpgradableText;
  const SClassKey& kKey = kPet.GetClassKey();
  // Grades up to 1 go on to the next check; grade 2 is already the last step.
  if (QdClassPetDefMgr::GradeOf(kKey.iClass) > 1) return kLastStepText;
  const tagTypeValue kClass{kKey.iClass, kKey.nLv};
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().CanEvolve(kClass)) return kNoNextClassText;
  return 0;
}

}  // namespace

void PetUpgradeCall() {
  XUI::CXUI_Wnd* pkWindow = Windows().FindActive(kWindowId);
  // An open window is reused, so calling this again just moves it back beside the inventory.
  if (!pkWindow) pkWindow = Windows().Activate(kWindowId, false, std::wstring());
  if (!pkWindow) return;
  XUI::CXUI_Wnd* pkInventory = Windows().FindActive(L"Inv");
  if (pkInventory) {
    pkInventory->VVisible(true);
  } else {
    pkInventory = Windows().Activate(L"Inv", false, std::wstring());
  }
  if (!pkInventory) return;
  CallScript("PreChangeInvViewGroupTop", 4);
  const POINT3INT kAt = pkInventory->Location();
  // Puts the window's right edge at the inventory's left one. With the inventory at 500 and a
  // width of 300 it lands at 200; with the inventory at 200 the result would be -100, so it
  // becomes 0 and the two overlap.
  const int32_t iX = kAt.x - pkWindow->Width();
  pkWindow->VSetLocation(iX < 0 ? 0 : iX, kAt.y, true);
}

bool PetUpgradeInit(lwUIWnd kWindow) {
  if (!kWindow.GetWnd()) return false;
  kWindow.GetWnd()->ClearCustomData();
  return true;
}

// The checks come before the first write, so a refused item leaves an earlier position, price and
// button state in place. Some failures are silent; a wrong item kind and the reasons from
// RefusalOf show a warning.
bool RegPetUpgradeItem(const SItemPos& kPosition) {
  XUI::CXUI_Wnd* pkWindow = Windows().FindActive(kWindowId);
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  if (!pkWindow || !pkInventory || !EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) return false;
  const CItemDef* pkItemDef = EnhancePlayer::ItemDef(kItem.ItemNo());
  if (!pkItemDef) return false;
  if (pkItemDef->GetAbil(kUseKindAbil) != kPetItemUse) {
    AddWarnDataTT(kNotPetText, false);
    return false;
  }
  QdItem_PetInfo* pkPet = nullptr;
  QdClassPetDef kDef;
  if (!PetOf(kItem, pkPet, kDef)) return false;
  if (const int32_t iRefusal = RefusalOf(*pkPet, kDef)) {
    AddWarnDataTT(iRefusal, false);
    return false;
  }
  XUI::CXUI_Wnd* pkIcon = RegIcon(pkWindow);
  XUI::CXUI_Wnd* pkPrice = pkWindow->GetControl(L"SFRM_PRICE_BG");
  auto* pkOk = dynamic_cast<XUI::CXUI_Button*>(pkWindow->GetControl(L"BTN_OK"));
  // The three controls are looked up before any is changed, so a layout lacking one does not end
  // up half filled.
  if (!pkIcon || !pkPrice || !pkOk) return false;
  // Stored as raw bytes; RequestPetUpgrade must copy them back with the same type and size.
  pkIcon->SetCustomData(&kPosition, sizeof(kPosition));
  // Every unit is written, zeros too, each with its coin.
  pkPrice->VSetText(MakeMoneyText(GetPetUpgradeCost(pkPet), false, true));
  pkOk->VDisable(false);
  return true;
}

bool RequestPetUpgrade() {
  XUI::CXUI_Wnd* pkIcon = RegIcon(Windows().FindActive(kWindowId));
  SItemPos kPosition;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  QdItem_PetInfo* pkPet = nullptr;
  // The order matters: the position has to be read before it can be used. Position (0,0) counts as
  // no item, and the slot is looked up again because its content may have changed since it was
  // registered.
  if (!pkIcon || !pkIcon->CopyCustomDataTo(&kPosition, sizeof(kPosition)) || (kPosition.x == 0 && kPosition.y == 0) ||
      !pkInventory || !EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem) || !kItem.GetExtInfo(pkPet)) {
    return false;
  }
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // The cost is worked out anew from the pet now in the slot. Holding exactly the cost is enough.
  if (pkPlayer && pkPlayer->GetAbil64(kMoneyAbil) < GetPetUpgradeCost(pkPet)) {
    AddWarnDataTT(kNoMoneyText, false);
    return false;
  }
  Kt::Stream kPacket(PT_C_M_REQ_PET_UPGRADE);
  kPacket.Push(kPosition);
  // Drawn after the checks, so a refused request uses up no sequence number. It follows the
  // position in the packet.
  kPacket.Push(ServerTimeSequence::Next(true));
  g_kNetwork.SendPacket(kPacket);
  return true;
}

void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "PetUpgradeCall", &PetUpgradeCall);
  lua_tinker::def(L, "PetUpgradeInit", &PetUpgradeInit);
  lua_tinker::def(L, "RequestPetUpgrade", &RequestPetUpgrade);
}

}  // namespace PetUpgradeWnd
