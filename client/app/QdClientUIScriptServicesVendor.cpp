#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/script/ScriptCall.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kEnterShopPacket = 16183;
// "Not while in a party."
constexpr int32_t kInPartyText = 799444;

}  // namespace

// The party is checked again at the answer: the player may have joined one
// while the question stood.
void QdClientUIScriptServices::RequestVendorEnter(const Kt::GUID& kOwner) {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (pkPlayer == nullptr || pkPlayer->GetPartyGuid().IsNotNull()) {
    CallScript("CommonMsgBoxByTextTable", kInPartyText, 1);
    return;
  }
  Kt::Stream kEnter(kEnterShopPacket);
  kEnter.Push(kOwner);
  g_kNetwork.SendPacket(kEnter);
}
