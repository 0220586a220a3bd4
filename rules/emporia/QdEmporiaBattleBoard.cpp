// The emporia battle board: bracket, defence chain, seats, winners,
// mercenaries and the packet form.
#include "rules/emporia/QdEmporiaBattleBoard.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/time/QdGameClock.h"

namespace {

// Lower bound in bytes for one participant, used by ReadFromPacket when it checks the participant
// count.
constexpr uint64_t kParticipantMin = 32;
// Either of these state bits lets IsStillPlaying count a match as running.
constexpr uint8_t kInPlay = 0x1 | 0x2;
// FindMercenaryMatch considers a match with either bit, but bit 0x4 alone is enough to make it
// report zero seconds, as the next constant shows.
constexpr uint8_t kMercenaryOpen = 0x2 | 0x4;
constexpr uint8_t kMercenaryClosed = 0x4;
constexpr int64_t kTicksPerSecond = 10000000;

// An empty seat simply answers false, so callers need no null check of their own.
bool HasGuild(const SEmporiaBattleGuild* seat, const Kt::GUID& guid) {
  return seat != nullptr && seat->kGuild.kGuid == guid;
}

}  // namespace

void SEmporiaBattleGuild::WriteToPacket(Kt::Stream& stream) const {
  kGuild.WriteToPacket(stream);
  kCond.WriteToPacket(stream);
  stream.Push(kMercenaries);
}

bool SEmporiaBattleGuild::ReadFromPacket(Kt::Stream& stream) {
  // The reads stop at the first failure, and the parts read before it keep their new values.
  return kGuild.ReadFromPacket(stream) && kCond.ReadFromPacket(stream) && stream.Pop(kMercenaries);
}

Kt::HRESULT SEmporiaMatch::Check() const {
  // Only a null seat counts as empty. A seat held by the placeholder passes this test.
  if (pkAttacker == nullptr || pkDefender == nullptr) return Kt::E_ACCESSDENIED;
  return IsDecided() ? Kt::E_FAIL : Kt::S_OK;
}

Kt::HRESULT SEmporiaMatch::SetWinner(const Kt::GUID& guildGuid) {
  SEmporiaBattleGuild* winner = nullptr;
  if (HasGuild(pkDefender, guildGuid)) {
    // The assignment replaces the whole state, so the bits for a running match disappear once a
    // result is set.
    byState = kDefenderWon;
    winner = pkDefender;
  } else if (HasGuild(pkAttacker, guildGuid)) {
    byState = kAttackerWon;
    winner = pkAttacker;
  } else {
    // A guild in neither seat changes nothing, neither the state nor the next match.
    return Kt::E_FAIL;
  }
  // The result is already recorded when 1 is returned. Otherwise the winner's pointer, not a copy,
  // goes into the next match: match 3 fills the attacker seat of match 1 and match 4 its defender
  // seat, while match 0 and the defence matches fill an attacker seat.
  if (pkNext == nullptr) return 1;
  (IsAttackerSideOfNext() ? pkNext->pkAttacker : pkNext->pkDefender) = winner;
  return Kt::S_OK;
}

Kt::HRESULT SEmporiaMatch::GetWinner(SEmporiaGuild& out) const {
  // The defender bit is tested first, so it decides if both result bits are set, as could happen
  // with a state read from a packet.
  const SEmporiaBattleGuild* winner = (byState & kDefenderWon)   ? pkDefender
                                      : (byState & kAttackerWon) ? pkAttacker
                                                                 : nullptr;
  if (winner == nullptr || winner->kGuild.kGuid == QdEmporiaBattleBoard::PlaceholderGuid()) return Kt::E_FAIL;
  out = winner->kGuild;
  return Kt::S_OK;
}

Kt::HRESULT SEmporiaMatch::GetSideGuild(int32_t side, SEmporiaGuild& out) const {
  // Seat treats every side other than 1 as the defender, so an unknown side number does not fail.
  const SEmporiaBattleGuild* seat = Seat(side);
  if (seat == nullptr) return Kt::E_FAIL;
  out = seat->kGuild;
  return Kt::S_OK;
}

Kt::HRESULT SEmporiaMatch::GetSideGuild(int32_t side, SEmporiaBattleGuild& out) const {
  const SEmporiaBattleGuild* seat = Seat(side);
  if (seat == nullptr) return Kt::E_FAIL;
  out = *seat;
  return Kt::S_OK;
}

