#include "client/features/constellation/ProgramConstellationWorld.h"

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

// The program keeps no ground key of its own: the ground is the map the
// world loaded.
int32_t ProgramConstellationWorld::GetNowGroundNo() const { return GetMapNo(); }

bool ProgramConstellationWorld::IsWorldModeEight() const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->GetDifficultyLevel() == 8;
}
