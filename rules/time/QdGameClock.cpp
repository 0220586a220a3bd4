/*
 * Runs the shared game clock together with a table of timed events and the abilities and links
 * those events set. ReplaceEvents brings the table in line with a received list, and UpdateEvents
 * drops expired events and rebuilds the abilities and links from the rest. ApplyEvents and
 * CheckEventUse then look events up for a unit and pass their records to the unit handler.
 * Activate, Deactivate and ApplyEvent take no lock themselves and rely on the caller holding it.
 */
#include "rules/time/QdGameClock.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "base/files/ProfileString.h"
#include "base/memory/CAutoLock.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "base/util/TimeUnits.h"
#include "rules/time/IClockPlayer.h"
#include "rules/time/IGameEventHandler.h"
#include "rules/units/CUnit.h"

namespace {

// Abilities of the clock.
constexpr uint16_t kAbilPlayTimeEvent = 4301;
// The slot abilities run from 64501 to 64513, 13 in number, and ApplyEvents walks them in that
// order.
constexpr uint16_t kAbilFirstSlot = 64501;
constexpr uint16_t kAbilLastSlot = 64513;
constexpr uint16_t kAbilOverwrittenSlot = 64511;
// Unit abilities that key the links.
constexpr uint16_t kAbilLevel = 1;
constexpr uint16_t kAbilClass = 2;

// The ability a rate event adds to, or 0.
uint16_t RateAbil(int32_t kind) {
  switch (kind) {
    case GEK_RATE_1004: return 1004;
    case GEK_RATE_534: return 534;
    case GEK_RATE_1005: return 1005;
    case GEK_RATE_593: return 593;
    case GEK_RATE_57: return 57;
    // 0 doubles as the sign that the kind is no rate event; Activate relies on it to go on to the
    // other kinds.
    default: return 0;
  }
}

// Speed 0 would hold the game time at its base, and a negative one would run it backwards from
// there.
bool IsUsableSpeed(float speed) { return std::isfinite(speed) && speed > 0.0f; }

}  // namespace

bool QdGameClock::Begin(const win32::SYSTEMTIME* local, const win32::SYSTEMTIME* game) {
  Kt::CAutoLock lock(m_kLock);
  return m_kGameTime.Begin(local, game);
}

Kt::HRESULT QdGameClock::SyncTime(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  const Kt::HRESULT result = m_kGameTime.ReadSync(stream);
  // Starts at 1 so that a packet ending after the clock record leaves the realm time alone; 0
  // announces a realm record. The flag is read even when the clock record was refused, and the
  // result speaks for the game time alone.
  uint8_t flag = 1;
  if (stream.Pop(flag) && flag == 0) m_kRealmTime.ReadFromPacket(stream);
  return result;
}

void QdGameClock::WriteSyncTime(uint8_t flag, Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  m_kGameTime.WriteSync(stream);
  stream.Push(flag);
  if (flag == 0) m_kRealmTime.WriteToPacket(stream);
}

bool QdGameClock::ReadTestTime(const wchar_t* iniPath) {
  Kt::CAutoLock lock(m_kLock);
  float speed = 1.0f;
  const win32::SYSTEMTIME local = Kt::ClockService::Current().LocalTime();
  // Without a GameTime entry the game time starts level with the local time.
  win32::SYSTEMTIME game = local;
  if (iniPath != nullptr) {
    const std::wstring gameTime = Kt::ReadProfileString(iniPath, L"TIME", L"GameTime", L"", 100);
    if (!gameTime.empty()) {
      // Cleared first, so parts missing from the text stay 0 instead of mixing with today's date.
      // If the result is no valid date, Begin keeps the game time running from its current value.
      game = {};
      std::swscanf(gameTime.c_str(), L"%4hd-%2hd-%2hd %2hd:%2hd:%2hd", &game.wYear, &game.wMonth, &game.wDay,
                   &game.wHour, &game.wMinute, &game.wSecond);
    }
    const std::wstring speedText = Kt::ReadProfileString(iniPath, L"TIME", L"TimeSpeed", L"", 100);
    float parsed = 0.0f;
    // A speed that would stop or break the game time is not taken.
    if (!speedText.empty() && std::swscanf(speedText.c_str(), L"%f", &parsed) == 1 && IsUsableSpeed(parsed)) {
      speed = parsed;
    }
  }
  m_kGameTime.Begin(&local, &game);
  // Begin does not touch the speed, so it is set here under the same lock; a caller that takes the
  // lock never sees the new base with the old speed.
  m_kGameTime.SetTimeSpeed(speed);
  return true;
}

