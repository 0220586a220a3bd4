/*
 * Holds the one shared set of name hooks and registers its list of entries under the struct's
 * name.
 */
#include "client/actor/ActorNameServices.h"

#include "base/util/NeutralEntries.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"

ActorNameServices& ActorNameServices::Get() { return Kt::TSingleton<ActorNameServices>::Instance(); }

// The hooks are listed by hand, so a new one must be added here to be reported.
std::vector<std::string> ActorNameServices::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(ActorNameServices, isQuestTarget, localCoupleMarried, enchantLevel, partyRecord,
                            expeditionRecord, guildRecord, isMyPartyMember, titleGlyph, titleItemGrade);
}

NEUTRAL_TABLE(ActorNameServices, "ActorNameServices", [] { return ActorNameServices::Get().NeutralEntries(); });
