#pragma once
// Base of the task managers: four first-in first-out queues, one per
// priority (3 runs first), behind one recursive lock.
#include <atomic>
#include <cstdint>

#include "engine/scene/NiObject.h"
#include "engine/scene/NiTaskQueue.h"
#include "platform/win32/CriticalSection.h"

class NiTask;

class NiTaskManager : public NiObject {
  NiDeclareTypeRecord

 public:
  enum ManagerState : uint32_t { STOPPED, STOPPING, RUNNING };
  static constexpr uint32_t NUM_PRIORITIES = 4;

  // Queues without limit; false only for a priority outside 0..3.
  virtual bool AddTask(NiTask* pkTask, uint32_t uiPriority);
  // Runs every task queued at the start once, highest priority first, on the
  // calling thread; a task that is not ready goes back to its queue's tail.
  virtual uint32_t Start();
  // Runs the oldest task of a priority when it is ready; a task that is not
  // ready goes back to the tail and the answer is false.
  virtual bool DoTask(uint32_t uiPriority);
  // Only while stopping: drops every queued task as aborted.
  virtual bool RemoveAllTasks();
  virtual uint32_t Stop();

  ManagerState GetManagerState() const { return m_eState.load(); }
  uint32_t GetTaskCount(uint32_t uiPriority);

 protected:
  // The oldest task of a priority, taken under the lock; null when none.
  NiTask* PopTask(uint32_t uiPriority);
  // Runs a taken task on the calling thread, outside the lock.
  static void RunTask(NiTask* pkTask);

  NiTaskQueue m_akQueues[NUM_PRIORITIES];
  win32::CriticalSection m_kLock;
  std::atomic<ManagerState> m_eState{STOPPED};
};
