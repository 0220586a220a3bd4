/*
 * Puts what an icon slot holds onto the cursor and then applies the cursor's mode to it.
 * IconToCursor tries the Alt link first, then PickUp by the record's group, then the handler for
 * disassembly, renewal or soul ability. The handlers take their item from the cursor's carried
 * record, so PickUp has to run before them. The result of PickUp says whether to go on, not
 * whether something was picked up. Clear empties the carried record, while Release sets the cursor
 * state to 0 and resets the global picked icon, so a handler that wants both must call both.
 */
#include "client/uiscript/icon/UIIconPickUp.h"

#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/ItemProcessWindowTable.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/icon/UIItemLink.h"
#include "client/uiscript/icon/UIJobSkillUse.h"
#include "client/uiscript/icon/UIShopRequests.h"
#include "client/uiscript/icon/UISkillSetIcons.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace UIIconPickUp {
namespace {

constexpr int32_t kBagViewGroup = 200;
constexpr int32_t kWornKind = 7;
constexpr uint32_t kUnpickableWornSlot = 13;
constexpr int32_t kGuildSlotGroup = 100;
constexpr int32_t kTreeSkillGroup = 102;
constexpr uint8_t kPassiveSkill = 3;
constexpr int32_t kFixedSkillGroup = 246;
constexpr int32_t kPetSkillGroup = 198;
constexpr int32_t kGatherSkillGroup = 180;
constexpr int32_t kToolSkillGroup = 181;
constexpr int32_t kShiftSourceGroup = 242;
constexpr int32_t kShiftTargetGroup = 243;
constexpr int32_t kLeftShiftKey = 42;
constexpr int32_t kLeftAltKey = 0x38;
constexpr int32_t kFixedSkill = 100001001;
constexpr int32_t kDisassemblyMode = 1;
constexpr int32_t kRenewalMode = 2;
constexpr int32_t kSoulAbilityMode = 3;
constexpr int32_t kSoulAbilityQuestionText = 792008;
constexpr int32_t kNoSoulAbilityText = 792009;
constexpr int32_t kSoulAbilityBoxType = 78;
constexpr uint16_t kSoulAbils[] = {30110, 30120, 30130, 30140, 30150, 30160};
constexpr int32_t kCookingText = 1612;
constexpr int32_t kBoundText = 790315;
constexpr int32_t kNotDisassembledText = 1450;
constexpr int32_t kNothingToTakeApartText = 60082;
constexpr int32_t kDisassembleText = 60079;
constexpr int32_t kNotFromGuildText = 403409;
// The yes/no buttons' texts of the item boxes.
constexpr int32_t kYesText = 96;
constexpr int32_t kNoText = 97;

// The cursor lets go: its mode ends with the pressed icon.
void Release(XUI::CXUI_Cursor& cursor) {
  // The carried record is not reset here; callers that want it gone clear it themselves.
  cursor.SetCursorState(0);
  XUI::Globals().pickedIcon = XUI::tagIconRecord();
}

XUI::tagIconRecord Carried(int32_t group, uint32_t key, int32_t icon) {
  XUI::tagIconRecord record;
  record.group = group;
  record.key = key;
  record.icon = icon;
  return record;
}

// A skill of the tree is carried only once learned, and never a passive
// one. Tree nodes carry no lock, so none refuses one.
bool IsPickableTreeSkill(uint32_t skillNo) {
  // The node is looked up by the key skill number, so the skill number is converted first. Both
  // the node and its definition may be null.
  const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(static_cast<int32_t>(skillNo)));
  return node != nullptr && node->m_pkSkillDef != nullptr && node->m_bLearned &&
         node->m_pkSkillDef->GetType() != kPassiveSkill;
}

const CSkillDef* ActiveSkillDef(uint32_t skillNo) {
  // Null stands for an unknown skill, a definition of another type and a passive skill alike.
  const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(static_cast<int32_t>(skillNo)));
  return skill != nullptr && skill->GetType() != kPassiveSkill ? skill : nullptr;
}

// A pet skill is carried only when the player's pet has it.
bool IsPickablePetSkill(uint32_t skillNo) {
  // Without a pet unit the cast gives null and every skill is refused.
  const auto* pet = dynamic_cast<const QdControlUnit*>(UIScriptServices().PetUnit());
  return skillNo != 0 && ActiveSkillDef(skillNo) != nullptr && pet != nullptr &&
         pet->GetMySkill().IsExist(static_cast<int32_t>(skillNo), false);
}


