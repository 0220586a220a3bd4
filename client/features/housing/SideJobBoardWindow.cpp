/*
 * Shows the side jobs of houses one page at a time and lets the player ask to move to one of them.
 * The handlers bound in Register change the town, type or page kept by the QdHomeListMgr
 * singleton, and RefreshBoard then redraws the slots and page numbers from it. The window keeps no
 * rows of its own: each slot carries only its house's owner and address, and the move button reads
 * that address back. Drop-down rows carry their choice as raw data, so the code that adds a row
 * and the code that reads it must use the same integer type.
 */
#include "client/features/housing/SideJobBoardWindow.h"

#include <array>
#include <string>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientSwitches.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeDropDown.h"
#include "client/features/housing/HomePaging.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeVisitRights.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/TownBoardWindow.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace SideJobBoardWindow {

namespace {

constexpr const wchar_t* kBoardId = L"SFRM_SIDE_JOB_BOARD";
constexpr uint16_t kHomeListRequest = 17219;
// The byte after the message number picks the list: the town board sends the same request with 0.
constexpr uint8_t kListSideJobs = 2;
constexpr uint16_t kMoveToHouse = 17289;
constexpr uint16_t kAbilMoney = 513;
constexpr int64_t kLeastMoveMoney = 50;
constexpr int32_t kAllTownsText = 201002;
constexpr int32_t kConfirmBoxType = 27;
// Indexed by side-job category, so the order must match what SideJobCategory returns. Entry 0 also
// serves as the type caption when the board opens.
constexpr std::array<int32_t, QdHomeListMgr::kSideJobCategoryCount> kTypeTexts{201032, 201638, 201639, 201640,
                                                                               201641, 201642, 201643, 201644};

QdHomeListMgr& Houses() { return QdHomeListMgr::Instance(); }

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

// Writes every child even for an empty row, because slots are reused from page to page and would
// otherwise keep the last row's texts and address.
void SetSideJobBoardItem(XUI::CXUI_Wnd& kSlot, const SSideJobBoardRow& kRow) {
  const SHouseInfo& kHouse = kRow.house;
  kSlot.VVisible(!kHouse.IsEmpty());
  kSlot.SetOwnerGuid(kHouse.ownerGuid);
  // OnClickSideJobBoardMoveHome takes the address from the button's parent, so it has to sit on
  // the slot itself.
  SetAddrData(kSlot, kHouse.Address());
  SetChildText(&kSlot, L"SFRM_TOWN", HomeTexts::GetTownName(kHouse.town));
  SetChildText(&kSlot, L"SFRM_ADDRESS", FormatTTW(201004, 0, kHouse.house));
  // An empty row comes through here as type 0 and kind 0, so that pair too must give an index
  // inside kTypeTexts.
  const int32_t iType = QdHomeListMgr::SideJobCategory(kRow.type, kRow.kind);
  SetChildText(&kSlot, L"SFRM_SIDE_JOB", TTW(kTypeTexts[static_cast<size_t>(iType)]));
  // One decimal is kept, so a price of 12.5 reads 12.5%. The percent sign is joined on afterwards
  // and needs no escape in the format.
  SetChildText(&kSlot, L"SFRM_DISCOUNT_RATE", crt::Format(L"%.1f", static_cast<double>(kRow.price)) + L"%");
  if (XUI::CXUI_Wnd* pkMove = kSlot.GetControl(L"BTN_MOVE")) {
    // Without any right to visit the house the button is disabled and loses its text.
    const bool bOpen = CheckVisitRight(kHouse) != HVR_NONE;
    pkMove->SetEnable(bOpen);
    pkMove->VSetText(bOpen ? TTW(201602) : std::wstring());
  }
}

void RefreshSideJobBoardList(XUI::CXUI_Wnd* pkBoard) {
  QdHomeListMgr::CONT_SIDE_JOB_ROW kPage;
  Houses().GetSideJobPage(kPage);
  auto kNext = kPage.begin();
  // The loop runs over the slots, not the rows: with 10 slots and 7 rows, the last three get a
  // default row, whose empty house hides them.
  for (XUI::CXUI_Wnd* pkSlot : BuilderSlots(pkBoard, L"BLD_ITEM_SLOT")) {
    SetSideJobBoardItem(*pkSlot, kNext != kPage.end() ? *kNext++ : SSideJobBoardRow());
  }
}

// Also handed to HomePaging as the redraw callback. The null test covers the item handlers, which
// pass on whatever FindOpenHomeWindow gives.
void RefreshBoard(XUI::CXUI_Wnd* pkBoard) {
  if (pkBoard == nullptr) return;
  RefreshSideJobBoardList(pkBoard);
  TownBoardWindow::BuildPageNumbers(pkBoard->GetControl(L"FRM_PAGE"), Houses().SideJobPager());
}

// Only asks the server for the list; nothing is redrawn here.
void OnSendSideJobBoardList() {
  Kt::Stream kPacket(kHomeListRequest);
  kPacket.Push(kListSideJobs);
  g_kNetwork.SendPacket(kPacket);
}

void OnClickSideJobBoardTownNumber(lwUIWnd kWnd) {
  HomeDropDown kDrop(L"FRM_SIDE_JOB_BOARD_TOWN_SELECT");
  if (!kDrop.IsOpen()) return;
  // Town 0 stands for all towns. It is an int16_t like the real towns below, since
  // OnClickSideJobBoardTownItem copies every row's data into one.
  const int16_t sAll = 0;
  kDrop.AddRow(TTW(kAllTownsText), &sAll, sizeof(sAll));
  for (int16_t sTown : Houses().TownsWithHouses()) kDrop.AddRow(HomeTexts::GetTownName(sTown), &sTown, sizeof(sTown));
  kDrop.Place(kWnd.GetWnd());
}

void OnClickSideJobBoardTownItem(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkRow = kWnd.GetWnd();
  int16_t sTown = 0;
  // A row without a town of this size is ignored, before the caption or the filter is touched.
  if (pkRow == nullptr || !pkRow->CopyCustomDataTo(&sTown, sizeof(sTown))) return;
  // The label takes the choice; the rows change only when the filter does.
  XUI::CXUI_Wnd* pkBoard = FindOpenHomeWindow(kBoardId);
  SetChildText(pkBoard, L"SFRM_TOWN_ADDR", pkRow->Text());
  if (Houses().SetSideJobTown(sTown)) RefreshBoard(pkBoard);
}

void OnClickSideJobBoardListViewType(lwUIWnd kWnd) {
  HomeDropDown kDrop(L"FRM_SIDE_JOB_BOARD_SORT_SELECT");
  if (!kDrop.IsOpen()) return;
  // The row's data is the category index itself, which goes unchanged to SetSideJobCategory.
  for (int32_t iType = 0; iType < QdHomeListMgr::kSideJobCategoryCount; ++iType) {
    kDrop.AddRow(TTW(kTypeTexts[static_cast<size_t>(iType)]), &iType, sizeof(iType));
  }
  kDrop.Place(kWnd.GetWnd());
}

void OnClickSideJobBoardListViewTypeItem(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkRow = kWnd.GetWnd();
  int32_t iType = 0;
  if (pkRow == nullptr || !pkRow->CopyCustomDataTo(&iType, sizeof(iType))) return;
  XUI::CXUI_Wnd* pkBoard = FindOpenHomeWindow(kBoardId);
  SetChildText(pkBoard, L"SFRM_ALIGN_CATE", pkRow->Text());
  if (Houses().SetSideJobCategory(iType)) RefreshBoard(pkBoard);
}

// The paging handlers differ only in the QdPageControl step they pass. The two jump handlers move
// by a group of pages, not by one.
void OnClickBeginPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().SideJobPager(), kWnd.GetWnd(), &QdPageControl::First, &RefreshBoard);
}
void OnClickJumpPrevPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().SideJobPager(), kWnd.GetWnd(), &QdPageControl::PrevGroup, &RefreshBoard);
}
void OnClickJumpNextPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().SideJobPager(), kWnd.GetWnd(), &QdPageControl::NextGroup, &RefreshBoard);
}
void OnClickEndPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Houses().SideJobPager(), kWnd.GetWnd(), &QdPageControl::End, &RefreshBoard);
}

