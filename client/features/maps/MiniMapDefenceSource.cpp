#include "client/features/maps/MiniMapDefenceSource.h"

#include "base/memory/TSingleton.h"

MiniMapDefenceSource& MiniMapDefenceSource::Get() { return Kt::TSingleton<MiniMapDefenceSource>::Instance(); }

std::vector<SGuardianPos> MiniMapDefenceSource::Guardians() {
  return Get().guardians ? Get().guardians() : std::vector<SGuardianPos>();
}
