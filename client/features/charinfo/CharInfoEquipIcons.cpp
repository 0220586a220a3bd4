/*
 * Shows a character's equipped items in the numbered icons of a window. ViewEquipIconInitialize
 * resolves the window's owner GUID to a unit, picks that unit's inventory or the one kept for
 * other players, and hands it to ShowEquipIcons, which walks the slot table. After a successful
 * fill it stores a nonzero view in the window's custom data. A call with view 0 reads the view
 * back from there, so it works only on a window that holds one.
 */
#include "client/features/charinfo/CharInfoEquipIcons.h"

#include <iterator>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/net/state/OtherInventory.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"

namespace charinfo {
namespace {

// Icon n shows entry n; the last entry shares the last icon with slot 7.
constexpr uint8_t kSlots[] = {5, 11, 8, 22, 20, 23, 3, 10, 4, 30, 21, 9, 24, 13, 6, 7, 27};
constexpr uint8_t kPetSlot = 26;
constexpr uint8_t kSharedSlot = 27;
constexpr uint8_t kSharingSlot = 7;
constexpr int32_t kLastIcon = 15;
constexpr int32_t kNoPilotText = 6006;

bool IsNormalView(int32_t view) { return view == kOwnNormalView || view == kOtherNormalView; }

// The own views 7 and 11 are inventory kinds already. The other player's views have to be mapped:
// 201 reads kind 7 and 202 reads kind 11.
uint8_t InventoryKind(int32_t view) {
  if (view == kOtherNormalView) return 7;
  if (view == kOtherCashView) return 11;
  return static_cast<uint8_t>(view);
}

// The default button follows the view; the cash button is its opposite.
void SetViewButtons(XUI::CXUI_Wnd& window, int32_t view) {
  auto* normal = dynamic_cast<XUI::CXUI_CheckButton*>(window.GetControl(L"BTN_DEFAULT_VIEW"));
  auto* cash = dynamic_cast<XUI::CXUI_CheckButton*>(window.GetControl(L"BTN_CASH_VIEW"));
  if (normal == nullptr || cash == nullptr) return;
  if (IsNormalView(view)) {
    normal->SetCheckState(true);
    normal->SetClickLock(true);
  } else if (view == kOwnCashView || view == kOtherCashView) {
    normal->SetCheckState(false);
    normal->SetClickLock(false);
  }
  // A view of no known kind leaves the default button as it was; the cash button is still set to
  // its opposite, so the two never agree.
  cash->SetClickLock(!normal->IsClickLock());
  cash->SetCheckState(!normal->GetCheckState());
}

// The record is read first, so its other fields survive. Its group gets the view itself, for
// example 201, not the inventory kind 7.
void SetIconSlot(XUI::CXUI_Icon& icon, uint8_t slot, int32_t view) {
  XUI::CXUI_Icon::IconRecord record = icon.IconInfo();
  record.key = slot;
  record.group = view;
  icon.SetIconInfo(record);
}

// False once slot 7 holds an item: slot 27 then stays unshown.
bool ShowSlot(XUI::CXUI_Wnd& window, const QdInventory& inventory, int32_t view, int32_t index, uint8_t slot) {
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(window.GetControl(L"FRM_EQUIP_ICON" + std::to_wstring(index)));
  if (icon == nullptr) return true;
  SetIconSlot(*icon, slot, view);
  XUI::CXUI_Wnd* background = window.GetControl(L"FRM_BG");
  XUI::CXUI_Wnd* outline =
      background != nullptr ? background->GetControl(L"FRM_ICON_OUTLINE" + std::to_wstring(index)) : nullptr;
  XUI::CXUI_Wnd* name = background != nullptr ? background->GetControl(L"FRM_ICON_NAME" + std::to_wstring(index)) : nullptr;
  if (outline == nullptr || name == nullptr) return true;
  QdBase_Item item;
  // An empty slot shows its name in place of the outline; a filled one hides the name.
  if (inventory.GetItem(InventoryKind(view), slot, item) != Kt::S_OK) {
    outline->VVisible(false);
    name->VVisible(true);
    return true;
  }
  name->VVisible(false);
  const int32_t grade = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item);
  outline->VVisible(grade >= 0);
  // Outline cells start at 1, so grade 0 uses cell 1; a negative grade has no outline.
  if (grade >= 0) outline->SetUVIndex(grade + 1);
  return slot != kSharingSlot;
}

}  // namespace

bool ShowEquipIcons(XUI::CXUI_Wnd* window, const QdInventory& inventory, int32_t view) {
  if (window == nullptr) return false;
  if (view == 0 && !window->CopyCustomDataTo(&view, sizeof view)) return false;
  if (view == 0) return false;
  SetViewButtons(*window, view);
  for (int32_t entry = 0; entry < static_cast<int32_t>(std::size(kSlots)); ++entry) {
    uint8_t slot = kSlots[entry];
    // The normal views show slot 26 in the first icon; the cash views keep slot 5 from the table.
    if (entry == 0 && IsNormalView(view)) slot = kPetSlot;
    // Entry 16 is slot 27 and goes to icon 15, where slot 7 was tried just before. Any other entry
    // uses its own number.
    const int32_t index = slot == kSharedSlot ? kLastIcon : entry;
    if (!ShowSlot(*window, inventory, view, index, slot)) break;
  }
  return true;
}

bool ViewEquipIconInitialize(XUI::CXUI_Wnd* window, int32_t view) {
  if (window == nullptr) return false;
  const Kt::GUID& owner = window->OwnerGuid();
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* pilot = registry != nullptr ? registry->FindPilot(owner) : nullptr;
  if (pilot == nullptr) {
    AddWarnDataTT(kNoPilotText, 0);
    return false;
  }
  CUnit* unit = pilot->GetUnit();
  if (unit == nullptr) return false;
  // The pilot came from the registry, so the registry cannot be null here.
  const QdInventory& inventory = registry->IsMyPlayer(owner) ? *unit->GetInven() : OtherCharacterInventory();
  if (!ShowEquipIcons(window, inventory, view)) return false;
  if (view != 0) window->SetCustomData(&view, sizeof view);
  return true;
}

}  // namespace charinfo
