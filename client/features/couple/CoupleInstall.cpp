/*
 * Hooks the couple manager and the couple effect queue into the packet ports, the actor and name
 * services, the world and UI services, the script registrations and the reset registry. The
 * functions and lambdas here capture nothing and look the singletons up when called, so no pointer
 * to them is kept. InstallCouple only registers; the work starts when one of those services calls
 * back.
 */
#include "client/features/couple/CoupleInstall.h"

#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/couple/CoupleScriptGlobals.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/couple/QdCoupleEffectQueue.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/EPacketReceiver.h"
#include "client/script/ScriptRegistrations.h"

namespace {

QdClientCoupleMgr& CoupleMgr() { return QdClientCoupleMgr::Instance(); }

void RecvCoupleAnswer(uint16_t, Kt::Stream& kPacket) { CoupleMgr().RecvCoupleAnswer(kPacket); }
void RecvSweetHeartNotify(uint16_t, Kt::Stream& kPacket) { CoupleMgr().RecvSweetHeartNotify(kPacket); }
void PlayQueued(const Kt::GUID& kPlayer) { QdCoupleEffectQueue::Instance().Process(kPlayer); }
// Pushes before processing, so the new state is already queued when Process runs for that player;
// PlayQueued only processes what earlier calls left.
void PlayMoveState(const Kt::GUID& kPlayer, uint8_t byKind) {
  QdCoupleEffectQueue::Instance().Push(kPlayer, byKind);
  QdCoupleEffectQueue::Instance().Process(kPlayer);
}

}  // namespace

void InstallCouple() {
  Ports().Install(EPacketReceiver::CouplePacket, &RecvCoupleAnswer);
  Ports().Install(EPacketReceiver::CoupleCommand, &RecvSweetHeartNotify);
  ActorServices::Get().coupleLoaded = &PlayQueued;
  ActorNameServices::Get().localCoupleMarried = [] {
    return CoupleMgr().GetCoupleInfo().byKind == SCoupleInfo::kSweetHearts;
  };
  QdClientWorldServices::InstallCoupleMove(&PlayMoveState);
  QdClientUIScriptServices::InstallCoupleName([] { return CoupleMgr().GetCoupleInfo().kPartnerName; });
  AddScriptRegistration(&RegisterCoupleScript);
  // Manager and queue are separate singletons, so the reset clears each.
  QdResetRegistry::Instance().Add(QdResetRegistry::COUPLE, [] {
    CoupleMgr().Clear();
    QdCoupleEffectQueue::Instance().Clear();
  });
}
