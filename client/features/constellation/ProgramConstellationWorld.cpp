#include "client/features/constellation/ProgramConstellationWorld.h"

#include "client/features/gamewindows/lwNet.h"
#include "client/world/QdWorld.h"

bool ProgramConstellationWorld::HasWorld() const { return QdWorld::GetWorld() != nullptr; }

int32_t ProgramConstellationWorld::GetMapNo() const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetMapNo() : 0;
}

bool ProgramConstellationWorld::IsGroundAttr(uint32_t mask) const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->IsGroundAttr(static_cast<int32_t>(mask));
}

// The ground the server put the player on, which an instance or a map move
// may set apart from the map the world loaded.
int32_t ProgramConstellationWorld::GetNowGroundNo() const { return g_kNowGroundKey.iIndex; }

bool ProgramConstellationWorld::IsWorldModeEight() const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->GetDifficultyLevel() == 8;
}
