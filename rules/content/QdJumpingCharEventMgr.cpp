/*
 * Keeps the jumping events in a map by number and answers which classes an event offers to a base
 * class. Build refills the map under the write lock and then picks the running event; the class
 * look-ups take the read lock and go through FindEvent and LineRows, which lock nothing
 * themselves. The current event and its end time are cached, and are worked out again on a build,
 * on a refresh call, or on a query that asks for it once the end has passed.
 */
#include "rules/content/QdJumpingCharEventMgr.h"

#include "base/memory/RWLockGuard.h"
#include "base/memory/TSingleton.h"
#include "rules/ClassBit.h"
#include "rules/content/SJumpingCharCreateInfo.h"
#include "rules/defs/QdClassDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CAbilObject.h"

namespace {

Kt::PackedTime JumpingEventNow() {
  Kt::TimeStamp now;
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(now);
  return Kt::PackedTime(now);
}

}  // namespace

void QdJumpingCharEventMgr::Build() {
  const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  const CONT_EVENT_TABLE* events = nullptr;
  const SJumpingCharEvent::CONT_CLASS_TABLE* classes = nullptr;
  tables.GetContDef(events);
  tables.GetContDef(classes);
  Build(events, classes);
}

void QdJumpingCharEventMgr::Build(const CONT_EVENT_TABLE* events,
                                  const SJumpingCharEvent::CONT_CLASS_TABLE* classes) {
  Kt::RWLockGuard guard(m_kLock, true);
  m_kEvents.clear();
  if (events == nullptr) return;
  for (const auto& [key, row] : *events) m_kEvents[row.m0].Set(row, classes);
  // Runs with the write lock held, so the refresh must not take m_kLock itself.
  RefreshCurrentEvent();
}

// The four literal masks share no bit, so a class falls under at most one of them. 0x606062, for
// one, has bits 1, 5, 6, 13, 14, 21 and 22 set.
uint64_t QdJumpingCharEventMgr::GetClassLineMask(int32_t baseClass) {
  switch (baseClass) {
    case 1:
      return 0x606062;
    case 2:
      return 0x1818184;
    case 3:
      return 0x6060608;
    case 4:
      return 0x18181810;
    case 51:
      return ClassBit(51) | ClassBit(53) | ClassBit(55) | ClassBit(57);
    case 52:
      return ClassBit(52) | ClassBit(54) | ClassBit(56) | ClassBit(58);
    default:
      return 0;
  }
}

// The pointer goes into m_kEvents and holds until the next Build clears the map; a caller that may
// run beside a rebuild keeps the lock while using it.
const SJumpingCharEvent* QdJumpingCharEventMgr::FindEvent(int32_t eventNo) const {
  const auto found = m_kEvents.find(eventNo);
  return found == m_kEvents.end() ? nullptr : &found->second;
}

std::vector<const tagTblDefTableB140Elem*> QdJumpingCharEventMgr::LineRows(const SJumpingCharEvent& event,
                                                                          int32_t baseClass) {
  const uint64_t line = GetClassLineMask(baseClass);
  std::vector<const tagTblDefTableB140Elem*> rows;
  for (const auto& [classNo, row] : event.m_kClass) {
    // A base class that heads no line has mask 0, so no row passes and the list is empty.
    if ((ClassBit(classNo) & line) != 0) rows.push_back(row);
  }
  return rows;
}

bool QdJumpingCharEventMgr::GetClassList(int32_t eventNo, int32_t baseClass, std::vector<int32_t>& out) const {
  Kt::RWLockGuard guard(m_kLock, false);
  const SJumpingCharEvent* event = FindEvent(eventNo);
  if (event == nullptr) return false;
  // Classes are appended to what out already holds; a held event with no class of the line still
  // answers true.
  for (const tagTblDefTableB140Elem* row : LineRows(*event, baseClass)) {
    out.push_back(SJumpingCharEvent::RowValue(*row, SJumpingCharEvent::kRowClass));
  }
  return true;
}

const tagTblDefTableB140Elem* QdJumpingCharEventMgr::NthRow(int32_t eventNo, int32_t baseClass, int32_t n) const {
  const SJumpingCharEvent* event = FindEvent(eventNo);
  if (event == nullptr || n < 1) return nullptr;
  const std::vector<const tagTblDefTableB140Elem*> rows = LineRows(*event, baseClass);
  // With three rows n = 3 gives rows[2] and n = 4 gives null; n below 1 was turned away above,
  // before the cast could make it huge.
  return static_cast<size_t>(n) <= rows.size() ? rows[n - 1] : nullptr;
}

