// The personal-shop packets: shops opening and closing, the shop
// information, the purchase result and the server closing a visit.
#include <string>

#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdVendor.h"
#include "client/features/trade/ShowShopResultMsg.h"
#include "client/features/trade/VendorWindows.h"
#include "client/features/trade/lwVendor.h"
#include "client/features/trade/tagShopBuyResult.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "rules/player/QdPlayer.h"

namespace {

// Used twice: to dispatch the packet and to label it when it is buffered for a later replay.
constexpr int32_t kShopStatePacket = 16174;
constexpr int32_t kShopClosedText = 799451;
constexpr int32_t kNoShopText = 799442;
constexpr int32_t kVisitFailedText = 799455;
constexpr int32_t kTitleQuestionText = 799441;
constexpr int32_t kTitleInputPurpose = 9;
constexpr int32_t kTitleInputUnits = 15;

QdPlayer* LocalVendorPlayer() { return dynamic_cast<QdPlayer*>(LocalPlayerUnit()); }

// Null when there is no pilot registry or it finds no actor for the guid, so callers must check.
IActionActor* VendorActorOf(const Kt::GUID& kGuid) {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  return pkPilots != nullptr ? pkPilots->FindActor(kGuid) : nullptr;
}

// The shop action follows the current action, or starts at once.
void RunShopAction(IActionActor& kActor) {
  if (QdAction* pkCurrent = kActor.GetAction()) {
    // The shop action is reserved before the current one is told to end, so it is already waiting
    // when the change happens at the next update.
    kActor.ReserveTransitAction("a_vendor", 0);
    pkCurrent->ChangeToNextActionOnNextUpdate(true);
    return;
  }
  QdAction* pkAction = kActor.CreateAction("a_vendor", true, nullptr, 0, 0);
  if (pkAction == nullptr) return;
  pkAction->SetEnable(true);
  kActor.ProcessAction(pkAction, kActor.IsMyActor(), false);
}

// The loaded shop must belong to the local player and the guid must name that same owner; another
// player's shop opening nearby opens no window.
bool OpensOwnShop(const Kt::GUID& kGuid) {
  const QdVendor& kVendor = QdVendor::Instance();
  return kVendor.IsMyVendor() && kVendor.IsMyVendorOf(kGuid);
}

void OnShopAction(Kt::Stream& kPacket) {
  uint8_t byFlag = 0;
  Kt::GUID kActorGuid;
  std::wstring kUnused;
  // The string is not used but still popped, so a packet that lacks it is dropped whole.
  if (!kPacket.Pop(byFlag) || !kPacket.Pop(kActorGuid) || !kPacket.Pop(kUnused)) return;
  IActionActor* pkActor = VendorActorOf(kActorGuid);
  if (byFlag == 0 || pkActor == nullptr) return;
  RunShopAction(*pkActor);
  if (OpensOwnShop(kActorGuid)) CallVendor();
}

void OnShopState(Kt::Stream& kPacket) {
  uint8_t byOpen = 0;
  Kt::GUID kActorGuid;
  uint8_t byShopFlag = 0;
  std::wstring kTitle;
  Kt::GUID kVendorGuid;
  // The fields are popped in packet order, and nothing is changed until all five have been read.
  if (!kPacket.Pop(byOpen) || !kPacket.Pop(kActorGuid) || !kPacket.Pop(byShopFlag) || !kPacket.Pop(kTitle) ||
      !kPacket.Pop(kVendorGuid)) {
    return;
  }
  IActionActor* pkActor = VendorActorOf(kActorGuid);
  // A unit still being built hears of its shop once it stands.
  if (pkActor == nullptr) {
    QdPilotMan::Get().BufferReservedPilotPacket(kActorGuid, &kPacket, kShopStatePacket);
    return;
  }
  auto* pkPlayer = dynamic_cast<QdPlayer*>(pkActor->GetUnit());
  if (pkPlayer == nullptr) return;
  if (byOpen == 0) {
    QdPlayer* pkLocal = LocalVendorPlayer();
    if (pkLocal == nullptr) return;
    // The local player stood in the shop that closed.
    if (pkLocal->GetVendorGuid() == pkPlayer->GetID()) {
      pkLocal->SetVendorGuid(kVendorGuid);
      CallScript("CloseVendor");
      // Close also tells the server that the player leaves and resets his own vendor state and
      // guid.
      QdVendor::Instance().Close();
      ShowTradeText(kShopClosedText);
    }
  }
  // Runs for opening and closing alike, and after the Close above. When the closing shop is the
  // local player's own, the packet's values thus replace the ones Close has just reset.
  pkPlayer->SetVendorState(byShopFlag);
  pkPlayer->SetVendorTitle(kTitle);
  pkPlayer->SetVendorGuid(kVendorGuid);
  if (byOpen != 0) {
    RunShopAction(*pkActor);
    if (OpensOwnShop(kVendorGuid)) CallVendor();
  }
  if (auto* pkQdActor = dynamic_cast<QdActor*>(pkActor)) pkQdActor->UpdateName(std::wstring());
}

void OnOwnShopInfo(Kt::Stream& kPacket) {
  QdVendor& kVendor = QdVendor::Instance();
  // A failed read leaves the former shop loaded, so Close can still tell from its header whether
  // it was the player's own.
  if (!kVendor.ReadShopInfo(kPacket)) {
    ShowTradeText(kNoShopText);
    kVendor.Close();
    return;
  }
  if (kVendor.IsShopEmpty()) {
    // Clear also drops the owner guid, so the ownership check below finds no owner to match and no
    // title is asked for.
    kVendor.Clear();
    ShowTradeText(kNoShopText);
  }
  if (kVendor.IsMyVendor()) {
    UIMessageBoxes::CallInputBox(lwWString(TTW(kTitleQuestionText)), kTitleInputPurpose, true, kTitleInputUnits);
  }
}

// The shop the player is in, loaded again.
void OnShopRefresh(Kt::Stream& kPacket) {
  Kt::GUID kOwner;
  QdPlayer* pkLocal = LocalVendorPlayer();
  // Only a refresh of the shop the player is in now counts. An answer arriving after he has left
  // or moved to another shop is dropped.
  if (!kPacket.Pop(kOwner) || kOwner.IsNull() || pkLocal == nullptr || kOwner != pkLocal->GetVendorGuid()) return;
  QdVendor& kVendor = QdVendor::Instance();
  if (!kVendor.ReadShopInfo(kPacket)) {
    kVendor.Close();
    ShowTradeText(kVisitFailedText);
    return;
  }
  pkLocal->SetVendorGuid(kVendor.OwnerGuid());
  CallVendor();
}

void OnShopVisited(Kt::Stream& kPacket) {
  QdVendor& kVendor = QdVendor::Instance();
  if (!kVendor.ReadShopInfo(kPacket)) {
    kVendor.Close();
    ShowTradeText(kVisitFailedText);
    return;
  }
  // This guid marks the player as being in the shop: the refresh, purchase result and visit end
  // handlers ignore their packets when it does not fit or is null.
  if (QdPlayer* pkLocal = LocalVendorPlayer()) pkLocal->SetVendorGuid(kVendor.OwnerGuid());
  CallVendor();
}

void OnVisitEnded(Kt::Stream& kPacket) {
  Kt::GUID kGuid;
  const QdPlayer* pkLocal = LocalVendorPlayer();
  // The guid names the visitor and not the shop. A player who is in no shop ignores the packet, so
  // a late one shows no message.
  if (!kPacket.Pop(kGuid) || pkLocal == nullptr || kGuid != pkLocal->GetID() || pkLocal->GetVendorGuid().IsNull()) {
    return;
  }
  QdVendor::Instance().Close();
  ShowTradeText(kShopClosedText);
}

void OnVendorBuyResult(Kt::Stream& kPacket) {
  const QdPlayer* pkLocal = LocalVendorPlayer();
  // A result that comes after the player has left the shop, or with no content, is ignored.
  if (pkLocal == nullptr || pkLocal->GetVendorGuid().IsNull() || kPacket.RemainSize() == 0) return;
  tagShopBuyResult kResult;
  if (!kResult.ReadFromPacket(kPacket)) return;
  // A failure has its own message shown inside the call; only success needs the text given here.
  if (ShowShopResultMsg(kResult.byResult)) ShowTradeText(403075);
  // Asked for after a failed purchase too, so the window catches up with what the shop still
  // holds.
  QdVendor::Instance().RequestRefresh();
}

}  // namespace

// InstallTrade sets this as the receiver of the vendor packets. Each type goes to one handler, and
// an unknown type is ignored.
void RecvVendorPacket(uint16_t wType, Kt::Stream& kPacket) {
  switch (wType) {
    case 16117: OnVendorBuyResult(kPacket); break;
    case 16173: OnShopAction(kPacket); break;
    case kShopStatePacket: OnShopState(kPacket); break;
    case 16178: OnOwnShopInfo(kPacket); break;
    case 16182: OnShopRefresh(kPacket); break;
    case 16186: OnShopVisited(kPacket); break;
    case 16188: OnVisitEnded(kPacket); break;
    default: break;
  }
}
