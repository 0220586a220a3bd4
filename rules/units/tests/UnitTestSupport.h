#pragma once
// Shared pieces of the unit tests: a unit kind with the base behaviour
// throughout, a log of the unit messages its observers receive, and byte
// helpers for message fixtures.
#include <cstring>
#include <initializer_list>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/units/CUnit.h"
#include "testing/Fixture.h"

// A unit of any type that keeps every base operation.
class BaseUnit : public CUnit {
 public:
  explicit BaseUnit(EUnitType type = UT_MONSTER) : type_(type) { SetID(Kt::GUID::Create()); }
  Kt::HRESULT Create(const void*) override { return Kt::E_FAIL; }
  EUnitType UnitType() const override { return type_; }
  bool CheckUpdateTime(uint32_t) override { return true; }

 private:
  EUnitType type_;
};

// Keeps the bytes of every unit message.
class UnitMessageLog : public Kt::CObserver<Kt::Stream*> {
 public:
  void Update(Kt::CSubject<Kt::Stream*>*, Kt::Stream* message) override {
    messages.emplace_back(message->Data().begin(), message->Data().begin() + message->WrPos());
  }
  // The messages of one type.
  std::vector<vtest::Bytes> OfType(uint16_t type) const {
    std::vector<vtest::Bytes> found;
    for (const vtest::Bytes& m : messages) {
      if (m.size() >= 2 && (m[0] | m[1] << 8) == type) found.push_back(m);
    }
    return found;
  }
  std::vector<vtest::Bytes> messages;
};

inline vtest::Bytes UnitGuidBytes(const Kt::GUID& guid) {
  static_assert(sizeof(Kt::GUID) == 16);
  vtest::Bytes bytes(16);
  std::memcpy(bytes.data(), &guid, 16);
  return bytes;
}

inline vtest::Bytes JoinUnitBytes(std::initializer_list<vtest::Bytes> parts) {
  vtest::Bytes all;
  for (const vtest::Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline vtest::Bytes UnitU32Bytes(uint32_t value) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, value);
  return bytes;
}

inline vtest::Bytes UnitU16Bytes(uint16_t value) {
  vtest::Bytes bytes;
  vtest::PutU16(bytes, value);
  return bytes;
}

// A GUID whose 16 bytes count up from the first.
inline Kt::GUID UnitGuidFrom(uint8_t first) {
  vtest::Bytes bytes(16);
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  Kt::GUID guid;
  std::memcpy(static_cast<void*>(&guid), bytes.data(), 16);
  return guid;
}
