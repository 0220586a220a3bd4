#pragma once
// A date and time to the second in one 32-bit word: bits 0-5 year - 2000,
// 6-9 month, 10-14 day, 15-19 hour, 20-25 minute, 26-31 second. Setters mask
// each value to its field's width, so years outside 2000-2063 wrap.
#include <cstdint>
#include <ctime>

#include "base/text/DBTIMESTAMP.h"
#include "base/text/SYSTEMTIME.h"

namespace Kt {

class TimeStamp;

#pragma pack(push, 1)
class PackedTime {
 public:
  PackedTime() = default;
  // Year modulo 2000.
  explicit PackedTime(const TimeStamp& time);
  explicit PackedTime(const win32::SYSTEMTIME& time);
  explicit PackedTime(const std::tm& time);

  void Clear() { bits_ = 0; }
  void SetLocalTime();

  operator win32::DBTIMESTAMP() const;
  win32::SYSTEMTIME ToSystemTime() const;

  // Years since 2000.
  uint32_t Year() const { return Field(kYear); }
  uint32_t Month() const { return Field(kMonth); }
  uint32_t Day() const { return Field(kDay); }
  uint32_t Hour() const { return Field(kHour); }
  uint32_t Minute() const { return Field(kMinute); }
  uint32_t Second() const { return Field(kSecond); }
  void SetYear(uint32_t value) { SetField(kYear, value); }
  void SetMonth(uint32_t value) { SetField(kMonth, value); }
  void SetDay(uint32_t value) { SetField(kDay, value); }
  void SetHour(uint32_t value) { SetField(kHour, value); }
  void SetMinute(uint32_t value) { SetField(kMinute, value); }
  void SetSecond(uint32_t value) { SetField(kSecond, value); }

  bool IsNull() const { return Month() == 0 || Day() == 0; }

  bool operator==(const PackedTime& other) const;
  bool operator!=(const PackedTime& other) const { return !(*this == other); }
  bool operator<(const PackedTime& other) const;

 private:
  struct BitField {
    uint32_t shift;
    uint32_t width;
  };
  static constexpr BitField kYear{0, 6};
  static constexpr BitField kMonth{6, 4};
  static constexpr BitField kDay{10, 5};
  static constexpr BitField kHour{15, 5};
  static constexpr BitField kMinute{20, 6};
  static constexpr BitField kSecond{26, 6};

  static constexpr uint32_t Mask(BitField field) { return (1u << field.width) - 1; }
  uint32_t Field(BitField field) const { return bits_ >> field.shift & Mask(field); }
  void SetField(BitField field, uint32_t value) {
    bits_ = (bits_ & ~(Mask(field) << field.shift)) | (value & Mask(field)) << field.shift;
  }
  void Set(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second);

  uint32_t bits_ = 0;
};
#pragma pack(pop)
static_assert(sizeof(PackedTime) == 4);

// A packed time holding the current local time.
PackedTime LocalPackedTime();

}  // namespace Kt
