/*
 * Publishes the mixer windows' functions to the client's Lua scripts under fixed names. Scripts
 * hand over a window as an lwUIWnd, while most of the mixer code takes a raw XUI::CXUI_Wnd
 * pointer, so small wrappers unpack the window with GetWnd and pass it on. Functions that need no
 * unpacking are registered directly. No mixer state is kept here.
 */
#include "client/features/item_mixing/ItemMixScript.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/CardMixerWnd.h"
#include "client/features/item_mixing/CommonTypeMixerWnd.h"
#include "client/features/item_mixing/CostumeMixerWnd.h"
#include "client/features/item_mixing/EqItemMixCreatorWnd.h"
#include "client/features/item_mixing/QdCommonTypeMixer.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

// Takes no window: it clears the one shared QdCommonTypeMixer and leaves the controls as they are.
void ScriptDeleteCommonMixerInfo() { Kt::TSingleton<QdCommonTypeMixer>::Instance().Clear(); }
void ScriptUpdateCommonTypeMixer(lwUIWnd kWnd) { UpdateCommonTypeMixer(kWnd.GetWnd()); }
void ScriptStartCommonTypeMixer(lwUIWnd kWnd) { StartCommonTypeMixer(kWnd.GetWnd()); }
void ScriptUpdateCardMixer(lwUIWnd kWnd) { UpdateCardMixer(kWnd.GetWnd()); }
void ScriptUpdateEqItemMixCreatorUI(lwUIWnd kWnd) { UpdateEqItemMixCreatorUI(kWnd.GetWnd()); }
void ScriptStartEpItemMixing(lwUIWnd kWnd) { StartEqItemMixing(kWnd.GetWnd()); }
// Scripts pass a window here as they do for the start call, but stopping needs none, so the
// argument is dropped.
void ScriptStopEpItemMixing(lwUIWnd) { StopEqItemMixing(); }
// The insurance and the rate-up buttons share one handler; the flag alone tells it which of the
// two frames was pressed.
void ScriptUpdateEpItemMixInsurance(lwUIWnd kButton) { UpdateEqItemMixExtra(kButton.GetWnd(), true); }
void ScriptUpdateEpItemMixProbability(lwUIWnd kButton) { UpdateEqItemMixExtra(kButton.GetWnd(), false); }
void ScriptCallEqItemMixToolTip(lwUIWnd kIcon) { CallEqItemMixToolTip(kIcon.GetWnd()); }

}  // namespace

// The quoted strings are what scripts call by, so changing one breaks its callers even though the
// C++ still compiles.
void RegisterItemMixScript(lua_State* L) {
  lua_tinker::def(L, "DeleteCommonMixerInfo", &ScriptDeleteCommonMixerInfo);
  lua_tinker::def(L, "UpdateCommonTypeMixer", &ScriptUpdateCommonTypeMixer);
  lua_tinker::def(L, "StartCommonTypeMixer", &ScriptStartCommonTypeMixer);
  lua_tinker::def(L, "UpdateEqItemMixCreatorUI", &ScriptUpdateEqItemMixCreatorUI);
  lua_tinker::def(L, "StartEpItemMixing", &ScriptStartEpItemMixing);
  lua_tinker::def(L, "StopEpItemMixing", &ScriptStopEpItemMixing);
  lua_tinker::def(L, "UpdateEpItemMixInsuranc", &ScriptUpdateEpItemMixInsurance);
  lua_tinker::def(L, "UpdateEpItemMixProbability", &ScriptUpdateEpItemMixProbability);
  lua_tinker::def(L, "CallEqItemMixToolTip", &ScriptCallEqItemMixToolTip);
  // Registered without a wrapper: lua_tinker takes the argument types from the function pointer,
  // so a changed signature in the mixer's header also changes what scripts have to pass.
  lua_tinker::def(L, "OnCallMonsterCardMixerType2", &CallCardMixer);
  lua_tinker::def(L, "OnUpdateMonsterCardMixerType2", &ScriptUpdateCardMixer);
  lua_tinker::def(L, "OnClickMonsterCardMixerType2Start", &StartCardMixer);
  lua_tinker::def(L, "SetMonsterCardMixerType2Ins", &ToggleCardMixerInsurance);
  lua_tinker::def(L, "SetDefaultInsItemNo", &SetCardMixerDefaultInsItemNo);
  lua_tinker::def(L, "OnCloseMonsterCardMixerType2", &CloseCardMixer);
  lua_tinker::def(L, "CallCostumeMixNpcMenu", &CallCostumeMixNpcMenu);
  lua_tinker::def(L, "CallCostumeMixUI", &CallCostumeMixUI);
  lua_tinker::def(L, "OnDragDropCostumeMixItem", &OnDragDropCostumeMixItem);
  lua_tinker::def(L, "StartCostumeMixing", &StartCostumeMixing);
  lua_tinker::def(L, "UpdateCostumeMixUI", &UpdateCostumeMixUI);
}