void OnClickPage(lwUIWnd kWnd) { HomePaging::GoToNumber(Houses().SideJobPager(), kWnd.GetWnd(), &RefreshBoard); }

void OnClickSideJobBoardMoveHome(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkRow = kWnd.GetWnd() != nullptr ? kWnd.GetWnd()->Parent() : nullptr;
  SHomeAddr kAddr;
  // Both parts must be set, so a house number without a town is turned down as well.
  if (pkRow == nullptr || !GetAddrData(*pkRow, kAddr) || kAddr.Town == 0 || kAddr.House == 0) return ShowBox(99);
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  // The purse is held to the fixed least move price; the question names
  // the configured cost in unit words, without coin icons.
  if (pkPlayer == nullptr || pkPlayer->GetAbil64(kAbilMoney) < kLeastMoveMoney) return ShowBox(201647);
  const int64_t i64Cost = ClientSwitches().iSideJobBoardMoveCost;
  Kt::vstring kText(TTW(201645));
  kText.Replace(L"#MARK1#", HomeTexts::GetTownName(static_cast<int16_t>(kAddr.Town)));
  kText.Replace(L"#MARK2#", std::to_wstring(kAddr.House));
  kText.Replace(L"#MARK3#", MakeMoneyText(i64Cost, true, false));
  // The move request is written before the question is asked and goes to the box along with it;
  // this function does not send it itself.
  Kt::Stream kPacket(kMoveToHouse);
  kAddr.WriteToPacket(kPacket);
  CallOkCancelBox(static_cast<std::wstring>(kText) + L"\n" + TTW(201646), 96, 97, &kPacket, true, kConfirmBoxType,
                        nullptr, true);
}

}  // namespace

