#pragma once
// One player's quest state: the quests in progress with their states, the
// completed-quest bits, the daily quest lists and the clear counts. The
// wire form travels in the player record; the servers also keep a database
// form.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text/PackedTime.h"
#include "rules/quest/QuestTable.h"
#include "rules/quest/tagUserQuestState.h"

namespace Kt {
class Stream;
}

// A fixed-size byte column of a database row; null when data is null.
struct SByteColumn {
  uint8_t* data = nullptr;
  size_t size = 0;
};

class QdMyQuest {
 public:
  using CONT_ING_QUEST = std::map<int32_t, tagUserQuestState*>;
  using VEC_QUEST = std::vector<int32_t>;
  using CONT_CLEAR_COUNT = std::map<int32_t, int32_t>;

  static constexpr int32_t kMaxQuestNo = 7999;
  static constexpr size_t kEndQuestBytes = 1000;
  static constexpr int32_t kMaxScenarioQuests = 3;
  static constexpr int32_t kMaxNormalQuests = 10;
  static constexpr int32_t kMaxType6Quests = 13;
  static constexpr size_t kIngColumnSize = 350;
  static constexpr int32_t kDBVersion = 20100210;
  static constexpr size_t kEndColumnSizes[4] = {130, 130, 260, 480};

  QdMyQuest() { Clear(); }
  QdMyQuest(const QdMyQuest&) = delete;
  QdMyQuest& operator=(const QdMyQuest&) = delete;
  virtual ~QdMyQuest() { Clear(); }

  // The record's own copy of the state, or null when refused.
  const tagUserQuestState* AddIngQuest(const tagUserQuestState* state, int32_t type);
  const tagUserQuestState* AddIngQuest(int32_t questId, int32_t type);
  bool DropIngQuest(int32_t questId);
  bool UpdateIngQuest(const tagUserQuestState& state);
  void DropType6IngQuests();
  void ClearIngQuest();
  void Clear();

  void AddEndQuest(int32_t questId, const std::wstring& from);
  void AddEndQuest(const VEC_QUEST& quests, const std::wstring& from, int32_t except);
  void DeEndQuest(int32_t questId, const std::wstring& from);
  void DeEndQuest(const VEC_QUEST& quests, const std::wstring& from);

  bool IsEndQuest(int32_t questId) const;
  bool IsIngQuest(int32_t questId) const { return m_kIngQuest.count(questId) != 0; }
  const tagUserQuestState* GetIngQuest(int32_t questId) const;
  size_t GetIngQuestCount() const { return m_kIngQuest.size(); }
  bool GetIngQuestList(std::list<const tagUserQuestState*>& out) const;
  bool IsAnyEndQuest(const VEC_QUEST& quests) const;
  bool IsAllEndQuest(const VEC_QUEST& quests) const;
  bool IsAnyIngQuest(const VEC_QUEST& quests) const;
  bool IsAllIngQuest(const VEC_QUEST& quests) const;
  int32_t CountEndQuest(const VEC_QUEST& quests, bool completed) const;
  // 10 for an empty list: the day's list is done.
  int32_t GetListClearCount(const VEC_QUEST& quests) const;
  int32_t GetRandomQuestClearCount() const { return GetListClearCount(m_kRandomQuest); }
  int32_t GetTacticsRandomQuestClearCount() const { return GetListClearCount(m_kTacticsRandomQuest); }

  void ClearClearCount() { m_kClearCount.clear(); }
  void AddClearCount(int32_t key) { ++m_kClearCount[key]; }
  int32_t GetClearCount(int32_t key) const;

  // Takes in the quest revisions newer than the record's and drops the
  // quests they name, and, when one was taken in, the quests the
  // definitions no longer hold.
  void ApplyQuestReset(const CONT_DEF_QUEST_REWARD* questDefs, bool onlyTakeNumber);

  void WriteToPacket(Kt::Stream& stream) const;
  void ReadFromPacket(Kt::Stream& stream);
  void CopyTo(QdMyQuest& other) const;
  // False, with nothing written, when the in-progress column is null or
  // not of its size.
  bool SaveToDB(SByteColumn ing, const SByteColumn (&end)[4]) const;
  void LoadFromDB(const SByteColumn& ing, const SByteColumn (&end)[4]);

