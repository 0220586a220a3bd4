/*
 * Gives tests a quest port to derive from when they watch only a few of its calls. Lookups find
 * nothing, questions answer false, and notifications and display requests are dropped without a
 * trace. No call changes what a later one answers: even after AddNewQuest, GetQuest still returns
 * null. A test that needs a quest to exist has to override the lookup itself.
 */
#pragma once
// A quest client that knows no quest and does nothing; tests override what
// they watch.
#include <cstdint>
#include <string>
#include <vector>

#include "client/net/ports/IQuestPort.h"

namespace nettest {

class NeutralQuestPort : public IQuestPort {
 public:
  const QdQuestInfo* GetQuest(int32_t) override { return nullptr; }
  // The title number is left as the caller set it, so it means something just when the answer is
  // true.
  bool GetQuestTitleNo(int32_t, int32_t&) override { return false; }
  void AskSharedQuest(const Kt::GUID&, int32_t) override {}
  void RefreshMedalBook(int32_t, bool) override {}
  // The one answer here that is neither null nor false.
  int32_t GetAcceptEventNo(int32_t) override { return -1; }
  bool AddNewQuest(int32_t) override { return false; }
  void RemoveNewQuest(int32_t) override {}
  void AddTrackedQuest(int32_t) override {}
  void RemoveTrackedQuest(int32_t) override {}
  void RemoveQuestHistory(int32_t) override {}
  void RefreshQuestTimers(bool) override {}
  void CompareProgress(const tagUserQuestState&, const tagUserQuestState&) override {}
  void RefreshMyQuestList() override {}
  bool IsInDialog() override { return false; }
  void SetPendingEvent(int32_t) override {}
  void SetDelayedMessage(const std::wstring&) override {}
  void ShowCompleteDialog(int32_t) override {}
  void ShowCompleteNotice(int32_t) override {}
  void ShowQuestComplete(const std::vector<std::wstring>&) override {}
  void UpdateRealmQuestState(const SRealmQuestInfo&) override {}
  void RecvRealmQuestInfo(const SRealmQuestInfo&) override {}
  void RecvRealmQuestStatus(const SRealmQuestInfo&) override {}
  void RecvRealmQuestTime(const std::wstring&, uint8_t, uint32_t) override {}
};

}  // namespace nettest
