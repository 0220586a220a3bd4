/*
 * Binds the gacha tab's functions to Lua. Most of the bound functions are thin forwards that fetch
 * the QdCSGachaMgr singleton on each call and pass on to it, its page object or its preview;
 * window arguments arrive as lwUIWnd and are unwrapped with GetWnd. The two item tooltips do more:
 * they decode the item from the data attached to a window and share ShowItemTooltip. No state is
 * kept here, so what one script call changes is seen by the next only through the manager.
 */
#include "client/features/trade/lwCSGacha.h"

#include <array>
#include <cstdint>

#include "client/features/trade/QdCSGachaMgr.h"
#include "client/features/trade/QdGachaRoulette.h"
#include "client/features/trade/tagCashShopPreviewEntry.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "xui/base/CXUI_Wnd.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"

namespace lwCSGacha {
namespace {

// Fetched anew on each call, so no wrapper holds a reference of its own. The wrappers exist
// because lua_tinker::def takes plain functions, while these calls need the manager object.
QdCSGachaMgr& Gacha() { return QdCSGachaMgr::Instance(); }
QdGachaPages& Pages() { return Gacha().Pages(); }

void UpdateCoinCnt(lwUIWnd kWindow) { QdCSGachaMgr::UpdateCoinCount(kWindow.GetWnd()); }
bool ReqStartRoulette() { return Gacha().ReqStartRoulette(); }
int32_t GetRemainReloadCnt() { return Gacha().GetRemainReloadCnt(); }
bool DecRemainReloadCnt() { return Gacha().DecRemainReloadCnt(); }
// Item pages, page bundles and rare pages each have their own moves and current number on the same
// page object. The moves and shows hand their bool back to the script; the setters return nothing.
bool PrevItemPage() { return Pages().PrevItemPage(); }
bool NextItemPage() { return Pages().NextItemPage(); }
int32_t GetCurrentPage() { return Pages().CurrentPage(); }
void SetCurrentPage(int32_t iPage) { Pages().SetCurrentPage(iPage); }
bool ShowItemPage(int32_t iPage) { return Pages().ShowItemPage(iPage); }
bool ShowPageBundle(int32_t iBundle) { return Pages().ShowBundle(iBundle); }
bool PrevPageBundle() { return Pages().PrevBundle(); }
bool NextPageBundle() { return Pages().NextBundle(); }
int32_t GetCurrentPageBundle() { return Pages().CurrentBundle(); }
void SetCurrentPageBundle(int32_t iBundle) { Pages().SetCurrentBundle(iBundle); }
bool ShowRareItemPage(int32_t iPage) { return Pages().ShowRarePage(iPage); }
bool PrevRareItemPage() { return Pages().PrevRarePage(); }
bool NextRareItemPage() { return Pages().NextRarePage(); }
int32_t GetCurrentRareItemPage() { return Pages().CurrentRarePage(); }
void SetCurrentRareItemPage(int32_t iPage) { Pages().SetCurrentRarePage(iPage); }
int32_t GetMaxRareItemPage() { return Pages().MaxRarePage(); }
bool CallRareGroupTooltip(int32_t iGroup) { return Pages().CallRareGroupTooltip(iGroup); }
// The tooltip of the item a cell or preview icon holds, for its period;
// item 0 for a window without one.
bool ShowItemTooltip(const XUI::CXUI_Wnd* pkWnd, int32_t iItemNo, int32_t iTimeUnit, int32_t iPeriod) {
  // False means only that there was no window to place the tooltip at. A window without a readable
  // item still gives true, with item 0 passed on.
  if (pkWnd == nullptr) return false;
  // The tooltip is placed at the window's total location, not at the mouse.
  const POINT3INT kAt = pkWnd->TotalLocation();
  UIScriptServices().ShowTimedItemNoToolTip(iItemNo, POINT2(kAt.x, kAt.y), iTimeUnit, iPeriod);
  return true;
}

bool CallItemToolTip(lwUIWnd kCell) {
  tagGambleItem kItem;
  // A failed read is replaced by a fresh item, so nothing a partial read may have written reaches
  // the tooltip.
  if (!QdGachaRoulette::ReadCell(kCell.GetWnd(), kItem)) kItem = tagGambleItem();
  return ShowItemTooltip(kCell.GetWnd(), kItem.iItemNo, kItem.byTimeUnit, kItem.sPeriod);
}

bool CallEquipItemToolTip(lwUIWnd kIcon) {
  const XUI::CXUI_Wnd* pkIcon = kIcon.GetWnd();
  std::array<uint8_t, tagCashShopPreviewEntry::kBytes> kBytes{};
  // The size must match exactly before the bytes are copied, so data of another layout on the icon
  // is not decoded as a preview entry. The null test comes first because the other two use the
  // pointer. When any of the three fails, a default entry is shown instead.
  const bool bEntry = pkIcon != nullptr && pkIcon->GetCustomDataSize() == kBytes.size() &&
                      pkIcon->CopyCustomDataTo(kBytes.data(), kBytes.size());
  const tagCashShopPreviewEntry kEntry = bEntry ? tagCashShopPreviewEntry::FromBytes(kBytes) : tagCashShopPreviewEntry();
  return ShowItemTooltip(pkIcon, kEntry.iItemNo, kEntry.byTimeUnit, kEntry.wPeriod);
}

bool SetPreviewEquipItem(lwUIWnd kCell) { return Gacha().Preview().PreviewCell(kCell.GetWnd()); }
void ClearPreviewEquipItem() { Gacha().Preview().Clear(); }
// The preview object is handed the page object along with the group number, as it is called on its
// own and not through the pages.
bool EquipPreviewRareGroupItem(int32_t iGroup) { return Gacha().Preview().PreviewRareGroup(Pages(), iGroup); }

}  // namespace
}  // namespace lwCSGacha