  const Kt::PackedTime& GetDailyTime() const { return m_kDailyTime; }
  void SetDailyTime(const Kt::PackedTime& time) { m_kDailyTime = time; }
  const VEC_QUEST& GetRandomQuest() const { return m_kRandomQuest; }
  void SetRandomQuest(const VEC_QUEST& quests) { m_kRandomQuest = quests; }
  bool IsRandomQuestBuilt() const { return m_bRandomQuestBuilt != 0; }
  void SetRandomQuestBuilt(bool built) { m_bRandomQuestBuilt = built; }
  int32_t GetRandomQuestValue() const { return m_iRandomQuestValue; }
  void SetRandomQuestValue(int32_t value) { m_iRandomQuestValue = value; }
  int32_t GetQuestResetNo() const { return m_iQuestResetNo; }
  const VEC_QUEST& GetTacticsRandomQuest() const { return m_kTacticsRandomQuest; }
  void SetTacticsRandomQuest(const VEC_QUEST& quests) { m_kTacticsRandomQuest = quests; }
  bool IsTacticsRandomQuestBuilt() const { return m_bTacticsRandomQuestBuilt != 0; }
  void SetTacticsRandomQuestBuilt(bool built) { m_bTacticsRandomQuestBuilt = built; }
  int32_t GetTacticsRandomQuestValue() const { return m_iTacticsRandomQuestValue; }
  void SetTacticsRandomQuestValue(int32_t value) { m_iTacticsRandomQuestValue = value; }
  const VEC_QUEST& GetWantedQuest() const { return m_kWantedQuest; }
  void SetWantedQuest(const VEC_QUEST& quests) { m_kWantedQuest = quests; }
  bool IsWantedQuestBuilt() const { return m_bWantedQuestBuilt != 0; }
  void SetWantedQuestBuilt(bool built) { m_bWantedQuestBuilt = built; }
  int32_t GetWantedQuestValue() const { return m_iWantedQuestValue; }
  void SetWantedQuestValue(int32_t value) { m_iWantedQuestValue = value; }
  const CONT_CLEAR_COUNT& GetClearCountMap() const { return m_kClearCount; }
  void SetClearCountMap(const CONT_CLEAR_COUNT& counts) { m_kClearCount = counts; }
  // A clear-count map in its wire form; false, map partly read, for a bad
  // count or a repeated key.
  static bool PopClearCounts(Kt::Stream& stream, CONT_CLEAR_COUNT& counts);
  bool IsWantedQuestOpen() const { return m_bWantedQuestOpen != 0; }
  void SetWantedQuestOpen(bool open) { m_bWantedQuestOpen = open; }
  const std::set<int32_t>& GetType6Quests() const { return m_kType6Quest; }
  const std::set<int32_t>& GetScenarioQuests() const { return m_kScenarioQuest; }

 private:
  bool IsTypeFull(int32_t questId, int32_t type) const;
  void WriteStates(Kt::Stream& stream, bool scenario) const;
  void ReadStates(Kt::Stream& stream, uint32_t count, int32_t type);
  void ReadEndQuestColumns(const SByteColumn (&end)[4]);

  Kt::PackedTime m_kDailyTime;
  VEC_QUEST m_kRandomQuest;
  uint8_t m_bRandomQuestBuilt = 0;
  int32_t m_iRandomQuestValue = 1;
  int32_t m_iQuestResetNo = 0;
  VEC_QUEST m_kTacticsRandomQuest;
  uint8_t m_bTacticsRandomQuestBuilt = 0;
  int32_t m_iTacticsRandomQuestValue = 1;
  VEC_QUEST m_kWantedQuest;
  uint8_t m_bWantedQuestBuilt = 0;
  int32_t m_iWantedQuestValue = 1;
  CONT_CLEAR_COUNT m_kClearCount;
  uint8_t m_bWantedQuestOpen = 0;
  uint8_t m_byEndQuest[kEndQuestBytes] = {};
  CONT_ING_QUEST m_kIngQuest;
  std::set<int32_t> m_kType6Quest;
  std::set<int32_t> m_kScenarioQuest;
};
