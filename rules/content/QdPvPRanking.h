#pragma once
// The table of the 100 best players of player-versus-player play, and its
// thread-safe holder. Servers build it and keep it current; the client reads
// it, looks its player up and shows it.
#include <ace/RW_Thread_Mutex.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/log/TWrapper.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct SPvPRankingUser {
  Kt::GUID kCharGuid;
  std::wstring kName;
  int32_t iClass = 0;
  int16_t sLevel = 0;
  int32_t iPoints = 0;
  int32_t iWins = 0;
  int32_t iSpare = 0;
  int32_t iLosses = 0;
  // More ranks higher.
  int64_t i64Tie1 = 0;
  // Fewer ranks higher.
  int64_t i64Tie2 = 0;

  bool IsEmpty() const { return kCharGuid.IsNull(); }
  double GetWinRate() const;
  // Whether this entry ranks above the other: more points, higher win rate,
  // lower level, larger first tie count, smaller second, larger GUID. An
  // empty entry ranks below every player.
  bool RanksAbove(const SPvPRankingUser& other) const;
  bool operator==(const SPvPRankingUser& other) const;

  // The GUID, the name, class and level as one 6-byte block, the four
  // counts and the two tie counts.
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

class QdPvPRanking {
 public:
  static constexpr uint32_t kSlots = 100;
  using CONT_SLOT = std::array<SPvPRankingUser, kSlots>;

  // The best 100 distinct players; the slots left over are emptied.
  void Init(std::vector<SPvPRankingUser>& candidates);
  // Moves a ranked player up or down to its place, or takes a new player in
  // when it ranks above the last slot; false when nothing changed.
  bool Update(const SPvPRankingUser& user);
  void WriteToPacket(Kt::Stream& stream) const;
  // False at the first slot that does not read; the slots before stay.
  bool ReadFromPacket(Kt::Stream& stream);
  bool GetByRank(uint32_t rank, SPvPRankingUser& out) const;
  // The rank, 0 for a player not ranked (and for the null GUID).
  uint32_t Find(const Kt::GUID& charGuid, SPvPRankingUser* out) const;
  uint32_t GetRank(const SPvPRankingUser* slot) const;
  uint64_t GetUpdateTime() const { return m_i64UpdateTime; }

 private:
  void Place(size_t slot, const SPvPRankingUser& user);
  void Stamp();

  uint64_t m_i64UpdateTime = 0;
  CONT_SLOT m_kSlots;
  std::map<Kt::GUID, size_t> m_kIndex;
};

// The ranking behind a reader/writer lock, with a loaded flag.
class QdPvPRankingMgr : public TWrapper<QdPvPRanking, ACE_RW_Thread_Mutex> {
 public:
  void Init(std::vector<SPvPRankingUser>& candidates);
  // False until a ranking was built or read.
  bool Update(const SPvPRankingUser& user);
  // Writes nothing, answering false, when the ranking is of that time.
  bool WriteToPacket(Kt::Stream& stream, uint64_t updateTime);
  void WriteToPacket(Kt::Stream& stream);
  bool ReadFromPacket(Kt::Stream& stream);
  bool GetByRank(uint32_t rank, SPvPRankingUser& out);
  uint32_t Find(const Kt::GUID& charGuid, SPvPRankingUser* out);
  uint64_t GetUpdateTime();
  bool IsLoaded() const { return m_bLoaded; }

 private:
  bool m_bLoaded = false;
};
