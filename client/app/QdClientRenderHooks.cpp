#include "client/app/QdClientRenderHooks.h"

#include <string>

#include "client/actor/ActorServices.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/scene/NiSourceTexture.h"

void InstallClientRenderHooks() {
  // The cache holds the texture, so the bare pointer outlives the call.
  ActorServices::Get().texture = [](const std::string& kFile) -> NiTexture* {
    return QdNifMan::Instance().GetTexture(kFile);
  };
  worldobject::Seams().updateGeometryFlags = UpdateGeometryFlagsRecursive;
}
