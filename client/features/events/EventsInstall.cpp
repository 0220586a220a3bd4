#include "client/features/events/EventsInstall.h"

#include "client/features/events/CommunityEvents.h"
#include "client/net/IPacketFallback.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/ScriptRegistrations.h"

namespace {

class CommunityEventFallback : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override {
    return RecvCommunityEventPacket(usType, kPacket);
  }
};

}  // namespace

void InstallEvents() {
  static CommunityEventFallback s_kFallback;
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::CommunityEvent, &s_kFallback);
  AddScriptRegistration(&RegisterCommunityEventScript);
}
