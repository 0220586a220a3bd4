#include "client/features/housing/HomeAuction.h"

#include <array>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeDropDown.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/features/housing/TownBoardWindow.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/player/QdPlayer.h"
#include "xui/widgets/CXUI_Edit.h"

namespace HomeAuction {

namespace {

constexpr uint16_t kRegister = 17214;
constexpr uint16_t kRegisterAnswer = 17216;
constexpr uint16_t kBid = 17217;
constexpr uint16_t kOwnershipChanged = 17250;
constexpr uint16_t kWithdraw = 17273;
constexpr uint16_t kWithdrawAnswer = 17275;
constexpr uint16_t kBecameYours = 17278;
constexpr uint16_t kNotice201121 = 17281;
constexpr uint16_t kNotice201122 = 17282;
constexpr const wchar_t* kRegistrationId = L"SFRM_HOME_AUCTION_REGIST";
constexpr const wchar_t* kBiddingId = L"SFRM_HOME_AUCTION_BIDDING";
constexpr uint16_t kAbilLevel = 1;
constexpr uint16_t kAbilMoney = 513;
constexpr int32_t kConfirmBoxType = 27;
constexpr int32_t kWithdrawBoxType = 40;
constexpr int32_t kHoursPerDay = 24;

struct SDuration {
  int32_t iHours;
  int32_t iTextNo;
  int32_t iShown;
};
constexpr std::array<SDuration, 5> kDurations{
    {{6, 201028, 6}, {12, 201028, 12}, {18, 201028, 18}, {24, 201029, 1}, {144, 201029, 6}}};

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

std::wstring AddressText(int32_t iTextNo, int16_t sTown, int32_t iHouse) {
  return FormatTTW(iTextNo, 0, HomeTexts::GetTownName(sTown), iHouse);
}

std::wstring CloseTimeText(const Kt::PackedTime& kTime) {
  return FormatTTW(405128, 0, static_cast<int32_t>(kTime.Month()), static_cast<int32_t>(kTime.Day()),
                   static_cast<int32_t>(kTime.Hour()), static_cast<int32_t>(kTime.Minute()));
}

bool IsMine(const SHouseInfo& kHouse) { return Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kHouse.ownerGuid); }

// The player's house address; box 201055 when the player owns none.
bool PlayerHome(SHomeAddr& kAddr) {
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  if (pkPlayer == nullptr) return false;
  kAddr = pkPlayer->GetHomeAddress();
  if (!kAddr.IsEmpty()) return true;
  ShowBox(201055);
  return false;
}

// False when the window has no such edit.
bool EditGold(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcEdit, int64_t& i64Gold) {
  auto* pkEdit = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(pkWindow->GetControl(pcEdit)) : nullptr;
  if (pkEdit == nullptr) return false;
  i64Gold = ReadGold(pkEdit->EditText());
  return true;
}

bool IsPayable(int64_t i64Gold) { return i64Gold > 0 && i64Gold <= kMaxGold; }

void ClearEdit(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcEdit) {
  if (auto* pkEdit = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(pkWindow->GetControl(pcEdit)) : nullptr) {
    pkEdit->SetEditText(std::wstring(), false);
  }
}

void SetSaleDay(XUI::CXUI_Wnd* pkRegistration, const std::wstring& kText, int32_t iHours) {
  XUI::CXUI_Wnd* pkDay = pkRegistration != nullptr ? pkRegistration->GetControl(L"FRM_SALE_DAY") : nullptr;
  if (pkDay == nullptr) return;
  pkDay->VSetText(kText);
  pkDay->SetCustomData(&iHours, sizeof(iHours));
}

void OnClickHomeAuctionRegist() {
  SHomeAddr kHome;
  if (!HomeChecks::CheckMyHome() || !PlayerHome(kHome)) return;
  HomeChecks::RequestMyHomeInfo(kHome, HomeChecks::kInfoRegistration);
}

void OnClickMyHomeInfoRequest() {
  SHomeAddr kHome;
  if (!HomeChecks::CheckMyHome() || !PlayerHome(kHome)) return;
  HomeChecks::RequestMyHomeInfo(kHome, HomeChecks::kInfoAuction);
}

void OnClickHomeRegistDayDrop(lwUIWnd kWnd) {
  HomeDropDown kDrop(L"FRM_TOWN_AUCTION_REG_TIME_TYPE");
  if (!kDrop.IsOpen()) return;
  for (const SDuration& kDuration : kDurations) {
    kDrop.AddRow(FormatTTW(kDuration.iTextNo, 0, kDuration.iShown), &kDuration.iHours, sizeof(kDuration.iHours));
  }
  kDrop.Place(kWnd.GetWnd());
}

void OnClickHomeRegistDayDropItem(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkRow = kWnd.GetWnd();
  int32_t iHours = 0;
  XUI::CXUI_Wnd* pkRegistration = FindOpenHomeWindow(kRegistrationId);
  if (pkRow == nullptr || pkRegistration == nullptr || !pkRow->CopyCustomDataTo(&iHours, sizeof(iHours))) return;
  SetSaleDay(pkRegistration, pkRow->Text(), iHours);
}

void OnClickHomeRegistOK(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkRegistration = kWnd.GetWnd();
  SHomeAddr kHome;
  if (pkRegistration == nullptr || !PlayerHome(kHome)) return;
  int64_t i64Gold = 0;
  if (!EditGold(pkRegistration, L"EDT_START_MONEY", i64Gold) || !IsPayable(i64Gold)) return ShowBox(790602);
  int32_t iHours = 0;
  XUI::CXUI_Wnd* pkDay = pkRegistration->GetControl(L"FRM_SALE_DAY");
  if (pkDay == nullptr || !pkDay->CopyCustomDataTo(&iHours, sizeof(iHours))) return;
  CloseHomeWindow(pkRegistration->ID());
  const bool bInHours = iHours < kHoursPerDay;
  const std::wstring kText =
      FormatTTW(201056, 0, HomeTexts::GetTownName(static_cast<int16_t>(kHome.Town)), static_cast<int32_t>(kHome.House),
                bInHours ? iHours : iHours / kHoursPerDay, TTW(bInHours ? 201057 : 201058), i64Gold);
  Kt::Stream kPacket(kRegister);
  kPacket.Push(i64Gold * kCopperPerGold);
  kPacket.Push(iHours);
  CallOkCancelBox(kText, 96, 97, &kPacket, true, kConfirmBoxType, nullptr, true);
}

// The start price the information window shows (in gold) is kept for the
// confirmation, which wants half of it in the player's money; a text that
// is no payable amount keeps none.
void OnClickHomeUnRegistAuction() {
  XUI::CXUI_Wnd* pkInfo = FindOpenHomeWindow(L"SFRM_MYHOME_REG_INFO");
  XUI::CXUI_Wnd* pkStart = pkInfo != nullptr ? pkInfo->GetControl(L"FRM_STARTCOST_VALUE") : nullptr;
  if (pkStart != nullptr) {
    const int64_t i64Gold = ReadGold(pkStart->Text());
    QdHomeListMgr::Instance().SetUnregistPrice(IsPayable(i64Gold) ? i64Gold * kCopperPerGold : 0);
  }
  Kt::Stream kPacket(kWithdraw);
  CallOkCancelBox(TTW(201113), 96, 97, &kPacket, true, kWithdrawBoxType, nullptr, true);
}

void OnCallHomeBiddingRequest(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkSlot = kWnd.GetWnd() != nullptr ? kWnd.GetWnd()->Parent() : nullptr;
  SHomeAddr kAddr;
  if (pkSlot == nullptr || !GetAddrData(*pkSlot, kAddr)) return;
  XUI::CXUI_Wnd* pkBidding = ActivateHomeWindow(kBiddingId);
  if (pkBidding == nullptr) return;
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->RegistPositionBoundWnd(kBiddingId, L"CloseUI");
  SetAddrData(*pkBidding, kAddr);
  SHouseInfo kHouse;
  if (!QdHomeListMgr::Instance().GetHouse(kAddr, kHouse)) {
    ShowBox(201054);
    return CloseHomeWindow(kBiddingId);
  }
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  if (pkPlayer == nullptr) return;
  const int32_t iLevel = pkPlayer->GetAbil(kAbilLevel);
  if (iLevel < kHouse.level && iLevel > kHouse.levelBound) {
    ShowBox(201530);
    return CloseHomeWindow(kBiddingId);
  }
  XUI::CXUI_Wnd* pkAddress = pkBidding->GetControl(L"SFRM_HOME_ADDRESS");
  if (pkAddress != nullptr) {
    pkAddress->VSetText(AddressText(201019, kHouse.town, kHouse.house));
    SetChildText(pkAddress, L"SFRM_NOW_BIDDING_COST", std::to_wstring(kHouse.currentPrice / kCopperPerGold));
  }
  SetChildText(pkBidding, L"FRM_MINIMUM_BIDDING_COST", FormatTTW(201022, 0, MinimumBid(kHouse.currentPrice)));
  ClearEdit(pkBidding, L"EDT_BIDDING_MONEY");
}

void OnClickHomeBiddingOK(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkBidding = kWnd.GetWnd();
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  SHomeAddr kAddr;
  if (pkBidding == nullptr || pkPlayer == nullptr || !GetAddrData(*pkBidding, kAddr)) return;
  SHouseInfo kHouse;
  if (!QdHomeListMgr::Instance().GetHouse(kAddr, kHouse)) return ShowBox(201054);
  int64_t i64Gold = 0;
  if (!EditGold(pkBidding, L"EDT_BIDDING_MONEY", i64Gold)) return;
  // Gold past what copper can count is more than any purse holds.
  if (i64Gold > kMaxGold || (i64Gold > 0 && i64Gold * kCopperPerGold > pkPlayer->GetAbil64(kAbilMoney))) {
    return ShowBox(201048);
  }
  if (i64Gold < MinimumBid(kHouse.currentPrice)) return ShowBox(201050);
  CloseHomeWindow(kBiddingId);
  Kt::Stream kPacket(kBid);
  kAddr.WriteToPacket(kPacket);
  kPacket.Push(i64Gold * kCopperPerGold);
  g_kNetwork.SendPacket(kPacket);
}

void RecvResult(uint16_t usType, Kt::Stream& kPacket, int32_t iSuccessBox) {
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) {
    DispatchDebugLine("auction answer %u ends early: dropped", static_cast<unsigned>(usType));
    return;
  }
  if (HomeTexts::CheckMyHomeResult(uiResult)) ShowBox(iSuccessBox);
}

