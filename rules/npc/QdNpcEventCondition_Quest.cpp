/*
 * Reads a quest condition from its XML attributes and tests it against a unit's quest record.
 * Parsing stores a quest number and one of three states, and the check picks the matching query by
 * that state.
 */
#include "rules/npc/QdNpcEventCondition_Quest.h"

#include <cstring>

#include "rules/quest/QdMyQuest.h"
#include "rules/skills/TextFunctions.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kAcceptedQuestState = 3;

int32_t QuestConditionState(const char* text) {
  if (std::strcmp(text, "ACCEPT") == 0) return QdNpcEventCondition_Quest::STATE_ACCEPTED;
  if (std::strcmp(text, "COMPLETE") == 0) return QdNpcEventCondition_Quest::STATE_COMPLETED;
  // Any other text, a misspelt state included, counts as not in progress, the same as no STATE at
  // all.
  return QdNpcEventCondition_Quest::STATE_NOT_IN_PROGRESS;
}

}  // namespace

bool QdNpcEventCondition_Quest::ParseXml(const TiXmlElement* element) {
  return ParseAttributes(element, [this](const char* name, const char* value) {
    if (std::strcmp(name, "QUEST_NO") == 0) {
      m_iQuestNo = SafeAtoi(value);
    } else if (std::strcmp(name, "STATE") == 0) {
      m_iState = QuestConditionState(value);
    } else {
      return false;
    }
    return true;
  });
}

bool QdNpcEventCondition_Quest::Check(CUnit* unit) const {
  const QdMyQuest* quests = unit != nullptr ? unit->GetMyQuest() : nullptr;
  if (quests == nullptr) return false;
  switch (m_iState) {
    case STATE_NOT_IN_PROGRESS: return !quests->IsIngQuest(m_iQuestNo);
    case STATE_ACCEPTED: {
      const tagUserQuestState* state = quests->GetIngQuest(m_iQuestNo);
      // A quest in progress with another state byte, such as 1, fails this test and the
      // not-in-progress one alike.
      return state != nullptr && state->byQuestState == kAcceptedQuestState;
    }
    case STATE_COMPLETED: return quests->IsEndQuest(m_iQuestNo);
    default: return false;
  }
}
