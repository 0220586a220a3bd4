#pragma once
// Tasks for the task manager tests and a bounded wait for worker results.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/scene/NiTask.h"

namespace tasktest {

// Appends its id to a shared log when it runs; completes itself.
class LogTask : public NiTask {
 public:
  LogTask(int iId, std::vector<int>* pkLog, bool bReady = true) : m_iId(iId), m_pkLog(pkLog), m_bReady(bReady) {}
  void Execute() override {
    m_pkLog->push_back(m_iId);
    SetState(COMPLETED);
  }
  bool IsReady() override { return m_bReady; }
  bool Recycle() override {
    ++m_iRecycled;
    return NiTask::Recycle();
  }
  int m_iRecycled = 0;

 private:
  int m_iId;
  std::vector<int>* m_pkLog;
  bool m_bReady;
};

// A one-shot flag that can be waited for with a time limit.
class Event {
 public:
  void Set() {
    std::lock_guard<std::mutex> kLock(m_kMutex);
    m_bSet = true;
    m_kChanged.notify_all();
  }
  bool WaitFor(std::chrono::seconds kLimit = std::chrono::seconds(10)) {
    std::unique_lock<std::mutex> kLock(m_kMutex);
    return m_kChanged.wait_for(kLock, kLimit, [this] { return m_bSet; });
  }

 private:
  std::mutex m_kMutex;
  std::condition_variable m_kChanged;
  bool m_bSet = false;
};

// Holds the worker inside Execute until opened, so tests can fill queues.
class GateTask : public NiTask {
 public:
  void Execute() override {
    m_kEntered.Set();
    m_bOpened = m_kOpen.WaitFor();
    SetState(COMPLETED);
  }
  Event m_kEntered;
  Event m_kOpen;
  std::atomic<bool> m_bOpened{false};
};

}  // namespace tasktest
