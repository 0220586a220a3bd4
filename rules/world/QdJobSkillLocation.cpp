// Job-skill gathering spots and the players gathering at them.
#include "rules/world/QdJobSkillLocation.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "base/util/Random.h"
#include "base/util/Wrapping.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/RuleLog.h"

namespace {

// Both minimums go to PopCount as the smallest size of one entry: a spot costs at least 4 + 22 =
// 26 bytes, a gathering player 16 + 40 = 56.
constexpr uint64_t kNameMin = 4;
constexpr uint64_t kGatherEntryMin = 16 + SJobSkillGatherInfo::kWireSize;

}  // namespace

// The pushes add up to 4 + 4 + 1 + 1 + 4 + 4 + 4 = 22 bytes, which is kWireSize. ReadFromPacket
// pops in the same order, so a field added here must be added there and in the size.
void SJobSkillLocationState::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iLocationItem);
  stream.Push(iSecondNo);
  stream.Push(static_cast<uint8_t>(bPresent ? 1 : 0));
  stream.Push(static_cast<uint8_t>(bTimed ? 1 : 0));
  stream.Push(dwChangeTick);
  stream.Push(iAppearDelay);
  stream.Push(iLifetime);
}

bool SJobSkillLocationState::ReadFromPacket(Kt::Stream& stream) {
  // Fills a local first, so a stream that runs out halfway leaves this state as it was.
  SJobSkillLocationState read;
  uint8_t present = 0, timed = 0;
  if (!stream.Pop(read.iLocationItem) || !stream.Pop(read.iSecondNo) || !stream.Pop(present) ||
      !stream.Pop(timed) || !stream.Pop(read.dwChangeTick) || !stream.Pop(read.iAppearDelay) ||
      !stream.Pop(read.iLifetime)) {
    return false;
  }
  // Any nonzero byte counts as true, although the writer sends just 0 or 1.
  read.bPresent = present != 0;
  read.bTimed = timed != 0;
  *this = read;
  return true;
}

bool SJobSkillLocationState::operator==(const SJobSkillLocationState& other) const {
  return iLocationItem == other.iLocationItem && iSecondNo == other.iSecondNo && bPresent == other.bPresent &&
         bTimed == other.bTimed && dwChangeTick == other.dwChangeTick && iAppearDelay == other.iAppearDelay &&
         iLifetime == other.iLifetime;
}

SJobSkillLocationTiming SJobSkillLocationTiming::Of(const tagTblDefJobSkillLocationItem& row) {
  // The six numbers follow the row's first field; the row is packed.
  int32_t values[6];
  std::memcpy(values, reinterpret_cast<const uint8_t*>(&row) + sizeof(int32_t), sizeof(values));
  // The values land by position: chance, chance base, delay low and end, life low and end.
  // Reordering the struct's members would silently mix them up.
  return SJobSkillLocationTiming{values[0], values[1], values[2], values[3], values[4], values[5]};
}

bool QdJobSkillLocationItem::Set(const std::string& name, const SJobSkillLocationState& state) {
  m_kStates[name] = state;
  return true;
}

bool QdJobSkillLocationItem::GetState(const std::string& name, SJobSkillLocationState& out) const {
  const auto found = m_kStates.find(name);
  if (found == m_kStates.end()) return false;
  out = found->second;
  return true;
}

bool QdJobSkillLocationItem::GetLocationItem(const std::string& name, int32_t& out) const {
  const auto found = m_kStates.find(name);
  if (found == m_kStates.end()) return false;
  out = found->second.iLocationItem;
  return true;
}

bool QdJobSkillLocationItem::IsPresent(const std::string& name) const {
  const auto found = m_kStates.find(name);
  return found != m_kStates.end() && found->second.bPresent;
}

// Leaves dwChangeTick alone, so the next Update still measures from the old tick. With tick 1000
// and lifetime 500, a spot set present at 1600 is taken away again by the next Update.
bool QdJobSkillLocationItem::SetPresent(const std::string& name, bool present) {
  const auto found = m_kStates.find(name);
  if (found == m_kStates.end() || !found->second.bTimed) return false;
  found->second.bPresent = present;
  return true;
}

bool QdJobSkillLocationItem::GetSecondNumber(const std::string& name, int32_t& out) const {
  const auto found = m_kStates.find(name);
  if (found == m_kStates.end()) return false;
  out = found->second.iSecondNo;
  return true;
}

bool QdJobSkillLocationItem::IsTimed(const std::string& name) const {
  const auto found = m_kStates.find(name);
  return found != m_kStates.end() && found->second.bTimed;
}

