/*
 * Gives the window's Lua functions to the script state and passes their calls on to
 * QdEnchantShiftMgr, which holds the state. The functions themselves check little more than that a
 * control was handed over. RegisterScript has to run before a layout or script can call them by
 * name.
 */
#include "client/features/enhance/enchantshift/EnchantShiftScript.h"

#include "client/features/enhance/enchantshift/QdEnchantShiftMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/RuntimeGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace EnchantShiftScript {
namespace {

void CallEnchantShift() {
  // The window has to be open first: step 0 places the inventory beside it and the steps after it
  // fill its controls.
  if (XUI::CXUI_Manager::Instance().Activate(L"SFRM_ENCHANT_SHIFT", false, std::wstring()) == nullptr) return;
  QdEnchantShiftMgr::Instance().SetStep(0, false);
}

void CloseEnchantShift() { QdEnchantShiftMgr::Instance().CloseInventory(); }

// The window's layout calls it on every tick while it is open.
void UpdateEnchantShift() { QdEnchantShiftMgr::Instance().Tick(RuntimeGlobals::GetAccumTime()); }

void UpdateResultSlot(lwUIWnd kBox) {
  // The box is an option check box, not a result slot: ClickOption ignores a control of another
  // type.
  if (XUI::CXUI_Wnd* pkBox = kBox.GetWnd()) QdEnchantShiftMgr::Instance().ClickOption(*pkBox);
}

void StartMixing() { QdEnchantShiftMgr::Instance().StartMixing(); }

// A result slot's register or deregister button.
void BtnDownEnchantShiftInsuranc(lwUIWnd kPressed) {
  if (XUI::CXUI_Wnd* pkButton = kPressed.GetWnd()) QdEnchantShiftMgr::Instance().PressRateUpButton(*pkButton);
}

void SetInsurance_Display(int32_t iSlot, int32_t iItemNo) { QdEnchantShiftMgr::ShowRateUp(iSlot, iItemNo); }

}  // namespace

void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "CallEnchantShift", &CallEnchantShift);
  lua_tinker::def(L, "CloseEnchantShift", &CloseEnchantShift);
  lua_tinker::def(L, "UpdateEnchantShift", &UpdateEnchantShift);
  lua_tinker::def(L, "UpdateResultSlot", &UpdateResultSlot);
  lua_tinker::def(L, "StartMixing", &StartMixing);
  lua_tinker::def(L, "BtnDownEnchantShiftInsuranc", &BtnDownEnchantShiftInsuranc);
  lua_tinker::def(L, "SetInsurance_Display", &SetInsurance_Display);
}

}  // namespace EnchantShiftScript
