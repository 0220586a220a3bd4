/*
 * Binds the cooking window's script class to the program-wide manager. Each script object holds
 * only its control; recipe, making count and option live in the manager, so all such objects see
 * the same state. Most calls pass straight through, while the drawing calls and the option switch
 * also hand over the control, from which the place in the window is found.
 */
#include "client/features/item_processing/cooking/lwUIItemCooking.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/cooking/QdItemCookingMgr.h"
#include "client/script/LuaClass.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

QdItemCookingMgr& Cooking() { return Kt::TSingleton<QdItemCookingMgr>::Instance(); }

}  // namespace

// The names given here are what the window's scripts call, so their spelling is part of the
// interface, "CallComfirmMessageBox" included. "ClearCookingData" and "Clear" reach the same
// method.
void lwUIItemCooking::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwUIItemCooking>(L, "ItemCookingWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("DisplaySrcIcon", &lwUIItemCooking::DisplaySrcIcon)
      .AddMethod("DisplayNeedItemIcon", &lwUIItemCooking::DisplayNeedItemIcon)
      .AddMethod("DisplayResultItemIcon", &lwUIItemCooking::DisplayResultItemIcon)
      .AddMethod("ClearCookingData", &lwUIItemCooking::Clear)
      .AddMethod("Clear", &lwUIItemCooking::Clear)
      .AddMethod("SendReqItemCooking", &lwUIItemCooking::SendReqItemCooking)
      .AddMethod("GetCookingNeedMoney", &lwUIItemCooking::GetCookingNeedMoney)
      .AddMethod("CallComfirmMessageBox", &lwUIItemCooking::CallConfirmMessageBox)
      .AddMethod("CheckOK", &lwUIItemCooking::CheckOK)
      .AddMethod("GetNowNeedItemCount", &lwUIItemCooking::GetNowNeedItemCount)
      .AddMethod("SetNowCooking", &lwUIItemCooking::SetNowCooking)
      .AddMethod("NowCooking", &lwUIItemCooking::NowCooking)
      .AddMethod("AddMakingCount", &lwUIItemCooking::AddMakingCount)
      .AddMethod("GetMakingCount", &lwUIItemCooking::GetMakingCount)
      .AddMethod("SetUseOptionItem", &lwUIItemCooking::SetUseOptionItem)
      .AddMethod("NextResultItem", &lwUIItemCooking::NextResultItem);
}

void lwUIItemCooking::DisplaySrcIcon() { Cooking().DisplaySrcIcon(m_pkWnd); }

// The need index is the build index of the row two levels above the icon, the same rule the option
// switch follows. A control without such a row draws nothing.
void lwUIItemCooking::DisplayNeedItemIcon() {
  XUI::CXUI_Wnd* pkSlot = m_pkWnd != nullptr ? m_pkWnd->Parent() : nullptr;
  XUI::CXUI_Wnd* pkRow = pkSlot != nullptr ? pkSlot->Parent() : nullptr;
  if (pkRow != nullptr) Cooking().DisplayNeedItemIcon(pkRow->BuildIndex(), m_pkWnd);
}

void lwUIItemCooking::DisplayResultItemIcon() { Cooking().DisplayResultItemIcon(m_pkWnd); }
void lwUIItemCooking::Clear() { Cooking().Clear(); }
bool lwUIItemCooking::SendReqItemCooking(bool bFinished) { return Cooking().SendReqItemCooking(bFinished); }
int32_t lwUIItemCooking::GetCookingNeedMoney() { return Cooking().GetNeedMoney(); }

// The 0 is a fixed return value for the script; it does not tell whether the box opened or the
// warning was given.
int32_t lwUIItemCooking::CallConfirmMessageBox() {
  Cooking().CallConfirmMessageBox();
  return 0;
}

int32_t lwUIItemCooking::CheckOK() { return Cooking().CheckOK(); }
int32_t lwUIItemCooking::GetNowNeedItemCount(int32_t iIndex) { return Cooking().GetNowNeedItemCount(iIndex); }
void lwUIItemCooking::SetNowCooking(bool bNow) { Cooking().SetNowCooking(bNow); }
bool lwUIItemCooking::NowCooking() { return Cooking().NowCooking(); }
int32_t lwUIItemCooking::AddMakingCount(int32_t iDelta) { return Cooking().AddMakingCount(iDelta); }
int32_t lwUIItemCooking::GetMakingCount() { return Cooking().GetMakingCount(); }
// The control goes along because the manager works out from it which need is being switched.
void lwUIItemCooking::SetUseOptionItem(bool bUse) { Cooking().SetUseOptionItem(m_pkWnd, bUse); }
// Takes the tick from the clock the drawing compares with, so a turn made by hand and the timed
// turns count in the same unit.
void lwUIItemCooking::NextResultItem() { Cooking().NextResultItem(QdItemCookingMgr::NowMs()); }