void RecvOwnership(Kt::Stream& kPacket) {
  SHouseInfo kHouse;
  if (!kHouse.ReadFrom(kPacket)) {
    DispatchDebugLine("ownership record %u does not read: dropped", static_cast<unsigned>(kOwnershipChanged));
    return;
  }
  auto* pkPlayer = dynamic_cast<QdPlayer*>(HomeChecks::PlayerUnit());
  if (pkPlayer == nullptr) return;
  pkPlayer->SetHomeAddress(IsMine(kHouse) ? kHouse.Address() : SHomeAddr());
}

bool RecvNotice(uint16_t usType, int32_t iTextNo, Kt::Stream& kPacket, SHomeAddr& kAddr) {
  if (!kAddr.ReadFromPacket(kPacket)) {
    DispatchDebugLine("house notice %u ends early: dropped", static_cast<unsigned>(usType));
    return false;
  }
  HomeTexts::HouseChatLine(AddressText(iTextNo, static_cast<int16_t>(kAddr.Town), static_cast<int32_t>(kAddr.House)),
                           true);
  return true;
}

void RecvNotice(uint16_t usType, int32_t iTextNo, Kt::Stream& kPacket) {
  SHomeAddr kAddr;
  RecvNotice(usType, iTextNo, kPacket, kAddr);
}

