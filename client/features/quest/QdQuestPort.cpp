/*
 * Forwards quest calls from the port interface to the QdQuestMan singleton and keeps no state of
 * its own. Most methods pass their arguments on unchanged. The lookups add a fallback for a quest
 * that isn't found, and the realm quest calls first turn the network record into the manager's own
 * state type. Share offers go one step further, to the object the manager returns from
 * ShareOffers().
 */
#include "client/features/quest/QdQuestPort.h"

#include "client/features/quest/QdQuestMan.h"
#include "client/features/realmquest/tagRealmQuestState.h"
#include "client/net/records/SRealmQuestInfo.h"
#include "rules/quest/QdQuestInfo.h"

const QdQuestInfo* QdQuestPort::GetQuest(int32_t questNo) { return QdQuestMan::Instance().GetQuest(questNo); }

// Leaves titleNo untouched when the quest isn't found, so a caller must check the result before
// reading it.
bool QdQuestPort::GetQuestTitleNo(int32_t questNo, int32_t& titleNo) {
  const QdQuestInfo* pkQuest = GetQuest(questNo);
  if (pkQuest == nullptr) return false;
  titleNo = pkQuest->GetTitleTextNo();
  return true;
}

// The receiving side checks that the quest exists, that the member is in the party and that no
// offer of the quest is waiting, so nothing is checked here.
void QdQuestPort::AskSharedQuest(const Kt::GUID& member, int32_t questNo) {
  QdQuestMan::Instance().ShareOffers().RecvQuestShareOffer(member, questNo);
}

// The medal slots show an achievement's rank points and its reward's time
// limit, which the achievement row keeps where no reader knows: no medal is
// drawn, so none is refreshed.
void QdQuestPort::RefreshMedalBook(int32_t, bool) {}

int32_t QdQuestPort::GetAcceptEventNo(int32_t questNo) {
  const QdQuestInfo* pkQuest = GetQuest(questNo);
  // -1 stands for a quest that isn't found; otherwise the quest's own value is returned as it is,
  // without a range check.
  return pkQuest != nullptr ? pkQuest->m_iAcceptEventScriptID : -1;
}

// A taken quest is followed in the mini list and kept in the taken list.
bool QdQuestPort::AddNewQuest(int32_t questNo) { return QdQuestMan::Instance().AddMiniQuest(questNo); }

void QdQuestPort::RemoveNewQuest(int32_t questNo) { QdQuestMan::Instance().RemoveMiniQuest(questNo); }

void QdQuestPort::AddTrackedQuest(int32_t questNo) { QdQuestMan::Instance().AddItemQuest(questNo); }

void QdQuestPort::RemoveTrackedQuest(int32_t questNo) { QdQuestMan::Instance().RemoveItemQuest(questNo); }

// A quest taken afresh may tell its completion again.
void QdQuestPort::RemoveQuestHistory(int32_t questNo) { QdQuestMan::Instance().EraseShownCompletion(questNo); }

void QdQuestPort::RefreshQuestTimers(bool flag) { QdQuestMan::Instance().RefreshPlayerQuests(flag); }

void QdQuestPort::CompareProgress(const tagUserQuestState& before, const tagUserQuestState& after) {
  QdQuestMan::Instance().UpdateQuestOut(before, after);
}

// Does the same as RefreshQuestTimers(true); a change to what that flag means in the manager
// affects both.
void QdQuestPort::RefreshMyQuestList() { QdQuestMan::Instance().RefreshPlayerQuests(true); }

bool QdQuestPort::IsInDialog() { return QdQuestMan::Instance().IsInDialog(); }

void QdQuestPort::SetPendingEvent(int32_t eventNo) { QdQuestMan::Instance().SetPendingEvent(eventNo); }

void QdQuestPort::SetDelayedMessage(const std::wstring& text) { QdQuestMan::Instance().SetDelayedMessage(text); }

void QdQuestPort::ShowCompleteDialog(int32_t questNo) { QdQuestMan::Instance().SetCompletedQuest(questNo); }

void QdQuestPort::ShowCompleteNotice(int32_t questNo) { QdQuestMan::Instance().ShowQuestComplete(questNo); }

void QdQuestPort::ShowQuestComplete(const std::vector<std::wstring>& lines) {
  QdQuestMan::Instance().ShowQuestCompleteWindow(lines);
}

namespace {

// The one place where the record's fields are matched to the state's, shared by the three realm
// quest calls below. The names differ: kText becomes the event id, dwFirst the count and dwSecond
// the value. A field added to the record reaches the manager only if it is copied here.
tagRealmQuestState StateOf(const SRealmQuestInfo& kInfo) {
  tagRealmQuestState kState;
  kState.kEventID = kInfo.kText;
  kState.byFlag = kInfo.byFlag;
  kState.dwCount = kInfo.dwFirst;
  kState.dwValue = kInfo.dwSecond;
  return kState;
}

}  // namespace

// This and the next two calls build the same state from the record and differ only in the manager
// method that receives it.
void QdQuestPort::UpdateRealmQuestState(const SRealmQuestInfo& kInfo) {
  QdQuestMan::Instance().UpdateRealmQuestState(StateOf(kInfo));
}

void QdQuestPort::RecvRealmQuestInfo(const SRealmQuestInfo& kInfo) {
  QdQuestMan::Instance().ShowRealmQuest(StateOf(kInfo));
}

void QdQuestPort::RecvRealmQuestStatus(const SRealmQuestInfo& kInfo) {
  QdQuestMan::Instance().ShowRealmQuestStatus(StateOf(kInfo));
}

void QdQuestPort::RecvRealmQuestTime(const std::wstring& kEventID, uint8_t byActive, uint32_t uiSeconds) {
  // Any non-zero byte counts as active, not just 1.
  QdQuestMan::Instance().NotifyRealmQuestTime(kEventID, byActive != 0, uiSeconds);
}
