#pragma once
// The calling thread's own CPU time as a steady clock: a time limit on the
// work a thread does, not on the time that passes, which a machine busy with
// other programs or a wait stretches. Reading it is a system call, far
// costlier than reading the steady clock.
#include <chrono>

class ThreadCpuClock {
 public:
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadCpuClock>;
  static constexpr bool is_steady = true;

  static time_point now() noexcept;
};
