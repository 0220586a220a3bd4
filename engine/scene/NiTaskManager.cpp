/*
 * Queues tasks by priority and runs them on the thread that calls Start or DoTask. AddTask marks a
 * task PENDING, PopTask takes the oldest one out, and RunTask marks it RUNNING before executing
 * it. The queues have no lock of their own, so each access here holds m_kLock, which nested calls
 * enter again and which must therefore stay recursive.
 */
#include "engine/scene/NiTaskManager.h"

#include "engine/scene/NiTask.h"
#include "platform/win32/CriticalSectionLock.h"

NiImplementTypeRecord(NiTaskManager, NiObject);

bool NiTaskManager::AddTask(NiTask* pkTask, uint32_t uiPriority) {
  if (uiPriority >= NUM_PRIORITIES) return false;
  win32::CriticalSectionLock kLock(m_kLock);
  // Both steps share the lock, so no worker can pop the task and mark it RUNNING before PENDING is
  // stored.
  m_akQueues[uiPriority].Push(pkTask);
  pkTask->SetState(NiTask::PENDING);
  return true;
}

uint32_t NiTaskManager::Start() {
  win32::CriticalSectionLock kLock(m_kLock);
  m_eState = RUNNING;
  for (uint32_t uiPriority = NUM_PRIORITIES; uiPriority-- > 0;) {
    // The count is taken once, so a task that DoTask puts back waits for a later call instead of
    // being tried again in this loop.
    for (uint32_t uiLeft = m_akQueues[uiPriority].GetCount(); uiLeft > 0; --uiLeft) DoTask(uiPriority);
  }
  m_eState = STOPPED;
  return m_eState;
}

bool NiTaskManager::DoTask(uint32_t uiPriority) {
  NiTask* pkTask;
  {
    win32::CriticalSectionLock kLock(m_kLock);
    pkTask = PopTask(uiPriority);
    if (pkTask == nullptr) return false;
    if (!pkTask->IsReady()) {
      m_akQueues[uiPriority].Push(pkTask);
      return false;
    }
  }
  RunTask(pkTask);
  return true;
}

NiTask* NiTaskManager::PopTask(uint32_t uiPriority) {
  if (uiPriority >= NUM_PRIORITIES) return nullptr;
  win32::CriticalSectionLock kLock(m_kLock);
  return m_akQueues[uiPriority].Pop();
}

void NiTaskManager::RunTask(NiTask* pkTask) {
  pkTask->SetState(NiTask::RUNNING);
  pkTask->Execute();
}

bool NiTaskManager::RemoveAllTasks() {
  if (m_eState != STOPPING) return false;
  win32::CriticalSectionLock kLock(m_kLock);
  for (NiTaskQueue& kQueue : m_akQueues) {
    while (NiTask* pkTask = kQueue.Pop()) pkTask->SetState(NiTask::ABORTED);
  }
  m_eState = STOPPED;
  return true;
}

uint32_t NiTaskManager::Stop() {
  win32::CriticalSectionLock kLock(m_kLock);
  m_eState = STOPPED;
  return 0;
}

uint32_t NiTaskManager::GetTaskCount(uint32_t uiPriority) {
  win32::CriticalSectionLock kLock(m_kLock);
  return uiPriority < NUM_PRIORITIES ? m_akQueues[uiPriority].GetCount() : 0;
}