int32_t QdJumpingCharEventMgr::GetNthClass(int32_t eventNo, int32_t baseClass, int32_t n) const {
  Kt::RWLockGuard guard(m_kLock, false);
  const tagTblDefTableB140Elem* row = NthRow(eventNo, baseClass, n);
  return row == nullptr ? 0 : SJumpingCharEvent::RowValue(*row, SJumpingCharEvent::kRowClass);
}

int32_t QdJumpingCharEventMgr::GetNthLevel(int32_t eventNo, int32_t baseClass, int32_t n) const {
  Kt::RWLockGuard guard(m_kLock, false);
  const tagTblDefTableB140Elem* row = NthRow(eventNo, baseClass, n);
  return row == nullptr ? 0 : SJumpingCharEvent::RowValue(*row, SJumpingCharEvent::kRowLevel);
}

bool QdJumpingCharEventMgr::FillCreateInfo(int32_t eventNo, int32_t baseClass, int32_t classNo,
                                           SJumpingCharCreateInfo& out) const {
  Kt::RWLockGuard guard(m_kLock, false);
  const SJumpingCharEvent* event = FindEvent(eventNo);
  // The class must lie in the base class's line and, by the row test below, be offered by the
  // event; out is written only after both tests.
  if (event == nullptr || (ClassBit(classNo) & GetClassLineMask(baseClass)) == 0) return false;
  const tagTblDefTableB140Elem* row = event->FindClassRow(classNo);
  if (row == nullptr) return false;
  out.iClass = SJumpingCharEvent::RowValue(*row, SJumpingCharEvent::kRowClass);
  out.wLevel = static_cast<uint16_t>(SJumpingCharEvent::RowValue(*row, SJumpingCharEvent::kRowLevel));
  const QdClassDefMgr& classes = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassDefMgr();
  // Class and start level together form the key, so the values read below are those of the class
  // at that level.
  const tagTypeValue key(out.iClass, out.wLevel);
  out.i64Exp = classes.GetAbil64(key, 512);
  out.iMaxHP = classes.GetAbil(key, 7001);
  out.iMaxMP = classes.GetAbil(key, 7021);
  // Reset first, so nothing from an earlier use of out is left when GetAbil fills it.
  out.kBaseAbil = tagClassBaseAbil();
  classes.GetAbil(key, out.kBaseAbil);
  out.iRowValue = SJumpingCharEvent::RowValue(*row, SJumpingCharEvent::kRowValue);
  for (size_t i = 0; i < SJumpingCharEvent::kBlockCount; ++i) {
    // These are addresses inside the table row, not copies, so they must not be used once the row
    // is gone.
    out.pkBlocks[i] = row->bytes + SJumpingCharEvent::kBlockOffsets[i];
  }
  out.iEventValue2 = event->iValue2;
  out.iRowFinalValue = SJumpingCharEvent::RowValue(*row, SJumpingCharEvent::kRowFinalValue);
  return true;
}

bool QdJumpingCharEventMgr::RefreshCurrentEvent() { return RefreshCurrentEventAt(JumpingEventNow()); }

bool QdJumpingCharEventMgr::RefreshCurrentEventAt(const Kt::PackedTime& now) {
  // The map runs upward by number: with events 3 and 7 both running, 3 becomes current.
  for (const auto& [eventNo, event] : m_kEvents) {
    if (!event.IsInPeriod(now)) continue;
    m_iCurEvent = eventNo;
    m_kCurEndTime = Kt::PackedTime(event.kEndTime);
    return true;
  }
  m_iCurEvent = 0;
  m_kCurEndTime.Clear();
  return false;
}

int32_t QdJumpingCharEventMgr::GetCurrentEvent(bool refresh) { return GetCurrentEventAt(refresh, JumpingEventNow()); }

int32_t QdJumpingCharEventMgr::GetCurrentEventAt(bool refresh, const Kt::PackedTime& now) {
  // The event still stands at its end time itself. An event of a lower number that starts earlier
  // waits until then, unless a refresh is called directly.
  if (refresh && m_kCurEndTime < now) RefreshCurrentEventAt(now);
  return m_iCurEvent;
}

int32_t QdJumpingCharEventMgr::GetEventValue1(int32_t eventNo) const {
  const SJumpingCharEvent* event = FindEvent(eventNo);
  return event == nullptr ? 0 : event->iValue1;
}

int32_t QdJumpingCharEventMgr::GetEventValue2(int32_t eventNo) const {
  const SJumpingCharEvent* event = FindEvent(eventNo);
  return event == nullptr ? 0 : event->iValue2;
}
