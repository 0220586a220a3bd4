/*
 * Shows the houses of the home towns one page at a time, with their level, owner, state and
 * auction. The handlers bound in Register change the town, view type or page kept by the
 * QdHomeListMgr singleton, then RefreshBoard reads the current page back and redraws the slots and
 * page numbers. Filter handlers redraw only when the manager reports a change. The side-job board
 * uses BuildPageNumbers from here for its own pager.
 */
#include "client/features/housing/TownBoardWindow.h"

#include <array>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/HomeDropDown.h"
#include "client/features/housing/HomePaging.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeVisitRights.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdPageControl.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace TownBoardWindow {

namespace {

constexpr const wchar_t* kBoardId = L"FRM_HOME_TOWN_BOARD";
constexpr uint16_t kHomeListRequest = 17219;
constexpr uint8_t kListTownBoard = 0;
constexpr int32_t kAllTownsText = 201002;
constexpr int32_t kNotInAuctionText = 201016;
// Indexed by view type, so the order must match the types SetTownBoardViewType takes. Entry 0 is
// the caption the board opens with.
constexpr std::array<int32_t, QdHomeListMgr::kViewTypeCount> kViewTypeTexts{201032, 201012, 201013, 201014, 201015};
// The time left in an auction is shown down to minutes; seconds are left out of the mask.
constexpr int32_t kRemainingMask = HomeTexts::TP_DAY | HomeTexts::TP_HOUR | HomeTexts::TP_MINUTE;
constexpr int64_t kCopperPerGold = 10000;

QdHomeListMgr& Houses() { return QdHomeListMgr::Instance(); }

// Serves the handlers here and, as a callback, HomePaging. A null board is let through because the
// board may be closed when a handler runs.
void RefreshBoard(XUI::CXUI_Wnd* pkBoard) {
  if (pkBoard == nullptr) return;
  RefreshTownBoardList(pkBoard);
  BuildPageNumbers(pkBoard->GetControl(L"FRM_PAGE"), Houses().TownBoardPager());
}

// Sets the text and the value behind it together, so a caption cannot show one filter and carry
// another. With no board or no such control, nothing is set.
void SetCaption(XUI::CXUI_Wnd* pkBoard, const wchar_t* pcId, const std::wstring& kText, const void* pvData,
                size_t uiSize) {
  XUI::CXUI_Wnd* pkCaption = pkBoard != nullptr ? pkBoard->GetControl(pcId) : nullptr;
  if (pkCaption == nullptr) return;
  pkCaption->VSetText(kText);
  pkCaption->SetCustomData(pvData, uiSize);
}

void SetTownCaption(XUI::CXUI_Wnd* pkBoard, const std::wstring& kText, int16_t sTown) {
  SetCaption(pkBoard, L"SFRM_TOWN_ADDR", kText, &sTown, sizeof(sTown));
}

void SetViewTypeCaption(XUI::CXUI_Wnd* pkBoard, const std::wstring& kText, int32_t iType) {
  SetCaption(pkBoard, L"SFRM_ALIGN_CATE", kText, &iType, sizeof(iType));
}

// The player's own house reads 201014 in auction and 201012 otherwise; another's reads 201012 or
// 201013 by the visit right. Another's auction is not tested, as SetTownBoardItem hides the label
// then.
std::wstring StateText(const SHouseInfo& kHouse, bool bMine) {
  if (bMine && kHouse.InAuction()) return TTW(201014);
  return TTW(bMine || CheckVisitRight(kHouse) != HVR_NONE ? 201012 : 201013);
}

void OnSendTownHomeList() {
  Kt::Stream kPacket(kHomeListRequest);
  kPacket.Push(kListTownBoard);
  g_kNetwork.SendPacket(kPacket);
}

void OnClickTownNumber(lwUIWnd kWnd) {
  HomeDropDown kDrop(L"FRM_TOWN_NUMBER_SELECT");
  if (!kDrop.IsOpen()) return;
  // Town 0 means all towns. Each row holds an int16_t, the type OnClickTownNumberItem copies out.
  const int16_t sAll = 0;
  kDrop.AddRow(TTW(kAllTownsText), &sAll, sizeof(sAll));
  for (int16_t sTown : Houses().OpenTowns()) kDrop.AddRow(HomeTexts::GetTownName(sTown), &sTown, sizeof(sTown));
  kDrop.Place(kWnd.GetWnd());
}

void OnClickTownNumberItem(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkRow = kWnd.GetWnd();
  int16_t sTown = 0;
  if (pkRow == nullptr || !pkRow->CopyCustomDataTo(&sTown, sizeof(sTown))) return;
  // The filter is set before anything is drawn, since the page is built from it. When the manager
  // answers false, the caption stays as well, unlike on the side-job board.
  if (!Houses().SetTownBoardTown(sTown)) return;
  XUI::CXUI_Wnd* pkBoard = ActiveBoard();
  SetTownCaption(pkBoard, pkRow->Text(), sTown);
  RefreshBoard(pkBoard);
}

void OnClickViewType(lwUIWnd kWnd) {
  HomeDropDown kDrop(L"FRM_TOWN_HOME_STATE_SELECT");
  if (!kDrop.IsOpen()) return;
  // The rows carry the view type as an int32_t index, which also picks their text.
  for (int32_t iType = 0; iType < QdHomeListMgr::kViewTypeCount; ++iType) {
    kDrop.AddRow(TTW(kViewTypeTexts[static_cast<size_t>(iType)]), &iType, sizeof(iType));
  }
  kDrop.Place(kWnd.GetWnd());
}

void OnClickViewTypeItem(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkRow = kWnd.GetWnd();
  int32_t iType = 0;
  if (pkRow == nullptr || !pkRow->CopyCustomDataTo(&iType, sizeof(iType))) return;
  // As with the town, a choice the manager answers with false leaves caption and list alone.
  if (!Houses().SetTownBoardViewType(iType)) return;
  XUI::CXUI_Wnd* pkBoard = ActiveBoard();
  SetViewTypeCaption(pkBoard, pkRow->Text(), iType);
  RefreshBoard(pkBoard);
}

// The six step handlers share one path: MovePage gets this board's pager, the step to take and the
// redraw. Prev and Next are the single steps, PrevGroup and NextGroup the jumps.
void OnClickBeginPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().TownBoardPager(), kWnd.GetWnd(), &QdPageControl::First, &RefreshBoard);
}
void OnClickPrevPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().TownBoardPager(), kWnd.GetWnd(), &QdPageControl::Prev, &RefreshBoard);
}
void OnClickNextPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().TownBoardPager(), kWnd.GetWnd(), &QdPageControl::Next, &RefreshBoard);
}
void OnClickEndPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().TownBoardPager(), kWnd.GetWnd(), &QdPageControl::End, &RefreshBoard);
}
void OnClickJumpPrevPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().TownBoardPager(), kWnd.GetWnd(), &QdPageControl::PrevGroup, &RefreshBoard);
}
void OnClickJumpNextPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().TownBoardPager(), kWnd.GetWnd(), &QdPageControl::NextGroup, &RefreshBoard);
}

