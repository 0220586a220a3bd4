#pragma once
// The arguments of an action or an effect: a map from an argument number to
// a small value stream, under its own lock. Key 18 is the item number.
#include <cstdint>
#include <map>

#include "base/memory/CCriticalSection.h"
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
  Kt::HRESULT Get(int32_t number, int32_t& value) const { return GetValue(number, value); }
  Kt::HRESULT Get(int32_t number, int64_t& value) const { return GetValue(number, value); }
  // Each form stores the value in its own width.
  Kt::HRESULT Set(int32_t number, int32_t value) { return SetValue(number, value); }
  Kt::HRESULT Set(int32_t number, uint32_t value) { return SetValue(number, value); }
  Kt::HRESULT Set(int32_t number, int64_t value) { return SetValue(number, value); }
  Kt::HRESULT Set(int32_t number, bool value) { return SetValue(number, static_cast<uint8_t>(value)); }
  Kt::HRESULT Remove(int32_t number);
  void Clear();
  bool IsEmpty() const;

 private:
  template <class T>
  Kt::HRESULT GetValue(int32_t number, T& value) const;
  template <class T>
  Kt::HRESULT SetValue(int32_t number, T value);

  std::map<int32_t, Kt::Stream> m_kArgs;
  mutable Kt::CCriticalSection m_kLock;
};
