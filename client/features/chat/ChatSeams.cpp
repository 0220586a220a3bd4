/*
 * Hands out the one shared set of chat hooks and registers a callback that reports its unfilled
 * ones by name.
 */
#include "client/features/chat/ChatSeams.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

ChatSeams& ChatSeams::Get() { return Kt::TSingleton<ChatSeams>::Instance(); }

std::vector<std::string> ChatSeams::NeutralEntries() const {
  // A hook added to the struct must be named here too, or it goes unreported.
  return NEUTRAL_ENTRIES_OF(ChatSeams, emotionCommand, emotionKeyword, memorizePlace, requestDuel, isInParty,
                            isPartyMemberName, guildGuid, houseChatRoom, houseChatLine, personalLine, expeditionTeam,
                            mercenaryNotice, emporiaResult);
}

NEUTRAL_TABLE(ChatSeams, "ChatSeams", [] { return ChatSeams::Get().NeutralEntries(); });
