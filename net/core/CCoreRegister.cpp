#include "net/core/CCoreRegister.h"

#include <ace/Thread_Manager.h>

#include <memory>

#include "net/core/CCoreCenter.h"
#include "net/core/CoreLog.h"
#include "net/core/RegistCodes.h"
#include "net/core/tagInitCoreDesc.h"
#include "net/core/tagInitDBDesc.h"
#include "net/core/tagInitFinalSignal.h"
#include "net/core/tagRegistTimerDesc.h"

namespace Tesk {
namespace {

// Copies the descriptor's GUID into the record and writes the descriptor
// into its stream, when the descriptor is of the kind's type.
template <class D>
void WriteDesc(const tagRegist_Base* desc, tagRegistInfo& info) {
  const auto* typed = dynamic_cast<const D*>(desc);
  if (typed == nullptr) return;
  info.RegistGuid = typed->RegistGuid;
  typed->WriteToPacket(info.Data);
}

}  // namespace

CCoreRegister::CCoreRegister(CCoreCenter& center) : CCoreTask<tagRegistInfo>(center, kQueueCapacity) {}

bool CCoreRegister::Activate() { return StartThread(); }

bool CCoreRegister::Deactivate() {
  m_bStop = true;
  return ACE_Thread_Manager::instance()->wait_task(this) == 0;
}

Kt::GUID CCoreRegister::Regist(int kind, const tagRegist_Base* desc) {
  if (kind < static_cast<int>(REGIST_ACCEPTOR) || kind > static_cast<int>(REGIST_FINAL_SIGNAL)) return Kt::GUID();
  auto info = std::make_unique<tagRegistInfo>();
  info->Kind = static_cast<uint32_t>(kind);
  switch (kind) {
    case REGIST_ACCEPTOR:
    case REGIST_CONNECTOR:
      WriteDesc<tagInitCoreDesc>(desc, *info);
      break;
    case REGIST_DB:
      WriteDesc<tagInitDBDesc>(desc, *info);
      break;
    case REGIST_TIMER:
      WriteDesc<tagRegistTimerDesc>(desc, *info);
      break;
    default:
      WriteDesc<tagInitFinalSignal>(desc, *info);
      break;
  }
  const Kt::GUID guid = info->RegistGuid;
  ACE_Time_Value deadline = msg_queue()->gettimeofday() + ACE_Time_Value(0, 1000);
  if (guid.IsNull() || putq(info.get(), &deadline) == -1) {
    CoreLog(0, L"CCoreRegister::Regist Failed");
    return Kt::GUID();
  }
  info.release();
  return guid;
}

int CCoreRegister::svc() {
  // Windows initialises COM for the thread here; nothing on Linux needs it.
  while (!m_bStop) {
    tagRegistInfo* next = nullptr;
    ACE_Time_Value deadline = msg_queue()->gettimeofday() + ACE_Time_Value(1, 1000);
    if (getq(next, &deadline) == -1) continue;
    const std::unique_ptr<tagRegistInfo> info(next);
    m_kCenter.ProcessRegist(*info);
  }
  return 1;
}

}  // namespace Tesk