Kt::GUID SEmporiaMatch::GetSideGuid(int32_t side) const {
  const SEmporiaBattleGuild* seat = Seat(side);
  // An empty seat gives a null GUID, which is also how WriteToPacket marks it in the packet.
  return seat != nullptr ? seat->kGuild.kGuid : Kt::GUID();
}

bool SEmporiaMatch::IsSideGuild(int32_t side, const Kt::GUID& guid) const { return HasGuild(Seat(side), guid); }

bool SEmporiaMatch::IsSideAccepting(int32_t side, const SMercenaryLimit& candidate) const {
  const SEmporiaBattleGuild* seat = Seat(side);
  return seat != nullptr && seat->kCond.IsIn(candidate);
}

bool SEmporiaMatch::IsSideMercenary(int32_t side, const Kt::GUID& guid) const {
  const SEmporiaBattleGuild* seat = Seat(side);
  return seat != nullptr && std::find(seat->kMercenaries.begin(), seat->kMercenaries.end(), guid) !=
                                seat->kMercenaries.end();
}

SMercenaryLimit SEmporiaMatch::GetMercenaryCond() const {
  SMercenaryLimit cond;
  // A condition that is not valid is left out of the combination; with no valid one the result is
  // a default limit.
  if (pkAttacker != nullptr && pkAttacker->kCond.IsValid()) cond |= pkAttacker->kCond;
  if (pkDefender != nullptr && pkDefender->kCond.IsValid()) cond |= pkDefender->kCond;
  return cond;
}

void SEmporiaMatch::GetMercenaries(std::vector<Kt::GUID>& out) const {
  // The lists are appended, attacker first, without clearing the output or removing duplicates.
  if (pkAttacker != nullptr) out.insert(out.end(), pkAttacker->kMercenaries.begin(), pkAttacker->kMercenaries.end());
  if (pkDefender != nullptr) out.insert(out.end(), pkDefender->kMercenaries.begin(), pkDefender->kMercenaries.end());
}

std::pair<uint8_t, const SEmporiaBattleGuild*> SEmporiaMatch::GetAdvance() const {
  if (pkNext == nullptr) return {0, nullptr};
  // The seat is returned even while this match is undecided, when it may be empty or hold the
  // placeholder. The bits, 0 in that case, tell whether the guild in it is this match's winner.
  return {static_cast<uint8_t>(byState & kDecided), IsAttackerSideOfNext() ? pkNext->pkAttacker : pkNext->pkDefender};
}

// Clearing at once gives the placeholder its GUID, so SeatOf and Build can use it on a fresh
// board.
QdEmporiaBattleBoard::QdEmporiaBattleBoard() { Clear(); }

const Kt::GUID& QdEmporiaBattleBoard::PlaceholderGuid() {
  // The static is parsed once, on the first call, and the returned reference stays valid
  // afterwards.
  static const Kt::GUID guid = [] {
    Kt::GUID parsed;
    parsed.Set(std::string("CFC1E5BA-D16B-41AA-BE02-10B2538EEFB7"));
    return parsed;
  }();
  return guid;
}

void QdEmporiaBattleBoard::Clear() {
  // Seats point into the participants and the placeholder, and links point into the match lists,
  // so all of them are emptied together.
  m_kParticipants.clear();
  m_kAttack.clear();
  m_kDefence.clear();
  m_kPlaceholder = SEmporiaBattleGuild();
  m_kPlaceholder.kGuild.kGuid = PlaceholderGuid();
}

