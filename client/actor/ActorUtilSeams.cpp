#include "client/actor/ActorUtilSeams.h"

#include "base/memory/TSingleton.h"
#include "engine/scene/NiAVObject.h"

ActorUtilSeams& ActorUtilSeams::Get() { return Kt::TSingleton<ActorUtilSeams>::Instance(); }
