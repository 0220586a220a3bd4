#pragma once
// A unit of work that a task manager queues and runs on another thread. The
// state word is read by the submitter while the worker writes it, so it is
// atomic.
#include <atomic>
#include <cstdint>

#include "engine/scene/NiObject.h"

class NiTask : public NiObject {
  NiDeclareTypeRecord

 public:
  enum TaskState : uint32_t { IDLE, PENDING, RUNNING, COMPLETED, ABORTED };

  virtual void Execute() = 0;
  virtual bool IsReady() { return true; }
  // Pooled kinds return themselves to their pool here; the base only says
  // whether the task has ended.
  virtual bool Recycle();

  TaskState GetState() const { return m_eState.load(); }
  void SetState(TaskState eState) { m_eState.store(eState); }

 private:
  std::atomic<TaskState> m_eState{IDLE};
};
