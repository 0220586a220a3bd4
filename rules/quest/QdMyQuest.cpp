/*
 * Keeps one player's quest record: quests in progress, a bit per finished quest, and the random,
 * tactics and wanted lists. Each state in progress is a pooled copy owned by m_kIngQuest, while
 * two ID sets mark which of them are scenario or type 6. Those sets drive the limits, the split
 * into two lists when writing, and what is saved. The packet form carries the whole record; the
 * database form leaves out type-6 quests and the clear counts. Both readers clear first and add
 * states through AddIngQuest before loading the finished bits.
 */
#include "rules/quest/QdMyQuest.h"

#include <algorithm>
#include <cstring>

#include "base/memory/TObjectPool.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "rules/content/QuestRevision.h"
#include "rules/quest/StreamSet.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

using StatePool = Kt::TObjectPool<tagUserQuestState>;

StatePool& Pool() {
  // Allocated once and never destroyed, so objects torn down late in program exit can still return
  // their states to it.
  static StatePool& pool = *new StatePool;
  return pool;
}

// Start of each database column within the finished bits. The second starts at byte 130, which
// holds quests 1040 to 1047.
constexpr size_t kEndColumnOffsets[4] = {0, 130, 260, 520};

bool IsScenarioType(int32_t type) { return type == 2 || type == 12; }

bool IsNormalType(int32_t type) {
  static const std::set<int32_t> kNormal = {1, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 21, 24, 25, 101};
  return kNormal.count(type) != 0;
}

// The highest quest number is itself allowed. Everything that touches m_byEndQuest by quest number
// passes this test first, since the number becomes an array index.
bool InBitRange(int32_t questId) { return questId >= 0 && questId <= QdMyQuest::kMaxQuestNo; }

// A 32-bit count followed by the raw numbers; an empty list writes only the count.
void PushList(Kt::Stream& stream, const QdMyQuest::VEC_QUEST& list) {
  stream.Push(static_cast<uint32_t>(list.size()));
  if (!list.empty()) stream.Push(list.data(), list.size() * sizeof(int32_t));
}

}  // namespace

bool QdMyQuest::PopClearCounts(Kt::Stream& stream, CONT_CLEAR_COUNT& counts) {
  counts.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, 2 * sizeof(int32_t))) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t key = 0;
    int32_t value = 0;
    stream.Pop(key);
    stream.Pop(value);
    // A repeated key refuses the rest of the list; pairs read before it stay in counts.
    if (!counts.emplace(key, value).second) return false;
  }
  return true;
}

// Takes a copy, so the caller keeps its own state. The pointer returned belongs to this object and
// is good until the quest is dropped or the record cleared. Null means refused: an empty or
// invalid state, a quest finished or already in progress, or a full type.
const tagUserQuestState* QdMyQuest::AddIngQuest(const tagUserQuestState* state, int32_t type) {
  if (state == nullptr || state->iQuestID == 0 || state->byQuestState == tagUserQuestState::kInvalidState) {
    return nullptr;
  }
  const int32_t questId = state->iQuestID;
  if (IsEndQuest(questId) || IsTypeFull(questId, type) || IsIngQuest(questId)) return nullptr;
  tagUserQuestState* own = Pool().New();
  std::memcpy(own, state, sizeof(tagUserQuestState));
  if (!m_kIngQuest.emplace(questId, own).second) {
    // The map did not take the copy, so it has to go back to the pool here.
    Pool().Delete(own);
    return nullptr;
  }
  if (IsScenarioType(type)) m_kScenarioQuest.insert(questId);
  if (type == 6) m_kType6Quest.insert(questId);
  return own;
}

const tagUserQuestState* QdMyQuest::AddIngQuest(int32_t questId, int32_t type) {
  const tagUserQuestState state(questId, 3);
  return AddIngQuest(&state, type);
}

