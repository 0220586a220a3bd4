#include "net/core/CCoreConnector.h"

#include <ace/Thread_Manager.h>

#include <memory>

#include "net/core/CCoreCenter.h"
#include "net/core/CoreLog.h"

namespace Tesk {

CCoreConnector::CCoreConnector(CCoreCenter& center) : CCoreTask<tagConnectInfo>(center, kQueueCapacity) {}

bool CCoreConnector::Activate() { return StartThread(); }

bool CCoreConnector::Deactivate() {
  m_bStop = true;
  // Deactivating wakes the waiting dequeue and fails a dequeue about to
  // start, where a pulse reaching the thread just before its wait would be
  // lost and the stop would wait for ever. The queue is made active again
  // afterwards, so later requests are still taken (and never carried out).
  msg_queue()->deactivate();
  const bool ended = ACE_Thread_Manager::instance()->wait_task(this) == 0;
  msg_queue()->activate();
  return ended;
}

bool CCoreConnector::Connect(const tagAddress& addr, SESSION_KEY& key, Kt::GUID& requestGuid) {
  auto info = std::make_unique<tagConnectInfo>();
  info->Addr = addr;
  info->WorkerGuid = key.WorkerGuid;
  info->RequestGuid.Generate();
  requestGuid = info->RequestGuid;
  info->SessionGuid.Generate();
  key.SetSessionGuid(info->SessionGuid);
  ACE_Time_Value deadline = msg_queue()->gettimeofday() + ACE_Time_Value(1, 100);
  if (putq(info.get(), &deadline) == -1) {
    CoreLog(0, L"CCoreConnector::Connect Failed");
    return false;
  }
  info.release();
  return true;
}

int CCoreConnector::svc() {
  // Windows initialises COM for the thread here; nothing on Linux needs it.
  while (!m_bStop) {
    tagConnectInfo* next = nullptr;
    if (getq(next) == -1) continue;
    const std::unique_ptr<tagConnectInfo> info(next);
    m_kCenter.ProcessConnect(*info);
  }
  return 1;
}

}  // namespace Tesk
