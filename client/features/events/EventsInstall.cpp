/*
 * Wires the packet receivers, the race queries, the death hook and the Lua functions into the
 * client; a second run would wrap the death handler again and check for a wipe twice per death.
 */
#include "client/features/events/EventsInstall.h"

#include "client/actor/ActorServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/features/events/CommunityEvents.h"
#include "client/features/events/RunningEvent.h"
#include "client/net/IPacketFallback.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/ScriptRegistrations.h"

namespace {

template <bool (*Recv)(uint16_t, Kt::Stream&)>
class EventFallback : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override { return Recv(usType, kPacket); }
};

}  // namespace

void InstallEvents() {
  // Static because the dispatcher is given their addresses, which must outlive this call.
  static EventFallback<&RecvCommunityEventPacket> s_kCommunityEvents;
  static EventFallback<&RecvRunningEventPacket> s_kRunningEvent;
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::CommunityEvent, &s_kCommunityEvents);
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::RunningEvent, &s_kRunningEvent);
  ActorServices& kActors = ActorServices::Get();
  kActors.raceEventRefusesSkills = &RunningEventRefusesSkills;
  kActors.raceEventSpeed = &GetRunningEventRaceSpeed;
  // The earlier handler is captured before unitDied is overwritten and runs first; without this it
  // would be lost.
  kActors.unitDied = [fnEarlier = kActors.unitDied](const Kt::GUID& kGuid, bool bLocalPlayer) {
    if (fnEarlier) fnEarlier(kGuid, bLocalPlayer);
    CheckCommunityEventWipe();
  };
  QdClientWorldServices::InstallCommunityEventSpeedQuery(&GetRunningEventSpeed);
  AddScriptRegistration(&RegisterCommunityEventScript);
}
