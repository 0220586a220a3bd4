/*
 * Installs the conversions that carry windows to and from scripts, and queues a registration that
 * prepares a script state. That registration sets the hooks that clean up after destroyed windows
 * and released list items, resets the layer's shared values, then registers the classes.
 */
#include "client/uiscript/UIScriptLibrary.h"

#include "client/script/LuaValue.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/ScriptWindows.h"
#include "client/uiscript/QdActiveStatus.h"
#include "client/uiscript/QdSkillGauge.h"
#include "client/uiscript/ScriptOwnerLinks.h"
#include "client/uiscript/lwAchieveNfyMgr.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/lwItemResData.h"
#include "client/uiscript/lwUIListItem.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"

namespace {

void PushWindowValue(lua_State* L, XUI::CXUI_Wnd* window) { lua_tinker::PushValue(L, lwUIWnd(window)); }

XUI::CXUI_Wnd* ReadWindowValue(lua_State* L, int index, bool raise) {
  if (lua_isnil(L, index)) return nullptr;
  // Nil has already been answered with null, so neither look-up sees it; raise chooses between
  // Self and FindSelf for the rest.
  const lwUIWnd* value = raise ? lua_tinker::Self<lwUIWnd>(L, index) : lua_tinker::FindSelf<lwUIWnd>(L, index);
  return value != nullptr ? value->GetWnd() : nullptr;
}

// Both registries are told by the window's address. An entry left behind would point at a dead
// window, or at a new one that got the same address.
void ForgetDestroyedWindow(XUI::CXUI_Wnd* window) {
  ScriptBorrowRegistry::Leave(window);
  ScriptOwnerLinks::Forget(window);
}

void ForgetReleasedListItem(XUI::tagListItem* item) { ScriptBorrowRegistry::Leave(item); }

// A new script state: the layer's program-wide values start afresh.
void RegisterUIScriptGroups(lua_State* L) {
  XUI::Globals().windowDestroyedHook = &ForgetDestroyedWindow;
  XUI::Globals().listItemReleasedHook = &ForgetReleasedListItem;
  // The resets come before the registrations, so nothing from an earlier script state carries over
  // into this one.
  ResetUIScriptLayer();
  QdSkillGauge::Instance().Reset();
  lwUIWnd::Register(L);
  lwUIListItem::Register(L);
  lwItemResData::Register(L);
  lwAchieveNfyMgr::RegisterScript(L);
  QdActiveStatus::Register(L);
}

}  // namespace

void InstallUIScriptLibrary() {
  ScriptWindows::Install(&PushWindowValue, &ReadWindowValue);
  AddScriptRegistration(&RegisterUIScriptGroups);
}
