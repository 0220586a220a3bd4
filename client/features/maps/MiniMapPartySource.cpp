#include "client/features/maps/MiniMapPartySource.h"

#include "base/memory/TSingleton.h"

MiniMapPartySource& MiniMapPartySource::Get() { return Kt::TSingleton<MiniMapPartySource>::Instance(); }

std::vector<tagPartyMember> MiniMapPartySource::Members() {
  return Get().members ? Get().members() : std::vector<tagPartyMember>();
}