uint32_t QdGameClock::GetServerElapsedTime() {
  Kt::CAutoLock lock(m_kLock);
  return m_kGameTime.GetElapsedTime();
}

uint64_t QdGameClock::GetServerElapsedTime64() {
  Kt::CAutoLock lock(m_kLock);
  return m_kGameTime.GetElapsedTime64();
}

bool QdGameClock::GetLocalTime(win32::SYSTEMTIME* out) { return m_kGameTime.GetLocalTime(out); }

bool QdGameClock::GetLocalTime(Kt::TimeStamp& out) { return m_kGameTime.GetLocalTime(out); }

Kt::TimeStamp QdGameClock::GetCurrentTimeStamp() {
  Kt::TimeStamp now;
  GetLocalTime(now);
  return now;
}

uint64_t QdGameClock::GetLocalTime64(uint64_t unit) { return m_kGameTime.GetLocalTimeUnits(unit); }

int64_t QdGameClock::GetTimeOfDay(uint64_t unit) {
  return static_cast<int64_t>(TimeOfDay(GetLocalTime64(unit), unit));
}

// This and the ability methods below add the lock around the base class. Code here that already
// holds the lock calls the CAbilObject versions by name.
int32_t QdGameClock::GetAbil(uint16_t type) const {
  Kt::CAutoLock lock(m_kLock);
  return CAbilObject::GetAbil(type);
}

int64_t QdGameClock::GetAbil64(uint16_t type) const {
  Kt::CAutoLock lock(m_kLock);
  return CAbilObject::GetAbil64(type);
}

bool QdGameClock::AddAbil(uint16_t type, int32_t delta, bool eraseAtZero) {
  Kt::CAutoLock lock(m_kLock);
  return CAbilObject::AddAbil(type, delta, eraseAtZero);
}

bool QdGameClock::AddAbil64(uint16_t type, int64_t delta, bool eraseAtZero) {
  Kt::CAutoLock lock(m_kLock);
  return CAbilObject::AddAbil64(type, delta, eraseAtZero);
}

bool QdGameClock::SetAbil(uint16_t type, int32_t value) {
  Kt::CAutoLock lock(m_kLock);
  return CAbilObject::SetAbil(type, value);
}

bool QdGameClock::SetAbil64(uint16_t type, int64_t value) {
  Kt::CAutoLock lock(m_kLock);
  return CAbilObject::SetAbil64(type, value);
}

void QdGameClock::ClearAbil() {
  Kt::CAutoLock lock(m_kLock);
  CAbilObject::ClearAbil();
}

bool QdGameClock::IsEmptyAbil() const {
  Kt::CAutoLock lock(m_kLock);
  return CAbilObject::IsEmptyAbil();
}

bool QdGameClock::UpdateEvents() {
  Kt::CAutoLock lock(m_kLock);
  // Activate adds to abilities, so the rebuild must start from nothing; otherwise a rate of 50
  // would stand at 100 after the second call.
  CAbilObject::ClearAbil();
  m_kLevelLinks.clear();
  m_kClassLinks.clear();
  const Kt::TimeStamp now = Now();
  for (auto it = m_kEvents.begin(); it != m_kEvents.end();) {
    if (it->second.kRecord.IsActive(now)) {
      ++it;
      continue;
    }
    // The end handler is given the entry itself, so it has to be told before the erase.
    Deactivate(it->second);
    it = m_kEvents.erase(it);
  }
  // The begin handler hears of each remaining event on each update, not just when the event
  // starts.
  for (const auto& [number, entry] : m_kEvents) Activate(entry);
  return true;
}

