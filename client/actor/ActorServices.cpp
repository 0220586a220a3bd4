#include "client/actor/ActorServices.h"

#include "base/memory/TSingleton.h"

ActorServices& ActorServices::Get() { return Kt::TSingleton<ActorServices>::Instance(); }

const CUnit* ActorServices::PlayerUnit() { return Get().playerUnit ? Get().playerUnit() : nullptr; }

IActor* ActorServices::PlayerActor() { return Get().playerActor ? Get().playerActor() : nullptr; }

void ActorServices::Warn(int32_t textNo, int32_t level, bool flag) {
  ActorServices& services = Get();
  if (services.warnLine) services.warnLine(services.text ? services.text(textNo) : std::wstring(), level, flag);
}

void ActorServices::ChatLog(int32_t textNo) {
  ActorServices& services = Get();
  if (services.chatLogLine) services.chatLogLine(services.text ? services.text(textNo) : std::wstring());
}
