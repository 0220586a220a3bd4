/*
 * Holds mission progress as one vector of entries per area and reaches an entry through a mission
 * key that joins area and index. Get and Update both go through Find, so a bad key or an area not
 * yet filled gives null or false. Areas are filled one at a time by Load or several at once from a
 * packet, and written back whole.
 */
#include "rules/quest/QdPlayer_MissionReport.h"

#include <cstring>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "rules/realm/IDBResult.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

void LogBadArea(const char* function, int line, uint32_t area) {
  rulelog::VerifyInfo(0, function, line, Kt::vstring(L" Bad Area[") << area << L"]");
}

}  // namespace

uint32_t QdPlayer_MissionReport::GetMissionAreaSize(uint32_t area) {
  if (area <= 1) return kAreaSize;
  LogBadArea("QdPlayer_MissionReport::GetMissionAreaSize", 203, area);
  // A size of 0 makes the index test in GetMissionAreaAndIndex fail for whatever index the key
  // holds.
  return 0;
}

uint32_t QdPlayer_MissionReport::GetMissionAreaStartIndex(uint32_t area) {
  if (area <= 1) return area * 100;
  LogBadArea("QdPlayer_MissionReport::GetMissionAreaStartIndex", 216, area);
  return 0;
}

bool QdPlayer_MissionReport::GetMissionAreaAndIndex(uint32_t key, uint32_t& area, uint32_t& index) {
  // Key 107 gives area 1, index 7. Both outputs are written even when the key is refused.
  area = key > 99 ? key / 100 : 0;
  index = key % 100;
  if (index < GetMissionAreaSize(area)) return true;
  rulelog::VerifyInfo(0, "QdPlayer_MissionReport::GetMissionAreaAndIndex", 240,
                      Kt::vstring(L" MissionKey[") << key
                                                   << L"] Error!!! Mission Key Range Only 0~24 or 100~124!!!");
  return false;
}

QdPlayer_MissionData* QdPlayer_MissionReport::Find(uint32_t key) {
  uint32_t area = 0;
  uint32_t index = 0;
  if (!GetMissionAreaAndIndex(key, area, index)) return nullptr;
  const auto found = m_kAreas.find(static_cast<int32_t>(area));
  // A packet sets an area's entry count, so an index within the area's range can still lie past
  // the vector. The returned pointer goes stale when the area is loaded or read again.
  if (found == m_kAreas.end() || found->second.size() <= index) return nullptr;
  return &found->second[index];
}

QdPlayer_MissionData* QdPlayer_MissionReport::Get(uint32_t key) {
  QdPlayer_MissionData* entry = Find(key);
  if (entry == nullptr) {
    tablelog::Post(tablelog::kInfoLog, 0, "QdPlayer_MissionReport::Get", 368,
                   Kt::vstring(L" Error MissionKey[") << key << L"]");
  }
  return entry;
}

bool QdPlayer_MissionReport::Update(uint32_t key, uint32_t level, uint8_t flags) {
  QdPlayer_MissionData* entry = Find(key);
  if (entry == nullptr) {
    rulelog::VerifyInfo(0, "QdPlayer_MissionReport::Update", 351,
                        Kt::vstring(L" Error MissionKey[") << key << L"] MissionLevel[" << level << L"]");
    return false;
  }
  // True only when something changed; bits already set, a full clear count and a bad level all
  // give false.
  return entry->StageOnForFlag(level, flags) == 0;
}

void QdPlayer_MissionReport::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kAreas.size()));
  for (const auto& [area, entries] : m_kAreas) {
    stream.Push(area);
    stream.Push(static_cast<uint32_t>(entries.size()));
    for (const QdPlayer_MissionData& entry : entries) entry.WriteToPacket(stream);
  }
}

// Replaces the areas the packet names and keeps the others, as the map is not cleared first.
void QdPlayer_MissionReport::ReadFromPacket_MissionReport(Kt::Stream& stream) {
  uint32_t areas = 0;
  if (!stream.Pop(areas)) return;
  for (uint32_t i = 0; i < areas; ++i) {
    int32_t area = 0;
    if (!stream.Pop(area)) {
      rulelog::VerifyInfo(0, "QdPlayer_MissionReport::ReadFromPacket_MissionReport", 294,
                          Kt::vstring(L" Critical Error!!! DataSize[") << areas - i - 1 << L"]");
      return;
    }
    std::vector<QdPlayer_MissionData>& entries = m_kAreas[area];
    entries.clear();
    uint32_t count = 0;
    // A failed count leaves the area present but empty, so Find gives null for its keys.
    if (!stream.PopCount(count, QdPlayer_MissionData::kWireSize)) continue;
    entries.resize(count);
    for (QdPlayer_MissionData& entry : entries) entry.ReadFromPacket(stream);
  }
}

bool QdPlayer_MissionReport::Load(int32_t area, IDBResult& reader) {
  // Read into a local vector first, so a failed read leaves the report as it was.
  std::vector<QdPlayer_MissionData> entries(kAreaSize);
  if (!reader.Pop(entries.data(), kAreaDBSize)) {
    tablelog::Post(tablelog::kInfoLog, 0, "QdPlayer_MissionReport::Load", 318,
                   Kt::vstring(L" Load Error!! Area[") << area << L"]");
    return false;
  }
  // emplace keeps an area already present. As entries is passed as an lvalue, it still holds the
  // new rows for the swap below.
  const auto inserted = m_kAreas.emplace(area, entries);
  if (!inserted.second) {
    tablelog::Post(tablelog::kInfoLog, 0, "QdPlayer_MissionReport::Load", 311,
                   Kt::vstring(L" Area[") << area << L"] Load Overlap");
    inserted.first->second.swap(entries);
  }
  return true;
}

void QdPlayer_MissionReport::SaveToDB(IDBQuery& query) const {
  for (const auto& [area, entries] : m_kAreas) {
    // Writes the entries as raw memory, 16 bytes each with dwExtra, the layout Load reads back. An
    // empty area adds no parameter.
    if (!entries.empty()) query.PushParam(entries.data(), entries.size() * sizeof(QdPlayer_MissionData));
  }
}
