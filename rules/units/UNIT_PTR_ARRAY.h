#pragma once
// A list of unit pointers: the result of unit queries and the container in
// which unit records arrive in a packet. An element with the auto-release
// flag owns its unit and gives it back to the unit factory when it is erased
// or the list is cleared or destroyed. Lists move but never copy, so that no
// two lists own one unit.
#include <cstdint>
#include <list>

class CUnit;

namespace Kt {
class Stream;
}

struct tagUNIT_PTR_HELPER {
  bool m_bAutoRelease = false;
  CUnit* m_pkUnit = nullptr;
  bool m_bFlag = false;     // kept for the caller
  bool m_bRestore = false;  // kept for the caller

  bool operator==(const CUnit* unit) const { return m_pkUnit == unit; }
};

class UNIT_PTR_ARRAY : public std::list<tagUNIT_PTR_HELPER> {
 public:
  UNIT_PTR_ARRAY() = default;
  UNIT_PTR_ARRAY(CUnit* unit, bool autoRelease, bool front, bool flag);
  virtual ~UNIT_PTR_ARRAY();
  UNIT_PTR_ARRAY(const UNIT_PTR_ARRAY&) = delete;
  UNIT_PTR_ARRAY& operator=(const UNIT_PTR_ARRAY&) = delete;
  UNIT_PTR_ARRAY(UNIT_PTR_ARRAY&& other) noexcept;
  // Releases the units this list owned, then takes the other's elements.
  UNIT_PTR_ARRAY& operator=(UNIT_PTR_ARRAY&& other) noexcept;

  // Releases every owned unit and empties the list.
  void Clear();
  // A null unit is refused (logged).
  void Add(CUnit* unit, bool autoRelease, bool front, bool flag);
  void AddToRestore(CUnit* unit, bool restore, bool autoRelease, bool front, bool flag);
  void AddUnique(CUnit* unit, bool autoRelease, bool front, bool flag);
  // Erases the first element holding the unit; the end when there is none.
  iterator Remove(CUnit* unit);
  // Releases the element's unit when owned; answers the next position.
  iterator Erase(iterator pos);
  // Removes the element without releasing its unit.
  iterator Detach(iterator pos);
  // Moves the element at pos of the other list to the back of this one;
  // pos moves to the next element. False at the other list's end.
  bool TakeFrom(UNIT_PTR_ARRAY& other, iterator& pos);

  // A 32-bit count, then each unit's record.
  virtual void WriteToPacket(Kt::Stream& stream, uint16_t flags) const;
  // Creates the units of the records through the unit factory and reads them;
  // stops at the first record no unit is made for. With checkExisting a
  // registered unit of the record's GUID (and type) is read in place and not
  // owned. Answers the write flags of the last record read.
  virtual uint16_t ReadFromPacket(Kt::Stream& stream, bool checkExisting);
  uint16_t GetLastReadFlags() const { return m_wLastReadFlags; }

 private:
  void Insert(const tagUNIT_PTR_HELPER& element, bool front);

  uint16_t m_wLastReadFlags = 0;
};
