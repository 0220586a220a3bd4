#pragma once
// The arguments of an action or an effect: a map from an argument number to
// a small value stream, under its own lock. Key 18 is the item number.
#include <cstdint>
#include <map>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/HResult.h"

class SActArg {
 public:
  static constexpr int32_t kItemNo = 18;

  SActArg() = default;
  // A copy has the map and a lock of its own.
  SActArg(const SActArg& other);
  SActArg& operator=(const SActArg& other);

  // 0, or E_FAIL when the number is absent (the value is then untouched).
  Kt::HRESULT Get(int32_t number, int32_t& value) const;
  Kt::HRESULT Get(int32_t number, int64_t& value) const;
  Kt::HRESULT Get(int32_t number, Kt::GUID& value) const;
  // Each form stores the value in its own width (a bool as one byte).
  Kt::HRESULT Set(int32_t number, int32_t value);
  Kt::HRESULT Set(int32_t number, uint32_t value);
  Kt::HRESULT Set(int32_t number, int64_t value);
  Kt::HRESULT Set(int32_t number, bool value);
  Kt::HRESULT Set(int32_t number, const Kt::GUID& value);
  Kt::HRESULT Remove(int32_t number);
  void Clear();
  bool IsEmpty() const;
  // A 32-bit count, then per number in ascending order the number, a 32-bit
  // byte count and the bytes.
  void WriteToPacket(Kt::Stream& stream) const;
  // Replaces the map with the form above, under the lock for the whole read.
  // A repeated number keeps its first value. An entry count the remaining
  // bytes cannot hold (8 bytes an entry) is refused, and so is a value
  // whose bytes are missing: false, with the entries before it kept.
  bool ReadFromPacket(Kt::Stream& stream);
  // Adds the other's entries; an entry of a number already held replaces it.
  void Merge(const SActArg& other);

 private:
  template <class T>
  Kt::HRESULT GetValue(int32_t number, T& value) const;
  template <class T>
  Kt::HRESULT SetValue(int32_t number, const T& value);

  std::map<int32_t, Kt::Stream> m_kArgs;
  mutable Kt::CCriticalSection m_kLock;
};
