/*
 * Keeps one loaded personal shop and turns the player's actions on it into packets. ReadShopInfo
 * replaces the owner, header and articles from a server record, SelectArticle marks one article
 * and OpenBuy starts its purchase. Refresh and visit requests send the stored owner guid, so that
 * must be set beforehand, by ReadShopInfo or SetOwnerGuid. Close undoes a stay in a shop: it
 * releases the input locks, tells the server, forgets the shop and resets the local player's
 * vendor state.
 */
#include "client/features/trade/QdVendor.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/Calculator.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/ShowShopResultMsg.h"
#include "client/features/trade/VendorWindows.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/features/trade/tagMarketShopInfo.h"
#include "client/script/ScriptCall.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr uint16_t kCreatePacket = 16169;
constexpr uint16_t kRenamePacket = 16170;
constexpr uint16_t kExitPacket = 16171;
constexpr uint16_t kInfoPacket = 16175;
constexpr uint16_t kRefreshPacket = 16179;
constexpr uint16_t kVisitPacket = 16183;
constexpr uint16_t kLeavePacket = 16187;
// "Not while in a party."
constexpr int32_t kInPartyText = 799444;

// Shop requests need the player, outside any party.
bool MayTrade() {
  // A missing player and a player in a party are both turned away with the same text.
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer != nullptr && pkPlayer->GetPartyGuid().IsNull()) return true;
  ShowTradeText(kInPartyText);
  return false;
}

void SendGuidPacket(uint16_t wType, const Kt::GUID& kGuid) {
  Kt::Stream kPacket(wType);
  kPacket.Push(kGuid);
  g_kNetwork.SendPacket(kPacket);
}