// Each type has its own measure. Scenario quests are counted by their set; normal ones by
// everything in progress that is not scenario, so type-6 quests use up normal places too. With 12
// in progress, 3 of them scenario, the normal count is 9. A type in none of the groups is logged
// and reported as full, which makes AddIngQuest refuse it.
bool QdMyQuest::IsTypeFull(int32_t questId, int32_t type) const {
  const size_t ing = m_kIngQuest.size();
  if (IsScenarioType(type)) return m_kScenarioQuest.size() >= kMaxScenarioQuests;
  // Type 6 is measured against all quests in progress, and the states including the new one must
  // also fit the size of the database column.
  if (type == 6) return ing >= kMaxType6Quests || (ing + 1) * sizeof(tagUserQuestState) > kIngColumnSize;
  if (IsNormalType(type)) return ing - m_kScenarioQuest.size() >= kMaxNormalQuests;
  rulelog::VerifyInfo(1, "QdMyQuest::AddIngQuest", 102,
                      Kt::vstring(L" Can't Begin Quest[ID: ") << questId << L"] Type[" << type << L"]");
  return true;
}

bool QdMyQuest::DropIngQuest(int32_t questId) {
  const auto found = m_kIngQuest.find(questId);
  if (found == m_kIngQuest.end()) return false;
  // The state goes back to the pool before its map entry is erased, as the entry holds the only
  // owning pointer. Both type sets are then trimmed so the limits stay right.
  Pool().Delete(found->second);
  m_kIngQuest.erase(found);
  m_kType6Quest.erase(questId);
  m_kScenarioQuest.erase(questId);
  return true;
}

bool QdMyQuest::UpdateIngQuest(const tagUserQuestState& state) {
  const auto found = m_kIngQuest.find(state.iQuestID);
  if (found == m_kIngQuest.end()) return false;
  // Overwrites in place, so pointers already handed out by GetIngQuest see the new values. The
  // type sets need no change because the quest ID is the same.
  std::memcpy(found->second, &state, sizeof(tagUserQuestState));
  return true;
}

// Does not go through DropIngQuest, which would erase from m_kType6Quest while this loop walks it.
void QdMyQuest::DropType6IngQuests() {
  for (int32_t questId : m_kType6Quest) {
    const auto found = m_kIngQuest.find(questId);
    if (found == m_kIngQuest.end()) continue;
    Pool().Delete(found->second);
    m_kIngQuest.erase(found);
  }
  m_kType6Quest.clear();
}

void QdMyQuest::ClearIngQuest() {
  for (auto& [questId, state] : m_kIngQuest) Pool().Delete(state);
  m_kIngQuest.clear();
  m_kType6Quest.clear();
  m_kScenarioQuest.clear();
}

// Returns the states to the pool and resets the rest. The three list values restart at 1, not 0,
// and the daily time at the current local time.
void QdMyQuest::Clear() {
  ClearIngQuest();
  std::memset(m_byEndQuest, 0, sizeof(m_byEndQuest));
  m_kDailyTime = Kt::LocalPackedTime();
  m_kRandomQuest.clear();
  m_bRandomQuestBuilt = 0;
  m_iRandomQuestValue = 1;
  m_iQuestResetNo = 0;
  m_kTacticsRandomQuest.clear();
  m_bTacticsRandomQuestBuilt = 0;
  m_iTacticsRandomQuestValue = 1;
  m_kWantedQuest.clear();
  m_bWantedQuestBuilt = 0;
  m_iWantedQuestValue = 1;
  m_kClearCount.clear();
  m_bWantedQuestOpen = 0;
}

void QdMyQuest::AddEndQuest(int32_t questId, const std::wstring& from) {
  if (!InBitRange(questId)) {
    tablelog::Post(tablelog::kCautionLog, 1, "QdMyQuest::AddEndQuest", 482,
                   Kt::vstring(L"From[") << from << L"] is can't set END QuestID[" << questId << L"]");
    return;
  }
  // Eight quests to a byte, lowest bit first: quest 13 is bit 5 of byte 1, mask 0x20.
  m_byEndQuest[questId / 8] |= static_cast<uint8_t>(1u << (questId % 8));
}

void QdMyQuest::AddEndQuest(const VEC_QUEST& quests, const std::wstring& from, int32_t except) {
  for (int32_t questId : quests) {
    // Lets a caller finish a whole list while sparing one quest in it.
    if (questId != except) AddEndQuest(questId, from);
  }
}