// The kinds for which Shift changes the pick-up: 1 to 6, 12 to 19 and 25. Worn kind 7 is outside,
// and so is the view group 200, so the caller must resolve the kind first.
bool IsShiftPickKind(int32_t kind) {
  return (kind >= 1 && kind <= 6) || (kind >= 12 && kind <= 19) || kind == 25;
}

void Clear(XUI::CXUI_Cursor& cursor) { cursor.SetCarriedIcon(XUI::tagIconRecord()); }

// A bag item is carried by its resolved kind, never by the view group.
// With Shift held outside a trade it goes to the open auction's search, or
// a stack counted in huge amounts asks how many to split off instead.
// False when the pick-up ends the method.
bool PickUpBagItem(XUI::CXUI_Cursor& cursor, const XUI::tagIconRecord& record) {
  // With view group 2 and key 5 the cursor carries (2, 5), not (200, 5). Later steps build an
  // SItemPos from the carried record and DisassemblePicked accepts only groups 1 to 3, so both
  // rely on this step.
  const int32_t kind = record.group == kBagViewGroup ? UIScriptLayer().invViewGroup : record.group;
  const XUI::tagIconRecord carried = Carried(kind, record.key, 0);
  // If one of these tests holds, the item is simply carried: the kind ignores Shift, Shift is up,
  // or a trade partner is set.
  if (!IsShiftPickKind(kind) || !UIWindowGlobals::KeyIsDown(kLeftShiftKey, true) ||
      UIScriptServices().TradeGuid() != Kt::GUID()) {
    cursor.SetCarriedIcon(carried);
    return true;
  }
  // The item is carried, but false makes IconToCursor stop before the mode handlers.
  if (XUI::CXUI_Manager::Instance().FindActive(L"FRM_AUCTION_MAIN") != nullptr) {
    cursor.SetCarriedIcon(carried);
    return false;
  }
  // Once the split calculator opens, the cursor carries nothing; otherwise the whole stack is
  // picked up.
  if (OpenSplitCalculatorForHugeStack(SItemPos(static_cast<uint8_t>(kind), static_cast<uint8_t>(record.key)))) {
    Clear(cursor);
  } else {
    cursor.SetCarriedIcon(carried);
  }
  return true;
}

// Puts what the record holds onto the cursor, or lets the slot go of it;
// false when the pick-up ends the method.
bool PickUp(XUI::CXUI_Cursor& cursor, XUI::CXUI_Icon& icon, const XUI::tagIconRecord& record) {
  switch (record.group) {
    case 15: case 25: case kBagViewGroup:
      return PickUpBagItem(cursor, record);
    case kTreeSkillGroup:
      // A refusal also empties the cursor, so an icon carried from before is dropped too.
      if (icon.IsStaticIcon() || !IsPickableTreeSkill(record.key)) {
        Clear(cursor);
        return false;
      }
      cursor.SetCarriedIcon(Carried(record.group, record.key, 0));
      return true;
    case kPetSkillGroup:
      if (icon.IsStaticIcon() || !IsPickablePetSkill(record.key)) {
        Clear(cursor);
        return false;
      }
      cursor.SetCarriedIcon(record);
      return true;
    // Clicking a set slot empties it; the carried record is not touched in this case.
    case UISkillSetIcons::kSetSlotGroup:
      UISkillSetIcons::EmptySlot(icon);
      return true;
    case kFixedSkillGroup: {
      // The record's key is ignored: the carried skill is always kFixedSkill, with the icon number
      // of its definition. Without a definition the cursor stays as it was.
      const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(kFixedSkill));
      if (skill == nullptr) return false;
      cursor.SetCarriedIcon(Carried(kFixedSkillGroup, kFixedSkill, skill->GetResNo()));
      return true;
    }
    // The flag passed is true for group 243 and false for 242. Nothing is put on the cursor, and
    // the method goes on even without the port.
    case kShiftSourceGroup: case kShiftTargetGroup:
      if (IUIEnhancementPort* shift = FeaturePorts().enhancement) {
        shift->ClearEnchantShiftSlot(record.group == kShiftTargetGroup);
      }
      return true;
    case kGatherSkillGroup:
      // A refused gather or tool skill leaves the carried record alone, unlike the tree and pet
      // skills above.
      if (!UIJobSkillUse::MayHoldGatherSkill(static_cast<int32_t>(record.key))) return false;
      cursor.SetCarriedIcon(record);
      return true;
    case kToolSkillGroup:
      if (!UIJobSkillUse::MayHoldToolSkill(static_cast<int32_t>(record.key))) return false;
      cursor.SetCarriedIcon(record);
      return true;
    case kWornKind:
      // Worn slot 13 can't be carried; a click on it empties the cursor.
      if (record.key == kUnpickableWornSlot) {
        Clear(cursor);
        return false;
      }
      cursor.SetCarriedIcon(record);
      return true;
    default:
      // Every other group is carried unchanged, including guild slots (100), which the mode
      // handlers then turn down.
      cursor.SetCarriedIcon(record);
      return true;
  }
}

