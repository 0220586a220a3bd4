/*
 * Shows one town's apartments in pages and sends the player to the one whose move button is
 * pressed. OnSendMyhomeEnter stores the town and asks the server for a list; OpenMyhomeEnterWnd
 * later builds the window from the homes held by QdHomeRenew. That singleton also keeps the town
 * and the pager, so the paging handlers change the pager and let Refill redraw from the same
 * homes, without a new request. Each row carries its home's address, which the row's move handler
 * reads back.
 */
#include "client/features/housing/MyhomeEnterWindow.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/HomePaging.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeVisitRights.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/features/housing/TownBoardWindow.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace MyhomeEnterWindow {

namespace {

constexpr const wchar_t* kEnterId = L"SFRM_MYHOME_ENTER";
constexpr uint16_t kHomeListRequest = 17219;
// The only field of the list request.
constexpr uint8_t kListEntry = 3;
constexpr int32_t kMoveText = 2703;

QdHomeRenew& Renew() { return QdHomeRenew::Instance(); }

bool IsMine(const SHouseInfo& kHome) { return Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kHome.ownerGuid); }

// In auction, or the player's own, or open to the player by its visit
// flags as the entry list reads them.
bool MayEnter(const SHouseInfo& kHome) { return kHome.InAuction() || IsMine(kHome) || IsOpenByLowestFlag(kHome); }

// A disabled button loses its caption too. Null is accepted, so callers can hand over the result
// of a lookup unchecked.
void SetMoveButton(XUI::CXUI_Wnd* pkButton, bool bEnabled) {
  if (pkButton == nullptr) return;
  pkButton->SetEnable(bEnabled);
  pkButton->VSetText(bEnabled ? TTW(kMoveText) : std::wstring());
}

// The caption needs both an own home and a loaded player, the button only the home. Without a
// home, the window's owner and address are overwritten with empty ones, so that none stays from an
// earlier opening.
void ShowOwnHome(XUI::CXUI_Wnd& kWindow, const SHouseInfo* pkOwn) {
  XUI::CXUI_Wnd* pkLine = kWindow.GetControl(L"SFRM_LINE_BOX");
  if (pkLine != nullptr) {
    const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerPilot();
    const bool bNamed = pkOwn != nullptr && pkPilot != nullptr;
    pkLine->VSetText(bNamed ? HomeTexts::WithMarks(201680, pkPilot->GetName()) : std::wstring());
  }
  SetMoveButton(pkLine != nullptr ? pkLine->GetControl(L"BTN_MOVE") : nullptr, pkOwn != nullptr);
  if (pkOwn != nullptr) return;
  kWindow.SetOwnerGuid(Kt::GUID());
  SetAddrData(kWindow, SHomeAddr());
}

void Refill(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkPanel = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_BODY_SHD") : nullptr;
  FillMyhomeEnterList(pkPanel);
  FillMyhomeEnterPages(pkPanel);
}

// Sends nothing when the window is null or GetAddrData finds no address on it.
void EnterAddressOf(XUI::CXUI_Wnd* pkHolder) {
  SHomeAddr kAddr;
  if (pkHolder != nullptr && GetAddrData(*pkHolder, kAddr)) QdHomeRenew::RequestMyhomeEnter(kAddr);
}

XUI::CXUI_Wnd* ParentOf(XUI::CXUI_Wnd* pkWnd) { return pkWnd != nullptr ? pkWnd->Parent() : nullptr; }

void OnSendMyhomeEnter(int32_t iTown) {
  // The request does not carry the town, so it is stored here for OpenMyhomeEnterWnd to read.
  Renew().SetEnterTownNo(iTown);
  Kt::Stream kPacket(kHomeListRequest);
  kPacket.Push(kListEntry);
  g_kNetwork.SendPacket(kPacket);
}

void OnMyhomeEnterMoveMine(lwUIWnd kWnd) { EnterAddressOf(ParentOf(kWnd.GetWnd())); }

// A row's BTN_MOVE lies inside SFRM_ITEM_BG3, so two steps up reach the row, where
// SetMyhomeEnterItem put the address.
void OnMyhomeEnterMoveOther(lwUIWnd kWnd) { EnterAddressOf(ParentOf(ParentOf(kWnd.GetWnd()))); }

void OnClickJumpPrevPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Renew().EnterPage(), kWnd.GetWnd(), &QdPageControl::PrevGroup, &Refill);
}

void OnClickJumpNextPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Renew().EnterPage(), kWnd.GetWnd(), &QdPageControl::NextGroup, &Refill);
}

void OnClickPage(lwUIWnd kWnd) { HomePaging::GoToNumber(Renew().EnterPage(), kWnd.GetWnd(), &Refill); }

}  // namespace

