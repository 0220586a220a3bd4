#pragma once
// Where the program reads the time of day and the millisecond tick. The
// machine's clocks serve by default; tests install a ManualClock.
#include <cstdint>

#include "base/text/SYSTEMTIME.h"

namespace Kt {

class ClockService {
 public:
  virtual ~ClockService() = default;

  // Milliseconds of the multimedia timer, wrapping at 2^32.
  virtual uint32_t Tick() const;
  // The machine's local wall clock, with day of week and milliseconds.
  virtual win32::SYSTEMTIME LocalTime() const;

  // The service in use.
  static const ClockService& Current();
  // Null puts the machine's clocks back. The caller keeps the object alive
  // while it is installed. Answers the service installed before.
  static const ClockService* Install(const ClockService* clock);
  // How many times a service was installed or put back: a clock made where
  // an earlier one lay is still another clock.
  static uint32_t Installs();
};

// A clock that stands still until told otherwise; installed while it lives.
class ManualClock : public ClockService {
 public:
  ManualClock() : previous_(Install(this)) {}
  ~ManualClock() override { Install(previous_); }
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  uint32_t Tick() const override { return tick_; }
  win32::SYSTEMTIME LocalTime() const override { return local_; }

  void SetTick(uint32_t tick) { tick_ = tick; }
  void Advance(uint32_t ms) { tick_ += ms; }
  // The day of week is filled in from the date.
  void SetLocalTime(uint16_t year, uint16_t month, uint16_t day, uint16_t hour = 0, uint16_t minute = 0,
                    uint16_t second = 0, uint16_t ms = 0);

 private:
  const ClockService* previous_;
  uint32_t tick_ = 0;
  win32::SYSTEMTIME local_{2024, 1, 1, 1, 0, 0, 0, 0};
};

}  // namespace Kt
