/*
 * Answers the minimap's guild and friend questions through callbacks held in one shared instance;
 * an empty callback counts as a no.
 */
#include "client/features/maps/MiniMapCommunitySource.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

MiniMapCommunitySource& MiniMapCommunitySource::Get() {
  return Kt::TSingleton<MiniMapCommunitySource>::Instance();
}

bool MiniMapCommunitySource::IsGuildMember(const Kt::GUID& kCharacter) {
  // An empty std::function throws when called, so the callback is tested before it gets the GUID.
  return Get().isGuildMember && Get().isGuildMember(kCharacter);
}

bool MiniMapCommunitySource::IsFriend(const Kt::GUID& kCharacter) {
  return Get().isFriend && Get().isFriend(kCharacter);
}

std::vector<std::string> MiniMapCommunitySource::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(MiniMapCommunitySource, isGuildMember, isFriend);
}

NEUTRAL_TABLE(MiniMapCommunitySource, "MiniMapCommunitySource",
              [] { return MiniMapCommunitySource::Get().NeutralEntries(); });
