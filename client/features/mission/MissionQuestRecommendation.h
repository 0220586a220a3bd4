#pragma once
// The player's running quests a card of the chosen mission would advance,
// and the card's two counters the entry window reads: how many of its maps
// serve such a quest (at least as many as the quests ask for) and how many
// maps of stages not cleared yet remain.
#include <cstdint>
#include <map>
#include <utility>

class QdMyQuest;
class QdQuestInfo;

// A map's mark: a recommended quest wants it, or its stage is not cleared.
enum EMissionMapMark : int32_t { kQuestMap = 1, kUnclearedStageMap = 2 };

// By the quest's list order, then its number; each quest once.
using RecommendedMissionQuests = std::map<std::pair<int32_t, int32_t>, const QdQuestInfo*>;

// Card 0 or 1 of the current mission. False, nothing changed, for another
// card, no current mission, a card the mission does not offer or a level
// without its record or main map. Marks and quests of earlier calls stay in
// the containers; a map keeps the first mark it got.
bool CollectMissionQuests(int32_t iCard, const QdMyQuest& kQuests, std::map<int32_t, int32_t>& kMapMarks,
                          RecommendedMissionQuests& kRecommended);
