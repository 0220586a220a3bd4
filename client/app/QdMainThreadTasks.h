#pragma once
// Work that other threads hand to the main thread: the loader's steps that
// must run there, and the notices of the network threads to the windows.
// The main thread runs what waits between messages (the frame and the
// start-up wait loop, which work handed over wakes). Once closed, nothing more runs and every waiting
// caller is let go.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QdMainThreadTasks {
 public:
  using Work = std::function<void()>;

  static QdMainThreadTasks& Instance();

  // The calling thread becomes the main thread, and the queue opens.
  void SetMainThread();
  bool IsMainThread() const;

  // Queues the work; false once closed.
  bool Post(Work kWork);
  // Runs the work on the main thread and waits until it has run: at once on
  // the main thread. False when the queue closed before it ran.
  bool RunAndWait(Work kWork);
  // Main thread: runs what waits, in order of posting.
  void RunPending();
  // Main thread: waits until work is queued or Wake is called; false when
  // the time ran out first. A wake ends one wait.
  bool WaitForWork(std::chrono::milliseconds kLongest);
  void Wake();
  // Drops what waits and refuses more; callers waiting in RunAndWait return.
  void Close();
  size_t Pending() const;

 private:
  struct Entry {
    Work kWork;
    bool bDone = false;
  };

  mutable std::mutex m_kLock;
  std::condition_variable m_kDone;
  std::condition_variable m_kPosted;
  bool m_bWoken = false;
  std::deque<std::shared_ptr<Entry>> m_kQueue;
  uint32_t m_uiMainThread = 0;
  bool m_bClosed = true;
};
