/*
 * Gives the scripts their global functions for mixing costumes. RegisterWrapper binds each script
 * name to a small function that forwards to the one mix manager, or to the item pages and the
 * preview it owns access to. Nothing is stored here: slots, mix points, reload count and page
 * position are all asked of the manager at call time. A few names are bound straight to functions
 * of the managers. RegisterWrapper has to run on a Lua state before its scripts call any of these
 * names.
 */
#include "client/features/trade/lwCostumeMix.h"

#include <cstdint>

#include "client/features/trade/QdCSGachaMgr.h"
#include "client/features/trade/QdCostumeMixMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

namespace lwCostumeMix {
namespace {

// Fetches the shared instance at each call, so no wrapper keeps a pointer of its own.
QdCostumeMixMgr& Mix() { return QdCostumeMixMgr::Instance(); }

// Scripts hold windows as lwUIWnd; the wrappers taking one unwrap it and pass the raw window on
// without testing it for null here.
bool InsertSlotForMix(lwUIWnd kIcon) { return Mix().InsertSlotForMix(kIcon.GetWnd()); }
bool RemoveSlot(lwUIWnd kIcon) { return Mix().RemoveSlot(kIcon.GetWnd()); }
bool IsInSlot(lwUIWnd kIcon) { return Mix().IsInSlot(kIcon.GetWnd()); }
int32_t GetCurMixPoint() { return Mix().GetCurMixPoint(); }
bool SetCurMixPoint(int32_t iPoint) { return Mix().SetCurMixPoint(iPoint); }
int32_t GetMinMixPoint() { return Mix().GetMinMixPoint(); }
int32_t GetMaxMixPoint() { return Mix().GetMaxMixPoint(); }
// The manager's text is wrapped in lwWString, the string type handed to scripts.
lwWString GetCurrentPointState() { return lwWString(Mix().GetCurrentPointState()); }
bool ClearAllSlotUI() { return Mix().ClearAllSlotUI(); }
bool CallSlotItemToolTip(int32_t iSlot) { return Mix().CallSlotItemToolTip(iSlot); }
bool SetPreviewEquipItem(lwUIWnd kCell) { return Mix().Preview().PreviewCell(kCell.GetWnd()); }
void ClearPreviewEquipItem() { Mix().Preview().Clear(); }
// The preview works on the groups of the item pages, so the pages are passed along with the group
// number.
bool EquipPreviewRareGroupItem(int32_t iGroup) { return Mix().Preview().PreviewRareGroup(Mix().Pages(), iGroup); }
int32_t GetRemainReloadCnt() { return Mix().GetRemainReloadCnt(); }
bool DecRemainReloadCnt() { return Mix().DecRemainReloadCnt(); }
void ReqMixUpReady() { Mix().ReqMixUpReady(); }
bool ShowSubUIPreviewRoulletTbl(int32_t iPoint) { return Mix().ShowSubUIPreviewRoulletTbl(iPoint); }
void ClearSlotInfo() { Mix().ClearSlotInfo(); }
// Builds the pages of one part; the functions below then move through them by step or by page
// number, with separate calls for the rare items.
bool ShowPart(uint8_t byPart) { return Mix().Pages().BuildPart(byPart); }
bool PrevItemPage() { return Mix().Pages().PrevItemPage(); }
bool NextItemPage() { return Mix().Pages().NextItemPage(); }
bool ShowItemPage(int32_t iPage) { return Mix().Pages().ShowItemPage(iPage); }
bool ShowRareItemPage(int32_t iPage) { return Mix().Pages().ShowRarePage(iPage); }
bool PrevRareItemPage() { return Mix().Pages().PrevRarePage(); }
bool NextRareItemPage() { return Mix().Pages().NextRarePage(); }
int32_t GetMaxRareItemPage() { return Mix().Pages().MaxRarePage(); }
bool CallRareGroupTooltip(int32_t iGroup) { return Mix().Pages().CallRareGroupTooltip(iGroup); }

}  // namespace
}  // namespace lwCostumeMix