// The house that became the player's carries the player's name on its
// town's name board.
void RecvBecameYours(Kt::Stream& kPacket) {
  SHomeAddr kAddr;
  if (!RecvNotice(kBecameYours, 405129, kPacket, kAddr)) return;
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerPilot();
  if (pkPilot == nullptr) return;
  QdHomeRenew::Instance().SetBoardName(static_cast<int16_t>(kAddr.Town), static_cast<int32_t>(kAddr.House),
                                       pkPilot->GetName());
}

}  // namespace

int64_t MinimumBid(int64_t i64Price) { return (i64Price + i64Price / 100 * 10 + kCopperPerGold - 1) / kCopperPerGold; }

int64_t ReadGold(const std::wstring& kText) {
  size_t uiAt = 0;
  const bool bNegative = !kText.empty() && kText[0] == L'-';
  if (!kText.empty() && (kText[0] == L'-' || kText[0] == L'+')) ++uiAt;
  int64_t i64Value = 0;
  for (; uiAt < kText.size() && kText[uiAt] >= L'0' && kText[uiAt] <= L'9' && i64Value <= kMaxGold; ++uiAt) {
    i64Value = i64Value * 10 + (kText[uiAt] - L'0');
  }
  if (i64Value > kMaxGold) i64Value = kMaxGold + 1;
  return bNegative ? -i64Value : i64Value;
}

