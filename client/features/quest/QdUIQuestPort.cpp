/*
 * Passes the windows' quest questions and share answers straight to the QdQuestMan singleton,
 * holding no state itself.
 */
#include "client/features/quest/QdUIQuestPort.h"

#include "client/features/quest/QdQuestMan.h"

void QdUIQuestPort::AnswerQuestShare(const Kt::GUID& owner, int32_t questNo, int32_t accept) {
  // Reduces every non-zero value to 1; a plain narrowing to a byte would turn 256 into 0, a
  // refusal.
  QdQuestMan::Instance().ShareOffers().AnswerQuestShareOffer(owner, questNo, accept != 0 ? 1 : 0);
}

bool QdUIQuestPort::StartsUnfinishedQuest(int32_t itemNo) { return QdQuestMan::Instance().IsQuestItemUnfinished(itemNo); }

bool QdUIQuestPort::IsNeededByRunningQuest(int32_t itemNo) { return QdQuestMan::Instance().HasIngQuestForItem(itemNo); }

bool QdUIQuestPort::CallNewLetter(int32_t letterNo) { return QdQuestMan::Instance().CallNewLetter(letterNo); }

const QdQuestInfo* QdUIQuestPort::GetQuest(int32_t questNo) { return QdQuestMan::Instance().GetQuest(questNo); }
