#include "client/actor/NpcServices.h"

#include "base/memory/TSingleton.h"

NpcServices& NpcServices::Get() { return Kt::TSingleton<NpcServices>::Instance(); }
