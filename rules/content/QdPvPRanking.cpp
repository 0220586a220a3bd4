// The PvP ranking: its order, building, updates and wire form.
#include "rules/content/QdPvPRanking.h"

#include <algorithm>
#include <utility>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

double SPvPRankingUser::GetWinRate() const {
  // No wins give 0 even when there are no losses either, so the division below never sees 0 / 0; 3
  // wins and 1 loss give 0.75.
  if (iWins <= 0) return 0.0;
  if (iLosses <= 0) return 1.0;
  return static_cast<double>(iWins) / (static_cast<double>(iLosses) + static_cast<double>(iWins));
}

// Each key counts only when all before it tie: at equal points 3 wins and 1 loss (0.75) beat 5
// wins and 5 losses (0.5). An entry never ranks above itself, which the sort in Init needs.
bool SPvPRankingUser::RanksAbove(const SPvPRankingUser& other) const {
  if (iPoints != other.iPoints) return iPoints > other.iPoints;
  const double rate = GetWinRate(), otherRate = other.GetWinRate();
  if (rate != otherRate) return rate > otherRate;
  if (sLevel != other.sLevel) return sLevel < other.sLevel;
  if (i64Tie1 != other.i64Tie1) return i64Tie1 > other.i64Tie1;
  if (i64Tie2 != other.i64Tie2) return i64Tie2 < other.i64Tie2;
  return other.kCharGuid < kCharGuid;
}

// Compares every field, iSpare too, so Update also takes in a change that does not move the
// player.
bool SPvPRankingUser::operator==(const SPvPRankingUser& other) const {
  return kCharGuid == other.kCharGuid && kName == other.kName && iClass == other.iClass && sLevel == other.sLevel &&
         iPoints == other.iPoints && iWins == other.iWins && iSpare == other.iSpare && iLosses == other.iLosses &&
         i64Tie1 == other.i64Tie1 && i64Tie2 == other.i64Tie2;
}

void SPvPRankingUser::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(kCharGuid);
  stream.Push(kName);
  stream.Push(iClass);
  stream.Push(sLevel);
  stream.Push(iPoints);
  stream.Push(iWins);
  stream.Push(iSpare);
  stream.Push(iLosses);
  stream.Push(i64Tie1);
  stream.Push(i64Tie2);
}

bool SPvPRankingUser::ReadFromPacket(Kt::Stream& stream) {
  // Read into a temporary, so a field cut short leaves this entry as it was.
  SPvPRankingUser read;
  if (!stream.Pop(read.kCharGuid) || !stream.Pop(read.kName) || !stream.Pop(read.iClass) ||
      !stream.Pop(read.sLevel) || !stream.Pop(read.iPoints) || !stream.Pop(read.iWins) || !stream.Pop(read.iSpare) ||
      !stream.Pop(read.iLosses) || !stream.Pop(read.i64Tie1) || !stream.Pop(read.i64Tie2)) {
    return false;
  }
  *this = read;
  return true;
}

void QdPvPRanking::Init(std::vector<SPvPRankingUser>& candidates) {
  // Only the index is cleared: slots past the last candidate keep what they held.
  m_kIndex.clear();
  // Reorders the caller's own vector, best first.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const SPvPRankingUser& a, const SPvPRankingUser& b) { return a.RanksAbove(b); });
  size_t slot = 0;
  for (const SPvPRankingUser& candidate : candidates) {
    if (slot >= kSlots) break;
    // After the sort the first entry of a GUID is its best, so a repeat is logged and dropped
    // without using up a slot.
    if (!m_kIndex.emplace(candidate.kCharGuid, slot).second) {
      rulelog::VerifyInfo(0, "QdPvPRanking::Init", __LINE__,
                          L"Overapping CharacterGuid<" + candidate.kCharGuid.str() + L">");
      continue;
    }
    m_kSlots[slot++] = candidate;
  }
  Stamp();
}

// Writes slot and index together; whoever stood in the slot must have been moved or taken out of
// the index before.
void QdPvPRanking::Place(size_t slot, const SPvPRankingUser& user) {
  m_kSlots[slot] = user;
  m_kIndex[user.kCharGuid] = slot;
}