void OpenSideJobBoard() {
  XUI::CXUI_Wnd* pkBoard = FindOpenHomeWindow(kBoardId);
  // An open board is reused, and a new one is activated only when there is none.
  if (pkBoard == nullptr) pkBoard = ActivateHomeWindow(kBoardId);
  if (pkBoard == nullptr) return;
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->RegistPositionBoundWnd(kBoardId, L"CloseUI");
  const int16_t sAll = 0;
  const int32_t iAll = 0;
  if (XUI::CXUI_Wnd* pkTown = pkBoard->GetControl(L"SFRM_TOWN_ADDR")) {
    pkTown->VSetText(TTW(kAllTownsText));
    // The caption holds its filter value beside the text, in the width the drop-down rows use:
    // int16_t for the town, int32_t for the type.
    pkTown->SetCustomData(&sAll, sizeof(sAll));
  }
  if (XUI::CXUI_Wnd* pkType = pkBoard->GetControl(L"SFRM_ALIGN_CATE")) {
    pkType->VSetText(TTW(kTypeTexts[0]));
    pkType->SetCustomData(&iAll, sizeof(iAll));
  }
  RefreshBoard(pkBoard);
}

// The names are what the interface scripts call, so they must stay exact. Both boards have
// handlers such as OnClickBeginPage, and the board's name in the script name keeps one from
// replacing the other.
void Register(lua_State* L) {
  lua_tinker::def(L, "OnSendSideJobBoardList", &OnSendSideJobBoardList);
  lua_tinker::def(L, "OnClickSideJobBoardTownNumber", &OnClickSideJobBoardTownNumber);
  lua_tinker::def(L, "OnClickSideJobBoardTownItem", &OnClickSideJobBoardTownItem);
  lua_tinker::def(L, "OnClickSideJobBoardListViewType", &OnClickSideJobBoardListViewType);
  lua_tinker::def(L, "OnClickSideJobBoardListViewTypeItem", &OnClickSideJobBoardListViewTypeItem);
  lua_tinker::def(L, "OnClickSideJobBoardBeginPage", &OnClickBeginPage);
  lua_tinker::def(L, "OnClickSideJobBoardJumpPrevPage", &OnClickJumpPrevPage);
  lua_tinker::def(L, "OnClickSideJobBoardJumpNextPage", &OnClickJumpNextPage);
  lua_tinker::def(L, "OnClickSideJobBoardEndPage", &OnClickEndPage);
  lua_tinker::def(L, "OnClickSideJobBoardPage", &OnClickPage);
  lua_tinker::def(L, "OnClickSideJobBoardMoveHome", &OnClickSideJobBoardMoveHome);
}

}  // namespace SideJobBoardWindow
