#include "engine/scene/NiParallelUpdateTaskManager.h"

#include <algorithm>
#include <limits>

#include "platform/win32/CriticalSectionLock.h"

NiImplementTypeRecord(NiParallelUpdateTaskManager, NiTaskManager);
const NiTypeRecord NiParallelUpdateTaskManager::SignalTask::ms_kTypeRecord(
    "NiParallelUpdateTaskManager::SignalTask", &NiTask::ms_kTypeRecord);

NiParallelUpdateTaskManager* NiParallelUpdateTaskManager::ms_pkManager = nullptr;

namespace {

// The system semaphore needs a maximum of at least 1 that fits its count.
int32_t SemaphoreMaximum(uint32_t uiMaxTasks) {
  return static_cast<int32_t>(std::clamp<uint32_t>(uiMaxTasks, 1, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Completed before the release: once BeginUpdate passes, the update thread
// may queue this task again and its new state must not be overwritten.
void NiParallelUpdateTaskManager::SignalTask::Execute() {
  SetState(COMPLETED);
  if (ms_pkManager) ms_pkManager->m_kSignalSemaphore.Signal();
}

unsigned int NiParallelUpdateTaskManager::WorkerProcedure::ThreadProcedure(NiThread* pkThread) {
  m_pkThread = pkThread;
  m_pkManager->WorkerLoop();
  return 0;
}

NiParallelUpdateTaskManager::NiParallelUpdateTaskManager(uint32_t uiMaxTasks)
    : m_uiMaxTasks(uiMaxTasks), m_kWorkSemaphore(0, SemaphoreMaximum(uiMaxTasks)), m_kSignalSemaphore(1, 1) {
  m_kSignalTask.SetState(NiTask::COMPLETED);
}

// A worker left running would never end, so it is stopped first.
NiParallelUpdateTaskManager::~NiParallelUpdateTaskManager() {
  if (m_pkThread) Stop();
}

bool NiParallelUpdateTaskManager::Create(uint32_t uiMaxTasks) {
  if (ms_pkManager) return true;
  if (uiMaxTasks == 0) return false;
  ms_pkManager = new NiParallelUpdateTaskManager(uiMaxTasks);
  if (ms_pkManager->Start() == RUNNING) return true;
  Shutdown();
  return false;
}

void NiParallelUpdateTaskManager::Shutdown() {
  if (ms_pkManager == nullptr) return;
  ms_pkManager->Stop();
  delete ms_pkManager;
  ms_pkManager = nullptr;
}

void NiParallelUpdateTaskManager::BeginUpdate() {
  if (ms_pkManager == nullptr) return;
  ms_pkManager->m_bActive = true;
  ms_pkManager->m_kSignalSemaphore.Wait();
}

void NiParallelUpdateTaskManager::EndUpdate() {
  if (ms_pkManager == nullptr) return;
  ms_pkManager->AddTaskInternal(true, &ms_pkManager->m_kSignalTask, 0);
  ms_pkManager->m_bActive = false;
}

bool NiParallelUpdateTaskManager::AddTask(NiTask* pkTask, uint32_t uiPriority) {
  return AddTaskInternal(false, pkTask, uiPriority);
}

bool NiParallelUpdateTaskManager::AddTaskInternal(bool bUseReserve, NiTask* pkTask, uint32_t uiPriority) {
  if (uiPriority >= NUM_PRIORITIES) return false;
  {
    win32::CriticalSectionLock kLock(m_kLock);
    NiTaskQueue& kQueue = m_akQueues[uiPriority];
    // Ordinary tasks leave the last place free for the signal task.
    const uint64_t uiNeeded = uint64_t{kQueue.GetCount()} + (bUseReserve ? 1 : 2);
    if (uiNeeded > m_uiMaxTasks) return false;
    kQueue.Push(pkTask);
    pkTask->SetState(NiTask::PENDING);
  }
  m_kWorkSemaphore.Signal();
  return true;
}

uint32_t NiParallelUpdateTaskManager::Start() {
  if (m_eState == RUNNING) return RUNNING;
  // A thread left from an earlier Stop has ended.
  m_pkThread.reset();
  m_pkProcedure = std::make_unique<WorkerProcedure>(this);
  m_pkThread.reset(NiThread::Create(m_pkProcedure.get()));
  if (m_pkThread == nullptr) {
    m_pkProcedure.reset();
    return m_eState;
  }
  m_pkThread->SetName("NiParallelUpdateTaskManager");
  m_eState = RUNNING;
  m_pkThread->Resume();
  return m_eState;
}

// Unlike the base, runs the task whether or not it says it is ready.
bool NiParallelUpdateTaskManager::DoTask(uint32_t uiPriority) {
  NiTask* pkTask = PopTask(uiPriority);
  if (pkTask == nullptr) return false;
  RunTask(pkTask);
  return true;
}

bool NiParallelUpdateTaskManager::RemoveAllTasks() {
  win32::CriticalSectionLock kLock(m_kLock);
  for (uint32_t uiPriority = NUM_PRIORITIES; uiPriority-- > 0;) {
    while (NiTask* pkTask = m_akQueues[uiPriority].Pop()) {
      pkTask->SetState(NiTask::ABORTED);
      pkTask->Recycle();
    }
  }
  m_eState = STOPPED;
  return true;
}

uint32_t NiParallelUpdateTaskManager::Stop() {
  m_eState = STOPPING;
  RemoveAllTasks();
  m_kWorkSemaphore.Signal();
  if (m_pkThread) m_pkThread->WaitForCompletion();
  return 0;
}

bool NiParallelUpdateTaskManager::SetThreadAffinity(const NiThread::Affinity& kAffinity) {
  return m_pkThread && m_pkThread->SetAffinity(kAffinity);
}

bool NiParallelUpdateTaskManager::SetThreadPriority(uint32_t uiPriority) {
  if (m_pkThread == nullptr || uiPriority >= NiThread::NUM_PRIORITIES) return false;
  return m_pkThread->SetPriority(static_cast<NiThread::Priority>(uiPriority));
}

bool NiParallelUpdateTaskManager::DoNextTask() {
  for (uint32_t uiPriority = NUM_PRIORITIES; uiPriority-- > 0;) {
    if (DoTask(uiPriority)) return true;
  }
  return false;
}

// Each wake-up drains the queues. A wake-up is therefore never needed per
// task: when more tasks are pending than the semaphore can count, or a wake
// finds the queues empty, nothing is stranded and nothing spins.
void NiParallelUpdateTaskManager::WorkerLoop() {
  while (m_eState == RUNNING) {
    m_kWorkSemaphore.Wait();
    while (m_eState == RUNNING && DoNextTask()) {
    }
  }
}
