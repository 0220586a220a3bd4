#pragma once
// A task over an ACE task whose message queue holds pointers to copies of
// messages of type T. Each waiting message counts 4 bytes against the
// queue's high-water mark (the size of the pointer it was on the 32-bit
// program), so a limit of n x 4 bytes lets n messages wait. Put waits a
// little over a second for room. Close ends the threads: a task made to
// handle what remains finishes the queue first (with one thread, in order);
// any other task drops it.
#include <ace/Message_Block.h>
#include <ace/OS_NS_sys_time.h>
#include <ace/OS_NS_unistd.h>
#include <ace/Task.h>
#include <ace/Thread_Manager.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

template <class T>
class QdTask : public ACE_Task<ACE_MT_SYNCH> {
 public:
  static constexpr size_t kMessageBytes = 4;

  QdTask(bool handleRemaining, size_t queueLimit) : m_handleRemaining(handleRemaining), m_queueLimit(queueLimit) {
    msg_queue()->open(kInitialMark, kInitialMark);
    msg_queue()->high_water_mark(queueLimit);
  }
  // Messages still waiting are deleted unhandled; the threads must have ended.
  ~QdTask() override { DropRemaining(); }

  // Queues a copy of the message; false when the queue stays full for
  // 1.0001 s, has been drained, or no copy can be made.
  virtual bool Put(const T& message, unsigned long priority) {
    T* copy = nullptr;
    ACE_Message_Block* block = nullptr;
    try {
      copy = new T(message);
      block = new ACE_Message_Block(reinterpret_cast<const char*>(copy), kMessageBytes, priority);
    } catch (const std::bad_alloc&) {
      delete copy;
      return false;
    }
    ACE_Time_Value deadline = ACE_OS::gettimeofday() + ACE_Time_Value(1, 100);
    if (msg_queue()->enqueue_prio(block, &deadline) == -1) {
      block->release();
      delete copy;
      return false;
    }
    return true;
  }

  virtual void HandleMessage(T* message) = 0;

  // Runs n threads of the task; 0 when n is 0, else ACE's activation result.
  virtual int Start(int n) {
    if (n == 0) return 0;
    // The highest normal priority is asked for; the threads inherit the
    // process's scheduling here, where raising it needs privileges.
    return activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED, n, 0, kHighestPriority);
  }

  // Sets the stop flag, wakes every waiting take (a task that drops what
  // remains also refuses every later Put) and waits for the task's threads.
  // Called on one of them, it waits for the others only. A closed task stays
  // closed; true when the wait succeeded.
  virtual bool Close() {
    m_stop = true;
    if (m_handleRemaining) {
      msg_queue()->pulse();
    } else {
      msg_queue()->deactivate();
    }
    if (ACE_Thread_Manager::instance()->task() == this) return WaitForOtherThreads();
    const bool waited = thr_mgr() == nullptr || thr_mgr()->wait_task(this) == 0;
    if (!m_handleRemaining) DropRemaining();
    return waited;
  }
  bool IsClosed() const { return m_stop; }
  // A closed task whose threads have ended takes messages again.
  void Reopen() {
    m_stop = false;
    msg_queue()->activate();
    msg_queue()->high_water_mark(m_queueLimit);
  }

  void SetQueueLimit(size_t bytes) {
    m_queueLimit = bytes;
    msg_queue()->high_water_mark(bytes);
  }

  // Refuses every later Put, then, for a task that handles what remains,
  // handles the messages still waiting.
  void Drain() {
    msg_queue()->high_water_mark(0);
    if (!m_handleRemaining) return;
    while (!msg_queue()->is_empty()) {
      ACE_Time_Value deadline = ACE_OS::gettimeofday() + ACE_Time_Value(1);
      T* message = Take(&deadline);
      if (message == nullptr) return;
      Handle(message);
    }
  }

  int svc() override {
    while (!m_stop) {
      // Stop's pulse ends the wait with no message. A pulse that comes just
      // before the wait begins wakes nobody, so the wait also ends each
      // second to look at the stop flag.
      ACE_Time_Value deadline = ACE_OS::gettimeofday() + ACE_Time_Value(1);
      if (T* message = Take(&deadline)) Handle(message);
    }
    Drain();
    return 0;
  }

 private:
  static constexpr size_t kInitialMark = 0x4000;
  static constexpr long kHighestPriority = 2;

  T* Take(ACE_Time_Value* deadline) {
    ACE_Message_Block* block = nullptr;
    if (msg_queue()->dequeue_head(block, deadline) == -1) return nullptr;
    T* message = reinterpret_cast<T*>(block->base());
    block->release();
    return message;
  }

  void Handle(T* message) {
    HandleMessage(message);
    delete message;
  }

  // Deletes what still waits; a deactivated queue stays deactivated.
  void DropRemaining() {
    const bool wasActive = !msg_queue()->deactivated();
    msg_queue()->activate();
    ACE_Time_Value now = ACE_OS::gettimeofday();
    while (T* message = Take(&now)) delete message;
    if (!wasActive) msg_queue()->deactivate();
  }

  bool WaitForOtherThreads() {
    while (thr_count() > 1) {
      ACE_Time_Value pause(0, 10000);
      ACE_OS::sleep(pause);
    }
    return true;
  }

  const bool m_handleRemaining;
  size_t m_queueLimit;
  std::atomic<bool> m_stop{false};
};