void OnClickPage(lwUIWnd kWnd) { HomePaging::GoToNumber(Houses().TownBoardPager(), kWnd.GetWnd(), &RefreshBoard); }

void TestAddTownBoardItem(int32_t iTown, int32_t iHouse, bool bQuiet) {
  SHomeAddr kAddr;
  kAddr.Town = static_cast<uint16_t>(iTown);
  kAddr.House = static_cast<uint32_t>(iHouse);
  // An empty address asks for a random house. The upper bound is the largest int16_t, the type
  // SHouseInfo keeps its town in.
  if (kAddr.IsEmpty()) {
    kAddr.Town = static_cast<uint16_t>(Kt::RandomInRange(1, 32767));
    kAddr.House = static_cast<uint32_t>(Kt::RandomInRange(1, 32767));
  }
  Houses().AddTestHouse(kAddr);
  // The quiet form lets a script add several houses without opening the board for each.
  if (!bQuiet) OpenTownBoard();
}

}  // namespace

XUI::CXUI_Wnd* ActiveBoard() { return FindOpenHomeWindow(kBoardId); }

void OpenTownBoard() {
  XUI::CXUI_Wnd* pkBoard = ActiveBoard();
  if (pkBoard == nullptr) pkBoard = ActivateHomeWindow(kBoardId);
  // Activation can fail too, and then neither captions nor list are touched.
  if (pkBoard == nullptr) return;
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->RegistPositionBoundWnd(kBoardId, L"CloseUI");
  SetTownCaption(pkBoard, TTW(kAllTownsText), 0);
  SetViewTypeCaption(pkBoard, TTW(kViewTypeTexts[0]), 0);
  RefreshBoard(pkBoard);
}