// Lifetime and next delay both count from this one tick. With tick 1000, lifetime 300 and delay
// 500, Update removes the spot from 1300 on and tries again from 1500 on.
bool QdJobSkillLocationItem::Appear(const std::string& name, uint32_t tick, int32_t appearDelay, int32_t lifetime) {
  const auto found = m_kStates.find(name);
  if (found == m_kStates.end() || !found->second.bTimed) return false;
  found->second.dwChangeTick = tick;
  found->second.iAppearDelay = appearDelay;
  found->second.iLifetime = lifetime;
  found->second.bPresent = true;
  return true;
}

void QdJobSkillLocationItem::CopyTo(QdJobSkillLocationItem& other) const {
  for (const auto& [name, state] : m_kStates) other.m_kStates.emplace(name, state);
}

void QdJobSkillLocationItem::Update(QdJobSkillLocationItem& changed) {
  const uint32_t now = Kt::TimeGetTime();
  for (auto& [name, state] : m_kStates) {
    if (!state.bTimed) continue;
    // Unsigned subtraction stays right when the tick wraps: a change at 0xFFFFFFFB seen at 5 gives
    // 10.
    const uint32_t elapsed = now - state.dwChangeTick;
    bool change = false;
    if (state.bPresent && elapsed >= static_cast<uint32_t>(state.iLifetime)) {
      state.bPresent = false;
      change = true;
    } else if (!state.bPresent && elapsed >= static_cast<uint32_t>(state.iAppearDelay)) {
      // A failed attempt restarts the wait with the old delay, so the spot is not rolled again on
      // every Update. TryAppear changes this same map element without inserting or erasing, so the
      // loop and the state reference stay valid.
      if (!TryAppear(name)) state.dwChangeTick = now;
      change = true;
    }
    // Copied after TryAppear, so the output holds the newly drawn times. A name already in the
    // output keeps its earlier state, so pass an empty one to get the current changes.
    if (change) changed.m_kStates.emplace(name, state);
  }
}

bool QdJobSkillLocationItem::TryAppear(const std::string& name) {
  const uint32_t now = Kt::TimeGetTime();
  int32_t itemNo = 0;
  tagTblDefJobSkillLocationItem row;
  if (!GetLocationItem(name, itemNo) || !GetDefLocationItem(itemNo, row)) return false;
  const SJobSkillLocationTiming timing = SJobSkillLocationTiming::Of(row);
  // With base 100 and chance 30 the roll runs from 0 to 99, and 0 to 29 succeed.
  if (Kt::RandomInRange(0, Kt::WrappingSub(timing.iChanceBase, 1)) >= timing.iChance) return false;
  // The end bounds are exclusive: low 10 and end 20 draw from 10 to 19. The row is read on each
  // attempt, so every appearance gets fresh times.
  const int32_t delay = Kt::RandomInRange(timing.iDelayLow, Kt::WrappingSub(timing.iDelayEnd, 1));
  const int32_t life = Kt::RandomInRange(timing.iLifeLow, Kt::WrappingSub(timing.iLifeEnd, 1));
  return Appear(name, now, delay, life);
}

bool QdJobSkillLocationItem::GetDefLocationItem(int32_t itemNo, tagTblDefJobSkillLocationItem& out) {
  const auto& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<187>();
  // An empty table is logged as a setup error, while an unknown item number just answers false. In
  // both cases the output is untouched.
  if (rows.empty()) {
    rulelog::VerifyInfo(0, "QdJobSkillLocationItem::GetDefLocationItem", __LINE__,
                        L"CONT_DEF_JOBSKILL_LOCATIONITEM is NULL");
    return false;
  }
  const auto found = rows.find(tagTBL_KEY<int>(itemNo));
  if (found == rows.end()) return false;
  out = found->second;
  return true;
}

// The count goes first, then name and state in map order, so equal sets write their spots in the
// same order.
void QdJobSkillLocationItem::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kStates.size()));
  for (const auto& [name, state] : m_kStates) {
    stream.Push(name);
    state.WriteToPacket(stream);
  }
}

