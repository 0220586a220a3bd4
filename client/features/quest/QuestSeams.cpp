/*
 * Gives the quest code one shared set of hooks and supplies the neutral table with the names of
 * the unfilled ones.
 */
#include "client/features/quest/QuestSeams.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

QuestSeams& QuestSeams::Get() { return Kt::TSingleton<QuestSeams>::Instance(); }

std::vector<std::string> QuestSeams::NeutralEntries() const {
  // The hooks are listed by hand, so a new one must be added here to be reported.
  return NEUTRAL_ENTRIES_OF(QuestSeams, pendingGuildName, guildName, dailyQuestDialog, missionValues, partyMemberCount,
                            showYesNoBox, bookQuestDetails);
}

NEUTRAL_TABLE(QuestSeams, "QuestSeams", [] { return QuestSeams::Get().NeutralEntries(); });
