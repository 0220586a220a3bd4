/*
 * Fills the two view inventories with worn equipment and shows its owner in the
 * character-information windows. ViewOtherEquip and ViewPetEquip find the source, copy it through
 * CopyKinds and then point the actor view at the owner. The copy comes before the window is looked
 * at, so a view whose window is not there has still replaced the contents.
 */
#include "client/uiscript/icon/UIEquipViews.h"

#include <initializer_list>

#include "base/text/Stream.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace UIEquipViews {
namespace {

constexpr uint8_t kWornKind = 7;
constexpr uint8_t kWornCashKind = 11;
const char kOtherView[] = "CHAROTHERINFO";
const char kPetView[] = "PetActor";

// The kinds go through their packet form, as a fresh view would receive
// them.
void CopyKinds(const QdInventory& from, QdInventory& into, std::initializer_list<uint8_t> kinds) {
  Kt::Stream stream;
  for (const uint8_t kind : kinds) from.WriteContainerToPacket(kind, stream);
  // Cleared before the reading, so that kinds not listed keep nothing from the last view. The
  // second loop must follow the order of the first, as the stream holds the containers one after
  // another.
  into.Clear();
  for (const uint8_t kind : kinds) into.ReadContainerFromPacket(kind, stream);
}

XUI::CXUI_Wnd* OpenWindow(const wchar_t* id) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(id);
  return window != nullptr && !window->IsClosed() ? window : nullptr;
}

}  // namespace

QdInventory& OtherViewInventory() {
  static QdInventory inventory;
  return inventory;
}

QdInventory& PetViewInventory() {
  static QdInventory inventory;
  return inventory;
}

void Register(lua_State* L) {
  lua_tinker::def(L, "ViewOtherEquip", &ViewOtherEquip);
  lua_tinker::def(L, "ViewPetEquip", &ViewPetEquip);
}

void Install() { AddScriptRegistration(&Register); }

bool ViewOtherEquip(lwGUID guid) {
  const Kt::GUID& other = guid.GetGUID();
  CUnit* unit = nullptr;
  if (!UIScriptServices().FindPilot(other, unit) || unit == nullptr) return false;
  CopyKinds(*unit->GetInven(), OtherViewInventory(), {kWornKind, kWornCashKind});
  const wchar_t id[] = L"SFRM_OTHER_CharInfo";
  XUI::CXUI_Wnd* window = OpenWindow(id);
  if (window != nullptr) {
    // A window already open is kept and its actor view reset before the new unit is shown;
    // otherwise the window is activated.
    UIScriptServices().ResetActorView(kOtherView);
  } else {
    window = XUI::CXUI_Manager::Instance().Activate(id, false, std::wstring());
  }
  if (window != nullptr) {
    UIScriptServices().ShowUnitInActorView(kOtherView, other);
    UIScriptServices().SetCharInfoToUI(window->GetControl(L"FRM_CHAR_INFO"), other);
    CallScript("CallCharacterCardUI", guid);
  }
  return true;
}

bool ViewPetEquip() {
  const QdInventory* pet = UIScriptServices().MyPetInventory();
  if (pet == nullptr) return false;
  CopyKinds(*pet, PetViewInventory(), {kWornKind});
  // The pet is shown within the player's CharInfo window, which is not opened from here.
  if (OpenWindow(L"CharInfo") == nullptr) return false;
  UIScriptServices().ShowPetInActorView(kPetView, pet->GetOwnerGuid());
  return true;
}

}  // namespace UIEquipViews
