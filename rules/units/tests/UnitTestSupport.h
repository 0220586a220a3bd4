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
#include "rules/units/UNIT_PTR_ARRAY.h"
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

// A GUID whose bytes count up from the first: first, first + 1, ...
inline Kt::GUID CountingUnitGuid(uint8_t first) {
  Kt::GUID guid;
  uint8_t bytes[16];
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  std::memcpy(static_cast<void*>(&guid), bytes, 16);
  return guid;
}

// Writes the units as one unit list into the stream and reads the list back
// into read (the stream is left at the end of what was read).
inline void WriteAndReadUnitList(std::initializer_list<CUnit*> units, Kt::Stream& stream, UNIT_PTR_ARRAY& read) {
  UNIT_PTR_ARRAY written;
  for (CUnit* unit : units) written.Add(unit, false, false, false);
  written.WriteToPacket(stream, 0);
  read.ReadFromPacket(stream, false);
}
