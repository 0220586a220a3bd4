// Balloons over actors go through the actor's own talk balloon, so that
// every balloon an actor shows has one path.
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"

void InstallBalloonActorServices(ActorServices& kServices) {
  kServices.showBalloon = [](QdActor* pkActor, const std::wstring& kLine, int32_t iType, uint32_t uiMilliseconds) {
    if (pkActor != nullptr) pkActor->ShowChatBalloon(iType, kLine, static_cast<int32_t>(uiMilliseconds), false);
  };
}
