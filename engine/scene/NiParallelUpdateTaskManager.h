#pragma once
// Moves per-frame update work onto one worker thread. Work is accepted
// inside an update window (BeginUpdate .. EndUpdate); closing the window
// queues a signal task behind everything submitted, and the next BeginUpdate
// waits for it, so each window's tasks have all run before the next opens.
#include <cstdint>
#include <memory>

#include "engine/scene/NiTask.h"
#include "engine/scene/NiTaskManager.h"
#include "engine/system/NiCountedSemaphore.h"
#include "engine/system/NiThread.h"
#include "engine/system/NiThreadProcedure.h"

class NiParallelUpdateTaskManager : public NiTaskManager {
  NiDeclareTypeRecord

 public:
  // Closes an update window: lets the next BeginUpdate through.
  class SignalTask : public NiTask {
    NiDeclareTypeRecord

   public:
    void Execute() override;
  };

  class WorkerProcedure : public NiThreadProcedure {
   public:
    explicit WorkerProcedure(NiParallelUpdateTaskManager* pkManager) : m_pkManager(pkManager) {}
    unsigned int ThreadProcedure(NiThread* pkThread) override;

   private:
    NiThread* m_pkThread = nullptr;
    NiParallelUpdateTaskManager* m_pkManager;
  };

  // Each queue takes maxTasks - 1 ordinary tasks; the last place is kept for
  // the signal task.
  explicit NiParallelUpdateTaskManager(uint32_t uiMaxTasks);
  ~NiParallelUpdateTaskManager() override;

  // True when the manager exists or was made and its worker started; false
  // for a limit of 0 or when the worker cannot start.
  static bool Create(uint32_t uiMaxTasks);
  static void Shutdown();
  static NiParallelUpdateTaskManager* Get() { return ms_pkManager; }
  static bool IsActive() { return ms_pkManager && ms_pkManager->m_bActive; }
  // Opens a window; waits until the previous window's tasks have run.
  static void BeginUpdate();
  static void EndUpdate();

  // False when the queue is full or the priority is outside 0..3; the caller
  // keeps the task then.
  bool AddTask(NiTask* pkTask, uint32_t uiPriority) override;
  // Starts the worker; the state afterwards (STOPPED when no thread starts).
  uint32_t Start() override;
  // Runs the oldest task of a priority on the calling thread.
  bool DoTask(uint32_t uiPriority) override;
  // Aborts and recycles every queued task and leaves the manager STOPPED.
  bool RemoveAllTasks() override;
  // Aborts the queued tasks and waits for the worker to end.
  uint32_t Stop() override;
  virtual bool AddTaskInternal(bool bUseReserve, NiTask* pkTask, uint32_t uiPriority);

  bool SetThreadAffinity(const NiThread::Affinity& kAffinity);
  bool SetThreadPriority(uint32_t uiPriority);
  uint32_t GetMaxTasks() const { return m_uiMaxTasks; }

 private:
  // Runs the highest-priority queued task; false when every queue is empty.
  bool DoNextTask();
  void WorkerLoop();

  uint32_t m_uiMaxTasks;
  NiCountedSemaphore m_kWorkSemaphore;
  NiCountedSemaphore m_kSignalSemaphore;
  SignalTask m_kSignalTask;
  // The thread goes before the procedure it runs.
  std::unique_ptr<WorkerProcedure> m_pkProcedure;
  std::unique_ptr<NiThread> m_pkThread;
  bool m_bActive = false;

  static NiParallelUpdateTaskManager* ms_pkManager;
};
