#include "client/actor/ActorNameServices.h"

#include "base/memory/TSingleton.h"

ActorNameServices& ActorNameServices::Get() { return Kt::TSingleton<ActorNameServices>::Instance(); }
