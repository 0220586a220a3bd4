/*
 * Holds one process-wide table of quest revisions behind a mutex and brings a caller's
 * finished-quest bytes and running quests up to it, revision by revision.
 */
#include "rules/content/QuestRevision.h"

#include <algorithm>
#include <mutex>

namespace {

struct RevisionTable {
  std::mutex lock;
  CONT_QUEST_REVISION table;
  int32_t max = 0;
};

RevisionTable& Table() {
  static RevisionTable table;
  return table;
}

}  // namespace

void SetQuestRevisionTable(CONT_QUEST_REVISION& table) {
  RevisionTable& global = Table();
  std::lock_guard<std::mutex> lock(global.lock);
  // The caller gets the former table back.
  global.table.swap(table);
  // The maximum only grows: a later table with a lower last key leaves it.
  if (!global.table.empty()) global.max = std::max(global.max, global.table.rbegin()->first);
}

bool ApplyQuestRevision(bool skip, const CONT_QUEST_ING& ingQuests, int32_t& revision, uint8_t (&endQuests)[1000],
                        std::set<int32_t>& dropQuests) {
  RevisionTable& global = Table();
  std::lock_guard<std::mutex> lock(global.lock);
  if (global.max <= revision) return false;
  const int32_t start = revision;
  for (const auto& [key, rev] : global.table) {
    // Skipping moves revision on without touching the quests, and the call answers false.
    if (skip) {
      revision = rev.iRevision;
      continue;
    }
    if (revision >= rev.iRevision) continue;
    for (size_t i = 0; i < sizeof(endQuests); ++i) {
      // The AND mask clears bits, then the OR mask sets them: 0x0F with 0xFE and 0x10 gives 0x1E.
      endQuests[i] = static_cast<uint8_t>((endQuests[i] & rev.abyAndMask[i]) | rev.abyOrMask[i]);
    }
    for (const auto& [number, quest] : ingQuests) {
      if (quest == nullptr || dropQuests.count(quest->iQuestNo) != 0) continue;
      if (rev.kQuestNos.count(quest->iQuestNo) != 0) dropQuests.insert(quest->iQuestNo);
    }
    revision = rev.iRevision;
  }
  return !skip && revision != start;
}