Kt::HRESULT QdEmporiaBattleBoard::Build(const std::vector<int64_t>& attackTimes,
                                        const std::vector<int64_t>& defenceTimes) {
  Clear();
  const size_t n = attackTimes.size(), m = defenceTimes.size();
  // Without attack times the board stays empty and the call succeeds, even if defence times were
  // given.
  if (n == 0) return Kt::S_OK;
  // The size becomes the smallest power of two not below n, and a full bracket has one match
  // fewer. Seven times give 8, which fits; eight also give 8 and fail, and a single time gives 1
  // and fails too.
  size_t size = 1;
  while (size < n) size *= 2;
  // Attack ids must stay below the defence ids, or a match would read as both.
  if (size != n + 1 || n >= SEmporiaMatch::kDefenceBase || m > kMaxDefence) return Kt::E_FAIL;
  // Both lists get their final length before any address is taken, because a later resize could
  // move the matches and leave the links dangling.
  m_kAttack.resize(n);
  m_kDefence.resize(m);
  // A refused schedule leaves an empty board, not one that is linked halfway.
  const auto fail = [this] {
    Clear();
    return Kt::E_FAIL;
  };
  for (size_t i = 0; i < n; ++i) {
    SEmporiaMatch& match = m_kAttack[i];
    match.iId = static_cast<uint32_t>(i);
    match.i64Time = attackTimes[i];
    // Matches of the first round start with the placeholder in both seats. With seven matches
    // these are 3 to 6; matches 0 to 2 stay empty until winners arrive.
    if (i >= size / 2 - 1) match.pkAttacker = match.pkDefender = &m_kPlaceholder;
    if (i > 0) {
      // The bracket is stored as a heap with the final at 0, so matches 5 and 6 both lead to match
      // 2. The next match has a smaller index, which means its time is already set for the
      // comparison below. Equal times are allowed.
      match.pkNext = &m_kAttack[(i - 1) / 2];
      if (match.i64Time > match.pkNext->i64Time) return fail();
    } else if (m > 0) {
      // The winner of the final goes on to the first defence match.
      match.pkNext = &m_kDefence[0];
    }
  }
  if (m > 0) m_kDefence[m - 1].pkDefender = &m_kPlaceholder;
  // The chain is filled from its end so that the following match already has its time and link
  // when it is looked at.
  for (size_t j = m; j-- > 0;) {
    SEmporiaMatch& match = m_kDefence[j];
    match.iId = SEmporiaMatch::kDefenceBase + static_cast<uint32_t>(j);
    match.i64Time = defenceTimes[j];
    if (j + 1 < m) {
      match.pkNext = &m_kDefence[j + 1];
      if (match.i64Time > match.pkNext->i64Time && match.pkNext->pkNext != nullptr) return fail();
    }
  }
  return Kt::S_OK;
}

// The earlier participants always go (their seats are emptied); a slot
// that names no match leaves the board with no participants at all.
Kt::HRESULT QdEmporiaBattleBoard::SetGuilds(const CONT_SLOT_GUILD& guilds) {
  // Placeholder seats are not a guild's and are kept; only pointers into the participant list have
  // to go.
  const auto isParticipant = [this](const SEmporiaBattleGuild* seat) {
    return seat != nullptr && seat != &m_kPlaceholder;
  };
  // The seats must be emptied before the participants are cleared, or they would point at
  // destroyed entries. This also takes back winners already moved on to later matches.
  for (std::vector<SEmporiaMatch>* matches : {&m_kAttack, &m_kDefence}) {
    for (SEmporiaMatch& match : *matches) {
      if (isParticipant(match.pkAttacker)) match.pkAttacker = nullptr;
      if (isParticipant(match.pkDefender)) match.pkDefender = nullptr;
    }
  }
  m_kParticipants.clear();
  // This pass only checks, so the seating pass below can use the matches without testing for null.
  for (const auto& [slot, guild] : guilds) {
    if (slot < 0) return Kt::E_FAIL;
    if (slot >= static_cast<int32_t>(SEmporiaMatch::kDefenceBase)) {
      // Slots from 100 up are ids of defence matches, and the guild becomes the defender there.
      if (FindMatch(static_cast<uint32_t>(slot)) == nullptr) return Kt::E_FAIL;
    } else if (slot > 0 && static_cast<size_t>((slot - 1) / 2) >= m_kAttack.size()) {
      return Kt::E_FAIL;
    }
  }
  // Seats keep addresses of list elements, so the room is reserved first; a reallocation during
  // push_back would invalidate the seats already given out.
  m_kParticipants.reserve(guilds.size());
  for (const auto& [slot, guild] : guilds) {
    m_kParticipants.push_back(guild);
    SEmporiaBattleGuild* seat = &m_kParticipants.back();
    if (slot >= static_cast<int32_t>(SEmporiaMatch::kDefenceBase)) {
      // A slot of 0 reaches none of the branches: its guild is a participant without a seat.
      FindMatch(static_cast<uint32_t>(slot))->pkDefender = seat;
    } else if (slot > 0) {
      // Attack slots count two per match from 1, odd for the attacker. Slot 5 is the attacker of
      // match 2 and slot 6 its defender.
      SEmporiaMatch& match = m_kAttack[static_cast<size_t>((slot - 1) / 2)];
      ((slot & 1) != 0 ? match.pkAttacker : match.pkDefender) = seat;
    }
  }
  return Kt::S_OK;
}

