/*
 * Keeps a player's expertness by job skill, plus two pools with their time stamps, and moves them
 * through packets and database rows. Lookups and stores by job skill first pass through HolderOf,
 * which consults both the job-skill table and the player's own map, so its result depends on which
 * skills are already learned. Packets carry the map as it stands, while database rows are stored
 * one by one through SetExpertness.
 */
#include "rules/player/QdJobSkillExpertness.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/player/JobSkillExpertness.h"
#include "rules/realm/IDBResult.h"
#include "rules/time/QdGameClock.h"

namespace {

// Parents are followed at most this far: a table whose parents form a loop
// must not hang the player.
constexpr int kMaxParentSteps = 8;

bool IsSubSkillType(int32_t type) { return type == 2 || type == 12; }

}  // namespace

void QdJobSkillExpertness::Clear() {
  m_iExhaustion = 0;
  m_iBless = 0;
  m_kExhaustionTime.Clear();
  m_kBlessTime.Clear();
  m_kExpertness.clear();
}

// A sub-skill without an entry is its own holder. For a sub-skill S under an ordinary parent P,
// the first SetExpertness(S, 0) creates an entry for S, which marks it as learned; a following
// SetExpertness(S, 50) stores 50 under P.
int32_t QdJobSkillExpertness::HolderOf(int32_t jobSkill) const {
  for (int step = 0; step < kMaxParentSteps; ++step) {
    if (!IsJobSkill(jobSkill)) return 0;
    if (!HasJobSkill(jobSkill) || !IsSubSkillType(GetJobSkillType(jobSkill))) return jobSkill;
    jobSkill = GetJobSkillParent(jobSkill);
  }
  return 0;
}

// The holder test refuses 0 even if the map has an entry under 0, which a packet could bring.
bool QdJobSkillExpertness::GetExpertness(int32_t jobSkill, int32_t& out) const {
  out = 0;
  const int32_t holder = HolderOf(jobSkill);
  const auto found = m_kExpertness.find(holder);
  if (holder == 0 || found == m_kExpertness.end()) return false;
  out = found->second;
  return true;
}

int32_t QdJobSkillExpertness::GetExpertness(int32_t jobSkill) const {
  int32_t value = 0;
  GetExpertness(jobSkill, value);
  return value;
}

void QdJobSkillExpertness::SetExpertness(int32_t jobSkill, int32_t value) {
  const int32_t holder = HolderOf(jobSkill);
  if (holder != 0) m_kExpertness[holder] = value;
}

QdJobSkillExpertness::CONT_EXPERTNESS QdJobSkillExpertness::GetExpertnessList() const {
  CONT_EXPERTNESS list;
  // A learned sub-skill is listed with its parent's value: stored entries S 0 and P 50 give S 50
  // and P 50. GetContExpertness shows the stored numbers instead.
  for (const auto& entry : m_kExpertness) list.emplace(entry.first, GetExpertness(entry.first));
  return list;
}

void QdJobSkillExpertness::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_kExhaustionTime);
  stream.Push(m_kBlessTime);
  stream.Push(m_kExpertness);
  stream.Push(m_iExhaustion);
  stream.Push(m_iBless);
}

// The old map is gone before the first read, so a failure leaves an empty or partly filled map,
// and fields already read keep their new values.
bool QdJobSkillExpertness::ReadFromPacket(Kt::Stream& stream) {
  m_kExpertness.clear();
  if (!stream.Pop(m_kExhaustionTime) || !stream.Pop(m_kBlessTime)) return false;
  uint32_t count = 0;
  // 8 is the size of one entry, two int32_t values.
  if (!stream.PopCount(count, 8)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t jobSkill = 0;
    int32_t value = 0;
    if (!stream.Pop(jobSkill) || !stream.Pop(value)) return false;
    // Stored under the key as sent, without HolderOf, so the sender's map is rebuilt whatever the
    // entry order. A repeated key keeps its first value.
    m_kExpertness.emplace(jobSkill, value);
  }
  return stream.Pop(m_iExhaustion) && stream.Pop(m_iBless);
}

// Copies by way of the packet form, so a new member reaches the other record only once both packet
// functions handle it.
void QdJobSkillExpertness::CopyTo(QdJobSkillExpertness& other) const {
  Kt::Stream scratch;
  WriteToPacket(scratch);
  other.ReadFromPacket(scratch);
}

bool QdJobSkillExpertness::LoadFromDB(IDBResult& values, int32_t poolRows, int32_t expertnessRows,
                                      const CUnit* player) {
  // Must come before the rows: HolderOf would otherwise resolve them against skills left from an
  // earlier load.
  Clear();
  if (poolRows <= 0) {
    QdGameClock& clock = Kt::TSingleton<QdGameClock>::Instance();
    clock.GetLocalTime(m_kExhaustionTime);
    clock.GetLocalTime(m_kBlessTime);
  } else {
    values.Pop(&m_iExhaustion, sizeof(m_iExhaustion));
    values.Pop(&m_kExhaustionTime, sizeof(m_kExhaustionTime));
    values.Pop(&m_iBless, sizeof(m_iBless));
    values.Pop(&m_kBlessTime, sizeof(m_kBlessTime));
  }
  // A row takes two values, so the loop also ends when fewer than two remain, whatever the row
  // count says.
  for (int32_t row = 0; row < expertnessRows && values.Remaining() >= 2; ++row) {
    int32_t jobSkill = 0;
    int32_t value = 0;
    values.Pop(&jobSkill, sizeof(jobSkill));
    values.Pop(&value, sizeof(value));
    SetExpertness(jobSkill, value);
  }
  return RecoverPools(player, *this, 0);
}