void lwCostumeMix::RegisterWrapper(lua_State* L) {
  // The quoted names are what scripts call. Changing one breaks its callers at run time, not at
  // compile time, while the C++ function behind it can be renamed freely.
  lua_tinker::def(L, "CostumeMixShowPart", &ShowPart);
  lua_tinker::def(L, "CostumeMixPrevItemPage", &PrevItemPage);
  lua_tinker::def(L, "CostumeMixNextItemPage", &NextItemPage);
  lua_tinker::def(L, "CostumeMixShowItemPage", &ShowItemPage);
  lua_tinker::def(L, "CostumeMixShowRareItemPage", &ShowRareItemPage);
  lua_tinker::def(L, "CostumeMixPrevRareItemPage", &PrevRareItemPage);
  lua_tinker::def(L, "CostumeMixNextRareItemPage", &NextRareItemPage);
  lua_tinker::def(L, "CostumeMix_GetMaxRareItemPage", &GetMaxRareItemPage);
  lua_tinker::def(L, "CostumeMixCallRareGroupTooltip", &CallRareGroupTooltip);
  lua_tinker::def(L, "CostumeMixInsertSlotForMix", &InsertSlotForMix);
  lua_tinker::def(L, "CostumeMixRemoveSlot", &RemoveSlot);
  lua_tinker::def(L, "CostumeMixGetCurMixPoint", &GetCurMixPoint);
  lua_tinker::def(L, "CostumeMixSetCurMixPoint", &SetCurMixPoint);
  lua_tinker::def(L, "CostumeMixGetMinMixPoint", &GetMinMixPoint);
  lua_tinker::def(L, "CostumeMixGetMaxMixPoint", &GetMaxMixPoint);
  lua_tinker::def(L, "CostumeMixGetCurrentPointState", &GetCurrentPointState);
  lua_tinker::def(L, "CostumeMixClearAllSlotUI", &ClearAllSlotUI);
  lua_tinker::def(L, "CostumeMixGetRemainReloadCnt", &GetRemainReloadCnt);
  lua_tinker::def(L, "CostumeMixDecRemainReloadCnt", &DecRemainReloadCnt);
  // Bound without a wrapper, so the manager function's own parameters are what the script has to
  // pass; changing its signature changes the script call.
  lua_tinker::def(L, "CostumeMixReqResultItemList", &QdCSGachaMgr::RequestItemList);
  lua_tinker::def(L, "CostumeMixReqMixUpReady", &ReqMixUpReady);
  // This request and the next are also bound directly to the manager's functions.
  lua_tinker::def(L, "CostumeMixReqRoulletReload", &QdCostumeMixMgr::ReqRoulletReload);
  lua_tinker::def(L, "CostumeMixReqGetResultItem", &QdCostumeMixMgr::ReqGetResultItem);
  lua_tinker::def(L, "CostumeMixShowSubUIPreviewRoulletTbl", &ShowSubUIPreviewRoulletTbl);
  // The script spelling is "PreView" while the C++ name has "Preview"; a search for one does not
  // find the other when letter case counts.
  lua_tinker::def(L, "CostumeMixSetPreViewEquipItem", &SetPreviewEquipItem);
  lua_tinker::def(L, "CostumeMix_CallSlotItemToolTip", &CallSlotItemToolTip);
  lua_tinker::def(L, "CostumeMixClearPreViewEquipItem", &ClearPreviewEquipItem);
  lua_tinker::def(L, "CostumeMixEquipPreViewRareGroupItem", &EquipPreviewRareGroupItem);
  lua_tinker::def(L, "CostumeMix_IsInSlot", &IsInSlot);
  lua_tinker::def(L, "CostumeMix_ClearSlotInfo", &ClearSlotInfo);
}