Kt::HRESULT QdEmporiaBattleBoard::SetMercenaries(const CONT_MERCENARY& mercenaries) {
  for (const auto& [matchId, guilds] : mercenaries) {
    // Going through uint16_t turns a negative id such as -1 into 65535, which names no match on a
    // board made by Build.
    SEmporiaMatch* match = FindMatch(static_cast<uint32_t>(static_cast<uint16_t>(matchId)));
    // An unknown match is passed over and the call still returns S_OK.
    if (match == nullptr) continue;
    for (const auto& [guildGuid, list] : guilds) {
      for (SEmporiaBattleGuild* seat : {match->pkAttacker, match->pkDefender}) {
        // The placeholder is shared by many seats, so a list stored on it would appear in all of
        // them. For a participant the new list replaces the old one and shows in every seat that
        // guild holds.
        if (seat != &m_kPlaceholder && HasGuild(seat, guildGuid)) seat->kMercenaries = list;
      }
    }
  }
  return Kt::S_OK;
}

Kt::HRESULT QdEmporiaBattleBoard::SetWinner(uint32_t matchId, const Kt::GUID& guildGuid) {
  SEmporiaMatch* match = FindMatch(matchId);
  return match != nullptr ? match->SetWinner(guildGuid) : Kt::E_FAIL;
}

Kt::HRESULT QdEmporiaBattleBoard::SetMercenaryCond(const Kt::GUID& guildGuid, const SMercenaryLimit& cond) {
  for (SEmporiaBattleGuild& guild : m_kParticipants) {
    if (guild.kGuild.kGuid != guildGuid) continue;
    // The seats share this entry, so the new condition takes effect in each match where the guild
    // is seated.
    guild.kCond = cond;
    return Kt::S_OK;
  }
  return Kt::E_FAIL;
}

SEmporiaMatch* QdEmporiaBattleBoard::FindMatch(uint32_t id) {
  // The cast is sound because this overload is called only on a board that is not const.
  return const_cast<SEmporiaMatch*>(static_cast<const QdEmporiaBattleBoard*>(this)->FindMatch(id));
}

const SEmporiaMatch* QdEmporiaBattleBoard::FindMatch(uint32_t id) const {
  // The lookup goes by position, not by the stored iId: 103 means the fourth defence match,
  // whatever id that entry carries.
  if (id >= SEmporiaMatch::kDefenceBase) {
    const size_t index = id - SEmporiaMatch::kDefenceBase;
    return index < m_kDefence.size() ? &m_kDefence[index] : nullptr;
  }
  return id < m_kAttack.size() ? &m_kAttack[id] : nullptr;
}

Kt::HRESULT QdEmporiaBattleBoard::GetMatchTime(uint32_t id, int64_t& out) const {
  const SEmporiaMatch* match = FindMatch(id);
  if (match == nullptr) return Kt::E_FAIL;
  out = match->i64Time;
  return Kt::S_OK;
}

Kt::HRESULT QdEmporiaBattleBoard::CheckMatch(uint32_t id) const {
  const SEmporiaMatch* match = FindMatch(id);
  // E_FAIL stands both for an unknown id and for a match already decided.
  return match != nullptr ? match->Check() : Kt::E_FAIL;
}

Kt::HRESULT QdEmporiaBattleBoard::GetMatchGuild(uint32_t id, int32_t side, SEmporiaGuild& out) const {
  const SEmporiaMatch* match = FindMatch(id);
  return match != nullptr ? match->GetSideGuild(side, out) : Kt::E_FAIL;
}

void QdEmporiaBattleBoard::GetParticipants(std::vector<SEmporiaBattleGuild>& out) const {
  out.insert(out.end(), m_kParticipants.begin(), m_kParticipants.end());
}

bool QdEmporiaBattleBoard::IsParticipant(const Kt::GUID& guildGuid) const {
  return std::any_of(m_kParticipants.begin(), m_kParticipants.end(),
                     [&](const SEmporiaBattleGuild& guild) { return guild.kGuild.kGuid == guildGuid; });
}

bool QdEmporiaBattleBoard::IsStillPlaying(const SEmporiaMatch& from, const Kt::GUID& guildGuid) const {
  // The walk skips decided matches to the first open one ahead. A guild that lost is no longer
  // seated there, so the answer is false; it is also false when the chain ends or that match has
  // neither running bit.
  const SEmporiaMatch* match = &from;
  while (match != nullptr && match->IsDecided()) match = match->pkNext;
  return match != nullptr && (match->byState & kInPlay) != 0 &&
         (match->IsSideGuild(SEmporiaMatch::kAttackerSide, guildGuid) ||
          match->IsSideGuild(SEmporiaMatch::kDefenderSide, guildGuid));
}

