/*
 * Gives Lua its global functions for the rarity build-up and passes the calls on. Opening a window
 * goes through mixui, Display draws the manager's target into the window, and the run itself is
 * left to the shared manager. No state is held here, so scripts and the icon drop see the same
 * target and the same run.
 */
#include "client/features/item_processing/rarity_buildup/lwUIItemRarityBuildUp.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_processing/rarity_buildup/QdItemRarityBuildUpMgr.h"
#include "client/features/item_processing/rarity_buildup/RarityBuildUpWnd.h"
#include "client/script/LuaClass.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

QdItemRarityBuildUpMgr& BuildUp() { return Kt::TSingleton<QdItemRarityBuildUpMgr>::Instance(); }

}  // namespace

// The strings are the names that scripts call: "Cancle_RarityBuildUp" reaches Cancel. Changing a
// string breaks the scripts that use it, while the C++ names can change freely.
void lwUIItemRarityBuildUp::Register(lua_State* L) {
  lua_tinker::def(L, "CallItemBuildUpUI", &lwUIItemRarityBuildUp::CallItemBuildUpUI);
  lua_tinker::def(L, "CallItemBuildUpSelectUI", &lwUIItemRarityBuildUp::CallItemBuildUpSelectUI);
  lua_tinker::def(L, "Clear_RarityBuildUp", &lwUIItemRarityBuildUp::Clear);
  lua_tinker::def(L, "Display_RarityBuildUp", &lwUIItemRarityBuildUp::Display);
  lua_tinker::def(L, "DisplayResultItem_RarityBuildUp", &lwUIItemRarityBuildUp::DisplayResultItem);
  lua_tinker::def(L, "OnTick_RarityBuildUp", &lwUIItemRarityBuildUp::OnTick);
  lua_tinker::def(L, "CheckUI_RarityBuildUp", &lwUIItemRarityBuildUp::CheckUI);
  lua_tinker::def(L, "Start_RarityBuildUp", &lwUIItemRarityBuildUp::Start);
  lua_tinker::def(L, "Cancle_RarityBuildUp", &lwUIItemRarityBuildUp::Cancel);
  lua_tinker::def(L, "Check_RarityBuildUp", &lwUIItemRarityBuildUp::Check);
}

void lwUIItemRarityBuildUp::CallItemBuildUpUI() { mixui::ActivateBound(L"SFRM_ITEM_RARITY_BUILDUP"); }

void lwUIItemRarityBuildUp::CallItemBuildUpSelectUI() { mixui::ActivateBound(L"ITEM_RARITY_BUILD_UP_SELECT"); }

void lwUIItemRarityBuildUp::Clear() { BuildUp().Clear(); }

void lwUIItemRarityBuildUp::Display() {
  const int32_t iItemNo = BuildUp().GetTargetItem().ItemNo();
  XUI::CXUI_Wnd* pkWindow = RarityBuildUpWnd::Window();
  XUI::CXUI_Wnd* pkFrame = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_ITEM") : nullptr;
  // Item number 0 stands for no target; the frame is then left as it is, not emptied.
  if (iItemNo == 0 || pkFrame == nullptr) return;
  mixui::StoreItemNo(*pkFrame, iItemNo);
  mixui::DrawItemIcon(*pkFrame, iItemNo, false);
}

void lwUIItemRarityBuildUp::OnTick() { BuildUp().Tick(); }

// The manager needs the clicked control itself, because it counts that check button as already
// toggled when it decides whether the build-up button is enabled.
bool lwUIItemRarityBuildUp::CheckUI(lwUIWnd kClicked) { return BuildUp().CheckUI(kClicked.GetWnd()); }

bool lwUIItemRarityBuildUp::Start() { return BuildUp().Start(); }

bool lwUIItemRarityBuildUp::Cancel() { return BuildUp().Cancel(); }

bool lwUIItemRarityBuildUp::Check() { return BuildUp().Check(); }
