/*
 * Carries work from other threads to the main thread through one queue guarded by m_kLock. Post
 * and RunAndWait add entries and signal m_kPosted, which ends WaitForWork; RunPending takes
 * entries out, runs them and signals m_kDone for the callers in RunAndWait. The queue starts
 * closed, so SetMainThread has to run before work is accepted.
 */
#include "client/app/QdMainThreadTasks.h"

#include "platform/win32/ThreadControl.h"

QdMainThreadTasks& QdMainThreadTasks::Instance() {
  static QdMainThreadTasks kTasks;
  return kTasks;
}

void QdMainThreadTasks::SetMainThread() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_uiMainThread = win32::CurrentThreadId();
  m_bClosed = false;
}

bool QdMainThreadTasks::IsMainThread() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_uiMainThread == win32::CurrentThreadId();
}

bool QdMainThreadTasks::Post(Work kWork) {
  {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    if (m_bClosed || !kWork) return false;
    m_kQueue.push_back(std::make_shared<Entry>(Entry{std::move(kWork)}));
  }
  m_kPosted.notify_all();
  return true;
}

bool QdMainThreadTasks::RunAndWait(Work kWork) {
  if (!kWork) return false;
  // Queuing here would make the main thread wait for itself. The test comes before the lock is
  // taken below, because IsMainThread takes the same lock.
  if (IsMainThread()) {
    kWork();
    return true;
  }
  // Shared with the queue, so the entry outlives this call when Close lets the caller go while the
  // work is still running.
  auto spEntry = std::make_shared<Entry>(Entry{std::move(kWork)});
  std::unique_lock<std::mutex> kGuard(m_kLock);
  if (m_bClosed) return false;
  m_kQueue.push_back(spEntry);
  m_kPosted.notify_all();
  m_kDone.wait(kGuard, [&] { return spEntry->bDone || m_bClosed; });
  return spEntry->bDone;
}

void QdMainThreadTasks::RunPending() {
  for (;;) {
    std::shared_ptr<Entry> spEntry;
    {
      std::lock_guard<std::mutex> kGuard(m_kLock);
      if (m_kQueue.empty() || m_bClosed) return;
      spEntry = m_kQueue.front();
      m_kQueue.pop_front();
    }
    // Run without the lock, so that the work may itself post more, which this same loop then runs.
    spEntry->kWork();
    {
      std::lock_guard<std::mutex> kGuard(m_kLock);
      spEntry->bDone = true;
    }
    m_kDone.notify_all();
  }
}

bool QdMainThreadTasks::WaitForWork(std::chrono::milliseconds kLongest) {
  // A fixed end time keeps early wake-ups from lengthening the wait.
  const auto kEnd = std::chrono::steady_clock::now() + kLongest;
  std::unique_lock<std::mutex> kGuard(m_kLock);
  while (!m_bWoken && m_kQueue.empty()) {
    if (m_kPosted.wait_until(kGuard, kEnd) == std::cv_status::timeout) return false;
  }
  m_bWoken = false;
  return true;
}

void QdMainThreadTasks::Wake() {
  {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    m_bWoken = true;
  }
  m_kPosted.notify_all();
}

void QdMainThreadTasks::Close() {
  {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    m_bClosed = true;
    m_kQueue.clear();
  }
  m_kDone.notify_all();
}

size_t QdMainThreadTasks::Pending() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_kQueue.size();
}
