/*
 * Holds the one process-wide set of skill-area hooks, built on first use, and offers the names of
 * its unfilled entries to a table.
 */
#include "client/world/skill/SkillAreaSeams.h"

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

SkillAreaSeams& SkillAreaSeams::Get() {
  static SkillAreaSeams seams;
  return seams;
}

std::vector<std::string> SkillAreaSeams::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(SkillAreaSeams, getNif, getNifDeepCopy, findActionID, timeGetTime, cullAndDraw);
}

NEUTRAL_TABLE(SkillAreaSeams, "SkillAreaSeams", [] { return SkillAreaSeams::Get().NeutralEntries(); });