void QdMyQuest::DeEndQuest(int32_t questId, const std::wstring& from) {
  if (!InBitRange(questId)) {
    tablelog::Post(tablelog::kCautionLog, 1, "QdMyQuest::DeEndQuest", 490,
                   Kt::vstring(L"[") << from << L"] is can't set DeEND QuestID[" << questId << L"]");
    return;
  }
  m_byEndQuest[questId / 8] &= static_cast<uint8_t>(~(1u << (questId % 8)));
}

void QdMyQuest::DeEndQuest(const VEC_QUEST& quests, const std::wstring& from) {
  for (int32_t questId : quests) DeEndQuest(questId, from);
}

bool QdMyQuest::IsEndQuest(int32_t questId) const {
  // A number outside the range counts as not finished and never reaches the array.
  return InBitRange(questId) && (m_byEndQuest[questId / 8] >> (questId % 8) & 1) != 0;
}

const tagUserQuestState* QdMyQuest::GetIngQuest(int32_t questId) const {
  const auto found = m_kIngQuest.find(questId);
  return found == m_kIngQuest.end() ? nullptr : found->second;
}

// Appends to out without emptying it, so the answer is also true when the caller's list already
// held something.
bool QdMyQuest::GetIngQuestList(std::list<const tagUserQuestState*>& out) const {
  for (const auto& [questId, state] : m_kIngQuest) out.push_back(state);
  return !out.empty();
}

// For an empty list the two Any tests answer false and the two All tests answer true.
bool QdMyQuest::IsAnyEndQuest(const VEC_QUEST& quests) const {
  return std::any_of(quests.begin(), quests.end(), [this](int32_t q) { return IsEndQuest(q); });
}

bool QdMyQuest::IsAllEndQuest(const VEC_QUEST& quests) const {
  return std::all_of(quests.begin(), quests.end(), [this](int32_t q) { return IsEndQuest(q); });
}

bool QdMyQuest::IsAnyIngQuest(const VEC_QUEST& quests) const {
  return std::any_of(quests.begin(), quests.end(), [this](int32_t q) { return IsIngQuest(q); });
}

bool QdMyQuest::IsAllIngQuest(const VEC_QUEST& quests) const {
  return std::all_of(quests.begin(), quests.end(), [this](int32_t q) { return IsIngQuest(q); });
}

// With completed false it counts the unfinished ones. Repeats count each time: {5, 5, 7} with only
// 5 finished gives 2.
int32_t QdMyQuest::CountEndQuest(const VEC_QUEST& quests, bool completed) const {
  return static_cast<int32_t>(
      std::count_if(quests.begin(), quests.end(), [&](int32_t q) { return IsEndQuest(q) == completed; }));
}

int32_t QdMyQuest::GetListClearCount(const VEC_QUEST& quests) const {
  // An empty list answers 10 rather than 0, so it does not look like a list with nothing finished.
  return quests.empty() ? 10 : CountEndQuest(quests, true);
}

int32_t QdMyQuest::GetClearCount(int32_t key) const {
  const auto found = m_kClearCount.find(key);
  return found == m_kClearCount.end() ? 0 : found->second;
}

// Hands ApplyQuestRevision a view of the quests in progress together with the reset number and the
// finished bits, and collects the quests to drop. When it answers true, quests without a
// definition are dropped as well.
void QdMyQuest::ApplyQuestReset(const CONT_DEF_QUEST_REWARD* questDefs, bool onlyTakeNumber) {
  if (questDefs == nullptr) return;
  std::vector<tagQuestIngHead> heads;
  heads.reserve(m_kIngQuest.size());
  for (const auto& [questId, state] : m_kIngQuest) heads.push_back(tagQuestIngHead{questId});
  CONT_QUEST_ING ing;
  // The map holds pointers into heads, so heads must be complete before this loop and unchanged
  // afterwards.
  for (const tagQuestIngHead& head : heads) ing.emplace(head.iQuestNo, &head);
  std::set<int32_t> drop;
  if (ApplyQuestRevision(onlyTakeNumber, ing, m_iQuestResetNo, m_byEndQuest, drop)) {
    for (const auto& [questId, state] : m_kIngQuest) {
      if (!questtable::HasQuest(*questDefs, questId)) drop.insert(questId);
    }
  }
  // Dropping waits until here because DropIngQuest erases from the map the loops above walk.
  for (int32_t questId : drop) DropIngQuest(questId);
}