bool QdEmporiaBattleBoard::IsMercenaryCandidate(const SMercenaryLimit& candidate) const {
  for (const std::vector<SEmporiaMatch>* matches : {&m_kAttack, &m_kDefence}) {
    for (const SEmporiaMatch& match : *matches) {
      for (const int32_t side : {SEmporiaMatch::kAttackerSide, SEmporiaMatch::kDefenderSide}) {
        // A condition alone is not enough, since the guild may have been knocked out after the
        // match looked at here; IsStillPlaying follows the links to find out.
        if (match.IsSideAccepting(side, candidate) && IsStillPlaying(match, match.GetSideGuid(side))) return true;
      }
    }
  }
  return false;
}

bool QdEmporiaBattleBoard::FindMercenaryMatch(const Kt::GUID& playerGuid, const Kt::GUID& guildGuid,
                                              const SMercenaryLimit& candidate, float& seconds) const {
  // Members of a participating guild are refused before the output is touched, so seconds keeps
  // the caller's value on this path.
  if (IsParticipant(guildGuid)) return false;
  // The negative value means nothing found yet, because 0 is a valid answer further down.
  seconds = -1.0f;
  const int64_t now = static_cast<int64_t>(Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(1));
  for (const std::vector<SEmporiaMatch>* matches : {&m_kAttack, &m_kDefence}) {
    for (const SEmporiaMatch& start : *matches) {
      for (const SEmporiaMatch* match = &start; match != nullptr && !match->IsDecided(); match = match->pkNext) {
        // A match counts only while the one after it has not started, or when there is none after
        // it.
        const bool nextWaiting = match->pkNext == nullptr || match->pkNext->byState == 0;
        // The for statement's step still runs on continue, so the search goes on with the next
        // match along the chain.
        if (!nextWaiting || (match->byState & kMercenaryOpen) == 0) continue;
        if (match->IsSideAccepting(SEmporiaMatch::kAttackerSide, candidate) ||
            match->IsSideAccepting(SEmporiaMatch::kDefenderSide, candidate)) {
          seconds = 0.0f;
          const bool signedUp = match->IsSideMercenary(SEmporiaMatch::kAttackerSide, playerGuid) ||
                                match->IsSideMercenary(SEmporiaMatch::kDefenderSide, playerGuid);
          // A closed match, or a player already signed up, still counts as found but keeps 0
          // seconds. Otherwise whole seconds are given: 455000000 ticks ahead gives 45, and a time
          // already past gives 0.
          if ((match->byState & kMercenaryClosed) == 0 && !signedUp) {
            seconds = static_cast<float>(std::max<int64_t>(0, (match->i64Time - now) / kTicksPerSecond));
          }
        }
        // The walk ends at the first match that qualifies, whether or not a side accepts the
        // candidate.
        break;
      }
      if (seconds >= 0.0f) return true;
    }
  }
  // The marker is replaced so that a failed search reports 0 with false; callers must go by the
  // return value, as 0 also comes with true.
  seconds = 0.0f;
  return false;
}

void QdEmporiaBattleBoard::RescheduleNext(int64_t time) {
  int64_t limit = std::numeric_limits<int64_t>::max();
  bool changed = false;
  // The bracket is walked from the back, where the first round lies, towards the final. If matches
  // 3 to 6 wait at 100, 1 and 2 at 200 and 0 at 300, the four at 100 are moved and match 2 stops
  // the loop.
  for (size_t i = m_kAttack.size(); i-- > 0;) {
    SEmporiaMatch& match = m_kAttack[i];
    if (match.byState != 0) continue;
    if (match.i64Time > limit) break;
    // The old time has to be taken before it is overwritten, since it is the measure for the
    // matches that follow.
    limit = match.i64Time;
    match.i64Time = time;
    changed = true;
  }
  // The defence chain is touched only when no attack match was waiting, and then just its first
  // waiting match is moved.
  if (changed) return;
  for (SEmporiaMatch& match : m_kDefence) {
    if (match.byState != 0) continue;
    match.i64Time = time;
    return;
  }
}

