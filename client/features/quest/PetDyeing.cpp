/*
 * Decides whether and how the player's pet can be recoloured, and sends the request to change it.
 * Two sources are combined: the item in the pet slot gives the number of colours through its
 * definition, while the summoned pet unit gives the current colour and pet type. Scripts reach
 * these functions through RegisterScript; the button handler either hands a drawn colour to a
 * script or opens the colour window, and the request is a separate call.
 */
#include "client/features/quest/PetDyeing.h"

#include <algorithm>
#include <map>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "client/net/DispatchOutput.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPet.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace PetDyeing {
namespace {

constexpr uint16_t PT_C_M_REQ_ITEM_CHANGE_TO_PET = 19101;
constexpr uint16_t kColorCountAbil = 4070;
constexpr uint16_t kColorAbil = 4100;
constexpr int32_t kChangeItemUse = 93;
constexpr uint8_t kCashBag = 15;
constexpr int32_t kMaxChangeKind = 12;
constexpr int32_t kNoChangeOfThisPetText = 7512;
// These three values are the results of CheckPetColorChange and reach the scripts as plain
// numbers, so changing one changes what scripts must compare with.
constexpr int32_t kColorUnchanged = 0;
constexpr int32_t kNoChangeItem = 1;
constexpr int32_t kColorChangeable = 10;
constexpr int32_t kUniqueWindowOpenText = 10410;
constexpr int32_t kNoDyeingOfThisPetText = 451002;
constexpr uint8_t kPlainPet = 0;
constexpr uint8_t kRidingPet = 2;

bool PetSlotItem(QdBase_Item& kItem) {
  const QdInventory* pkInventory = PlayerInventory();
  // A result of 0 counts as success, and an empty item is still refused.
  return pkInventory && pkInventory->GetPetSlotItem(kItem) == 0 && !kItem.IsEmpty();
}

bool FindChangeItem(const QdInventory& kInventory, SItemPos& kPos) {
  return FindCashBagItem(kInventory, kChangeItemUse, kPos);
}

}  // namespace

QdInventory* PlayerInventory() {
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  return pkPlayer ? pkPlayer->GetInven() : nullptr;
}

bool FindCashBagItem(const QdInventory& kInventory, int32_t iUseKind, SItemPos& kPos) {
  std::map<int32_t, int32_t> kItems;
  if (kInventory.GetItemsByCategoryInType(kCashBag, iUseKind, kItems, false) != 0 || kItems.empty()) return false;
  // The map is ordered, so the smallest key among the matches decides which item is looked up.
  return kInventory.GetFirstItem(kItems.begin()->first, kPos, false, false) == 0;
}

int32_t GetPetDyeingRandColorMax() {
  QdBase_Item kItem;
  if (!PetSlotItem(kItem)) return 0;
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kItem.ItemNo());
  return pkDef ? pkDef->GetAbil(kColorCountAbil) : 0;
}

// For a current colour from 1 to iMax the sum runs from iCurrent + 1 to iCurrent + iMax - 1, which
// passes over the current colour. With iMax 5 and current 4, draws 0 to 3 give 5, 1, 2 and 3.
int32_t ColorAfter(int32_t iDraw, int32_t iCurrent, int32_t iMax) {
  if (iCurrent == 0) return 0;
  int32_t iColor = iDraw + iCurrent + 1;
  if (iColor > iMax) iColor %= iMax;
  return iColor > 0 ? iColor : iMax;
}

int32_t GetPetDyeingRandColorIndex() {
  const int32_t iMax = GetPetDyeingRandColorMax();
  CUnit* pkPet = UIScriptServices().PetUnit();
  if (iMax <= 0 || !pkPet) return 0;
  // A single colour leaves nothing to draw from, as the bound below would be 0.
  if (iMax == 1) return 1;
  return ColorAfter(Kt::RandomBelow(iMax - 1), pkPet->GetAbil(kColorAbil), iMax);
}

int32_t CheckPetColorChange(int32_t iColor, bool bUseItem) {
  const CUnit* pkPet = UIScriptServices().PetUnit();
  // An unchanged colour is reported before the inventory is searched, so a missing change item
  // matters only for a real change.
  if (!pkPet || pkPet->GetAbil(kColorAbil) == iColor) return kColorUnchanged;
  if (!bUseItem) return kColorChangeable;
  const QdInventory* pkInventory = PlayerInventory();
  SItemPos kChangeItem;
  return pkInventory && FindChangeItem(*pkInventory, kChangeItem) ? kColorChangeable : kNoChangeItem;
}

bool OnClickDyeingBtn() {
  if (CallScriptBool("IsExistUniqueType", "NO_DUPLICATE")) {
    AddWarnDataTT(kUniqueWindowOpenText, false);
    return false;
  }
  const auto* pkPet = dynamic_cast<const QdPet*>(UIScriptServices().PetUnit());
  if (pkPet == nullptr) return true;
  if (pkPet->GetPetType() == kPlainPet) {
    AddWarnDataTT(kNoChangeOfThisPetText, false);
    return false;
  }
  // Stands before the riding pet check, so a riding pet whose item has colours still goes to the
  // random dyeing.
  if (GetPetDyeingRandColorMax() > 0) {
    CallScript("CallPetDyeingRandColorChk", GetPetDyeingRandColorIndex());
    return false;
  }
  if (pkPet->GetPetType() == kRidingPet) {
    AddWarnDataTT(kNoDyeingOfThisPetText, false);
    return false;
  }
  XUI::CXUI_Manager::Instance().Call(L"FRM_PET_COLOR_TYPE", false, L"");
  return true;
}

void Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET(int32_t iKind, bool bUseItem) {
  QdInventory* pkInventory = PlayerInventory();
  QdBase_Item kPetItem;
  if (!pkInventory || !PetSlotItem(kPetItem) || kPetItem.Guid().IsNull()) return;
  // Declared outside the block because the position found there is written to the packet further
  // down.
  SItemPos kChangeItem;
  if (bUseItem) {
    const auto* pkPet = dynamic_cast<const QdPet*>(UIScriptServices().PetUnit());
    if (!FindChangeItem(*pkInventory, kChangeItem) || !pkPet) return;
    if (pkPet->GetPetType() == 0) {
      AddWarnDataTT(kNoChangeOfThisPetText, false);
      return;
    }
  }
  Kt::Stream kPacket(PT_C_M_REQ_ITEM_CHANGE_TO_PET);
  kPacket.Push(QdInventory::kPetSlot);
  // Clamped before narrowing: 300 becomes 12, where the bare cast would give 44, and a negative
  // kind becomes 0.
  kPacket.Push(static_cast<uint8_t>(std::clamp(iKind, 0, kMaxChangeKind)));
  // The position comes last and only when an item is used, so the packet's length depends on
  // bUseItem.
  if (bUseItem) kPacket.Push(kChangeItem);
  UIScriptServices().SendPacket(kPacket);
  // The dyeing plays in the redice window's effect view.
  CallScript("InitDyeingEffect");
}

// The strings are the names scripts call, so they must stay the same when a C++ function is
// renamed.
void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "GetPetDyeingRandColorMax", &GetPetDyeingRandColorMax);
  lua_tinker::def(L, "GetPetDyeingRandColorIndex", &GetPetDyeingRandColorIndex);
  lua_tinker::def(L, "CheckPetColorChange", &CheckPetColorChange);
  lua_tinker::def(L, "Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET", &Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET);
  lua_tinker::def(L, "OnClickDyeingBtn", &OnClickDyeingBtn);
}

}  // namespace PetDyeing
