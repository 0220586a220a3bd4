/*
 * Sends the use of a quick-bar slot to the code that handles its kind of entry, and handles items
 * itself. QuickInvDoAction reads the slot and picks the path by the entry's kind; an item entry
 * ends in DoQuickUseItem, which scripts can also call directly with an item number.
 */
#include "client/uiscript/icon/UIQuickInventory.h"

#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIBagItemUse.h"
#include "client/uiscript/icon/UICustomTypeItems.h"
#include "client/uiscript/icon/UIIconSkillUse.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "client/uiscript/icon/UIJobSkillUse.h"
#include "client/uiscript/icon/UISkillSetIcons.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdQuickInventory.h"
#include "rules/items/SItemPos.h"

namespace UIQuickInventory {
namespace {

constexpr int32_t kEmptyEntryText = 700019;

constexpr uint8_t kTreeSkillEntry = 102;
constexpr uint8_t kPetSkillEntry = 198;
constexpr uint8_t kGatherSkillEntry = 180;
constexpr uint8_t kToolSkillEntry = 181;

bool IsSkillSetEntry(uint8_t kind) {
  return kind == UISkillSetIcons::kBasicSetGroup || kind == UISkillSetIcons::kSetGroup;
}

}  // namespace

void Register(lua_State* L) {
  lua_tinker::def(L, "QuickInvDoAction", &QuickInvDoAction);
  lua_tinker::def(L, "DoQuickUseItem", &DoQuickUseItem);
}

void Install() { AddScriptRegistration(&Register); }

void QuickInvDoAction(int32_t position) {
  uint32_t slot = 0;
  QdQuickInventory::SlotInfo entry;
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().QuickSlotEntry(position, slot, entry)) return;
  // Skill sets are the one kind for which the input lock is tested here. A locked press still
  // returns, so the set's number is not taken for an item number below.
  if (IsSkillSetEntry(entry.byKind)) {
    if (!UIScriptServices().IsInputLocked()) UISkillSetIcons::UseSkillSet(static_cast<uint32_t>(entry.iNumber));
    return;
  }
  switch (entry.byKind) {
    case kTreeSkillEntry: UIIconSkillUse::UseQuickSlotSkill(entry.iNumber); return;
    case kPetSkillEntry: UIIconSkillUse::UseQuickSlotPetSkill(entry.iNumber); return;
    case kGatherSkillEntry: UIJobSkillUse::ToggleJobSkill(entry.iNumber); return;
    case kToolSkillEntry: UIJobSkillUse::UseJobSkillWithTool(entry.iNumber); return;
    default: break;
  }
  // Any kind not handled above is read as an item entry, where number 0 means an empty slot and is
  // told to the player.
  if (entry.iNumber == 0) {
    UIScriptServices().AddChatLog(TTW(kEmptyEntryText), 0);
  } else if (!UIItemUseRules::RefusedWhileTrading()) {
    DoQuickUseItem(entry.iNumber);
  }
}

// The slot stores an item number and no position, so the bags are searched at each use.
bool DoQuickUseItem(int32_t itemNo) {
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return false;
  if (!UIBagItemUse::CanUseItemHere(itemNo)) return false;
  SItemPos position;
  QdBase_Item item;
  if (!UIScriptServices().FindInventoryItem(itemNo, position) || !UIScriptServices().InventoryItemAt(position, item)) {
    return false;
  }
  // The custom-type handler comes first, and the plain use request goes out just when it returns
  // false, so one press does not take both paths.
  if (!UICustomTypeItems::UseCustomTypeItem(itemNo, item, position, false)) SendItemUse(position);
  return true;
}

}  // namespace UIQuickInventory