void QdGameClock::ReplaceEvents(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  // The elements read before a failure are the received map: a count that
  // is refused, or a list cut short, leaves fewer events or none.
  CONT_EVENT received;
  const Kt::TimeStamp now = Now();
  uint32_t count = 0;
  // Besides the fixed limit, the count must fit the bytes left at the smallest size an element can
  // have. The product is taken in 64 bits so that a large count cannot wrap past the test.
  const bool counted = stream.Pop(count) && count <= Kt::Stream::kMaxCount &&
                       uint64_t{count} * (sizeof(int32_t) + SGameEventRecord::kMinSize) <= stream.RemainSize();
  for (uint32_t i = 0; counted && i < count; ++i) {
    int32_t number = 0;
    SGameEventEntry entry;
    entry.kReceived = now;
    if (!stream.Pop(number) || !entry.kRecord.ReadFromPacket(stream)) break;
    received.emplace(number, std::move(entry));
  }

  for (const auto& [number, entry] : received) {
    const auto present = m_kEvents.find(number);
    if (entry.kRecord.IsActive(now)) {
      if (present == m_kEvents.end()) {
        // A new event is only stored here; its abilities and links, and the call to the begin
        // handler, come with the next UpdateEvents.
        m_kEvents.emplace(number, entry);
      } else if (present->second.kRecord != entry.kRecord) {
        // The old entry is reported as ended before it is overwritten. An event whose record is
        // unchanged skips this branch and keeps its earlier kReceived.
        Deactivate(present->second);
        Activate(entry);
        present->second = entry;
      }
    } else if (present != m_kEvents.end()) {
      Deactivate(present->second);
      m_kEvents.erase(present);
    }
  }
  for (auto it = m_kEvents.begin(); it != m_kEvents.end();) {
    // Events the stream did not name are dropped, so an empty or refused list ends all that were
    // stored.
    if (received.count(it->first) != 0) {
      ++it;
      continue;
    }
    Deactivate(it->second);
    it = m_kEvents.erase(it);
  }
}

void QdGameClock::WriteEvents(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  // The form ReplaceEvents reads: the count, then each record after its key.
  stream.Push(static_cast<uint32_t>(m_kEvents.size()));
  // Only the key and the record travel; the reader fills kReceived with its own time.
  for (const auto& [number, entry] : m_kEvents) {
    stream.Push(number);
    entry.kRecord.WriteToPacket(stream);
  }
}

bool QdGameClock::ApplyEvents(int32_t kind, CUnit* unit) {
  Kt::CAutoLock lock(m_kLock);
  if (unit == nullptr) return false;
  switch (kind) {
    case GEK_LEVEL_LINK:
    case GEK_CLASS_LINK: {
      const auto& links = kind == GEK_LEVEL_LINK ? m_kLevelLinks : m_kClassLinks;
      // The unit's level or class is the key and the linked value is an event number, which
      // ApplyEvent looks up again. A link to an event that has since been removed gives false.
      const auto link = links.find(unit->GetAbil(kind == GEK_LEVEL_LINK ? kAbilLevel : kAbilClass));
      return link != links.end() && ApplyEvent(link->second, unit);
    }
    case GEK_PLAY_TIME: {
      const auto* player = dynamic_cast<const IClockPlayer*>(unit);
      // A unit that is no clock player fails the cast and is refused like a player whose play time
      // is above 0.
      if (player == nullptr || player->GetPlayTime() > 0) return false;
      return ApplyEvent(CAbilObject::GetAbil(kAbilPlayTimeEvent), unit);
    }
    case GEK_ABIL_SLOT:
      for (uint16_t slot = kAbilFirstSlot; slot <= kAbilLastSlot; ++slot) {
        // A slot's value is taken as an event number. One that matches no event is passed over,
        // and the result is true either way.
        ApplyEvent(CAbilObject::GetAbil(slot), unit);
      }
      return true;
    default:
      return false;
  }
}

