/*
 * Keeps a list of units in which an element's auto-release flag decides whether dropping it hands
 * the unit back to the factory. Clear and Erase honour that flag, while Detach and TakeFrom take
 * an element out without a release. ReadFromPacket empties the list, then gets a unit from the
 * factory for each record and lets that unit read the record itself.
 */
#include "rules/units/UNIT_PTR_ARRAY.h"

#include <algorithm>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/RuleLog.h"

namespace {

QdTotalObjectMgr& UnitFactory() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }

void LogNullUnit(const char* function, int line) { rulelog::VerifyInfo(0, function, line, L" pkUnit is Null"); }

}  // namespace

UNIT_PTR_ARRAY::UNIT_PTR_ARRAY(CUnit* unit, bool autoRelease, bool front, bool flag) {
  Add(unit, autoRelease, front, flag);
}

UNIT_PTR_ARRAY::~UNIT_PTR_ARRAY() { Clear(); }

UNIT_PTR_ARRAY::UNIT_PTR_ARRAY(UNIT_PTR_ARRAY&& other) noexcept
    : std::list<tagUNIT_PTR_HELPER>(std::move(other)), m_wLastReadFlags(other.m_wLastReadFlags) {
  // An element left behind in other would still count as an owner when other is destroyed.
  other.clear();
  other.m_wLastReadFlags = 0;
}

UNIT_PTR_ARRAY& UNIT_PTR_ARRAY::operator=(UNIT_PTR_ARRAY&& other) noexcept {
  if (this == &other) return *this;
  Clear();
  // This list is empty with flags 0 by now, so the two swaps leave other in exactly that state.
  swap(other);
  std::swap(m_wLastReadFlags, other.m_wLastReadFlags);
  return *this;
}

void UNIT_PTR_ARRAY::Clear() {
  for (const tagUNIT_PTR_HELPER& element : *this) {
    if (element.m_bAutoRelease) UnitFactory().ReleaseUnit(element.m_pkUnit);
  }
  clear();
  m_wLastReadFlags = 0;
}

void UNIT_PTR_ARRAY::Insert(const tagUNIT_PTR_HELPER& element, bool front) {
  if (front) {
    push_front(element);
  } else {
    push_back(element);
  }
}

void UNIT_PTR_ARRAY::Add(CUnit* unit, bool autoRelease, bool front, bool flag) {
  if (unit == nullptr) {
    LogNullUnit("UNIT_PTR_ARRAY::Add", 295);
    return;
  }
  Insert({autoRelease, unit, flag, false}, front);
}

void UNIT_PTR_ARRAY::AddToRestore(CUnit* unit, bool restore, bool autoRelease, bool front, bool flag) {
  if (unit == nullptr) {
    LogNullUnit("UNIT_PTR_ARRAY::AddToRestore", 315);
    return;
  }
  Insert({autoRelease, unit, flag, restore}, front);
}

void UNIT_PTR_ARRAY::AddUnique(CUnit* unit, bool autoRelease, bool front, bool flag) {
  // Only the pointer is compared: a unit already listed keeps its place and flags, even if
  // autoRelease differs this time.
  if (std::find(begin(), end(), unit) == end()) Add(unit, autoRelease, front, flag);
}

UNIT_PTR_ARRAY::iterator UNIT_PTR_ARRAY::Remove(CUnit* unit) {
  auto found = std::find(begin(), end(), unit);
  return found == end() ? end() : Erase(found);
}

UNIT_PTR_ARRAY::iterator UNIT_PTR_ARRAY::Erase(iterator pos) {
  if (pos == end()) return end();
  // The release comes first, as erase destroys the element that holds the pointer.
  if (pos->m_bAutoRelease) UnitFactory().ReleaseUnit(pos->m_pkUnit);
  return erase(pos);
}

UNIT_PTR_ARRAY::iterator UNIT_PTR_ARRAY::Detach(iterator pos) { return pos == end() ? end() : erase(pos); }

bool UNIT_PTR_ARRAY::TakeFrom(UNIT_PTR_ARRAY& other, iterator& pos) {
  if (pos == other.end()) return false;
  // The copy carries the auto-release flag along and the original is erased at once, so ownership
  // moves without a release.
  push_back(*pos);
  pos = other.erase(pos);
  return true;
}

void UNIT_PTR_ARRAY::WriteToPacket(Kt::Stream& stream, uint16_t flags) const {
  stream.Push(static_cast<uint32_t>(size()));
  for (const tagUNIT_PTR_HELPER& element : *this) element.m_pkUnit->WriteToPacket(stream, flags);
}

uint16_t UNIT_PTR_ARRAY::ReadFromPacket(Kt::Stream& stream, bool checkExisting) {
  Clear();
  uint32_t count = 0;
  stream.Pop(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t at = stream.RdPos();
    uint32_t type = 0;
    Kt::GUID guid;
    stream.Pop(type);
    stream.Pop(guid);
    // Type and GUID were only peeked at to choose the unit; its own reader starts again at the
    // record's first byte.
    stream.RdPos(at);
    bool existing = false;
    CUnit* unit = checkExisting ? UnitFactory().CreateUnit(static_cast<EUnitType>(type), guid, &existing)
                                : UnitFactory().CreateUnit(static_cast<EUnitType>(type), guid);
    // Without a unit the record's end is unknown, so the remaining records stay unread; the units
    // already read stay listed.
    if (unit == nullptr) {
      LogNullUnit("UNIT_PTR_ARRAY::ReadFromPacket", 283);
      break;
    }
    // A damaged record reads whatever the unit's own reader makes of it.
    const uint16_t flags = unit->ReadFromPacket(stream);
    m_wLastReadFlags = flags;
    // A unit that was found registered is listed without ownership; a newly made one is owned by
    // this list.
    push_back({!existing, unit, false, false});
  }
  return m_wLastReadFlags;
}
