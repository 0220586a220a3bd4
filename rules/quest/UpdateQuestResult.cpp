/*
 * Decodes one event stream and turns it into calls on the player's quest state. Kinds 10 to 12
 * share a reader that takes a quest number, finds its type in the table and takes one more number
 * before it branches. Kind 70 is read whole into a local block and then applied, and kind 86
 * carries a single key.
 */
#include "rules/quest/UpdateQuestResult.h"

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/RuleLog.h"

namespace {

const char kFunction[] = "QdPlayer::UpdateQuestResult";
const wchar_t kFrom[] = L"QdPlayer::UpdateQuestResult";

// The daily block of kind 70, read into locals before anything changes; a
// field that cannot be read keeps its empty value, and a refused list or map
// is left empty.
struct SDailyBlock {
  Kt::PackedTime kTime;
  // Index 0 belongs to the random quests, 1 to the tactics random quests and 2 to the wanted
  // quests, here and in the two arrays below.
  QdMyQuest::VEC_QUEST kLists[3];
  uint8_t byBuilt[3] = {};
  int32_t iValues[3] = {};
  QdMyQuest::CONT_CLEAR_COUNT kClearCount;
  uint8_t byWantedOpen = 0;

  // The order of the reads is the wire order: each of the three groups has its list, built flag
  // and value together. A failed read does not end the method; the later fields are still tried.
  void Read(Kt::Stream& stream) {
    if (!stream.Pop(kTime)) kTime = Kt::PackedTime();
    for (int i = 0; i < 3; ++i) {
      if (!stream.Pop(kLists[i])) kLists[i].clear();
      if (!stream.Pop(byBuilt[i])) byBuilt[i] = 0;
      if (!stream.Pop(iValues[i])) iValues[i] = 0;
    }
    if (!QdMyQuest::PopClearCounts(stream, kClearCount)) kClearCount.clear();
    if (!stream.Pop(byWantedOpen)) byWantedOpen = 0;
  }

  void ApplyTo(QdMyQuest& quests) const {
    quests.SetDailyTime(kTime);
    quests.SetRandomQuest(kLists[0]);
    quests.SetRandomQuestBuilt(byBuilt[0] != 0);
    quests.SetRandomQuestValue(iValues[0]);
    quests.SetTacticsRandomQuest(kLists[1]);
    quests.SetTacticsRandomQuestBuilt(byBuilt[1] != 0);
    quests.SetTacticsRandomQuestValue(iValues[1]);
    quests.SetWantedQuest(kLists[2]);
    quests.SetWantedQuestBuilt(byBuilt[2] != 0);
    quests.SetWantedQuestValue(iValues[2]);
    quests.SetClearCountMap(kClearCount);
    quests.SetWantedQuestOpen(byWantedOpen != 0);
  }
};

// State 1 adds the quest with the type from the table, and 0 and 255 both drop it. States 3, 4 and
// 240 only change a quest that is already in progress.
void ChangeState(QdMyQuest& quests, int32_t questId, int32_t questType, int32_t state) {
  switch (state) {
    case 1:
      quests.AddIngQuest(questId, questType);
      return;
    case 0:
    case 255:
      quests.DropIngQuest(questId);
      return;
    case 3:
    case 4:
    case 240: {
      const tagUserQuestState* current = quests.GetIngQuest(questId);
      if (current == nullptr) return;
      // The lookup gives a const record, so a copy is edited and handed back through
      // UpdateIngQuest.
      tagUserQuestState changed = *current;
      changed.byQuestState = static_cast<uint8_t>(state);
      quests.UpdateIngQuest(changed);
      return;
    }
    default:
      rulelog::VerifyInfo(1, kFunction, __LINE__, Kt::vstring(L" Can't handling Quest State: ") << state);
  }
}

void SetCounter(QdMyQuest& quests, int32_t questId, int32_t index, int32_t value) {
  const tagUserQuestState* current = quests.GetIngQuest(questId);
  if (current == nullptr || index < 0 || index >= tagUserQuestState::kParamCount) return;
  tagUserQuestState changed = *current;
  // Counters are one byte wide, so only the low byte of the value is kept: 300 is stored as 44.
  changed.byParam[index] = static_cast<uint8_t>(value);
  quests.UpdateIngQuest(changed);
}

// Kinds 10 to 12: a quest number the table holds, then the kind's values.
void UpdateQuest(QdMyQuest& quests, const CONT_DEF_QUEST_REWARD* questTable, int32_t kind, Kt::Stream& stream) {
  int32_t questId = 0;
  int32_t questType = 0;
  int32_t first = 0;
  // The checks run left to right, so the second number is read only for a quest the table holds,
  // and nothing has changed yet when one of them fails.
  if (!stream.Pop(questId) || !questtable::FindQuestType(questTable, questId, questType) || !stream.Pop(first)) {
    return;
  }
  if (kind == questevent::kState) {
    ChangeState(quests, questId, questType, first);
  } else if (kind == questevent::kCounter) {
    // For a counter event the number already read is the counter's index, and its new value
    // follows.
    int32_t value = 0;
    if (stream.Pop(value)) SetCounter(quests, questId, first, value);
  } else if (first != 0) {
    quests.AddEndQuest(questId, kFrom);
  } else {
    quests.DeEndQuest(questId, kFrom);
  }
}

}  // namespace

void UpdateQuestResult(QdMyQuest& quests, const CONT_DEF_QUEST_REWARD* questTable, int32_t kind,
                       const Kt::Stream& data) {
  Kt::Stream stream(data);
  switch (kind) {
    case questevent::kState:
    case questevent::kCounter:
    case questevent::kEnd:
      UpdateQuest(quests, questTable, kind, stream);
      return;
    case questevent::kDaily: {
      SDailyBlock block;
      block.Read(stream);
      block.ApplyTo(quests);
      return;
    }
    case questevent::kClearCount: {
      int32_t key = 0;
      if (stream.Pop(key)) quests.AddClearCount(key);
      return;
    }
    default:
      rulelog::VerifyInfo(1, kFunction, __LINE__, Kt::vstring(L" Can't handling Type: ") << kind);
  }
}
