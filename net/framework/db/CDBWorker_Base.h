#pragma once
// What the network core asks of a database worker: the dispatcher of a
// registered database, its query workers and the result eraser share it.
// Every state line is one record posted to the given log.
#include <ace/OS_NS_sys_time.h>
#include <ace/Thread_Manager.h>
#include <ace/Time_Value.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/util/HResult.h"
#include "net/core/tagDB_QUERY_TRAN.h"
#include "net/core/tagInitDBDesc.h"

class QdLogWorker_Base;

namespace Tesk {

class CDBWorker_Base {
 public:
  // A queue's high-water mark of 0x1F400000 bytes at 4 bytes a waiting
  // item: this many items can wait.
  static constexpr size_t kQueueCapacity = 0x1F400000 / 4;

  explicit CDBWorker_Base(const tagInitDBDesc& desc) : m_kDesc(desc) {}
  CDBWorker_Base(const CDBWorker_Base&) = delete;
  CDBWorker_Base& operator=(const CDBWorker_Base&) = delete;
  virtual ~CDBWorker_Base() = default;

  virtual bool VInit() = 0;
  virtual Kt::HRESULT VPutQuery(tagDB_QUERY_TRAN* tran) = 0;
  virtual bool VActivate(int threads) = 0;
  virtual bool VDeactivate() = 0;
  virtual const std::wstring& VGetConnectionString() const = 0;
  virtual void VDisplayState(QdLogWorker_Base& log, uint32_t logId) = 0;
  virtual void VDisplayQueryRecord(QdLogWorker_Base& /*log*/, uint32_t /*logId*/) {}
  virtual bool VIsQueueEmpty(QdLogWorker_Base& /*log*/, uint32_t /*logId*/) { return true; }
  virtual Kt::HRESULT VProcessQuery(tagDB_QUERY_TRAN* tran) = 0;
  virtual size_t VGetQueueSize() const = 0;

  const tagInitDBDesc& Desc() const { return m_kDesc; }
  // Answers every query of a transaction that will not run with code 101:
  // one query through the result callback, several through the
  // transaction-result callback.
  void ReportNotQueued(const tagDB_QUERY_TRAN& tran) const;

 protected:
  // Ends the task's thread once its stop flag is set: the queue is
  // deactivated, which wakes a thread waiting on it and fails every later
  // wait (a pulse would be lost on a thread just about to wait), then made
  // active again for the drain. Whether the thread ended.
  template <typename Task>
  static bool EndThread(Task& task) {
    task.msg_queue()->deactivate();
    const bool ended = ACE_Thread_Manager::instance()->wait_task(&task) == 0;
    task.msg_queue()->activate();
    return ended;
  }
  // Hands each transaction still queued to the function, then frees it.
  template <typename Task, typename Each>
  static void DrainQueued(Task& task, Each each) {
    ACE_Time_Value now = ACE_OS::gettimeofday();
    tagDB_QUERY_TRAN* left = nullptr;
    while (task.msg_queue()->dequeue_head(left, &now) != -1) {
      each(*left);
      delete left;
    }
  }

  // "true" or "false".
  static const wchar_t* RunText(bool running) { return running ? L"true" : L"false"; }

  tagInitDBDesc m_kDesc;
};

}  // namespace Tesk