void QdEmporiaBattleBoard::WriteToPacket(Kt::Stream& stream) const {
  // Participants come first because the matches name their seats by GUID, and the reader must
  // already have the guilds to resolve them. The links are not sent; LinkMatches rebuilds them
  // from the ids.
  stream.Push(static_cast<uint32_t>(m_kParticipants.size()));
  for (const SEmporiaBattleGuild& guild : m_kParticipants) guild.WriteToPacket(stream);
  // Defence goes before attack, the order ReadFromPacket relies on.
  for (const std::vector<SEmporiaMatch>* matches : {&m_kDefence, &m_kAttack}) {
    stream.Push(static_cast<uint32_t>(matches->size()));
    for (const SEmporiaMatch& match : *matches) {
      stream.Push(match.iId);
      stream.Push(match.byState);
      stream.Push(match.i64Time);
      stream.Push(match.GetSideGuid(SEmporiaMatch::kAttackerSide));
      stream.Push(match.GetSideGuid(SEmporiaMatch::kDefenderSide));
    }
  }
}

SEmporiaBattleGuild* QdEmporiaBattleBoard::SeatOf(const Kt::GUID& guid) {
  // Null, an unknown GUID and a missing participant all end in an empty seat; the placeholder GUID
  // leads to the one shared entry.
  if (guid.IsNull()) return nullptr;
  if (guid == PlaceholderGuid()) return &m_kPlaceholder;
  for (SEmporiaBattleGuild& guild : m_kParticipants) {
    if (guild.kGuild.kGuid == guid) return &guild;
  }
  return nullptr;
}

void QdEmporiaBattleBoard::ReadMatches(Kt::Stream& stream, std::vector<SEmporiaMatch>& matches) {
  // A count the bytes left cannot hold reads no match.
  uint32_t count = 0;
  if (!stream.PopCount(count, SEmporiaMatch::kWireSize)) return;
  // The list is sized in one step, so the addresses LinkMatches takes later stay valid.
  matches.resize(count);
  for (SEmporiaMatch& match : matches) {
    Kt::GUID attacker, defender;
    stream.Pop(match.iId);
    stream.Pop(match.byState);
    stream.Pop(match.i64Time);
    stream.Pop(attacker);
    stream.Pop(defender);
    if (!attacker.IsNull()) match.pkAttacker = SeatOf(attacker);
    if (!defender.IsNull()) match.pkDefender = SeatOf(defender);
  }
}

void QdEmporiaBattleBoard::LinkMatches() {
  // The links follow the ids. A link that would not lead on along the chain
  // (defence towards its end, attack towards its final) is not made: ids
  // that do not match their places could otherwise close a loop that every
  // walk of the board would follow for ever.
  for (size_t j = 0; j < m_kDefence.size(); ++j) {
    // Defence id 100 gives 1, the place after the first. An id below 99 wraps to a huge number,
    // which the first test below rules out.
    const size_t next = static_cast<size_t>(m_kDefence[j].iId) - (SEmporiaMatch::kDefenceBase - 1);
    if (m_kDefence[j].iId >= SEmporiaMatch::kDefenceBase - 1 && next < m_kDefence.size() && next > j) {
      m_kDefence[j].pkNext = &m_kDefence[next];
    }
  }
  for (size_t i = 0; i < m_kAttack.size(); ++i) {
    SEmporiaMatch& match = m_kAttack[i];
    // Id 0 is the final, whose winner enters the defence chain if there is one; the formula below
    // would not work for it.
    if (match.iId == 0) {
      if (!m_kDefence.empty()) match.pkNext = &m_kDefence[0];
      continue;
    }
    const size_t next = (static_cast<size_t>(match.iId) - 1) / 2;
    // Requiring a smaller place makes every attack link move towards the front, so a walk along
    // them must end.
    if (next < m_kAttack.size() && next < i) match.pkNext = &m_kAttack[next];
  }
}

bool QdEmporiaBattleBoard::ReadFromPacket(Kt::Stream& stream) {
  Clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, kParticipantMin)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    SEmporiaBattleGuild guild;
    if (!guild.ReadFromPacket(stream)) return false;
    // The list may still reallocate here, which does no harm because no seat points into it until
    // the matches are read.
    m_kParticipants.push_back(std::move(guild));
  }
  ReadMatches(stream, m_kDefence);
  ReadMatches(stream, m_kAttack);
  // Linking waits until both lists are complete, since the final's link needs the first defence
  // match.
  LinkMatches();
  return true;
}
