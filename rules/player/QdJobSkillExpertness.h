#pragma once
// A player's job-skill record: the expertness of each learned job skill and
// the two pools (exhaustion, bless) that fill with work and empty with time,
// each with the moment up to which its recovery has been counted.
// Sub-skills (job-skill types 2 and 12) keep their expertness on their
// parent job skill.
#include <cstdint>
#include <map>

#include "base/text/TimeStamp.h"

class CUnit;
class IDBResult;
namespace Kt {
class Stream;
}

class QdJobSkillExpertness {
 public:
  using CONT_EXPERTNESS = std::map<int32_t, int32_t>;

  QdJobSkillExpertness() { Clear(); }

  void Clear();
  // False for a job skill the job-skill table lacks, or one the player has
  // no entry for (0 then).
  bool GetExpertness(int32_t jobSkill, int32_t& out) const;
  int32_t GetExpertness(int32_t jobSkill) const;
  void SetExpertness(int32_t jobSkill, int32_t value);
  bool HasJobSkill(int32_t jobSkill) const { return m_kExpertness.count(jobSkill) != 0; }
  // Every entry with the value GetExpertness gives for it.
  CONT_EXPERTNESS GetExpertnessList() const;
  bool RemoveJobSkill(int32_t jobSkill) { return m_kExpertness.erase(jobSkill) != 0; }
  const CONT_EXPERTNESS& GetContExpertness() const { return m_kExpertness; }

  // The exhaustion and bless times, the map, the two pools.
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
  void CopyTo(QdJobSkillExpertness& other) const;
  // The servers' rows: a pool row count (none: both stamps are now; else
  // exhaustion, its time, bless, its time), then the count of (job skill,
  // expertness) rows; then recovery since the stamps. The recovery's
  // answer.
  bool LoadFromDB(IDBResult& values, int32_t poolRows, int32_t expertnessRows, const CUnit* player);

  int32_t m_iExhaustion = 0;
  int32_t m_iBless = 0;
  Kt::TimeStamp m_kExhaustionTime;
  Kt::TimeStamp m_kBlessTime;

 private:
  // The job skill whose entry holds the expertness: a learned sub-skill's
  // parent, followed a bounded number of steps; 0 for a job skill the table
  // lacks or a chain of parents that does not end.
  int32_t HolderOf(int32_t jobSkill) const;

  CONT_EXPERTNESS m_kExpertness;
};
