#pragma once
// The base of the local and remote input managers: the class-wide list of
// input observers, sorted by priority, and its deferred registration.
// Registering and unregistering only note the change; it takes effect at
// the next apply, so the list never changes while a dispatch walks it. An
// observer that asked to leave is no longer asked, even before the apply:
// it may be gone. Main thread only.
#include <cstdint>
#include <vector>

class QdIInputObserver;
class QdInput;

class QdIInputManager {
 public:
  virtual ~QdIInputManager() = default;
  virtual bool UpdateInput() = 0;

  static bool AddInputObserver(QdIInputObserver* pkObserver);
  static bool RemoveInputObserver(QdIInputObserver* pkObserver);
  // Always true.
  static bool ApplyObservers();
  // True when an observer consumed the event.
  static bool DispatchInput(QdInput* pkInput);

  static const std::vector<QdIInputObserver*>& Observers();
  // Forgets every observer and pending change. For tests and shut-down.
  static void ResetObservers();
};
