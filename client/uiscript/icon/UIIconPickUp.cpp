#include "client/uiscript/icon/UIIconPickUp.h"

#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/ItemProcessWindowTable.h"
#include "client/uiscript/icon/UISkillSetIcons.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/CSkillDef.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

namespace UIIconPickUp {
namespace {

constexpr int32_t kBagViewGroup = 200;
constexpr int32_t kWornKind = 7;
constexpr uint32_t kUnpickableWornSlot = 13;
constexpr int32_t kGuildSlotGroup = 100;
constexpr int32_t kTreeSkillGroup = 102;
constexpr uint8_t kPassiveSkill = 3;
constexpr int32_t kFixedSkillGroup = 246;
constexpr int32_t kFixedSkill = 100001001;
constexpr int32_t kDisassemblyMode = 1;
constexpr int32_t kRenewalMode = 2;
constexpr int32_t kCookingText = 1612;
constexpr int32_t kBoundText = 790315;
constexpr int32_t kNotDisassembledText = 1450;
constexpr int32_t kNothingToTakeApartText = 60082;
constexpr int32_t kDisassembleText = 60079;
constexpr int32_t kNotFromGuildText = 403409;

// The cursor lets go: its mode ends with the pressed icon.
void Release(XUI::CXUI_Cursor& cursor) {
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
// one. Nodes have no lock and icons no disabled state in this client, so
// neither refuses one.
bool IsPickableTreeSkill(uint32_t skillNo) {
  const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(static_cast<int32_t>(skillNo)));
  return node != nullptr && node->m_pkSkillDef != nullptr && node->m_bLearned &&
         node->m_pkSkillDef->GetType() != kPassiveSkill;
}

// What the cursor carries after picking the record up; the job-skill and pet
// skill groups wait for their managers and are not picked. The enchant
// shift's slots are not picked either: they let their item go.
XUI::tagIconRecord PickedUp(const XUI::tagIconRecord& record) {
  switch (record.group) {
    case 15: case 25: case kBagViewGroup:
      return Carried(record.group == kBagViewGroup ? UIScriptLayer().invViewGroup : record.group, record.key, 0);
    case kWornKind:
      return record.key == kUnpickableWornSlot ? XUI::tagIconRecord() : Carried(record.group, record.key, record.icon);
    case kFixedSkillGroup: {
      const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(kFixedSkill));
      return skill != nullptr ? Carried(kFixedSkillGroup, kFixedSkill, skill->GetResNo()) : XUI::tagIconRecord();
    }
    case 242: case 243:
      if (IUIEnhancementPort* shift = FeaturePorts().enhancement) shift->ClearEnchantShiftSlot(record.group == 243);
      return XUI::tagIconRecord();
    case kTreeSkillGroup:
      return IsPickableTreeSkill(record.key) ? Carried(record.group, record.key, 0) : XUI::tagIconRecord();
    case 180: case 181: case 198:
      return XUI::tagIconRecord();
    default:
      return Carried(record.group, record.key, record.icon);
  }
}

void Warn(int32_t textNo) { UIScriptServices().AddWarnData(TTW(textNo), 1, 0); }

// The disassembly window for the item at the record's position; an item of
// no rarity has nothing to take apart.
void OpenDisassembleWindow(const QdBase_Item& item, const XUI::tagIconRecord& record) {
  if (item.EnchantInfo().GetRarity() == 0) {
    CallScript("CommonMsgBoxByTextTable", kNothingToTakeApartText, 1);
    return;
  }
  XUI::CXUI_Wnd* window = UIWindowGlobals::CallUI("SFRM_DISASSEMBLE_ITEM", true, nullptr).GetWnd();
  if (window == nullptr) return;
  const SItemPos position(static_cast<uint8_t>(record.group), static_cast<uint8_t>(record.key));
  window->SetCustomData(&position, sizeof position);
  XUI::CXUI_Wnd* color = window->GetControl(L"SFRM_COLOR");
  XUI::CXUI_Wnd* shadow = color != nullptr ? color->GetControl(L"SFR_SDW") : nullptr;
  if (shadow != nullptr) shadow->VSetText(TTW(kDisassembleText));
}

void DisassemblePicked(XUI::CXUI_Cursor& cursor) {
  const XUI::tagIconRecord carried = cursor.CarriedIcon();
  cursor.SetCarriedIcon(XUI::tagIconRecord());
  if (carried.group == kGuildSlotGroup) {
    Warn(kNotFromGuildText);
    Release(cursor);
    return;
  }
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
  CallScript("OnCallStaticCashItemRenew", carried.group, carried.key);
  cursor.SetCarriedIcon(XUI::tagIconRecord());
  Release(cursor);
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
  if (icon == nullptr) {
    Release(*cursor);
    return;
  }
  const XUI::tagIconRecord record = icon->IconInfo();
  // A set slot lets go of its skill; the cursor keeps what it carries.
  if (record.group == UISkillSetIcons::kSetSlotGroup) {
    UISkillSetIcons::EmptySlot(*icon);
  } else {
    cursor->SetCarriedIcon(PickedUp(record));
  }
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return;
  if (cursor->CursorState() == kDisassemblyMode) DisassemblePicked(*cursor);
  if (cursor->CursorState() == kRenewalMode) RenewPicked(*cursor);
}

}  // namespace UIIconPickUp
