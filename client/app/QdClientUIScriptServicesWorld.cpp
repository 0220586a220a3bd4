// What the window scripts read of the loaded world.
#include "client/app/QdClientUIScriptServices.h"
#include "client/world/QdWorld.h"

int32_t QdClientUIScriptServices::GroundAttr() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetAttr() : 0;
}

bool QdClientUIScriptServices::WorldHasMiniMapImage() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && !pkWorld->GetFileSettings().GetMiniMapImage().empty();
}