// Alt held over a bag or worn item links it into the focused edit box. The
// keyboard is read directly: an edit box has the focus.
bool LinkPicked(const XUI::tagIconRecord& record) {
  if (record.group != kWornKind && record.group != 15 && record.group != 25 && record.group != kBagViewGroup) {
    return false;
  }
  bool down = false;
  bool wasDown = false;
  // The key counts only if the read succeeds and reports it down now; wasDown is filled but not
  // used.
  if (!UIScriptServices().KeyboardState(kLeftAltKey, down, wasDown) || !down ||
      UIScriptServices().PlayerUnit() == nullptr) {
    return false;
  }
  // The view group is resolved as in PickUpBagItem, since the inventory lookup needs the real bag
  // kind.
  const int32_t kind = record.group == kBagViewGroup ? UIScriptLayer().invViewGroup : record.group;
  const SItemPos position(static_cast<uint8_t>(kind), static_cast<uint8_t>(record.key));
  QdBase_Item item;
  // False sends the click on to the normal pick-up instead of ending it.
  if (!UIScriptServices().InventoryItemAt(position, item)) return false;
  InsertItemLink(item, position);
  return true;
}

void Warn(int32_t textNo) { UIScriptServices().AddWarnData(TTW(textNo), 1, 0); }

// The disassembly window for the item at the record's position; an item of
// no rarity has nothing to take apart.
void OpenDisassembleWindow(const QdBase_Item& item, const XUI::tagIconRecord& record) {
  // The cursor's mode is not ended here, nor after the window has opened, so the next click on an
  // icon is still a disassembly.
  if (item.EnchantInfo().GetRarity() == 0) {
    CallScript("CommonMsgBoxByTextTable", kNothingToTakeApartText, 1);
    return;
  }
  XUI::CXUI_Wnd* window = UIWindowGlobals::ActivateUI("SFRM_DISASSEMBLE_ITEM", true, nullptr).GetWnd();
  if (window == nullptr) return;
  const SItemPos position(static_cast<uint8_t>(record.group), static_cast<uint8_t>(record.key));
  // The window keeps the item's position as the raw bytes of an SItemPos, so code that reads it
  // back must use the same type.
  window->SetCustomData(&position, sizeof position);
  // The text sits two controls deep. If either control is missing the window still opens, just
  // without this text.
  XUI::CXUI_Wnd* color = window->GetControl(L"SFRM_COLOR");
  XUI::CXUI_Wnd* shadow = color != nullptr ? color->GetControl(L"SFR_SDW") : nullptr;
  if (shadow != nullptr) shadow->VSetText(TTW(kDisassembleText));
}

void DisassemblePicked(XUI::CXUI_Cursor& cursor) {
  // The record is copied before the cursor is emptied, because the position is built from it
  // further down.
  const XUI::tagIconRecord carried = cursor.CarriedIcon();
  cursor.SetCarriedIcon(XUI::tagIconRecord());
  if (carried.group == kGuildSlotGroup) {
    Warn(kNotFromGuildText);
    Release(cursor);
    return;
  }
  // This return, the cooking one and a failed item lookup leave the cursor in its mode, so the
  // player can click another item. The refusals that call Release end it.
  if (!IsItemMoveAllowed(true)) return;
  if (XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ITEM_MAKING_COOK") != nullptr) {
    AddWarnDataTT(kCookingText, 0);
    return;
  }
  QdBase_Item item;
  const SItemPos position(static_cast<uint8_t>(carried.group), static_cast<uint8_t>(carried.key));
  if (!UIScriptServices().InventoryItemAt(position, item)) return;
  if (item.EnchantInfo().Get(SEnchantInfo::kBound) != 0) {
    Warn(kBoundText);
    Release(cursor);
  } else if (item.IsEmpty()) {
    // An empty slot ends the mode without a message.
    Release(cursor);
  } else if (carried.group >= 1 && carried.group <= 3) {
    OpenDisassembleWindow(item, carried);
  } else {
    AddWarnDataTT(kNotDisassembledText, 0);
    Release(cursor);
  }
}

