#pragma once
// Every jumping-character event of the game tables, the classes each offers
// per base-class line, and the event running now. Built whenever the tables
// are loaded; the look-ups may run beside a rebuild, the current-event
// operations run on the thread that builds. One instance per process
// (Kt::TSingleton<QdJumpingCharEventMgr>).
#include <ace/RW_Thread_Mutex.h>

#include <cstdint>
#include <map>
#include <vector>

#include "base/text/PackedTime.h"
#include "rules/content/SJumpingCharEvent.h"
#include "rules/tables/TableMap.h"

struct SJumpingCharCreateInfo;

class QdJumpingCharEventMgr {
 public:
  using CONT_EVENT_TABLE = TableMap<int32_t, tagTblDefTableB139>;

  // From the table manager's jumping-event and jumping-class tables.
  void Build();
  // Without an event table the events stay empty and the current event is
  // not refreshed.
  void Build(const CONT_EVENT_TABLE* events, const SJumpingCharEvent::CONT_CLASS_TABLE* classes);

  // The classes of the base class's line the event offers, ascending; false
  // (the list untouched) for an event not held.
  bool GetClassList(int32_t eventNo, int32_t baseClass, std::vector<int32_t>& out) const;
  // The n-th of those classes (from 1), or its start level; 0 when none.
  int32_t GetNthClass(int32_t eventNo, int32_t baseClass, int32_t n) const;
  int32_t GetNthLevel(int32_t eventNo, int32_t baseClass, int32_t n) const;
  bool FillCreateInfo(int32_t eventNo, int32_t baseClass, int32_t classNo, SJumpingCharCreateInfo& out) const;

  // The first event, by number, running at the game clock's time becomes
  // current; false when none runs.
  bool RefreshCurrentEvent();
  bool RefreshCurrentEventAt(const Kt::PackedTime& now);
  // Refreshes first when asked to and the current event has ended.
  int32_t GetCurrentEvent(bool refresh);
  int32_t GetCurrentEventAt(bool refresh, const Kt::PackedTime& now);
  int32_t GetEventValue1(int32_t eventNo) const;
  int32_t GetEventValue2(int32_t eventNo) const;

  // The classes of a base class's line as bits; 0 for a class that heads
  // no line.
  static uint64_t GetClassLineMask(int32_t baseClass);

 private:
  const SJumpingCharEvent* FindEvent(int32_t eventNo) const;
  // The event's class rows of the line, ascending by class.
  static std::vector<const tagTblDefTableB140Elem*> LineRows(const SJumpingCharEvent& event, int32_t baseClass);
  // The n-th row of the line (from 1), null when none.
  const tagTblDefTableB140Elem* NthRow(int32_t eventNo, int32_t baseClass, int32_t n) const;

  mutable ACE_RW_Thread_Mutex m_kLock;
  std::map<int32_t, SJumpingCharEvent> m_kEvents;
  int32_t m_iCurEvent = 0;
  Kt::PackedTime m_kCurEndTime;
};
