#include "client/actor/ActorServices.h"

#include "base/memory/TSingleton.h"

ActorServices& ActorServices::Get() { return Kt::TSingleton<ActorServices>::Instance(); }

const CUnit* ActorServices::PlayerUnit() { return Get().playerUnit ? Get().playerUnit() : nullptr; }

IActor* ActorServices::PlayerActor() { return Get().playerActor ? Get().playerActor() : nullptr; }
