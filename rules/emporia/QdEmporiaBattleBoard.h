#pragma once
// The tournament that decides an emporium's new owner: the guilds taking
// part, an attack bracket in which challengers knock each other out, and a
// chain of at most five defence matches the bracket's winner plays in turn.
// Guilds may recruit mercenaries by class and level.
#include <cstdint>
#include <list>
#include <set>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/HResult.h"
#include "rules/content/SMercenaryLimit.h"
#include "rules/emporia/QdEmporia.h"

struct SEmporiaBattleGuild {
  SEmporiaGuild kGuild;
  SMercenaryLimit kCond;
  std::vector<Kt::GUID> kMercenaries;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

// One match. Seats and the next link point into the board that holds it.
struct SEmporiaMatch {
  static constexpr uint32_t kDefenceBase = 100;
  static constexpr uint8_t kAttackerWon = 0x10;
  static constexpr uint8_t kDefenderWon = 0x20;
  static constexpr uint8_t kDecided = kAttackerWon | kDefenderWon;
  // Sides: 1 the attacker, 0 the defender.
  static constexpr int32_t kAttackerSide = 1;
  static constexpr int32_t kDefenderSide = 0;
  static constexpr uint32_t kWireSize = 45;

  // E_ACCESSDENIED for an empty seat, E_FAIL when decided, else 0.
  Kt::HRESULT Check() const;
  // 1 when the winner goes nowhere further, 0 when seated in the next match.
  Kt::HRESULT SetWinner(const Kt::GUID& guildGuid);
  // E_FAIL when undecided or the winner is missing or the placeholder.
  Kt::HRESULT GetWinner(SEmporiaGuild& out) const;
  Kt::HRESULT GetSideGuild(int32_t side, SEmporiaGuild& out) const;
  Kt::HRESULT GetSideGuild(int32_t side, SEmporiaBattleGuild& out) const;
  Kt::GUID GetSideGuid(int32_t side) const;
  bool IsSideGuild(int32_t side, const Kt::GUID& guid) const;
  bool IsSideAccepting(int32_t side, const SMercenaryLimit& candidate) const;
  bool IsSideMercenary(int32_t side, const Kt::GUID& guid) const;
  SMercenaryLimit GetMercenaryCond() const;
  void GetMercenaries(std::vector<Kt::GUID>& out) const;
  // The result bits and the guild in the seat this match's winner takes.
  std::pair<uint8_t, const SEmporiaBattleGuild*> GetAdvance() const;
  bool IsAttackerSideOfNext() const { return iId == 0 || iId >= kDefenceBase || (iId & 1) != 0; }
  bool IsDecided() const { return (byState & kDecided) != 0; }

  uint32_t iId = 0;
  uint8_t byState = 0;
  int64_t i64Time = 0;
  SEmporiaBattleGuild* pkAttacker = nullptr;
  SEmporiaBattleGuild* pkDefender = nullptr;
  SEmporiaMatch* pkNext = nullptr;

 private:
  SEmporiaBattleGuild* Seat(int32_t side) const { return side == kAttackerSide ? pkAttacker : pkDefender; }
};

class QdEmporiaBattleBoard {
 public:
  static constexpr size_t kMaxDefence = 5;
  using CONT_SLOT_GUILD = std::list<std::pair<int32_t, SEmporiaBattleGuild>>;
  using CONT_MERCENARY = std::list<std::pair<int16_t, std::list<std::pair<Kt::GUID, std::vector<Kt::GUID>>>>>;

  QdEmporiaBattleBoard();
  QdEmporiaBattleBoard(const QdEmporiaBattleBoard&) = delete;
  QdEmporiaBattleBoard& operator=(const QdEmporiaBattleBoard&) = delete;

  // The GUID that marks a seat reserved for a guild still to be decided.
  static const Kt::GUID& PlaceholderGuid();

  void Clear();
  // 3, 7, 15, ... attack times and at most five defence times, no match
  // later than the one its winner goes on to.
  Kt::HRESULT Build(const std::vector<int64_t>& attackTimes, const std::vector<int64_t>& defenceTimes);
  // Every slot is checked before anything changes; seats of guilds of an
  // earlier call are emptied.
  Kt::HRESULT SetGuilds(const CONT_SLOT_GUILD& guilds);
  // Each listed guild's mercenaries go to the participant seated in the
  // match.
  Kt::HRESULT SetMercenaries(const CONT_MERCENARY& mercenaries);
  Kt::HRESULT SetWinner(uint32_t matchId, const Kt::GUID& guildGuid);
  Kt::HRESULT SetMercenaryCond(const Kt::GUID& guildGuid, const SMercenaryLimit& cond);
  SEmporiaMatch* FindMatch(uint32_t id);
  const SEmporiaMatch* FindMatch(uint32_t id) const;
  Kt::HRESULT GetMatchTime(uint32_t id, int64_t& out) const;
  Kt::HRESULT CheckMatch(uint32_t id) const;
  Kt::HRESULT GetMatchGuild(uint32_t id, int32_t side, SEmporiaGuild& out) const;
  void GetParticipants(std::vector<SEmporiaBattleGuild>& out) const;
  bool IsParticipant(const Kt::GUID& guildGuid) const;
  bool IsMercenaryCandidate(const SMercenaryLimit& candidate) const;
  bool FindMercenaryMatch(const Kt::GUID& playerGuid, const Kt::GUID& guildGuid, const SMercenaryLimit& candidate,
                          float& seconds) const;
  // Moves the earliest stage still waiting to the time.
  void RescheduleNext(int64_t time);

  void WriteToPacket(Kt::Stream& stream) const;
  // False when the participants do not read (those read so far stay); the
  // matches are then read without further checks and linked by their ids.
  bool ReadFromPacket(Kt::Stream& stream);

  const std::vector<SEmporiaMatch>& GetAttackMatches() const { return m_kAttack; }
  const std::vector<SEmporiaMatch>& GetDefenceMatches() const { return m_kDefence; }
  const SEmporiaBattleGuild& GetPlaceholder() const { return m_kPlaceholder; }

 private:
  bool IsStillPlaying(const SEmporiaMatch& from, const Kt::GUID& guildGuid) const;
  SEmporiaBattleGuild* SeatOf(const Kt::GUID& guid);
  void ReadMatches(Kt::Stream& stream, std::vector<SEmporiaMatch>& matches);
  void LinkMatches();

  SEmporiaBattleGuild m_kPlaceholder;
  std::vector<SEmporiaBattleGuild> m_kParticipants;
  std::vector<SEmporiaMatch> m_kAttack;
  std::vector<SEmporiaMatch> m_kDefence;
};
