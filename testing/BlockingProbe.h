#pragma once
// Shows without timing whether a lock held by the test thread keeps another
// thread out: the probe thread takes the lock, and the test waits until that
// thread sleeps in the kernel (or has already got through) before letting go.
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <thread>

namespace vtest {

class BlockingProbe {
 public:
  BlockingProbe(std::function<void()> take, std::function<void()> give);
  ~BlockingProbe();

  // Starts the thread that runs take, then give.
  void Start();
  // Returns once the thread sleeps inside take or has got through it.
  void WaitUntilBlocked();
  // The test thread is about to let go of its lock.
  void MarkReleased();
  // Joins; true when take returned only after MarkReleased.
  bool Finish();

 private:
  bool IsSleeping() const;

  std::function<void()> m_take;
  std::function<void()> m_give;
  std::thread m_thread;
  std::atomic<pid_t> m_tid{0};
  std::atomic<bool> m_released{false};
  std::atomic<bool> m_taken{false};
  bool m_takenAfterRelease = false;
};

}  // namespace vtest
