#pragma once
// The quest client (quest definitions, the quest manager's lists, dialogs
// and messages, the realm quests) and the achievement book.
#include <cstdint>
#include <string>
#include <vector>

class QdQuestInfo;
class SRealmQuestInfo;
struct tagUserQuestState;

namespace Kt {
class GUID;
}

class IQuestPort {
 public:
  virtual ~IQuestPort() = default;

  // Null for an unknown quest.
  virtual const QdQuestInfo* GetQuest(int32_t questNo) = 0;
  // The text number of a known quest's title; false for an unknown quest.
  virtual bool GetQuestTitleNo(int32_t questNo, int32_t& titleNo) = 0;
  virtual void AskSharedQuest(const Kt::GUID& member, int32_t questNo) = 0;
  virtual void RefreshMedalBook(int32_t achievementNo, bool flag) = 0;

  // The event script a known quest runs when accepted; -1 when none.
  virtual int32_t GetAcceptEventNo(int32_t questNo) = 0;
  // The new-quest and tracked-quest lists; false when the new list refuses.
  virtual bool AddNewQuest(int32_t questNo) = 0;
  virtual void RemoveNewQuest(int32_t questNo) = 0;
  virtual void AddTrackedQuest(int32_t questNo) = 0;
  virtual void RemoveTrackedQuest(int32_t questNo) = 0;
  virtual void RemoveQuestHistory(int32_t questNo) = 0;
  virtual void RefreshQuestTimers(bool flag) = 0;
  virtual void CompareProgress(const tagUserQuestState& before, const tagUserQuestState& after) = 0;
  virtual void RefreshMyQuestList() = 0;
  // The quest dialog is open: an event script waits for it to close, and a
  // delayed message is shown when it closes.
  virtual bool IsInDialog() = 0;
  virtual void SetPendingEvent(int32_t eventNo) = 0;
  virtual void SetDelayedMessage(const std::wstring& text) = 0;
  virtual void ShowCompleteDialog(int32_t questNo) = 0;
  virtual void ShowCompleteNotice(int32_t questNo) = 0;
  // The quest-complete window with its lines.
  virtual void ShowQuestComplete(const std::vector<std::wstring>& texts) = 0;
  // A realm quest's state: kept by its event only (the map entry), shown in
  // the realm quest window, shown in the status window.
  virtual void UpdateRealmQuestState(const SRealmQuestInfo& info) = 0;
  virtual void RecvRealmQuestInfo(const SRealmQuestInfo& info) = 0;
  virtual void RecvRealmQuestStatus(const SRealmQuestInfo& info) = 0;
  // The remaining seconds of the event named, or its failure when value is 0.
  virtual void RecvRealmQuestTime(const std::wstring& text, uint8_t value, uint32_t time) = 0;
};
