/*
 * Gives scripts a DeleteIcon method that picks its action by the icon record's group and changes
 * nothing locally: clearing a quick slot is only a request, a default-constructed entry sent for
 * that slot.
 */
#include "client/uiscript/icon/UIIconDeletion.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_Icon.h"

namespace UIIconDeletion {
namespace {

constexpr int32_t kEquipBagGroup = 1;
constexpr int32_t kQuickSlotGroup = 101;

}  // namespace

void Register(lua_State* L) {
  lua_tinker::AddRawMethod<lwUIWnd>(L, "DeleteIcon", &lua_tinker::FreeMethod<&DeleteIcon>::Call);
}

void Install() { AddScriptRegistration(&Register); }

void DeleteIcon(lwUIWnd& self) {
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(self.GetWnd());
  if (icon == nullptr) return;
  const XUI::tagIconRecord record = icon->IconInfo();
  // A slot of this group keeps its item: only the trade check runs, and no request is sent from
  // here.
  if (record.group == kEquipBagGroup) {
    UIItemUseRules::RefusedWhileTrading();
    return;
  }
  if (record.group != kQuickSlotGroup || UIScriptServices().PlayerUnit() == nullptr) return;
  // The lookup fills in both values from the icon's key, and the request must name this slot
  // rather than the key. A failed lookup or an already empty entry sends nothing.
  uint32_t slot = 0;
  QdQuickInventory::SlotInfo entry;
  if (UIScriptServices().QuickSlotEntry(static_cast<int32_t>(record.key), slot, entry) && !entry.IsEmpty())
    SendQuickSlotSet(static_cast<int32_t>(slot), QdQuickInventory::SlotInfo());
}

}  // namespace UIIconDeletion
