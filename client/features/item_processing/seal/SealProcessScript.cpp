/*
 * Exposes the seal process to the window's Lua scripts under global names. Ticks, the run, the
 * stop and the delayed send are passed to the one shared process, while drawing and tooltips work
 * from data stored on the list's windows.
 */
#include "client/features/item_processing/seal/SealProcessScript.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/seal/QdSealProcess.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/SItemPos.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Image.h"

namespace SealProcessScript {
namespace {

QdSealProcess& Seal() { return Kt::TSingleton<QdSealProcess>::Instance(); }

void IconDraw(lwUIWnd kWnd) {
  auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(kWnd.GetWnd());
  if (pkImage == nullptr) return;
  // Stays 0 if the icon holds no number; AddSealItem stores it when the row is made.
  int32_t iItemNo = 0;
  pkImage->CopyCustomDataTo(&iItemNo, sizeof iItemNo);
  UIItemUseGlobals::SetItemIconImage(*pkImage, iItemNo, 1.0f);
  pkImage->SetInvalidate(true);
}

void IconToolTip(lwUIWnd kWnd) {
  const XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr || pkWnd->Parent() == nullptr) return;
  SItemPos kPos;
  // The position lies on the icon's parent, the row, since the icon's own data is the item number.
  if (!pkWnd->Parent()->CopyCustomDataTo(&kPos, sizeof kPos)) return;
  const POINT3INT kAt = pkWnd->TotalLocation();
  UIScriptServices().ShowItemToolTip(kPos, POINT2(kAt.x, kAt.y));
}

bool ListSelect(lwUIWnd kIcon, int32_t iMode) { return Seal().ListSelect(kIcon.GetWnd(), iMode); }
// Goes through StartRun, so an unseal scroll asks its question before anything is sent.
bool SendPacket(lwUIWnd kWindow) { return Seal().StartRun(kWindow.GetWnd()); }
void Stop() { Seal().Reset(); }
bool WatchingDelayedPacket() { return Seal().WatchDelayed(); }
bool SelectAll() { return Seal().SelectAll(); }

}  // namespace

void Register(lua_State* L) {
  // Scripts find these functions by the quoted names, so renaming one breaks its callers.
  lua_tinker::def(L, "ItemSealProcessIconDraw", &IconDraw);
  lua_tinker::def(L, "ItemSealProcessIconToolTip", &IconToolTip);
  lua_tinker::def(L, "ItemSealProcessListSelect", &ListSelect);
  lua_tinker::def(L, "ItemSealProcessSendPacket", &SendPacket);
  lua_tinker::def(L, "ItemSealProcessStop", &Stop);
  lua_tinker::def(L, "ItemSealProcessWatchingDelayedPacket", &WatchingDelayedPacket);
  lua_tinker::def(L, "ItemSealProcessSelectAll", &SelectAll);
}

}  // namespace SealProcessScript
