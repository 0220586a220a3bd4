/*
 * Answers the item code's community requests from the player's card flag, the card window and the
 * guild mark change.
 */
#include "client/features/community/CommunityItemPort.h"

#include "client/features/community/CharacterCardWindow.h"
#include "client/features/community/GuildMarkChange.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/player/QdPlayer.h"

bool CommunityItemPort::PlayerHasCharacterCard() {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(IPilotRegistry::CurrentPlayerUnit());
  return pkPlayer != nullptr && pkPlayer->GetCharacterCardFlag() != 0;
}

// The leading :: in the body picks the free function of the same name; without it the method would
// call itself without end.
void CommunityItemPort::ShowCharacterCardEntry(int32_t useType, int32_t backgroundNo) {
  ::ShowCharacterCardEntry(useType, backgroundNo);
}

void CommunityItemPort::OpenGuildEmblemSelect(int32_t itemNo, const SItemPos& position) {
  GuildMarkChange::CallGuildEmblemSelect(itemNo, position);
}
