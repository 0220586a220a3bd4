#pragma once
// Numeric properties keyed by a 16-bit ability type, in a 32-bit and a 64-bit
// map side by side; an absent type reads 0. Units, definitions, inventories,
// effects and the game clock hold their numbers in one.
#include <cstdint>
#include <map>

namespace Kt {
class Stream;
}

// The caller-owned state of a walk over the 32-bit abilities.
struct SAbilIterator {
  std::map<uint16_t, int32_t>::const_iterator pos;
  uint16_t wType = 0;
  int32_t iValue = 0;
};

class CAbilObject {
 public:
  using CONT_ABIL = std::map<uint16_t, int32_t>;
  using CONT_ABIL64 = std::map<uint16_t, int64_t>;

  CAbilObject() = default;
  CAbilObject(const CAbilObject&) = default;
  CAbilObject& operator=(const CAbilObject&) = default;
  virtual ~CAbilObject() = default;

  virtual int32_t GetAbil(uint16_t type) const;
  virtual int64_t GetAbil64(uint16_t type) const;
  // Sums wrap around the width instead of overflowing. Always true.
  virtual bool AddAbil(uint16_t type, int32_t delta, bool eraseAtZero = false);
  virtual bool AddAbil64(uint16_t type, int64_t delta, bool eraseAtZero = false);
  // True when the stored value changed or was created (a 0 is stored too).
  virtual bool SetAbil(uint16_t type, int32_t value);
  virtual bool SetAbil64(uint16_t type, int64_t value);
  // Walk the 32-bit map in ascending type: FirstAbil, then NextAbil until
  // it answers false.
  virtual void FirstAbil(SAbilIterator* iter) const;
  virtual bool NextAbil(SAbilIterator* iter) const;

  void ClearAbil();
  bool IsEmptyAbil() const { return m_kAbil.empty() && m_kAbil64.empty(); }
  // The 32-bit map holds the type, whatever its value.
  bool HasAbil(uint16_t type) const { return m_kAbil.count(type) != 0; }
  // Adds every ability of the other container, without erasing at zero.
  void AddAllAbil(const CAbilObject& other);
  void SwapAbil(CAbilObject& other);
  // Every 32-bit and 64-bit ability multiplied, or divided with truncation,
  // in place; products wrap around the width. A divisor of 0 changes nothing.
  void MultiplyAll(int64_t factor);
  void DivideAll(int64_t divisor);

  void WriteToPacket(Kt::Stream& stream) const;
  // Empties both maps first. False on a short stream, a count beyond the
  // bytes left or a repeated type; entries read before stay.
  bool ReadFromPacket(Kt::Stream& stream);
  // The 32-bit map alone, in the same form; reading empties only that map.
  void WriteAbil32ToPacket(Kt::Stream& stream) const;
  bool ReadAbil32FromPacket(Kt::Stream& stream);

 private:
  CONT_ABIL m_kAbil;
  CONT_ABIL64 m_kAbil64;
};
