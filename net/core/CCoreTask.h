#pragma once
// What the register and connect tasks share: an ACE task whose queue holds
// pointers to records of type R, one thread, a stop flag, and the core
// centre the records go to. Records still queued when the task goes are
// deleted with it.
#include <ace/Task_Ex_T.h>

#include <atomic>
#include <cstddef>

namespace Tesk {

class CCoreCenter;

template <class R>
class CCoreTask : public ACE_Task_Ex<ACE_MT_SYNCH, R> {
 public:
  // Each queued record counts its size against the queue's water mark, so
  // capacity records can wait.
  CCoreTask(CCoreCenter& center, size_t capacity) : m_kCenter(center) {
    this->msg_queue()->high_water_mark(capacity * sizeof(R));
  }

  ~CCoreTask() override {
    auto* queue = this->msg_queue();
    queue->activate();
    while (!queue->is_empty()) {
      R* record = nullptr;
      ACE_Time_Value now = queue->gettimeofday();
      if (queue->dequeue_head(record, &now) == -1) break;
      delete record;
    }
  }

 protected:
  bool StartThread() { return this->activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED, 1) == 0; }

  CCoreCenter& m_kCenter;
  std::atomic<bool> m_bStop{false};
};

}  // namespace Tesk