void OpenMyhomeEnterWnd() {
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(kEnterId);
  if (pkWindow == nullptr) return;
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->RegistPositionBoundWnd(kEnterId, L"CloseUI");
  const int32_t iTown = Renew().GetEnterTownNo();
  pkWindow->SetCustomData(&iTown, sizeof(iTown));
  Renew().TakeEnterHomes();
  // Emptied first, because the loop below writes a house number only if one of the homes is the
  // player's.
  SetMyhomeEnterAddress(pkWindow, 0);
  const SHouseInfo* pkOwn = nullptr;
  for (const auto& [kAddr, kHome] : Renew().EnterHomes()) {
    if (!IsMine(kHome)) continue;
    // Points into the container of EnterHomes, which must stay unchanged until ShowOwnHome has
    // run.
    pkOwn = &kHome;
    SetMyhomeEnterAddress(pkWindow, kHome.house);
    pkWindow->SetOwnerGuid(kHome.ownerGuid);
    SetAddrData(*pkWindow, kAddr);
    break;
  }
  ShowOwnHome(*pkWindow, pkOwn);
  XUI::CXUI_Wnd* pkPanel = pkWindow->GetControl(L"SFRM_BODY_SHD");
  if (pkPanel == nullptr) return;
  SetChildText(pkPanel, L"FRM_ARROW", HomeTexts::WithMarks(201683, HomeTexts::GetTownName(iTown)));
  FillMyhomeEnterList(pkPanel);
  FillMyhomeEnterPages(pkPanel);
}

void FillMyhomeEnterList(XUI::CXUI_Wnd* pkPanel) {
  const QdPageControl& kPager = Renew().EnterPage();
  auto kNext = Renew().EnterHomes().begin();
  const auto kEnd = Renew().EnterHomes().end();
  // Steps forward one by one to the first home of the page, whose index counts from 0: with 10
  // homes a page, index 2 skips 20. Reaching the end stops it early, and the page is then empty.
  for (int32_t i = 0; i < kPager.GetCurrentPage() * kPager.GetItemsPerPage() && kNext != kEnd; ++i) ++kNext;
  int32_t iShown = 0;
  for (XUI::CXUI_Wnd* pkRow : BuilderSlots(pkPanel, L"BLD_ITEM_SLOT")) {
    const bool bHome = kNext != kEnd && iShown < kPager.GetItemsPerPage();
    // Slots left over after the last home get a default record, so that none keeps a home of the
    // page shown before.
    SetMyhomeEnterItem(*pkRow, bHome ? kNext->second : SHouseInfo());
    if (bHome) ++kNext, ++iShown;
  }
}

void FillMyhomeEnterPages(XUI::CXUI_Wnd* pkPanel) {
  if (pkPanel != nullptr) TownBoardWindow::BuildPageNumbers(pkPanel, Renew().EnterPage());
}

// The row's own data is set along with its texts, because the move button finds its target there
// and not in the list.
void SetMyhomeEnterItem(XUI::CXUI_Wnd& kRow, const SHouseInfo& kHome) {
  kRow.VVisible(!kHome.IsEmpty());
  kRow.SetOwnerGuid(kHome.ownerGuid);
  SetAddrData(kRow, kHome.Address());
  SetChildText(&kRow, L"SFRM_ITEM_BG1", HomeTexts::WithMarks(201682, std::to_wstring(kHome.house)));
  // A home in auction shows a fixed text in place of its owner's name.
  SetChildText(&kRow, L"SFRM_ITEM_BG2", kHome.InAuction() ? TTW(201014) : kHome.ownerName);
  XUI::CXUI_Wnd* pkCell = kRow.GetControl(L"SFRM_ITEM_BG3");
  SetMoveButton(pkCell != nullptr ? pkCell->GetControl(L"BTN_MOVE") : nullptr, MayEnter(kHome));
}

void SetMyhomeEnterAddress(XUI::CXUI_Wnd* pkWindow, int32_t iHouse) {
  XUI::CXUI_Wnd* pkLine = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_LINE_BOX") : nullptr;
  XUI::CXUI_Wnd* pkBox = pkLine != nullptr ? pkLine->GetControl(L"SFRM_AU_BOX") : nullptr;
  const std::wstring kAddr = iHouse != 0 ? HomeTexts::WithMarks(201682, std::to_wstring(iHouse)) : std::wstring();
  SetChildText(pkBox, L"FRM_TEXT_ADDR", kAddr);
}

// Scripts reach the handlers by these strings, which for the paging handlers differ from the C++
// names. Changing a string breaks the scripts that call it.
void Register(lua_State* L) {
  lua_tinker::def(L, "OpenMyhomeEnterWnd", &OpenMyhomeEnterWnd);
  lua_tinker::def(L, "OnMyhomeEnterMoveMine", &OnMyhomeEnterMoveMine);
  lua_tinker::def(L, "OnMyhomeEnterMoveOther", &OnMyhomeEnterMoveOther);
  lua_tinker::def(L, "OnClickMyhomeEnterJumpPrevPage", &OnClickJumpPrevPage);
  lua_tinker::def(L, "OnClickMyhomeEnterJumpNextPage", &OnClickJumpNextPage);
  lua_tinker::def(L, "OnClickMyhomeEnterPage", &OnClickPage);
  lua_tinker::def(L, "OnSendMyhomeEnter", &OnSendMyhomeEnter);
}

}  // namespace MyhomeEnterWindow