void RefreshTownBoardList(XUI::CXUI_Wnd* pkBoard) {
  QdHomeListMgr::CONT_HOUSE kPage;
  Houses().GetTownBoardPage(kPage);
  auto kNext = kPage.begin();
  // Every slot is written: with 8 slots and 5 houses, the last three get a default SHouseInfo,
  // which SetTownBoardItem hides.
  for (XUI::CXUI_Wnd* pkSlot : BuilderSlots(pkBoard, L"BLD_ITEM_SLOT")) {
    SetTownBoardItem(pkSlot, kNext != kPage.end() ? (kNext++)->second : SHouseInfo());
  }
}

// Fills all children even for an empty house, so a reused slot keeps nothing from the page before.
void SetTownBoardItem(XUI::CXUI_Wnd* pkSlot, const SHouseInfo& kHouse) {
  if (pkSlot == nullptr) return;
  const bool bMine = Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kHouse.ownerGuid);
  const bool bAuction = kHouse.InAuction();
  pkSlot->VVisible(!kHouse.IsEmpty());
  pkSlot->SetOwnerGuid(kHouse.ownerGuid);
  SetAddrData(*pkSlot, kHouse.Address());
  SetChildText(pkSlot, L"SFRM_LEVEL", std::to_wstring(kHouse.level) + TTW(224));
  SetChildText(pkSlot, L"SFRM_LOC", HomeTexts::GetTownName(kHouse.town) + L" " + FormatTTW(201004, 0, kHouse.house));
  SetChildText(pkSlot, L"SFRM_OWNER", kHouse.ownerName);
  if (XUI::CXUI_Wnd* pkState = pkSlot->GetControl(L"SFRM_STATE")) {
    // This condition is the exact opposite of the bid button's below, so a slot shows one or the
    // other: the button for another player's auction, the state label for the rest.
    pkState->VVisible(bMine || !bAuction);
    pkState->VSetText(StateText(kHouse, bMine));
  }
  if (XUI::CXUI_Wnd* pkBid = pkSlot->GetControl(L"BTN_BIDDING")) {
    pkBid->VVisible(!bMine && bAuction);
    pkBid->SetEnable(!bMine && bAuction);
  }
  // The price is cut to whole gold, not rounded: 19999 copper shows as 1. Outside an auction the
  // text replaces the number, whatever currentPrice holds.
  SetChildText(pkSlot, L"SFRM_COST",
               bAuction ? std::to_wstring(kHouse.currentPrice / kCopperPerGold) : TTW(kNotInAuctionText));
  SetChildText(
      pkSlot, L"SFRM_CLOSE",
      bAuction ? HomeTexts::FormatTimeText(kHouse.auctionClose, kRemainingMask, false) : TTW(kNotInAuctionText));
}

// Gives the side-job board the same page-number drawing without tying it to this board's pager.
void BuildPageNumbers(XUI::CXUI_Wnd* pkPageControl, const QdPageControl& kPager) {
  UpdatePageNumbers(pkPageControl, kPager);
}

// The scripts find the handlers by these names, which do not always follow the function names, as
// the first one shows. Renaming a function is free; changing a string breaks its callers.
void Register(lua_State* L) {
  lua_tinker::def(L, "OnSendTown_HomeList", &OnSendTownHomeList);
  lua_tinker::def(L, "OnClickTownBoardTownNumber", &OnClickTownNumber);
  lua_tinker::def(L, "OnClickTownBoardTownNumberItem", &OnClickTownNumberItem);
  lua_tinker::def(L, "OnClickTownBoardListViewType", &OnClickViewType);
  lua_tinker::def(L, "OnClickTownBoardListViewTypeItem", &OnClickViewTypeItem);
  lua_tinker::def(L, "OnClickTownBoardBeginPage", &OnClickBeginPage);
  lua_tinker::def(L, "OnClickTownBoardPrevPage", &OnClickPrevPage);
  lua_tinker::def(L, "OnClickTownBoardNextPage", &OnClickNextPage);
  lua_tinker::def(L, "OnClickTownBoardEndPage", &OnClickEndPage);
  lua_tinker::def(L, "OnClickTownBoardJumpPrevPage", &OnClickJumpPrevPage);
  lua_tinker::def(L, "OnClickTownBoardJumpNextPage", &OnClickJumpNextPage);
  lua_tinker::def(L, "OnClickTownBoardPage", &OnClickPage);
  lua_tinker::def(L, "Test_AddTownBoardItem", &TestAddTownBoardItem);
}

}  // namespace TownBoardWindow
