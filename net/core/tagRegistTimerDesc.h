#pragma once
// Registration of a timer entry (kind 4).
#include <cstdint>

#include "base/text/GUID.h"
#include "net/core/tagRegist_Base.h"

namespace Kt {
class Stream;
}

struct tagRegistTimerDesc : tagRegist_Base {
  using OnTimerFunc = void (*)(uint32_t userValue);

  tagRegistTimerDesc();

  void WriteToPacket(Kt::Stream& stream) const;
  void ReadFromPacket(Kt::Stream& stream);

  Kt::GUID RegistGuid;
  // The timer that takes the entry; null asks for a timer of its own.
  Kt::GUID TimerGuid;
  // Called on the timer's thread at every expiry.
  OnTimerFunc OnTimer = nullptr;
  uint32_t Interval = 0;  // milliseconds; 0 is refused
  uint32_t UserValue = 0;
  // Used only when the registration creates the timer.
  uint32_t TimerThreads = 1;
  // Start the timer now rather than at CCoreCenter::Run.
  uint8_t StartNow = 0;
};