Kt::HRESULT QdGameClock::CheckEventUse(int32_t eventNo, CUnit* player) {
  Kt::CAutoLock lock(m_kLock);
  const auto* data = dynamic_cast<const IClockPlayer*>(player);
  // The cast of a null player is null as well, so both cases end here.
  if (data == nullptr) return kNoPlayer;
  const auto found = m_kEvents.find(eventNo);
  if (found == m_kEvents.end()) return kNoEvent;
  const SGameEventRecord& record = found->second.kRecord;
  if (record.iKind != GEK_USE_1001 && record.iKind != GEK_USE_1002) return kNotUsable;
  Kt::GUID registered;
  // The player's registered GUID must equal the record's first one.
  if (!data->FindRegisteredGuid(registered) || registered != record.akGuid[0]) return kNotRegistered;
  if (m_pkUnitHandler != nullptr) m_pkUnitHandler->ApplyEvent(record, player);
  // Success does not depend on a handler: with none set the result is still 0 and nothing is
  // applied.
  return 0;
}

void QdGameClock::CollectEventPairs(CONT_EVENT_PAIR& out) {
  Kt::CAutoLock lock(m_kLock);
  for (const auto& [number, entry] : m_kEvents) {
    // Pairs are appended to what out already holds, and an entry with either half 0 is left out.
    if (entry.aiPair[0] != 0 && entry.aiPair[1] != 0) out.emplace_back(entry.aiPair[0], entry.aiPair[1]);
  }
}

void QdGameClock::SetBeginHandler(IGameEventHandler* handler) {
  Kt::CAutoLock lock(m_kLock);
  // The bare pointer is stored, so the handler must live until it is replaced; null turns the
  // calls off.
  m_pkBeginHandler = handler;
}

void QdGameClock::SetEndHandler(IGameEventHandler* handler) {
  Kt::CAutoLock lock(m_kLock);
  m_pkEndHandler = handler;
}

void QdGameClock::SetUnitHandler(IGameEventHandler* handler) {
  Kt::CAutoLock lock(m_kLock);
  m_pkUnitHandler = handler;
}

void QdGameClock::Activate(const SGameEventEntry& entry) {
  if (m_pkBeginHandler != nullptr) m_pkBeginHandler->OnEvent(entry);
  const SGameEventRecord& record = entry.kRecord;
  const int32_t v0 = record.aiValue[0];
  const uint16_t rateAbil = RateAbil(record.iKind);
  if (rateAbil != 0) {
    // A rate event counts only when its second value is 0. Events of the same kind add up: 50 and
    // 30 give 80.
    if (record.aiValue[1] == 0) CAbilObject::AddAbil(rateAbil, v0, false);
    return;
  }
  switch (record.iKind) {
    case GEK_LEVEL_LINK:
      // The level is the key: value 10 on event 7 makes ApplyEvents use event 7 for units of level
      // 10. A later event with the same level takes its place.
      m_kLevelLinks[v0] = record.iEventNo;
      break;
    case GEK_CLASS_LINK:
      m_kClassLinks[v0] = record.iEventNo;
      break;
    case GEK_PLAY_TIME:
      CAbilObject::AddAbil(kAbilPlayTimeEvent, record.iEventNo, false);
      break;
    case GEK_ABIL_SLOT: {
      const uint16_t abil = static_cast<uint16_t>(v0);
      if (abil == kAbilOverwrittenSlot) {
        // This slot keeps the number of the last event activated instead of a sum: events 12 and
        // 15 leave 15, not 27.
        CAbilObject::SetAbil(abil, record.iEventNo);
      } else {
        CAbilObject::AddAbil(abil, record.iEventNo, false);
      }
      break;
    }
    default:
      break;
  }
}

void QdGameClock::Deactivate(const SGameEventEntry& entry) {
  // Only the handler is told. Abilities and links the event set stay until they are cleared, as
  // UpdateEvents does before rebuilding.
  if (m_pkEndHandler != nullptr) m_pkEndHandler->OnEvent(entry);
}

bool QdGameClock::ApplyEvent(int32_t eventNo, CUnit* unit) {
  const auto found = m_kEvents.find(eventNo);
  if (found == m_kEvents.end()) return false;
  // A found event counts as applied even when no handler is set.
  if (m_pkUnitHandler != nullptr) m_pkUnitHandler->ApplyEvent(found->second.kRecord, unit);
  return true;
}

// Event periods are judged by this time, whereas GetCurrentTimeStamp reads m_kGameTime.
Kt::TimeStamp QdGameClock::Now() { return Kt::TimeStamp(Kt::LocalPackedTime()); }
