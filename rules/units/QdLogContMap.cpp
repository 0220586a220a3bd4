/*
 * Keeps log containers by their second GUID, routes records to them and commits them. The adding
 * methods look the container up through Find and refuse an unknown GUID, so Insert has to come
 * first.
 */
#include "rules/units/QdLogContMap.h"

namespace {

constexpr int16_t kMergedLogMainType = 1000;
constexpr int16_t kMergedLogSubType = 6;

// The held record's 64-bit values 0 to 2 and the given one's 3 and 4.
QdLog MergedLog(const QdLog& held, const QdLog& given) {
  QdLog merged(kMergedLogMainType, kMergedLogSubType);
  for (int32_t index = 0; index < 5; ++index) {
    int64_t value = 0;
    // Held 10, 20, 30, 40, 50 and given 1, 2, 3, 4, 5 give 10, 20, 30, 4, 5. The 32-bit values and
    // texts of both are not carried over.
    if ((index < 3 ? held : given).Get(index, value)) merged.Set(index, value);
  }
  return merged;
}

}  // namespace

bool QdLogContMap::Insert(const QdLogCont& container) {
  // The map holds a copy under the GUID of this moment; changing the second GUID later does not
  // move it.
  return m_kConts.emplace(container.SecondGuid(), container).second;
}

bool QdLogContMap::AddLog(const Kt::GUID& guid, const QdLog& record) {
  QdLogCont* container = Find(guid);
  if (container == nullptr) return false;
  container->Add(record);
  return true;
}

bool QdLogContMap::AddLogMerged(const Kt::GUID& guid, const QdLog& record) {
  QdLogCont* container = Find(guid);
  if (container == nullptr) return false;
  // The given sub type is not tested.
  const QdLog* held = record.MainType() == kMergedLogMainType
                          ? container->FindLog(kMergedLogMainType, kMergedLogSubType)
                          : nullptr;
  if (held != nullptr) {
    container->ReplaceLog(MergedLog(*held, record));
  } else {
    container->Add(record);
  }
  return true;
}

void QdLogContMap::CommitAll() const {
  // Containers stay in the map, so another call sends them again.
  for (const auto& entry : m_kConts) entry.second.Commit();
}

QdLogCont* QdLogContMap::Find(const Kt::GUID& guid) {
  const auto found = m_kConts.find(guid);
  return found != m_kConts.end() ? &found->second : nullptr;
}

const QdLogCont* QdLogContMap::Find(const Kt::GUID& guid) const {
  const auto found = m_kConts.find(guid);
  return found != m_kConts.end() ? &found->second : nullptr;
}

void QdLogContMap::CollectKeys(std::vector<Kt::GUID>& keys) const {
  for (const auto& entry : m_kConts) keys.push_back(entry.first);
}

void QdLogContMap::AddLogsFrom(const QdLogContMap& other) {
  for (const auto& [guid, container] : other.m_kConts) {
    for (size_t index = 0; index < container.GetLogCount(); ++index) {
      // Appends plainly, without the merging of AddLogMerged.
      AddLog(guid, *container.GetLog(static_cast<int32_t>(index)));
    }
  }
}
