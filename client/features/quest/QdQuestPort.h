/*
 * Declares the quest side of the IQuestPort interface, so that code holding only the interface can
 * reach the quests without including the manager. The class has no data members, so separate
 * instances behave alike. Callers learn of a missing quest through the return value: null, false
 * or -1, depending on the method.
 */
#pragma once
// The packet handlers' way to the quest manager. The medal book, which the
// manager does not keep, does nothing.
#include "client/net/ports/IQuestPort.h"

// Every method is marked override, so a signature changed in IQuestPort stops compiling here
// instead of quietly becoming a separate function.
class QdQuestPort : public IQuestPort {
 public:
  const QdQuestInfo* GetQuest(int32_t questNo) override;
  bool GetQuestTitleNo(int32_t questNo, int32_t& titleNo) override;
  void AskSharedQuest(const Kt::GUID& member, int32_t questNo) override;
  void RefreshMedalBook(int32_t achievementNo, bool flag) override;
  int32_t GetAcceptEventNo(int32_t questNo) override;
  bool AddNewQuest(int32_t questNo) override;
  void RemoveNewQuest(int32_t questNo) override;
  void AddTrackedQuest(int32_t questNo) override;
  void RemoveTrackedQuest(int32_t questNo) override;
  void RemoveQuestHistory(int32_t questNo) override;
  void RefreshQuestTimers(bool flag) override;
  void CompareProgress(const tagUserQuestState& before, const tagUserQuestState& after) override;
  void RefreshMyQuestList() override;
  bool IsInDialog() override;
  void SetPendingEvent(int32_t eventNo) override;
  void SetDelayedMessage(const std::wstring& text) override;
  void ShowCompleteDialog(int32_t questNo) override;
  void ShowCompleteNotice(int32_t questNo) override;
  void ShowQuestComplete(const std::vector<std::wstring>& texts) override;
  void UpdateRealmQuestState(const SRealmQuestInfo& info) override;
  void RecvRealmQuestInfo(const SRealmQuestInfo& info) override;
  void RecvRealmQuestStatus(const SRealmQuestInfo& info) override;
  // The unnamed meanings, in order: the event id, an active flag where non-zero is true, and a
  // number of seconds.
  void RecvRealmQuestTime(const std::wstring& text, uint8_t value, uint32_t time) override;
};
