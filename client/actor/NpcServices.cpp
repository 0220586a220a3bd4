/*
 * Gives out the one shared hook table and lists the hooks still empty.
 */
#include "client/actor/NpcServices.h"

#include "base/util/NeutralEntries.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"

NpcServices& NpcServices::Get() { return Kt::TSingleton<NpcServices>::Instance(); }

std::vector<std::string> NpcServices::NeutralEntries() const {
  // The names are listed by hand: a hook added to the struct stays out of the report until it is
  // named here too.
  return NEUTRAL_ENTRIES_OF(NpcServices, npcQuests, offeredQuestCount, dailyQuests, questType, chooseQuestMark,
                            questMarks, refreshNpcWindows, showAllQuests, createQuestHelp, destroyQuestHelp,
                            openTalkDialog, openWarning, openTextDialog, playSound, isSoundPlaying);
}

NEUTRAL_TABLE(NpcServices, "NpcServices", [] { return NpcServices::Get().NeutralEntries(); });
