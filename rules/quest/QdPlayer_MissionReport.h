#pragma once
// A player's progress in every mission, in two areas of 25 missions: keys 0
// to 24 are area 0, keys 100 to 124 area 1.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "rules/quest/QdPlayer_MissionData.h"

class IDBQuery;
class IDBResult;

class QdPlayer_MissionReport {
 public:
  using CONT_AREA = std::map<int32_t, std::vector<QdPlayer_MissionData>>;

  static constexpr uint32_t kAreaSize = 25;
  static constexpr size_t kAreaDBSize = kAreaSize * QdPlayer_MissionData::kDBSize;

  virtual ~QdPlayer_MissionReport() = default;

  static uint32_t GetMissionAreaSize(uint32_t area);
  static uint32_t GetMissionAreaStartIndex(uint32_t area);
  static bool GetMissionAreaAndIndex(uint32_t key, uint32_t& area, uint32_t& index);

  QdPlayer_MissionData* Get(uint32_t key);
  bool Update(uint32_t key, uint32_t level, uint8_t flags);
  void Clear() { m_kAreas.clear(); }
  const CONT_AREA& GetAreas() const { return m_kAreas; }

  void WriteToPacket(Kt::Stream& stream) const;
  // Adds to what is held; stops at the first area that cannot be read.
  void ReadFromPacket_MissionReport(Kt::Stream& stream);
  // The next database value must hold the area's 25 entries.
  bool Load(int32_t area, IDBResult& reader);
  void SaveToDB(IDBQuery& query) const;

 private:
  // Null, logged, for a key no loaded entry answers.
  QdPlayer_MissionData* Find(uint32_t key);

  CONT_AREA m_kAreas;
};
