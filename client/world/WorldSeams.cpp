#include "client/world/WorldSeams.h"

#include "base/memory/TSingleton.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiTexture.h"

WorldSeams& WorldSeams::Get() { return Kt::TSingleton<WorldSeams>::Instance(); }
