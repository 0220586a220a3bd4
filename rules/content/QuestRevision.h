#pragma once
// The program-wide table of quest revisions: numbered changes to the players'
// completed-quest bits, with quests to give up when in progress. A player's
// quest state takes in every revision newer than the last one it took in.
#include <cstdint>
#include <map>
#include <set>

struct tagQuestRevision {
  int32_t iRevision = 0;
  uint8_t abyAndMask[1000] = {};
  uint8_t abyOrMask[1000] = {};
  std::set<int32_t> kQuestNos;
};
using CONT_QUEST_REVISION = std::map<int32_t, tagQuestRevision>;

// The start of every in-progress quest record: its quest number.
struct tagQuestIngHead {
  int32_t iQuestNo = 0;
};
using CONT_QUEST_ING = std::map<int32_t, const tagQuestIngHead*>;

// Installs the table; the caller gets the previous one back. The highest
// key ever installed is kept.
void SetQuestRevisionTable(CONT_QUEST_REVISION& table);
// Applies every revision newer than `revision` to the completed-quest bits
// and collects the in-progress quests to give up. With skip the revision
// only moves to the newest and the answer is false; otherwise true when the
// revision moved.
bool ApplyQuestRevision(bool skip, const CONT_QUEST_ING& ingQuests, int32_t& revision, uint8_t (&endQuests)[1000],
                        std::set<int32_t>& dropQuests);
