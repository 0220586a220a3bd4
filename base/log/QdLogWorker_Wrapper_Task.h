#pragma once
// The program's log front end: any thread posts records, which queue for the
// one log thread; it writes them in queue order through the logs registered
// for their ids. Start the thread with Start(1), then register the logs.
#include <cstdint>

#include "base/log/QdLogWorker_Wrapper.h"
#include "base/log/QdTask.h"

class QdLogWorker_Wrapper_Task : public QdLogWorker_Wrapper, public QdTask<tagDebugLogMessage> {
 public:
  QdLogWorker_Wrapper_Task();
  // Ends the thread, writes what still waits, then destroys every log.
  ~QdLogWorker_Wrapper_Task() override;

  // Queues a copy of the record: E_FAIL for an unregistered log id, a
  // negative level, a queue that stays full, or, at once, a closed task.
  Kt::HRESULT Post(const tagDebugLogMessage& record) override;
  // A task closed by an earlier shut-down, whose thread has ended, takes
  // records again when it is started anew.
  int Start(int n) override;
  // At most count records wait; a Post beyond that waits about a second and
  // fails.
  virtual void SetQueueLimit(uint16_t count);

  Kt::HRESULT SetMaxLevel(uint32_t logId, int32_t level);
  Kt::HRESULT SetOutputs(uint32_t logId, uint32_t flags);

  void HandleMessage(tagDebugLogMessage* record) override;

 private:
  static constexpr size_t kQueueLimit = 0x1F400000;
};
