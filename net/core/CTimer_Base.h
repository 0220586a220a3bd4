#pragma once
// A group of timers as the core centre sees it.
#include <cstdint>

#include "net/core/tagRegistTimerDesc.h"

class QdLogWorker_Base;

namespace Tesk {

class CTimer_Base {
 public:
  virtual ~CTimer_Base() = default;
  // Ends the timer thread and removes every timer; always true.
  virtual bool VStop() = 0;
  // Starts the timer thread: once per object, never again after a stop.
  virtual bool VStart() = 0;
  // Calls the callback with the user value every interval, the first time
  // after the delay (milliseconds). The timer's id, or 0 when nothing was
  // registered.
  virtual int32_t VRegistTimer(tagRegistTimerDesc::OnTimerFunc callback, uint32_t userValue, uint32_t intervalMs,
                               uint32_t delayMs) = 0;
  virtual void VDisplayState(QdLogWorker_Base& sink, uint32_t logId) = 0;
};

}  // namespace Tesk