void OpenRegistration() {
  XUI::CXUI_Wnd* pkRegistration = ActivateHomeWindow(kRegistrationId);
  if (pkRegistration == nullptr) return;
  const SDuration& kFirst = kDurations[0];
  SetSaleDay(pkRegistration, FormatTTW(kFirst.iTextNo, 0, kFirst.iShown), kFirst.iHours);
  ClearEdit(pkRegistration, L"EDT_START_MONEY");
}

void OnRegistrationRecord(const SHouseInfo& kHouse) {
  if (!IsMine(kHouse)) return;
  if (kHouse.saleState == SHouseInfo::kSaleBlocked) return ShowBox(201520);
  if (kHouse.saleState == SHouseInfo::kSaleInAuction) return ShowBox(201505);
  OpenRegistration();
}

void ShowAuctionInfo(const SHouseInfo& kHouse) {
  if (!kHouse.InAuction()) return ShowBox(201512);
  // Both windows name the town by its name: the text's placeholder is a
  // text in either.
  if (IsMine(kHouse)) {
    XUI::CXUI_Wnd* pkInfo = ActivateHomeWindow(L"SFRM_MYHOME_REG_INFO");
    if (pkInfo == nullptr) return;
    SetChildText(pkInfo, L"FRM_ADDRESS_VALUE", AddressText(405126, kHouse.town, kHouse.house));
    SetChildText(pkInfo, L"FRM_TIME_VALUE", CloseTimeText(kHouse.auctionClose));
    SetChildText(pkInfo, L"FRM_STARTCOST_VALUE", std::to_wstring(kHouse.startPrice / kCopperPerGold));
    SetChildText(pkInfo, L"FRM_NOWCOST_VALUE", std::to_wstring(kHouse.currentPrice / kCopperPerGold));
    return;
  }
  XUI::CXUI_Wnd* pkInfo = ActivateHomeWindow(L"SFRM_HOME_AUCTION_INFO");
  if (pkInfo == nullptr) return;
  SetChildText(pkInfo, L"FRM_BIDDING_VALUE", std::to_wstring(kHouse.currentPrice));
  SetChildText(pkInfo, L"FRM_ADRESS_VALUE", AddressText(405126, kHouse.town, kHouse.house));
  SetChildText(pkInfo, L"FRM_LIMIT_TIME_VALUE", CloseTimeText(kHouse.auctionClose));
}

bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case kRegisterAnswer: RecvResult(usType, kPacket, 201401); return true;
    case kWithdrawAnswer: RecvResult(usType, kPacket, 201402); return true;
    case kOwnershipChanged: RecvOwnership(kPacket); return true;
    case kBecameYours: RecvBecameYours(kPacket); return true;
    case kNotice201121: RecvNotice(usType, 201121, kPacket); return true;
    case kNotice201122: RecvNotice(usType, 201122, kPacket); return true;
    default: return false;
  }
}

void Register(lua_State* L) {
  lua_tinker::def(L, "OnClickHomeAuctionRegist", &OnClickHomeAuctionRegist);
  lua_tinker::def(L, "OnClickMyHomeInfoRequest", &OnClickMyHomeInfoRequest);
  lua_tinker::def(L, "OnClickHomeRegistDayDrop", &OnClickHomeRegistDayDrop);
  lua_tinker::def(L, "OnClickHomeRegistDayDropItem", &OnClickHomeRegistDayDropItem);
  lua_tinker::def(L, "OnClickHomeRegistOK", &OnClickHomeRegistOK);
  lua_tinker::def(L, "OnClickHomeUnRegistAuction", &OnClickHomeUnRegistAuction);
  lua_tinker::def(L, "OnCallHomeBiddingRequest", &OnCallHomeBiddingRequest);
  lua_tinker::def(L, "OnClickHomeBiddingOK", &OnClickHomeBiddingOK);
  lua_tinker::def(L, "IsHomeBidding", &HomeChecks::IsHomeBidding);
  lua_tinker::def(L, "IsHomeBlock", &HomeChecks::IsHomeBlock);
  lua_tinker::def(L, "CheckMyHome", &HomeChecks::CheckMyHome);
  lua_tinker::def(L, "CheckExistHaveHome", &HomeChecks::CheckExistHaveHome);
}

}  // namespace HomeAuction