void QdMyQuest::WriteStates(Kt::Stream& stream, bool scenario) const {
  uint32_t count = 0;
  // The count and the loop below must apply the same test, or the reader would take the wrong
  // number of states.
  for (const auto& [questId, state] : m_kIngQuest) count += (m_kScenarioQuest.count(questId) != 0) == scenario;
  stream.Push(count);
  for (const auto& [questId, state] : m_kIngQuest) {
    if ((m_kScenarioQuest.count(questId) != 0) == scenario) stream.Push(*state);
  }
}

void QdMyQuest::ReadStates(Kt::Stream& stream, uint32_t count, int32_t type) {
  for (uint32_t i = 0; i < count; ++i) {
    tagUserQuestState state;
    if (!stream.Pop(state)) return;
    // The result is ignored: a refused state is skipped, and since its bytes are already consumed
    // the next one is still read correctly.
    AddIngQuest(&state, type);
  }
}

// Scenario quests go first, then all others, type 6 included. ReadFromPacket depends on this exact
// order.
void QdMyQuest::WriteToPacket(Kt::Stream& stream) const {
  WriteStates(stream, true);
  WriteStates(stream, false);
  stream.Push(m_byEndQuest);
  streamset::Push(stream, m_kType6Quest);
  streamset::Push(stream, m_kScenarioQuest);
  stream.Push(m_kDailyTime);
  stream.Push(m_kRandomQuest);
  stream.Push(m_bRandomQuestBuilt);
  stream.Push(m_iRandomQuestValue);
  stream.Push(m_iQuestResetNo);
  stream.Push(m_kTacticsRandomQuest);
  stream.Push(m_bTacticsRandomQuestBuilt);
  stream.Push(m_iTacticsRandomQuestValue);
  stream.Push(m_kWantedQuest);
  stream.Push(m_bWantedQuestBuilt);
  stream.Push(m_iWantedQuestValue);
  stream.Push(m_kClearCount);
  stream.Push(m_bWantedQuestOpen);
}

void QdMyQuest::ReadFromPacket(Kt::Stream& stream) {
  Clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(tagUserQuestState))) return;
  ReadStates(stream, count, 2);
  if (!stream.PopCount(count, sizeof(tagUserQuestState))) return;
  ReadStates(stream, count, 1);
  // These sets replace the ones built while adding states. Type-6 quests arrived in the second
  // list as type 1, so only this step marks them as type 6 again.
  if (!stream.Pop(m_byEndQuest) || !streamset::Pop(stream, m_kType6Quest) ||
      !streamset::Pop(stream, m_kScenarioQuest)) {
    return;
  }
  // The chain stops at the first field that cannot be read; the fields after it keep the values
  // Clear gave them.
  stream.Pop(m_kDailyTime) && stream.Pop(m_kRandomQuest) && stream.Pop(m_bRandomQuestBuilt) &&
      stream.Pop(m_iRandomQuestValue) && stream.Pop(m_iQuestResetNo) && stream.Pop(m_kTacticsRandomQuest) &&
      stream.Pop(m_bTacticsRandomQuestBuilt) && stream.Pop(m_iTacticsRandomQuestValue) &&
      stream.Pop(m_kWantedQuest) && stream.Pop(m_bWantedQuestBuilt) && stream.Pop(m_iWantedQuestValue) &&
      PopClearCounts(stream, m_kClearCount) && stream.Pop(m_bWantedQuestOpen);
}

// Goes through the packet form so that the other record gets its own pooled states; copying the
// map would make both own the same pointers.
void QdMyQuest::CopyTo(QdMyQuest& other) const {
  Kt::Stream stream;
  WriteToPacket(stream);
  other.ReadFromPacket(stream);
}