// Entries only move up: one whose new values would rank it lower stays at its slot.
bool QdPvPRanking::Update(const SPvPRankingUser& user) {
  size_t slot = 0;
  const auto found = m_kIndex.find(user.kCharGuid);
  if (found != m_kIndex.end()) {
    slot = found->second;
    // An unchanged entry keeps the old update time, so a holder of that time is not sent the table
    // again.
    if (m_kSlots[slot] == user) return false;
  } else {
    // A new player must beat the entry at rank 100, whose GUID leaves the index so that Find no
    // longer gives it a rank.
    if (!user.RanksAbove(m_kSlots[kSlots - 1])) return false;
    slot = kSlots - 1;
    m_kIndex.erase(m_kSlots[slot].kCharGuid);
  }
  // Each entry passed moves one slot down. A player at slot 5 that beats slots 4 and 3 but not 2
  // sends those to 5 and 4 and lands at 3.
  while (slot > 0 && user.RanksAbove(m_kSlots[slot - 1])) {
    Place(slot, m_kSlots[slot - 1]);
    --slot;
  }
  Place(slot, user);
  Stamp();
  return true;
}

void QdPvPRanking::Stamp() { m_i64UpdateTime = Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(1); }

void QdPvPRanking::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_i64UpdateTime);
  for (const SPvPRankingUser& user : m_kSlots) user.WriteToPacket(stream);
}

bool QdPvPRanking::ReadFromPacket(Kt::Stream& stream) {
  // Cleared before the first read, so after a failure Find knows only the slots that were read.
  m_kIndex.clear();
  if (!stream.Pop(m_i64UpdateTime)) return false;
  for (size_t slot = 0; slot < kSlots; ++slot) {
    SPvPRankingUser user;
    if (!user.ReadFromPacket(stream)) return false;
    m_kSlots[slot] = user;
    m_kIndex.emplace(user.kCharGuid, slot);  // of several empty slots only the first is indexed
  }
  return true;
}

bool QdPvPRanking::GetByRank(uint32_t rank, SPvPRankingUser& out) const {
  // Ranks run from 1 to 100; rank 1 is slot 0.
  if (rank == 0 || rank > kSlots) return false;
  out = m_kSlots[rank - 1];
  return true;
}

uint32_t QdPvPRanking::Find(const Kt::GUID& charGuid, SPvPRankingUser* out) const {
  const auto found = m_kIndex.find(charGuid);
  if (found == m_kIndex.end()) return 0;
  if (out != nullptr) *out = m_kSlots[found->second];
  return static_cast<uint32_t>(found->second + 1);
}

// Works by address, not by content, so the pointer must be one into this table: data() + 4 is rank
// 5.
uint32_t QdPvPRanking::GetRank(const SPvPRankingUser* slot) const {
  if (slot < m_kSlots.data() || slot >= m_kSlots.data() + kSlots) return 0;
  return static_cast<uint32_t>(slot - m_kSlots.data() + 1);
}

void QdPvPRankingMgr::Init(std::vector<SPvPRankingUser>& candidates) {
  // The second argument is true where the ranking changes and false where it is only read.
  Kt::CAutoLock lock(m_kLock, true);
  Get().Init(candidates);
  m_bLoaded = true;
}

bool QdPvPRankingMgr::Update(const SPvPRankingUser& user) {
  Kt::CAutoLock lock(m_kLock, true);
  return m_bLoaded && Get().Update(user);
}

bool QdPvPRankingMgr::WriteToPacket(Kt::Stream& stream, uint64_t updateTime) {
  Kt::CAutoLock lock(m_kLock, false);
  // Test and writing share one lock, so no update can come between them.
  if (Get().GetUpdateTime() == updateTime) return false;
  Get().WriteToPacket(stream);
  return true;
}

void QdPvPRankingMgr::WriteToPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock, false);
  Get().WriteToPacket(stream);
}

bool QdPvPRankingMgr::ReadFromPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock, true);
  // A failed read unloads the ranking, and Update refuses until an Init or a full read.
  m_bLoaded = Get().ReadFromPacket(stream);
  return m_bLoaded;
}

bool QdPvPRankingMgr::GetByRank(uint32_t rank, SPvPRankingUser& out) {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().GetByRank(rank, out);
}

uint32_t QdPvPRankingMgr::Find(const Kt::GUID& charGuid, SPvPRankingUser* out) {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().Find(charGuid, out);
}

uint64_t QdPvPRankingMgr::GetUpdateTime() {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().GetUpdateTime();
}
