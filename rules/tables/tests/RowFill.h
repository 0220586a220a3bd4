#pragma once
// Fills any table value with non-default contents derived from the row
// schemas: every field of a field-by-field row, every byte of a plain value
// or raw row, two elements in every container, a non-ASCII character in
// every wide text.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "rules/tables/FieldRecord.h"
#include "rules/tables/TableWire.h"

namespace rowfill {

class Seed {
 public:
  // Never 0, so that a filled byte never equals a zeroed default.
  uint8_t Byte() { return static_cast<uint8_t>(next_++ % 251 + 1); }
  uint32_t Number() { return next_++; }

 private:
  uint32_t next_ = 1;
};

template <typename T, typename = void>
struct HasFields : std::false_type {};
template <typename T>
struct HasFields<T, std::void_t<typename T::Fields>> : std::true_type {};

template <typename T>
void Fill(T& value, Seed& seed);

template <typename Row, typename... Fs>
void FillFields(Row& row, Seed& seed, FieldList<Fs...>*) {
  (Fill(Fs::Get(row), seed), ...);
}

template <typename T>
void Fill(T& value, Seed& seed) {
  if constexpr (HasFields<T>::value) {
    FillFields(value, seed, static_cast<typename T::Fields*>(nullptr));
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    uint8_t bytes[sizeof(T)];
    for (uint8_t& byte : bytes) byte = seed.Byte();
    std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
  } else if constexpr (std::is_array_v<T>) {
    for (auto& element : value) Fill(element, seed);
  } else if constexpr (std::is_same_v<T, std::wstring>) {
    value = L"r\u00e9" + std::to_wstring(seed.Number());
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = "n" + std::to_string(seed.Number());
  } else if constexpr (TableWire::IsVector<T>::value) {
    value.resize(2);
    for (auto& element : value) Fill(element, seed);
  } else if constexpr (TableWire::IsSet<T>::value) {
    while (value.size() < 2) {
      typename T::value_type element{};
      Fill(element, seed);
      value.insert(std::move(element));
    }
  } else {
    static_assert(TableWire::IsMap<T>::value);
    while (value.size() < 2) {
      typename T::key_type key{};
      typename T::mapped_type mapped{};
      Fill(key, seed);
      Fill(mapped, seed);
      value.emplace(std::move(key), std::move(mapped));
    }
  }
}

}  // namespace rowfill