bool QdMyQuest::SaveToDB(SByteColumn ing, const SByteColumn (&end)[4]) const {
  if (ing.data == nullptr || ing.size != kIngColumnSize) return false;
  Kt::Stream stream;
  stream.Push(kDBVersion);
  // Type-6 quests are never saved.
  uint8_t scenario = 0;
  uint8_t others = 0;
  // Counted ahead of writing, since each list is preceded by its one-byte count. The loop below
  // must skip the same quests.
  for (const auto& [questId, state] : m_kIngQuest) {
    if (m_kType6Quest.count(questId) != 0) continue;
    ++(m_kScenarioQuest.count(questId) != 0 ? scenario : others);
  }
  for (const bool inScenario : {true, false}) {
    stream.Push(inScenario ? scenario : others);
    for (const auto& [questId, state] : m_kIngQuest) {
      if (m_kType6Quest.count(questId) == 0 && (m_kScenarioQuest.count(questId) != 0) == inScenario) {
        stream.Push(*state);
      }
    }
  }
  stream.Push(m_kDailyTime);
  PushList(stream, m_kRandomQuest);
  stream.Push(m_bRandomQuestBuilt);
  stream.Push(m_iRandomQuestValue);
  stream.Push(m_iQuestResetNo);
  PushList(stream, m_kTacticsRandomQuest);
  stream.Push(m_bTacticsRandomQuestBuilt);
  stream.Push(m_iTacticsRandomQuestValue);
  PushList(stream, m_kWantedQuest);
  stream.Push(m_bWantedQuestBuilt);
  stream.Push(m_iWantedQuestValue);
  // Tested before the column is touched, so a record that is too big leaves the old column
  // contents alone.
  if (stream.Size() > kIngColumnSize) return false;
  // The column has a fixed size; the bytes behind the record are zeroed so nothing of a longer
  // earlier record remains.
  std::memset(ing.data, 0, ing.size);
  std::memcpy(ing.data, stream.Data().data(), stream.Size());

  // All four columns are checked before the first is written, so the finished bits are stored
  // completely or not at all.
  for (size_t i = 0; i < 4; ++i) {
    if (end[i].data == nullptr || end[i].size != kEndColumnSizes[i]) return true;
  }
  for (size_t i = 0; i < 4; ++i) std::memcpy(end[i].data, m_byEndQuest + kEndColumnOffsets[i], end[i].size);
  return true;
}

// Reads the fields in the order SaveToDB wrote them. The clear counts and the wanted-open flag are
// not in the column and keep the values from Clear.
void QdMyQuest::LoadFromDB(const SByteColumn& ing, const SByteColumn (&end)[4]) {
  Clear();
  if (ing.data != nullptr && ing.size == kIngColumnSize) {
    Kt::Stream stream;
    stream.Push(ing.data, ing.size);
    int32_t version = 0;
    uint8_t count = 0;
    stream.Pop(version);
    // Older records hold a single list, which is then read as normal quests. In newer ones the
    // first list is scenario, and reading it as type 2 rebuilds m_kScenarioQuest.
    if (version > 20080706 && stream.Pop(count)) ReadStates(stream, count, 2);
    if (stream.Pop(count)) ReadStates(stream, count, 1);
    stream.Pop(m_kDailyTime);
    // Each later block exists only in records above its version mark. Reading one from an older
    // record would take padding or other fields for its data, so the marks must stay in ascending
    // order.
    if (version > 20091028) {
      stream.Pop(m_kRandomQuest) && stream.Pop(m_bRandomQuestBuilt) && stream.Pop(m_iRandomQuestValue);
    }
    if (version > 20091104) stream.Pop(m_iQuestResetNo);
    if (version > 20100105) {
      stream.Pop(m_kTacticsRandomQuest) && stream.Pop(m_bTacticsRandomQuestBuilt) &&
          stream.Pop(m_iTacticsRandomQuestValue);
    }
    if (version > 20100209) {
      stream.Pop(m_kWantedQuest) && stream.Pop(m_bWantedQuestBuilt) && stream.Pop(m_iWantedQuestValue);
    }
  }
  // Runs even when the first column was unusable, as the finished bits are stored separately.
  ReadEndQuestColumns(end);
}

void QdMyQuest::ReadEndQuestColumns(const SByteColumn (&end)[4]) {
  std::memset(m_byEndQuest, 0, sizeof(m_byEndQuest));
  for (size_t i = 0; i < 4; ++i) {
    // One missing or wrongly sized column leaves every quest unfinished instead of loading a part
    // of the bits.
    if (end[i].data == nullptr || end[i].size != kEndColumnSizes[i]) return;
  }
  for (size_t i = 0; i < 4; ++i) std::memcpy(m_byEndQuest + kEndColumnOffsets[i], end[i].data, end[i].size);
}
