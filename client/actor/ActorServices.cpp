#include "client/actor/ActorServices.h"

#include "base/memory/TSingleton.h"

ActorServices& ActorServices::Get() { return Kt::TSingleton<ActorServices>::Instance(); }

const CUnit* ActorServices::PlayerUnit() { return Get().playerUnit ? Get().playerUnit() : nullptr; }

IActor* ActorServices::PlayerActor() { return Get().playerActor ? Get().playerActor() : nullptr; }

void ActorServices::Warn(int32_t textNo, int32_t level, bool flag) {
  ActorServices& services = Get();
  if (services.warnLine) services.warnLine(services.text ? services.text(textNo) : std::wstring(), level, flag);
}

void ActorServices::WarnName(int32_t textNo, const std::wstring& name) {
  ActorServices& services = Get();
  if (!services.warnLine) return;
  std::wstring line = services.text ? services.text(textNo) : std::wstring();
  const size_t at = line.find(L"%s");
  if (at != std::wstring::npos) {
    line.replace(at, 2, name);
  } else {
    line += name;
  }
  services.warnLine(line, 1, true);
}

void ActorServices::ChatLog(int32_t textNo) {
  ActorServices& services = Get();
  if (services.chatLogLine) services.chatLogLine(services.text ? services.text(textNo) : std::wstring());
}