bool QdJobSkillLocationItem::ReadFromPacket(Kt::Stream& stream) {
  uint32_t count = 0;
  if (!stream.PopCount(count, kNameMin + SJobSkillLocationState::kWireSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    std::string name;
    SJobSkillLocationState state;
    // The spots read so far stay; a set cut short is still reported.
    if (!stream.Pop(name) || !state.ReadFromPacket(stream)) return false;
    m_kStates.emplace(name, state);
  }
  return true;
}

// Makes 4 + 4 + 16 + 4 * 4 = 40 bytes, which is kWireSize; the reader must keep this order.
void SJobSkillGatherInfo::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(dwStartTick);
  stream.Push(dwDuration);
  stream.Push(kCharGuid);
  stream.Push(iValueA);
  stream.Push(iValueB);
  stream.Push(iValueC);
  stream.Push(iValueD);
}

bool SJobSkillGatherInfo::ReadFromPacket(Kt::Stream& stream) {
  SJobSkillGatherInfo read;
  if (!stream.Pop(read.dwStartTick) || !stream.Pop(read.dwDuration) || !stream.Pop(read.kCharGuid) ||
      !stream.Pop(read.iValueA) || !stream.Pop(read.iValueB) || !stream.Pop(read.iValueC) ||
      !stream.Pop(read.iValueD)) {
    return false;
  }
  *this = read;
  return true;
}

// Mind the parameter order: valueC and duration come before valueB. All are integers, so swapped
// arguments would compile unnoticed.
void QdJobSkillGathering::Add(const std::string& name, const Kt::GUID& charGuid, int32_t valueA, int32_t valueC,
                              int32_t duration, int32_t valueB, int32_t valueD) {
  SJobSkillGatherInfo info;
  info.dwStartTick = Kt::TimeGetTime();
  info.dwDuration = static_cast<uint32_t>(duration);
  info.kCharGuid = charGuid;
  info.iValueA = valueA;
  info.iValueB = valueB;
  info.iValueC = valueC;
  info.iValueD = valueD;
  // Creates the spot on first use. The key is spot and player together, so one player can hold
  // records at several spots.
  m_kSpots[name][charGuid] = info;
}

bool QdJobSkillGathering::Get(const std::string& name, const Kt::GUID& charGuid, SJobSkillGatherInfo& out) const {
  const auto spot = m_kSpots.find(name);
  if (spot == m_kSpots.end()) return false;
  const auto player = spot->second.find(charGuid);
  if (player == spot->second.end()) return false;
  out = player->second;
  return true;
}

// The spot's entry stays even when its last player goes, so Size still counts it and WriteToPacket
// sends it with a player count of 0.
bool QdJobSkillGathering::Remove(const std::string& name, const Kt::GUID& charGuid) {
  const auto spot = m_kSpots.find(name);
  return spot != m_kSpots.end() && spot->second.erase(charGuid) != 0;
}

// Removes nothing, so a finished player is collected again on each call until Remove. The set
// sorts by player first, then by spot.
void QdJobSkillGathering::CollectFinished(std::set<std::pair<Kt::GUID, std::string>>& out) const {
  const uint32_t now = Kt::TimeGetTime();
  for (const auto& [name, players] : m_kSpots) {
    for (const auto& [guid, info] : players) {
      // The unsigned difference survives a tick wrap; a duration of 0 is finished at once.
      if (now - info.dwStartTick >= info.dwDuration) out.emplace(guid, name);
    }
  }
}

void QdJobSkillGathering::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kSpots.size()));
  for (const auto& [name, players] : m_kSpots) {
    stream.Push(name);
    stream.Push(static_cast<uint32_t>(players.size()));
    for (const auto& [guid, info] : players) {
      // The GUID goes out twice, as the map key here and again inside the record, and the reader
      // pops both.
      stream.Push(guid);
      info.WriteToPacket(stream);
    }
  }
}

bool QdJobSkillGathering::ReadFromPacket(Kt::Stream& stream) {
  uint32_t count = 0;
  // The smallest spot is a name and a player count, 4 + 4 = 8 bytes.
  if (!stream.PopCount(count, kNameMin + 4)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    std::string name;
    if (!stream.Pop(name)) return false;
    CONT_PLAYER players;
    uint32_t playerCount = 0;
    bool reading = stream.PopCount(playerCount, kGatherEntryMin);
    for (uint32_t j = 0; reading && j < playerCount; ++j) {
      Kt::GUID guid;
      SJobSkillGatherInfo info;
      // A repeated GUID ends this spot's map just as a short stream does, because emplace then
      // reports no insertion.
      reading = stream.Pop(guid) && info.ReadFromPacket(stream) && players.emplace(guid, info).second;
    }
    // A spot's map that stops early keeps what was read; the spots go on.
    m_kSpots.emplace(name, players);
  }
  return true;
}