void SendTitlePacket(uint16_t wType, const Kt::GUID& kGuid, const std::wstring& kTitle) {
  Kt::Stream kPacket(wType);
  kPacket.Push(kGuid);
  kPacket.Push(kTitle);
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace

QdVendor& QdVendor::Instance() {
  static QdVendor s_kVendor;
  return s_kVendor;
}

void QdVendor::RequestInfo(const Kt::GUID& kOwner) { SendGuidPacket(kInfoPacket, kOwner); }

void QdVendor::RequestCreate(const std::wstring& kTitle) {
  if (!MayTrade()) return;
  // The player can be dereferenced here because MayTrade only passes when there is one.
  SendTitlePacket(kCreatePacket, LocalPlayerUnit()->GetID(), kTitle);
}

void QdVendor::RequestRename(const std::wstring& kTitle) {
  Kt::GUID kPilot;
  if (!MayTrade() || !LocalPlayerPilotGuid(kPilot)) return;
  SendTitlePacket(kRenamePacket, kPilot, kTitle);
}

// Unlike the other player requests this one skips MayTrade, so a shop can also be given up while
// in a party.
void QdVendor::RequestExit() {
  Kt::GUID kPilot;
  LocalPlayerPilotGuid(kPilot);
  SendGuidPacket(kExitPacket, kPilot);
  CallScript("CloseVendor");
}

void QdVendor::RequestRefresh() {
  if (MayTrade()) SendGuidPacket(kRefreshPacket, m_kOwnerGuid);
}

void QdVendor::RequestVisit() {
  if (MayTrade()) SendGuidPacket(kVisitPacket, m_kOwnerGuid);
}

void QdVendor::Close() {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkPilots != nullptr ? pkPilots->GetPlayerPilot() : nullptr;
  IActionActor* pkActor = pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
  if (pkActor == nullptr) return;
  // Must come before Clear, which empties the header this compares with. For the own shop the exit
  // request therefore goes out ahead of the leave packet; a visitor sends only the latter.
  if (pkActor->GetPilotGuid() == m_kShopInfo.Header().kOwnerGuid) RequestExit();
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // The lock is held under two keys that differ in the flag, and both have to be released.
  kPilots.UnlockPlayerInput({lwMarket::kMarketInputLock, false});
  kPilots.UnlockPlayerInput({lwMarket::kMarketInputLock, true});
  // Lets the actor leave its current action at the next update.
  if (QdAction* pkAction = pkActor->GetAction()) pkAction->ChangeToNextActionOnNextUpdate(true);
  g_kNetwork.SendPacket(Kt::Stream(kLeavePacket));
  Clear();
  if (auto* pkPlayer = dynamic_cast<QdPlayer*>(LocalPlayerUnit())) {
    // The local player's state is reset at once, without waiting for the server's answer.
    pkPlayer->SetVendorState(0);
    pkPlayer->SetVendorGuid(Kt::GUID());
  }
  CallScript("CloseVendor");
}

bool QdVendor::ReadShopInfo(Kt::Stream& kPacket) {
  tagMarketShopInfo kInfo;
  // The record is read into a local first, so the shop loaded before survives a failure.
  if (!kInfo.ReadFromPacket(kPacket) || kInfo.byResult != 0) return false;
  Clear();
  m_kOwnerGuid = kInfo.kHeader.kOwnerGuid;
  tagMarketShopHeader kHeader = kInfo.kHeader;
  // Works on a copy of the header: the stored sequence starts at 0 whatever the packet carried.
  kHeader.dwSequence = 0;
  m_kShopInfo.SetHeader(kHeader);
  m_kShopInfo.Rebuild(kInfo.kArticles);
  ResetSelectArticle();
  return true;
}

void QdVendor::Clear() {
  ResetSelectArticle();
  m_kShopInfo.Clear();
  m_kOwnerGuid = Kt::GUID();
}

void QdVendor::ResetSelectArticle() { m_kSelectArticle = tagShopArticle(); }

// True only when an article is newly chosen; false means it was deselected or is not in this shop.
bool QdVendor::SelectArticle(const QdBase_Item& kItem) {
  if (kItem.Guid() == m_kSelectArticle.kItemGuid) {
    ResetSelectArticle();
    return false;
  }
  return m_kShopInfo.Find(kItem.Guid(), m_kSelectArticle);
}

// Gives the price only when asked for the article's own currency. A cash article (money type 1)
// priced 500 gives 500 for true and 0 for false, so a window can fill both price fields without
// testing the type.
int64_t QdVendor::GetPrice(bool bCash) const {
  const bool bMatches = bCash ? m_kSelectArticle.byMoneyType == 1 : m_kSelectArticle.byMoneyType == 0;
  return bMatches ? m_kSelectArticle.i64Price : 0;
}

bool QdVendor::IsMyVendor() const {
  Kt::GUID kPilot;
  return LocalPlayerPilotGuid(kPilot) && kPilot == m_kOwnerGuid;
}

// The guid must be both the loaded shop's owner and the local pilot, so a guid that matches only
// one of them fails.
bool QdVendor::IsMyVendorOf(const Kt::GUID& kGuid) const {
  Kt::GUID kPilot;
  return m_kOwnerGuid == kGuid && LocalPlayerPilotGuid(kPilot) && kPilot == kGuid;
}

void QdVendor::OpenBuy() {
  const tagShopArticle& kArticle = m_kSelectArticle;
  if (kArticle.kItem.IsEmpty()) {
    ShowTradeText(kNoVendorArticleText);
    return;
  }
  const int32_t iItemNo = kArticle.kItem.ItemNo();
  const Kt::GUID& kOwner = m_kShopInfo.Header().kOwnerGuid;
  // The player picks a quantity only for a countable, non-currency article of more than one piece.
  // A stack of 20 such pieces opens the calculator, while a currency article of 20 goes to the buy
  // dialog with its full count.
  if (CountedInAmounts(iItemNo) && kArticle.wCount > 1 && !lwMarket::IsCurrencyItem(iItemNo)) {
    tagCalculatorInfo kInfo;
    kInfo.iKind = 9;
    kInfo.i64Price = kArticle.i64Price;
    kInfo.kFirstGuid = kArticle.kItemGuid;
    kInfo.kSecondGuid = kOwner;
    kInfo.iItemNo = iItemNo;
    kInfo.iCount = kArticle.wCount;
    kInfo.byMoneyType = kArticle.byMoneyType;
    CallCalculator(kInfo);
    return;
  }
  OpenVendorBuyDialog(kOwner, kArticle.kItemGuid, kArticle.wCount);
}
