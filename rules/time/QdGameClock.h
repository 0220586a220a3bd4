#pragma once
// The program-wide game clock: the synchronised game time behind one lock,
// so that every part of the program reads one server-aligned time, and the
// timed events a server sends, whose active windows add to the clock's own
// abilities or link levels, classes and slots to events. Reach it through
// Kt::TSingleton<QdGameClock>.
//
// The lock is re-entrant: event handlers run under it and may call back.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/text/SYSTEMTIME.h"
#include "base/util/HResult.h"
#include "rules/time/CGameTime.h"
#include "rules/time/SGameEvent.h"
#include "rules/time/SRealmTimeRecord.h"
#include "rules/units/CAbilObject.h"

class CUnit;
class IGameEventHandler;

class QdGameClock : public CAbilObject {
 public:
  // Results of CheckEventUse.
  static constexpr Kt::HRESULT kNoPlayer = static_cast<Kt::HRESULT>(0x80004433);
  static constexpr Kt::HRESULT kNoEvent = static_cast<Kt::HRESULT>(0x80004434);
  static constexpr Kt::HRESULT kNotRegistered = static_cast<Kt::HRESULT>(0x80004435);
  static constexpr Kt::HRESULT kNotUsable = static_cast<Kt::HRESULT>(0x80004436);

  using CONT_EVENT = std::map<int32_t, SGameEventEntry>;
  using CONT_EVENT_PAIR = std::vector<std::pair<int32_t, int32_t>>;

  bool Begin(const win32::SYSTEMTIME* local, const win32::SYSTEMTIME* game);
  // The sync message: the clock record, a byte, and when the byte is 0 the
  // realm time record. The game time's result.
  Kt::HRESULT SyncTime(Kt::Stream& stream);
  Kt::HRESULT SyncFromPacket(Kt::Stream& stream) { return SyncTime(stream); }
  void WriteSyncTime(uint8_t flag, Kt::Stream& stream);
  // Section "TIME" of an INI file: "GameTime" and "TimeSpeed"; without a
  // file, or without the keys, the local time at speed 1.0. Always true.
  bool ReadTestTime(const wchar_t* iniPath);
  void SetTimeSpeed(float speed) { m_kGameTime.SetTimeSpeed(speed); }

  uint32_t GetServerElapsedTime();
  uint64_t GetServerElapsedTime64();
  bool GetLocalTime(win32::SYSTEMTIME* out);
  bool GetGameTime(win32::SYSTEMTIME* out) { return m_kGameTime.GetGameTime(out); }
  bool GetLocalTime(Kt::TimeStamp& out);
  Kt::TimeStamp GetCurrentTimeStamp();
  // The local time in units of file-time ticks.
  uint64_t GetLocalTime64(uint64_t unit);
  int64_t GetLocalTimeIn(uint64_t unit) { return static_cast<int64_t>(GetLocalTime64(unit)); }
  // The game time's time of day in units of that many file-time ticks (1:
  // 100-nanosecond ticks).
  int64_t GetTimeOfDay(uint64_t unit);

  int32_t GetAbil(uint16_t type) const override;
  int64_t GetAbil64(uint16_t type) const override;
  bool AddAbil(uint16_t type, int32_t delta, bool eraseAtZero = false) override;
  bool AddAbil64(uint16_t type, int64_t delta, bool eraseAtZero = false) override;
  bool SetAbil(uint16_t type, int32_t value) override;
  bool SetAbil64(uint16_t type, int64_t value) override;
  void ClearAbil();
  bool IsEmptyAbil() const;

  // Rebuilds the event abilities and links from the events active now.
  bool UpdateEvents();
  // The event map on the wire: a 32-bit count, then per event its 32-bit
  // number and its record. Taking over a map that does not read whole
  // changes nothing.
  void ReplaceEvents(Kt::Stream& stream);
  void WriteEvents(Kt::Stream& stream);
  // Hands the event linked to the unit (by kind) to the unit handler.
  bool ApplyEvents(int32_t kind, CUnit* unit);
  Kt::HRESULT CheckEventUse(int32_t eventNo, CUnit* player);
  void CollectEventPairs(CONT_EVENT_PAIR& out);

  void SetBeginHandler(IGameEventHandler* handler);
  void SetEndHandler(IGameEventHandler* handler);
  void SetUnitHandler(IGameEventHandler* handler);

  const SRealmTimeRecord& GetRealmTime() const { return m_kRealmTime; }

 private:
  void Activate(const SGameEventEntry& entry);
  void Deactivate(const SGameEventEntry& entry);
  // Hands the event of that number, when known, to the unit handler.
  bool ApplyEvent(int32_t eventNo, CUnit* unit);
  static Kt::TimeStamp Now();

  mutable Kt::CCriticalSection m_kLock;
  CGameTime m_kGameTime;
  SRealmTimeRecord m_kRealmTime;
  CONT_EVENT m_kEvents;
  IGameEventHandler* m_pkBeginHandler = nullptr;
  IGameEventHandler* m_pkEndHandler = nullptr;
  IGameEventHandler* m_pkUnitHandler = nullptr;
  std::map<int32_t, int32_t> m_kLevelLinks;
  std::map<int32_t, int32_t> m_kClassLinks;
};
