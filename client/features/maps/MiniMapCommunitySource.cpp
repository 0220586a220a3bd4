#include "client/features/maps/MiniMapCommunitySource.h"

#include "base/memory/TSingleton.h"

MiniMapCommunitySource& MiniMapCommunitySource::Get() {
  return Kt::TSingleton<MiniMapCommunitySource>::Instance();
}

bool MiniMapCommunitySource::IsGuildMember(const Kt::GUID& kCharacter) {
  return Get().isGuildMember && Get().isGuildMember(kCharacter);
}

bool MiniMapCommunitySource::IsFriend(const Kt::GUID& kCharacter) {
  return Get().isFriend && Get().isFriend(kCharacter);
}