// The strings are the names scripts call, and several differ from the C++ names, such as "PreView"
// against Preview; changing one breaks the scripts that use it, without a compile error. Entries
// that point straight at QdCSGachaMgr need no object and so no wrapper. The parameter types of
// each function decide what a script has to pass, so a changed signature changes the script side
// too.
void lwCSGacha::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "ReqCSGachaItemList", &QdCSGachaMgr::RequestItemList);
  lua_tinker::def(L, "CallCSGachaBuyCoinUI", &QdCSGachaMgr::CallBuyCoinUI);
  lua_tinker::def(L, "UpdateCSGachaCoinCnt", &UpdateCoinCnt);
  lua_tinker::def(L, "ReqStartCSGachaRoulette", &ReqStartRoulette);
  lua_tinker::def(L, "ReqReloadCSGachaRoulette", &QdCSGachaMgr::ReqReloadRoulette);
  lua_tinker::def(L, "ReqGetCSGachaResultItem", &QdCSGachaMgr::ReqGetResultItem);
  lua_tinker::def(L, "GetCSGachaRemainReloadCnt", &GetRemainReloadCnt);
  lua_tinker::def(L, "DecCSGachaRemainReloadCnt", &DecRemainReloadCnt);
  lua_tinker::def(L, "PrevCSGachaItemPage", &PrevItemPage);
  lua_tinker::def(L, "NextCSGachaItemPage", &NextItemPage);
  lua_tinker::def(L, "GetCSGachaCurrentPage", &GetCurrentPage);
  lua_tinker::def(L, "SetCSGachaCurrentPage", &SetCurrentPage);
  lua_tinker::def(L, "ShowCSGachaItemPage", &ShowItemPage);
  lua_tinker::def(L, "ShowCSGachaPageBundle", &ShowPageBundle);
  lua_tinker::def(L, "PrevCSGachaPageBundle", &PrevPageBundle);
  lua_tinker::def(L, "NextCSGachaPageBundle", &NextPageBundle);
  lua_tinker::def(L, "GetCSGachaCurrentPageBundle", &GetCurrentPageBundle);
  lua_tinker::def(L, "SetCSGachaCurrentPageBundle", &SetCurrentPageBundle);
  lua_tinker::def(L, "ShowCSGachaRareItemPage", &ShowRareItemPage);
  lua_tinker::def(L, "PrevCSGachaRareItemPage", &PrevRareItemPage);
  lua_tinker::def(L, "NextCSGachaRareItemPage", &NextRareItemPage);
  lua_tinker::def(L, "GetCSGachaCurrentRareItemPage", &GetCurrentRareItemPage);
  lua_tinker::def(L, "SetCSGachaCurrentRareItemPage", &SetCurrentRareItemPage);
  lua_tinker::def(L, "GetCSGachaMaxRareItemPage", &GetMaxRareItemPage);
  lua_tinker::def(L, "CallCSGachaRareGroupTooltip", &CallRareGroupTooltip);
  lua_tinker::def(L, "SetCSGachaPreViewEquipItem", &SetPreviewEquipItem);
  lua_tinker::def(L, "CallCSGachaItemToolTip", &CallItemToolTip);
  lua_tinker::def(L, "CallCSGachaEquipItemToolTip", &CallEquipItemToolTip);
  lua_tinker::def(L, "ClearCSGachaPreViewEquipItem", &ClearPreviewEquipItem);
  lua_tinker::def(L, "EquipCSGachaPreViewRareGroupItem", &EquipPreviewRareGroupItem);
}
