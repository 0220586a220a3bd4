/*
 * Connects the trade features to the rest of the client by handing callbacks to the script layer,
 * the packet ports, the chat, the login hooks and the reset registry. InstallTrade only wires
 * things up; the work happens later, when a script, packet or event reaches a callback, which then
 * fetches the singleton it needs. FlushTrade is the counterpart for a lost connection and clears
 * what must not carry over into the next one: the loaded shop, the input locks, the cash shop's
 * open flag and its gift and rank lists.
 */
#include "client/features/trade/TradeInstall.h"

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/trade/Calculator.h"
#include "client/features/trade/CashItemToolTip.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/MailScripts.h"
#include "client/features/trade/MessageForms.h"
#include "client/features/trade/PostWindow.h"
#include "client/features/trade/QdCSGachaMgr.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/QdCostumeMixMgr.h"
#include "client/features/trade/QdIGGachaMgr.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/QdUtilAction_Revive.h"
#include "client/features/trade/QdVendor.h"
#include "client/features/trade/UIShopPort.h"
#include "client/features/trade/lwCSGacha.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/lwCostumeMix.h"
#include "client/features/trade/lwIGGacha.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwVendor.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/CUnit.h"

namespace {

// The player's own echo goes under his name into the partner's conversation.
void OnPersonalLine(const Kt::GUID& kPartner, const std::wstring& kName, uint8_t byKind, const std::wstring& kText,
                    int32_t iColour, bool bEcho) {
  QdMToMChatMgr& kChats = QdMToMChatMgr::Instance();
  // A line from the partner carries the sender's name already and takes the receiving path; an
  // echo is only added to the conversation.
  if (!bEcho) {
    kChats.ReceiveChatLine(kPartner, kName, byKind, tagMToMChatLine{kName, kText, iColour}, false);
    return;
  }
  const CUnit* pkPlayer = LocalPlayerUnit();
  // Here kName is not used as the speaker: the line gets the local player's own name, or an empty
  // one when there is no player.
  kChats.AddChatLine(kPartner, tagMToMChatLine{pkPlayer != nullptr ? pkPlayer->GetName() : std::wstring(), kText, iColour});
}

}  // namespace

void InstallTrade() {
  QdClientUIScriptServices::InstallPostAttachmentIcon(&PostWindow::DisplayMailSrcIcon);
  // The lambda captures nothing and asks for the instance when it runs, so it holds no pointer
  // that could go stale.
  QdResetRegistry::Instance().Add(QdResetRegistry::PERSON_CHAT, [] { QdMToMChatMgr::Instance().Clear(); });
  // A character entering the game finds none of the last one's letters.
  QdLoginRoad::Instance().Hooks().resetMail = [] { QdMailMgr::Instance().Init(); };
  // Each feature brings its own registration function. A feature missing from this list has its
  // script functions unknown to the scripts.
  AddScriptRegistration(&RegisterCalculatorScripts);
  AddScriptRegistration(&RegisterMailScripts);
  AddScriptRegistration(&RegisterMessageFormScripts);
  AddScriptRegistration(&lwMarket::RegisterWrapper);
  AddScriptRegistration(&lwVendor::Register);
  AddScriptRegistration(&lwCashShop::RegisterWrapper);
  AddScriptRegistration(&CashItemToolTip::Register);
  AddScriptRegistration(&lwIGGacha::RegisterWrapper);
  AddScriptRegistration(&lwCostumeMix::RegisterWrapper);
  AddScriptRegistration(&lwCSGacha::RegisterWrapper);
  // One receiver is installed for each packet group. Member functions such as ProcessPacket need a
  // lambda that supplies the instance; the free and static ones are passed by address.
  Ports().Install(EPacketReceiver::Mail,
                  [](uint16_t wType, Kt::Stream& kPacket) { QdMailMgr::Instance().ProcessPacket(wType, kPacket); });
  Ports().Install(EPacketReceiver::Market, &lwMarket::RecvMarketPacket);
  Ports().Install(EPacketReceiver::Vendor, &RecvVendorPacket);
  Ports().Install(EPacketReceiver::CashShop, &lwCashShop::RecvCashShopPacket);
  Ports().Install(EPacketReceiver::IGGacha,
                  [](uint16_t wType, Kt::Stream& kPacket) { QdIGGachaMgr::Instance().ProcessPacket(wType, kPacket); });
  Ports().Install(EPacketReceiver::CSGacha,
                  [](uint16_t wType, Kt::Stream& kPacket) { QdCSGachaMgr::Instance().ProcessPacket(wType, kPacket); });
  // The gamble machine's packets are the costume mix's.
  Ports().Install(EPacketReceiver::GambleMachine,
                  [](uint16_t wType, Kt::Stream& kPacket) { QdCostumeMixMgr::Instance().ProcessPacket(wType, kPacket); });
  UIShopPort::Install();
  ChatSeams::Get().personalLine = &OnPersonalLine;
  // The scripts' revival and the automatic revive after the player's death.
  QdClientUIScriptServices::InstallReviver([](int32_t iKind) {
    // The pilot is looked up on each call, since the player's pilot at install time need not be
    // the one to revive.
    const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
    // The script's number is used directly as the way, so 1 pays money and 5 uses a ticket, and an
    // unknown number gives false. A null pilot may be passed, because DoAction checks it. The true
    // makes the money way send its request and not merely check.
    return QdUtilAction_Revive(iKind, pkPilots != nullptr ? pkPilots->GetPlayerPilot() : nullptr).DoAction(true);
  });
}

void FlushTrade() {
  // Clear and not Close: Close would send leave and perhaps exit packets, which have no use after
  // the connection is gone.
  QdVendor::Instance().Clear();
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // The same pair of locks that QdVendor::Close releases; without this a player cut off inside a
  // shop would keep his input locked.
  kPilots.UnlockPlayerInput({lwMarket::kMarketInputLock, false});
  kPilots.UnlockPlayerInput({lwMarket::kMarketInputLock, true});
  lwCashShop::ReleaseInputLock();
  // A new connection starts outside the shop.
  QdHomeListMgr::Instance().SetCashShopOpen(false);
  QdCashShop& kShop = QdCashShop::Instance();
  // Empty lists replace the old ones, so nothing fetched over the last connection is shown on the
  // next.
  kShop.SetGiftList({});
  kShop.SetRankList({});
}