void RenewPicked(XUI::CXUI_Cursor& cursor) {
  const XUI::tagIconRecord carried = cursor.CarriedIcon();
  if (carried.group == kGuildSlotGroup) {
    Warn(kNotFromGuildText);
    Release(cursor);
    return;
  }
  // The script gets the group and key while the cursor still carries the item; the record is
  // emptied only after the call.
  CallScript("OnCallStaticCashItemRenew", carried.group, carried.key);
  cursor.SetCarriedIcon(XUI::tagIconRecord());
  Release(cursor);
}

bool HasSoulAbility(const CItemDef& def) {
  // One nonzero value among the six abilities is enough.
  for (const uint16_t abil : kSoulAbils) {
    if (def.GetAbil(abil) != 0) return true;
  }
  return false;
}

// An item with a soul ability asks whether to go on; the box's answer
// takes the item's slot. Any other item is told and the cursor lets go.
void AskAboutSoulAbility(XUI::CXUI_Cursor& cursor) {
  const XUI::tagIconRecord carried = cursor.CarriedIcon();
  Clear(cursor);
  if (carried.group == kGuildSlotGroup) {
    Warn(kNotFromGuildText);
    Release(cursor);
    return;
  }
  const SItemPos position(static_cast<uint8_t>(carried.group), static_cast<uint8_t>(carried.key));
  QdBase_Item item;
  // A failed lookup or a missing definition ends the call quietly, with the cursor emptied but
  // still in its mode.
  if (!UIScriptServices().InventoryItemAt(position, item)) return;
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  if (def == nullptr) return;
  if (!HasSoulAbility(*def)) {
    CallScript("CommonMsgBoxByTextTable", kNoSoulAbilityText, 1);
    Release(cursor);
    return;
  }
  XUI::CXUI_MsgBox* box =
      CallOkCancelBox(TTW(kSoulAbilityQuestionText), kYesText, kNoText, nullptr, true, kSoulAbilityBoxType,
                            nullptr, true);
  // Only the slot number goes with the box, as an int32_t and without the bag kind, so code
  // reading it back must expect that type.
  const int32_t slot = position.y;
  if (box != nullptr) box->SetCustomData(&slot, sizeof slot);
}

}  // namespace

void Register(lua_State* L) {
  lua_tinker::AddRawMethod<lwUIWnd>(L, "IconToCursor", &lua_tinker::FreeMethod<&IconToCursor>::Call);
}

void Install() { AddScriptRegistration(&Register); }

void IconToCursor(lwUIWnd& self) {
  auto* cursor = dynamic_cast<XUI::CXUI_Cursor*>(XUI::CXUI_Manager::Instance().FindActive(L"Cursor"));
  if (cursor == nullptr) return;
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(self.GetWnd());
  // A click on a window that is no icon ends the cursor's mode.
  if (icon == nullptr) {
    Release(*cursor);
    return;
  }
  const XUI::tagIconRecord record = icon->IconInfo();
  // Tested before PickUp, so a click that makes a link neither carries the item nor reaches a mode
  // handler.
  if (LinkPicked(record)) {
    Clear(*cursor);
    return;
  }
  if (!PickUp(*cursor, *icon, record)) return;
  // The icon is already on the cursor by now; a missing player or inventory only skips the mode
  // handlers.
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return;
  // The state is read anew for each test. A handler that released the cursor has set it to 0,
  // which matches none of the modes below.
  if (cursor->CursorState() == kDisassemblyMode) DisassemblePicked(*cursor);
  if (cursor->CursorState() == kRenewalMode) RenewPicked(*cursor);
  if (cursor->CursorState() == kSoulAbilityMode) AskAboutSoulAbility(*cursor);
}

}  // namespace UIIconPickUp
